#include "app/Aplicacao.h"
#include "app/ConsoleDeQuemChamou.h"
#include "app/InstanciaUnica.h"
#include "app/Main.h"
#include "app/PedidoTermino.h"
#include "common/Pastas.h"
#include "link/FonteDispositivosSistema.h"
#include "reportengine/ExportacaoLinhaComando.h"
#include "ui/DialogosQt.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <csignal>
#include <utility>

namespace {

// Past a file-size limit (`ulimit -f`) the system would kill the program
// without a word; ignored, the write fails (EFBIG) and is reported as any
// failed save is.
void IgnoraLimiteTamanhoArquivo()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

// A request to end that comes while a start-up box waits for "OK" (the
// settings file or a calibration named on the command line could not be
// read) closes that box, and every box the start opens after it, as Esc
// would. The start then runs to its end, and the program closes there as on
// any later request: through the main window's closing, settings written.
class TTerminoNoInicio : public QObject
{
public:
    bool Pedido() const { return FPedido; }
    void Pede()
    {
        if (!std::exchange(FPedido, true))
            QCoreApplication::instance()->installEventFilter(this);
        // reject() takes a box off the modal stack at once.
        QWidget *anterior = nullptr;
        while (QWidget *caixa = QApplication::activeModalWidget()) {
            if (caixa == std::exchange(anterior, caixa))
                break;
            if (auto *dialogo = qobject_cast<QDialog *>(caixa))
                dialogo->reject();
            else
                caixa->close();
        }
    }
    void InicioConcluido() { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // Closed on the box's own loop, once it runs.
        if (evento->type() == QEvent::Show) {
            auto *dialogo = qobject_cast<QDialog *>(objeto);
            if (dialogo && dialogo->isModal())
                QMetaObject::invokeMethod(dialogo, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool FPedido = false;
};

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
    IgnoraLimiteTamanhoArquivo();
    if (argc > 1)
        LigaConsoleDeQuemChamou();
    if (const std::optional<int> codigo = AtendeAjuda(argc, argv, MV_VERSAO))
        return *codigo;
    // The PDF export from the command line runs headless, before the
    // single-copy check: it neither needs nor disturbs a running copy.
    if (PedeExportacaoPdf(argc, argv))
        return ExecutaExportacaoPdf(argc, argv);

#ifdef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", PlataformaWindows);
#endif
    QApplication app(argc, argv);
    // A request to end (shutdown, Ctrl+C, a closed terminal) closes the main
    // window as the operator would; one that comes during the start ends it.
    TAplicacao *aplicacaoPronta = nullptr;
    TTerminoNoInicio terminoNoInicio;
    EncerraAoPedidoDoSistema([&] {
        if (aplicacaoPronta)
            aplicacaoPronta->EncerraPeloSistema();
        else
            terminoNoInicio.Pede();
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
    // On a plain start the main window is shown as soon as it is built: the
    // window system maps it while the rest of the program is built, which
    // takes most of the wait off the start. With files to open it comes
    // after them, as before: their messages come first, and a calibration
    // opened comes up at the window's first activation.
    const bool semArquivos = QCoreApplication::arguments().size() <= 1;
    TAplicacao aplicacao(CaminhoConfiguracao(), PastaDocumentos(), dialogos, PastaPortas(),
                         dispositivos, [&](TfrmMain &principal) {
                             if (semArquivos && !terminoNoInicio.Pedido())
                                 principal.show();
                         });
    QObject::connect(&instancia, &TInstanciaUnica::PedidoAtivacao, &aplicacao.Principal(),
                     &TfrmMain::TrazParaFrente);
    if (!terminoNoInicio.Pedido())
        aplicacao.AbreArgumentos(QCoreApplication::arguments());
    terminoNoInicio.InicioConcluido();
    if (terminoNoInicio.Pedido()) {
        aplicacao.Principal().close();
        return 0;
    }
    aplicacaoPronta = &aplicacao;
    aplicacao.Principal().show();
    return QApplication::exec();
}
