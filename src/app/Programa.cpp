#include "app/Aplicacao.h"
#include "app/InstanciaUnica.h"
#include "app/Main.h"
#include "app/PedidoTermino.h"
#include "common/Pastas.h"
#include "link/FonteDispositivosSistema.h"
#include "reportengine/ExportacaoLinhaComando.h"
#include "ui/DialogosQt.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Qt's own buttons and dialogs ("Sim", "Não", "Cancelar") in Portuguese: the
// translations beside the program (Windows) or the system's (Linux).
void CarregaTraducoes(QApplication &app)
{
    auto *traducao = new QTranslator(&app);
    const QString nome = QStringLiteral("qtbase_pt_BR");
    if (traducao->load(nome,
                       QCoreApplication::applicationDirPath() + QStringLiteral("/translations")) ||
        traducao->load(nome, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(traducao);
}

} // namespace

int main(int argc, char *argv[])
{
    // The PDF export from the command line runs headless, before the
    // single-copy check: it neither needs nor disturbs a running copy.
    if (PedeExportacaoPdf(argc, argv))
        return ExecutaExportacaoPdf(argc, argv);

    QApplication app(argc, argv);
    // A request to end (shutdown, Ctrl+C, a closed terminal) closes the main
    // window as the operator would; one that comes before it exists ends the
    // start.
    TAplicacao *aplicacaoPronta = nullptr;
    bool terminoPedido = false;
    EncerraAoPedidoDoSistema([&] {
        terminoPedido = true;
        if (aplicacaoPronta)
            aplicacaoPronta->Principal().close();
    });
    const QString nomePrograma =
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();

    // The lock of the running copy and the settings file live in the
    // settings folder: made here, on the first start.
    QDir().mkpath(PastaConfiguracao());
    TInstanciaUnica instancia(nomePrograma, PastaConfiguracao());
    if (instancia.JaExecutando(true))
        return 0;

    QApplication::setApplicationName(QStringLiteral("Balanceador de 1 e 2 planos"));
    QApplication::setApplicationDisplayName(QStringLiteral("Balanceador de 1 e 2 planos"));
    QApplication::setOrganizationName(QStringLiteral("Veltrano"));
    QApplication::setApplicationVersion(QStringLiteral(MV_VERSAO));
    QApplication::setQuitOnLastWindowClosed(false);
    CarregaTraducoes(app);

    TDialogosQt dialogos;
    TFonteDispositivosSistema dispositivos;
    TAplicacao aplicacao(CaminhoConfiguracao(), PastaDocumentos(), dialogos, PastaPortas(),
                         dispositivos);
    QObject::connect(&instancia, &TInstanciaUnica::PedidoAtivacao, &aplicacao.Principal(),
                     &TfrmMain::TrazParaFrente);
    if (terminoPedido)
        return 0;
    aplicacaoPronta = &aplicacao;
    aplicacao.AbreArgumentos(QCoreApplication::arguments());
    aplicacao.Principal().show();
    return QApplication::exec();
}
