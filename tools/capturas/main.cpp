// Renders the main window with both vectormeters showing a split correction,
// a ghost of the previous result and a target disc, at the designed size and
// at full HD, into PNG files. Used to check the look without an interface.
//
//   capturas <pasta de saída>
#include "app/Aplicacao.h"
#include "app/Main.h"
#include "common/Dialogos.h"
#include "controls/PainelEstilo.h"
#include "controls/Vectormeter.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

void MostraExemplo(TVectormeter &vm, float massa, float fase, float fantasmaMassa,
                   float fantasmaFase, float alvo)
{
    vm.SetGhost(true);
    vm.SetGhostAmplitude(fantasmaMassa);
    vm.SetGhostPhase(fantasmaFase);
    vm.SetAmplitude(massa);
    vm.SetPhase(fase);
    vm.SetTargetValue(alvo);
    vm.SetDivisions(8);
    vm.SetMassDivider(true);
    vm.ButtonMassDivider()->setChecked(true);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString saida = QCoreApplication::arguments().value(1, QStringLiteral("."));
    QDir().mkpath(saida);
    QTemporaryDir pasta;
    TDialogosQt dialogos;
    TAplicacao aplicacao(pasta.filePath(QStringLiteral("MV330.ini")), pasta.path(), dialogos);
    TfrmMain &main = aplicacao.Principal();
    MostraExemplo(*main.Vectormeter[0], 2.5f, 30.f, 4.2f, 75.f, 1.0f);
    MostraExemplo(*main.Vectormeter[1], 0.8f, 200.f, 1.6f, 160.f, 1.0f);
    main.Vectormeter[0]->PanelResultado()->SetCaption(QStringLiteral("Adicionar 2,50g\ra 30 graus\r no raio 100,0 mm"));
    main.Vectormeter[1]->PanelResultado()->SetCaption(QStringLiteral("Adicionar 0,80g\ra 200 graus\r no raio 100,0 mm"));
    main.LabelRotacaoMain->setText(QStringLiteral("2998 RPM"));
    main.show();

    const QList<QSize> tamanhos = {QSize(1003, 601), QSize(1920, 1080)};
    int indice = 0;
    QTimer::singleShot(200, &app, [&] {
        for (const QSize &tamanho : tamanhos) {
            main.resize(tamanho);
            QCoreApplication::sendPostedEvents();
            main.grab().save(QStringLiteral("%1/principal-%2x%3.png")
                                 .arg(saida)
                                 .arg(tamanho.width())
                                 .arg(tamanho.height()));
            ++indice;
        }
        app.quit();
    });
    return QApplication::exec();
}
