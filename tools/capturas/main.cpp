// Renders the main window in the middle of real balancing jobs into PNG
// files, to check the look without an interface: a two-plane and a
// one-plane job, with results in grams and in g·mm, and a two-plane job
// after an incoherent vector, each at 800 × 600, at the
// design size 1003 × 601, at 1300 × 900, at 1920 × 1080 and maximised.
// The texts are the program's own: a calibration is finished and a vector
// typed by hand, as an operator would.
//
//   capturas <pasta de saída>
#include "app/Aplicacao.h"
#include "link/FonteSemDispositivos.h"
#include "app/Main.h"
#include "app/VistaPrincipal.h"
#include "calibrationwindow/uCalibra.h"
#include "common/Dialogos.h"
#include "controls/NumIO.h"
#include "controls/Vectormeter.h"
#include "options/PaginaPortaComunicacao.h"
#include "options/uOpcoes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolButton>

#include <utility>

namespace {

// Answers every question as an operator going on with the job would, and
// tells on the console what was asked, so an unexpected message is seen.
class TDialogosCaptura : public IDialogos
{
public:
    TRespostaMensagem Mensagem(QWidget *, const QString &texto, const QString &titulo, TIconeMensagem,
                               TBotoesMensagem botoes) override
    {
        QTextStream(stderr) << titulo << ": " << texto << '\n';
        return botoes == TBotoesMensagem::SimNao ? TRespostaMensagem::Sim : TRespostaMensagem::Ok;
    }
    std::optional<QString> EntradaTexto(QWidget *, const QString &, const QString &,
                                        const QString &inicial) override
    {
        return inicial;
    }
    QString AbrirArquivo(QWidget *, const QString &, const QString &, const QString &) override
    {
        return {};
    }
    QString SalvarArquivo(QWidget *, const QString &, const QString &, const QString &) override
    {
        return {};
    }
};

struct Cenario
{
    const char *Nome;
    bool DoisPlanos;
    int Unidade; // "Valores em:": 0 gramas, 1 ISO G, 2 g.mm
    bool Miligramas;
    const char *PesoRotor; // kg: a heavy rotor gives the widest limits
    bool Incoerente;       // then an absurd vector: no plane has a valid result
};

void Preenche(TfrmCalibra &c, const Cenario &cenario)
{
    c.ComboBoxISO->setCurrentText(QStringLiteral("6,3"));
    c.NumIOPesoRotor->setText(QString::fromLatin1(cenario.PesoRotor));
    c.NumIORPMTrabalho->setText(QStringLiteral("3000"));
    c.CheckBoxmg->setChecked(cenario.Miligramas);
    (cenario.DoisPlanos ? c.RadioButtonDoisPlanos : c.RadioButtonUmPlano)->setChecked(true);
    c.RadioButtonMancal1->setChecked(true);
    const QList<std::pair<TNumIO *, const char *>> campos = {
        {c.NumIOA1SM, "10"},  {c.NumIOF1SM, "30"},    {c.NumIOA2SM, "8"},     {c.NumIOF2SM, "200"},
        {c.NumIOA1M1, "15"},  {c.NumIOF1M1, "60"},    {c.NumIOA2M1, "9"},     {c.NumIOF2M1, "210"},
        {c.NumIOA1M2, "11"},  {c.NumIOF1M2, "40"},    {c.NumIOA2M2, "14"},    {c.NumIOF2M2, "250"},
        {c.NumIOPesoM1, "5"}, {c.NumIOAnguloM1, "0"}, {c.NumIORaioM1, "100"}, {c.NumIODiv1, "8"},
        {c.NumIOPesoM2, "5"}, {c.NumIOAnguloM2, "0"}, {c.NumIORaioM2, "100"}, {c.NumIODiv2, "8"}};
    for (const auto &[campo, texto] : campos)
        campo->setText(QString::fromLatin1(texto));
}

// A finished calibration, then a better rotor typed by hand: the ghost keeps
// the first result beside the new one; plane 1 splits its mass.
void PreparaTrabalho(TAplicacao &app, const Cenario &cenario)
{
    TfrmMain &main = app.Principal();
    TFormOpcoes &opcoes = app.Opcoes();
    opcoes.ChckbxGost->setChecked(true);
    opcoes.ItensResultado[static_cast<std::size_t>(cenario.Unidade)]->click();
    // Typing the vectors by hand also shows the fields for it on both planes.
    app.PaginaPorta().CheckBoxManual->setChecked(true);
    Preenche(app.Calibra(), cenario);
    app.Calibra().FimCalibraClick();
    app.Vista().RefinaManual(3.0f, 40.0f, 1.5f, 210.0f);
    if (cenario.Incoerente)
        app.Vista().RefinaManual(3e37f, 40.0f, 1.5f, 210.0f);
    main.Vectormeter[0]->ButtonMassDivider()->click();
    main.LabelRotacaoMain->setText(QStringLiteral("3000 RPM"));
    main.lblEstab->setText(QStringLiteral(" Estabilização OK"));
    main.lblMedia->setText(QStringLiteral("Media 2/2"));
}

void Salva(QWidget &janela, const QString &caminho)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (!janela.grab().save(caminho))
        QTextStream(stderr) << "não foi possível gravar " << caminho << '\n';
    QTextStream(stdout) << caminho << '\n';
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString saida = QCoreApplication::arguments().value(1, QStringLiteral("."));
    QDir().mkpath(saida);

    const Cenario cenarios[] = {
        {"dois-planos-g", true, 0, false, "100", false},
        {"dois-planos-gmm", true, 2, false, "1000", false},
        {"um-plano-g", false, 0, false, "100", false},
        {"um-plano-mgmm", false, 2, true, "1000", false},
        {"dois-planos-incoerente", true, 0, false, "100", true},
    };
    const QList<QSize> tamanhos = {QSize(800, 600), QSize(1003, 601), QSize(1300, 900),
                                   QSize(1920, 1080)};

    for (const Cenario &cenario : cenarios) {
        QTemporaryDir pasta;
        TDialogosCaptura dialogos;
        TFonteSemDispositivos dispositivos;
        TAplicacao aplicacao(pasta.filePath(QStringLiteral("MV330.ini")), pasta.path(), dialogos,
                             pasta.filePath(QStringLiteral("portas")), dispositivos);
        TfrmMain &main = aplicacao.Principal();
        main.show();
        PreparaTrabalho(aplicacao, cenario);
        const QString prefixo = saida + QStringLiteral("/principal-") + QString::fromLatin1(cenario.Nome);
        for (const QSize &tamanho : tamanhos) {
            main.showNormal();
            main.resize(tamanho);
            Salva(main, QStringLiteral("%1-%2x%3.png").arg(prefixo).arg(tamanho.width()).arg(tamanho.height()));
        }
        main.showMaximized();
        Salva(main, prefixo + QStringLiteral("-maximizada.png"));
    }
    return 0;
}
