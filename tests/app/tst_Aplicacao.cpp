/*
 * Drives the whole application object end to end through its main window, child windows,
 * accessibility interfaces, help manual lookup, settings file and the closing and session-end
 * paths. Each test builds a fresh TAplicacao from a settings path and a documents folder inside
 * one temporary folder, scripted dialogs and a device source. The scripted dialogs record every
 * request in Pedidos and answer from Respostas, Arquivos and Textos. init() runs before every
 * test, deletes the settings path and resets the dialogs, so each test starts as a first start
 * unless it writes settings itself. Settings are written before the application is constructed,
 * because the values they hold show up right after construction.
 */
#include "ArquivosTeste.h"
#include "ControlesPrincipal.h"
#include "ControlesVectormeter.h"
#include "DialogosRoteiro.h"
#include "DispositivosRoteiro.h"
#include "app/Aplicacao.h"
#include "app/BarraRotacao.h"
#include "app/DocumentoAjuda.h"
#include "app/JanelaAjuda.h"
#include "app/Ligacao.h"
#include "app/Main.h"
#include "app/VistaPrincipal.h"
#include "calibration/ArquivoCalibracao.h"
#include "calibrationwindow/uCalibra.h"
#include "common/Ini.h"
#include "controls/PainelEstilo.h"
#include "controls/Vectormeter.h"
#include "link/FonteSemDispositivos.h"
#include "link/Pipeline.h"
#include "options/uOpcoes.h"
#include "reportengine/FormatoFr3.h"
#include "reportengine/ModeloPadrao.h"
#include "reportwindows/PreviewRelatorio.h"
#include "reportwindows/uRelatorio.h"
#include "reportwindows/uReport.h"
#include "reportwindows/uWizReport.h"
#include "ui/CabeNaTela.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <memory>

// Registers TRespostaMensagem with the meta-type system so QTest can hold it in a data column, as
// fecharPerguntaCalibracao_data does.
Q_DECLARE_METATYPE(TRespostaMensagem)
namespace {

// What a screen reader says for the control.
QString Falado(QWidget *controle)
{
    // Returns an empty string when the widget has no accessible interface, so a comparison against
    // a non-empty name fails instead of crashing.
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(controle);
    return i ? i->text(QAccessible::Name) : QString();
}

} // namespace

// Counts the documents handed to the desktop to open.
class TAbridor : public QObject
{
    Q_OBJECT

public:
    // Every URL in the order it arrived; tests read its size as the number of openings.
    QList<QUrl> Abertos;
    // Must be invokable by name, because QDesktopServices::setUrlHandler calls the handler through
    // the meta-object using the method name "abre".
    Q_INVOKABLE void abre(const QUrl &url) { Abertos << url; }
};

// An empty "Ajuda MV330.pdf" beside the test program, gone at the end.
struct TManualDeTeste
{
    // Beside the running executable, the place documentoAjuda shows is searched first, so while it
    // exists this file is the manual the program finds.
    const QString Caminho =
        QCoreApplication::applicationDirPath() + QStringLiteral("/Ajuda MV330.pdf");
    // Opening with WriteOnly creates the empty file and QFile closes it when destroyed; if it
    // cannot be created, qFatal stops the whole run, since the help tests would then check
    // nothing.
    TManualDeTeste()
    {
        QFile arquivo(Caminho);
        if (!arquivo.open(QIODevice::WriteOnly))
            qFatal("não foi possível criar o manual de teste");
    }
    // Removed at the end of scope so ajudaAbreDocumentoInstalado, which needs no manual beside the
    // program, does not find it.
    ~TManualDeTeste() { QFile::remove(Caminho); }
};

// Test fixture whose private slots are run by QTest as separate tests; its fields are shared by
// all of them and live for the whole run.
class TestAplicacao : public QObject
{
    Q_OBJECT

    QTemporaryDir FPasta;
    // Shared by every application built; init() replaces it, so Pedidos counts start at zero and
    // leftover answers from an earlier test are never consumed.
    TDialogosRoteiro FDialogos;
    // Used by every test that does not need devices; dispositivosDaFonte passes its own scripted
    // source instead.
    TFonteSemDispositivos FDispositivos;

    // Settings file path; init() deletes it, whether it is a file or a folder, before each test.
    QString Ini() const { return FPasta.filePath(QStringLiteral("MV330.ini")); }
    QString Documentos() const { return FPasta.filePath(QStringLiteral("Documentos")); }
    // Passed to each application as its ports path, inside the temporary folder.
    QString Portas() const { return FPasta.filePath(QStringLiteral("portas")); }

    // Parses the text as an INI file and saves it at the settings path; call it before
    // constructing TAplicacao so the values are read.
    void EscreveIni(const QString &texto)
    {
        TIniFile ini = TIniFile::DeTexto(texto);
        QVERIFY(ini.Salva(Ini()));
    }

    // A one-page template saved as `caminho`, opened in the designer and
    // changed there (a text inserted, not saved); returns what the file holds.
    static TModeloRelatorio EditaNoDesigner(TAplicacao &app, const QString &caminho)
    {
        // Returned to the caller as the on-disk state, so tests can compare the file later against
        // what the designer holds.
        TModeloRelatorio m;
        // One empty page, so callers can read Paginas.first() on both the saved file and the
        // designer's copy.
        m.Paginas.append(TPaginaModelo{});
        // qFatal rather than QVERIFY, because QVERIFY returns with no value and cannot be used in
        // a function that returns a template.
        if (!SalvaModelo(caminho, m))
            qFatal("modelo de teste não gravado");
        app.Designer().AbreModelo(caminho);
        // Inserting a text adds one object that is never saved, so the designer holds one object
        // more than the file; encerradoPeloSistemaGuardaCalibracao checks that count plus one.
        app.Designer().findChild<QAction *>(QStringLiteral("actInserirTexto"))->trigger();
        return m;
    }

private Q_SLOTS:
    // Runs before each test function.
    void init()
    {
        // configuracaoIlegivel can leave a folder at the settings path, which QFile::remove alone
        // would not delete; the next line handles the ordinary file.
        QDir(Ini()).removeRecursively();
        QFile::remove(Ini());
        // Clears recorded requests and pending answers so each test counts only its own dialogs.
        FDialogos = TDialogosRoteiro();
    }

    // No settings file exists here, so everything shown comes from the defaults.
    void primeiroInicio()
    {
        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        TfrmMain &main = app.Principal();
        const TControlesPrincipal ctl(main);
        QCOMPARE(main.windowTitle(),
                 QStringLiteral("Veltrano - MV330 - Balanceamento em Um ou Dois Planos"));
        // The default average count of 2 must agree in the combo, the window and the pipeline
        // state, which shows the three are linked at start.
        QCOMPARE(ctl.cmbxMedia->currentText(), QStringLiteral("2"));
        QCOMPARE(main.Medias(), 2);
        QCOMPARE(app.Pipeline().Estado().Medias, 2);
        // 800 x 600, less what the screen cannot show with a title bar.
        QCOMPARE(main.size(), QSize(800, 600).boundedTo(main.screen()->availableGeometry().size() -
                                                        MolduraEstimada()));
        QCOMPARE(main.windowState(), Qt::WindowNoState);
        QVERIFY(ctl.tlbtnEscala->isChecked());
        QVERIFY(!ctl.tlbtnCalibrar->isChecked());
        QCOMPARE(ctl.LabelRotacaoMain->text(), QStringLiteral("0 RPM"));
        QCOMPARE(ctl.lblEstab->text(), QStringLiteral(" O"));
        // Fifteen fixed choices ending in "100", not editable; the stored value is the combo
        // index, so index 14 is "100", as mediasGuardadas shows.
        QCOMPARE(ctl.cmbxMedia->count(), 15);
        QCOMPARE(ctl.cmbxMedia->itemText(14), QStringLiteral("100"));
        QVERIFY(!ctl.cmbxMedia->isEditable());

        // The child windows exist right after construction but stay hidden until asked for.
        QCOMPARE(app.Opcoes().windowTitle(), QStringLiteral("Opções"));
        QCOMPARE(app.Calibra().windowTitle(), QStringLiteral("Calibração 2 Planos"));
        QCOMPARE(app.Relatorio().windowTitle(), QStringLiteral("Relatório"));
        QVERIFY(app.Calibra().isHidden());
        QVERIFY(app.Opcoes().isHidden());

        // With no stored folders, both report folders default to "Arquivos de Balanceamento"
        // inside the documents folder, in native separators.
        const QString pastaPadrao =
            QDir::toNativeSeparators(Documentos() + QStringLiteral("/Arquivos de Balanceamento"));
        QCOMPARE(app.Config().Relatorio.DirRel, pastaPadrao);
        QCOMPARE(app.Config().Relatorio.DirDados, pastaPadrao);
        // A first start with a usable documents folder raises no dialog at all.
        QVERIFY(FDialogos.Pedidos.isEmpty());
    }

    // Other tests and TControlesPrincipal find controls by object name, so each of these names
    // must exist in the main window.
    void controlesTemNome()
    {
        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        const QStringList nomes = {
            QStringLiteral("tlbtnCalibrar"),
            QStringLiteral("tlbtnEscala"),
            QStringLiteral("tlbtnValorInicial"),
            QStringLiteral("tlbtnValorFinal"),
            QStringLiteral("LabelRotacaoMain"),
            QStringLiteral("AdvTrackBar"),
            QStringLiteral("ToolButtonRefazMedia"),
            QStringLiteral("lblMedia"),
            QStringLiteral("cmbxMedia"),
            QStringLiteral("ToolButtonOpcoes"),
            QStringLiteral("ToolButtonRelatorio"),
            QStringLiteral("tlbtnSobre"),
            QStringLiteral("tlbtnAjuda"),
            QStringLiteral("lblEstab"),
            QStringLiteral("pnlPlano1"),
            QStringLiteral("pnlPlano2"),
            QStringLiteral("pnSerialPort"),
            QStringLiteral("pnFilePath"),
            QStringLiteral("StatusPaneMess"),
            QStringLiteral("RzStatusCalibra"),
        };
        // QVERIFY2 prints the name that was not found.
        for (const QString &nome : nomes)
            QVERIFY2(app.Principal().findChild<QWidget *>(nome), qPrintable(nome));
        // The report button carries a two-entry menu; novoModeloAbreAssistenteEDesigner finds
        // "Novo Modelo" among them by text.
        QCOMPARE(TControlesPrincipal(app.Principal()).ToolButtonRelatorio->menu()->actions().size(),
                 2);
        QCOMPARE(TControlesPrincipal(app.Principal()).tlbtnEscala->toolTip(),
                 QStringLiteral("Escala automática"));
    }

    // A screen reader says what each control shows, never its control name,
    // and follows the texts that change while the program runs.
    void falaOQueMostra()
    {
        // Each QLabel's spoken name is compared with its shown text after the texts change, so a
        // name captured once at construction would fail.
        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        TfrmMain &m = app.Principal();
        const TControlesPrincipal ctl(m);
        TVistaPrincipal &vista = app.Vista();
        QCOMPARE(Falado(ctl.LabelRotacaoMain), QStringLiteral("0 RPM"));
        // The serial-port panel starts empty and so says nothing.
        QCOMPARE(Falado(ctl.pnSerialPort), QString());
        // Texts are changed both through the view and directly on the labels, and the spoken names
        // must follow both routes.
        vista.MostraRotacao(QStringLiteral("1500 RPM"));
        vista.MostraEstabilizacao(QStringLiteral(" Estabilização OK"));
        vista.MostraMedia(QStringLiteral("Media 1/2"));
        vista.MostraStatus(QStringLiteral("Sem k0 (3)"));
        vista.MostraPedidoCalibracao(QStringLiteral("Calibrar interface."));
        ctl.pnSerialPort->setText(QStringLiteral("Porta 9 aberta"));
        ctl.pnFilePath->setText(QStringLiteral("rotor"));
        // Compared trimmed because several texts carry a leading space, such as " O" and "
        // Estabilização OK".
        for (QLabel *rotulo : {ctl.LabelRotacaoMain, ctl.lblEstab, ctl.lblMedia, ctl.StatusPaneMess,
                               ctl.RzStatusCalibra, ctl.pnSerialPort, ctl.pnFilePath})
            QCOMPARE(Falado(rotulo).trimmed(), rotulo->text().trimmed());
        // The interface's short "Sem k0" is explained in full, and only it.
        QVERIFY(ctl.StatusPaneMess->accessibleDescription().startsWith(
            QStringLiteral("A interface não mandou rotação")));
        // The long explanation is also the tooltip, so sighted users get the same text.
        QCOMPARE(ctl.StatusPaneMess->toolTip(), ctl.StatusPaneMess->accessibleDescription());
        // Any other status clears the description, so a stale explanation never stays.
        vista.MostraStatus(QStringLiteral("Rotação OK"));
        QVERIFY(ctl.StatusPaneMess->accessibleDescription().isEmpty());

        // Icon-only buttons say their hint; "Relatório" shows its caption too.
        QCOMPARE(Falado(ctl.ToolButtonOpcoes), QStringLiteral("Opções"));
        QCOMPARE(Falado(ctl.ToolButtonRefazMedia), QStringLiteral("Refazer Medidas"));
        QCOMPARE(ctl.ToolButtonRelatorio->text(), QStringLiteral("Relatório"));
        QCOMPARE(Falado(ctl.ToolButtonRelatorio), QStringLiteral("Relatório"));

        // The first vectormeter of the main window; its controls are reached through Controles().
        TVectormeter &vm = *ctl.Vectormeter[0];
        QCOMPARE(Falado(Controles(vm).Arc), QStringLiteral("Arco / Graus"));
        QCOMPARE(Falado(Controles(vm).ButtonRight), QStringLiteral("Raio de Correção"));
        QCOMPARE(Falado(Controles(vm).PanelInfo1), QStringLiteral("Plano 1"));
        QCOMPARE(Falado(Controles(vm).PanelResultado), QString());
        // The caption uses \r as line breaks; the spoken name turns each break into a single
        // space, so "2,50g\ra" reads "2,50g a" and "graus\r no" reads "graus no".
        Controles(vm).PanelResultado->SetCaption(
            QStringLiteral("Adicionar 2,50g\ra 45 graus\r no raio 100 mm"));
        QCOMPARE(Falado(Controles(vm).PanelResultado),
                 QStringLiteral("Adicionar 2,50g a 45 graus no raio 100 mm"));
        // No button goes unnamed, the tool bar's own arrow for what does not
        // fit included.
        for (const QAbstractButton *botao : m.findChildren<QAbstractButton *>())
            QVERIFY2(!Falado(const_cast<QAbstractButton *>(botao)).isEmpty(),
                     qPrintable(botao->objectName()));
    }

    // The check buttons of the tool bar do through the accessibility toggle
    // exactly what a click does, both ways.
    void botoesDaBarraPelaAcessibilidade_data()
    {
        // One row per check button of the tool bar, named by object name.
        QTest::addColumn<QString>("botao");
        QTest::newRow("Calibração mostra a calibração") << QStringLiteral("tlbtnCalibrar");
        QTest::newRow("Opções mostra as opções") << QStringLiteral("ToolButtonOpcoes");
        QTest::newRow("Escala fixa a escala") << QStringLiteral("tlbtnEscala");
    }
    // For each button, toggles it twice through the accessibility action and checks both the
    // button and what it governs after each step, ending where it started.
    void botoesDaBarraPelaAcessibilidade()
    {
        QFETCH(QString, botao);
        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        TfrmMain &m = app.Principal();
        const TControlesPrincipal ctl(m);
        // Shown first because isVisible is false for any widget whose ancestors are hidden;
        // without it the vectormeter panel would always read hidden.
        m.show();
        auto *b = m.findChild<QToolButton *>(botao);
        QVERIFY(b);
        // What the button governs, as the operator sees it; true while down.
        auto efeito = [&] {
            if (b == ctl.tlbtnCalibrar)
                return app.Calibra().isVisible();
            if (b == ctl.ToolButtonOpcoes)
                return app.Opcoes().isVisible();
            return !Controles(*ctl.Vectormeter[0]).PanelPlano->isVisible() &&
                   ctl.Vectormeter[0]->AutoScale();
        };
        QAccessibleActionInterface *acao =
            QAccessible::queryAccessibleInterface(b)->actionInterface();
        QVERIFY(acao);
        // Uses the standard toggle action that screen readers invoke, not a click.
        const QString alterna = QAccessibleActionInterface::toggleAction();
        QVERIFY(acao->actionNames().contains(alterna));
        // primeiroInicio shows Escala starts down and the other two up, so this test covers both
        // directions.
        const bool antes = b->isChecked();
        QCOMPARE(efeito(), antes);
        acao->doAction(alterna);
        QCOMPARE(b->isChecked(), !antes);
        QCOMPARE(efeito(), !antes);
        acao->doAction(alterna);
        QCOMPARE(b->isChecked(), antes);
        QCOMPARE(efeito(), antes);
    }

    // At the default size, the design size and larger, the tool bar shows
    // every button (nothing behind an overflow arrow) and every text the
    // speed, averaging and stabilisation displays can take fits them.
    void barraMostraTudo_data()
    {
        // The second column is the combo index: 1 shows "2" and 14 shows "100", the widest average
        // count.
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<int>("medias");
        QTest::newRow("800x600") << QSize(800, 600) << 1;
        QTest::newRow("800x600, 100 leituras") << QSize(800, 600) << 14;
        QTest::newRow("1003x601") << QSize(1003, 601) << 1;
        QTest::newRow("1100x700") << QSize(1100, 700) << 14;
        QTest::newRow("1300x900") << QSize(1300, 900) << 1;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 14;
    }
    void barraMostraTudo()
    {
        QFETCH(QSize, tamanho);
        QFETCH(int, medias);
        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        TfrmMain &m = app.Principal();
        const TControlesPrincipal ctl(m);
        // Set before sizing, so the averaging label and combo hold their widest texts when the
        // layout is measured.
        ctl.cmbxMedia->setCurrentIndex(medias);
        m.resize(tamanho);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        auto *barra = m.findChild<QToolBar *>(QStringLiteral("ToolBarPrincipal"));
        QVERIFY(barra);
        // Resizing and showing are processed through events; this waits until the tool bar spans
        // the window before measuring.
        QTRY_COMPARE(barra->width(), m.width());
        // Lets the tool bar place its items at the new width before their positions are read.
        QCoreApplication::processEvents();

        // Qt's tool bar names its overflow arrow "qt_toolbar_ext_button"; absent or hidden means
        // no control was pushed behind it.
        auto *seta = barra->findChild<QWidget *>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(!seta || !seta->isVisible());
        const QList<QWidget *> controles = {
            ctl.tlbtnCalibrar,    ctl.tlbtnEscala, ctl.tlbtnValorInicial, ctl.tlbtnValorFinal,
            ctl.LabelRotacaoMain, ctl.AdvTrackBar, ctl.lblEstab,          ctl.ToolButtonRefazMedia,
            ctl.lblMedia,         ctl.cmbxMedia,   ctl.ToolButtonOpcoes,  ctl.ToolButtonRelatorio,
            ctl.tlbtnSobre,       ctl.tlbtnAjuda};
        for (QWidget *w : controles) {
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
            // The control's rectangle in tool-bar coordinates, so it must lie wholly inside the
            // bar and not be cut at its edge.
            const QRect naBarra(w->mapTo(barra, QPoint(0, 0)), w->size());
            QVERIFY2(barra->rect().contains(naBarra), qPrintable(w->objectName()));
        }

        // True only if every text fits the label's contents rectangle both in advance width and in
        // line height.
        auto cabe = [](QLabel *rotulo, const QStringList &textos) {
            const QFontMetrics medida = rotulo->fontMetrics();
            for (const QString &texto : textos) {
                if (medida.horizontalAdvance(texto) > rotulo->contentsRect().width() ||
                    medida.height() > rotulo->contentsRect().height())
                    return false;
            }
            return true;
        };
        // "20000 RPM" is the widest speed text checked.
        QVERIFY(cabe(ctl.LabelRotacaoMain, {QStringLiteral("0 RPM"), QStringLiteral("20000 RPM")}));
        QVERIFY(cabe(ctl.lblEstab,
                     {QStringLiteral(" O"), QStringLiteral(" Estabilizando..."),
                      QStringLiteral(" Estabilização OK"), QStringLiteral(" Sem rotação...")}));
        // The shown count, such as "100", builds the widest averaging text "Media 100/100".
        const QString n = ctl.cmbxMedia->currentText();
        QVERIFY(
            cabe(ctl.lblMedia, {QStringLiteral("Média:"), QStringLiteral("Media %1/%1").arg(n)}));
    }

    // Pressing "Ajuda" again while the viewer is coming up (or where the
    // desktop does not let the program find its window) opens it once.
    void ajudaAbreUmaVez()
    {
        // Supplies the manual beside the program, which is found before any installed copy.
        const TManualDeTeste manual;
        const QString &documento = manual.Caminho;
        TAbridor abridor;
        // File URLs go to abridor instead of a real viewer, so openings are counted and nothing
        // starts on the desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &abridor, "abre");
        // Unregisters the handler when the test leaves by any path, a failing check included, so
        // later tests use the platform again.
        const auto solta =
            qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });

        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        // Two clicks back to back, with no event processed between them; only the first may open
        // the manual.
        TControlesPrincipal(app.Principal()).tlbtnAjuda->click();
        TControlesPrincipal(app.Principal()).tlbtnAjuda->click();
        QCOMPARE(abridor.Abertos.size(), 1);
        QCOMPARE(abridor.Abertos[0].toLocalFile(), documento);
    }

    // No viewer for the manual (the offscreen platform has none): the status
    // bar says so and where the manual is, and nothing waits for an answer.
    void ajudaSemVisualizador()
    {
        // No URL handler is set here, so QDesktopServices goes to the platform itself.
        const TManualDeTeste manual;
        const QString &documento = manual.Caminho;

        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        // The warning label is found by object name.
        auto *aviso = app.Principal().findChild<QLabel *>(QStringLiteral("StatusPaneAviso"));
        QVERIFY(aviso);
        TControlesPrincipal(app.Principal()).tlbtnAjuda->click();
        // The message gives the manual's path in native separators inside quotes, so the operator
        // can open it by hand.
        QCOMPARE(
            aviso->text(),
            QStringLiteral("Nenhum visualizador de PDF pôde ser aberto; o manual está em \"%1\"")
                .arg(QDir::toNativeSeparators(documento)));
        QVERIFY(!aviso->isHidden());
        // The warning goes to the status bar only; no dialog is raised.
        QVERIFY(FDialogos.Pedidos.isEmpty());
    }

    // The manual beside the program wins; an installed program on Linux
    // finds it in share/balanceador of its prefix; nowhere gives empty.
    void documentoAjuda_data()
    {
        // Each row places the manual beside the program, in share/balanceador of the prefix, in
        // both or in neither, and gives the expected path relative to the prefix.
        QTest::addColumn<bool>("aoLado");
        QTest::addColumn<bool>("instalado");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("ao lado") << true << false << QStringLiteral("bin/Ajuda MV330.pdf");
        QTest::newRow("os dois") << true << true << QStringLiteral("bin/Ajuda MV330.pdf");
#ifndef Q_OS_WIN
        // The installed layout is checked only off Windows; on Windows the other three rows run.
        QTest::newRow("instalado")
            << false << true << QStringLiteral("share/balanceador/Ajuda MV330.pdf");
#endif
        QTest::newRow("nenhum") << false << false << QString();
    }
    void documentoAjuda()
    {
        QFETCH(bool, aoLado);
        QFETCH(bool, instalado);
        QFETCH(QString, esperado);
        // A fresh prefix with bin for the program and share/balanceador for installed data, both
        // created whether or not a manual goes there.
        QTemporaryDir prefixo;
        QDir raiz(prefixo.path());
        QVERIFY(raiz.mkpath(QStringLiteral("bin")));
        QVERIFY(raiz.mkpath(QStringLiteral("share/balanceador")));
        // Creates an empty file; QFile closes it when the lambda returns.
        auto cria = [&](const QString &caminho) {
            QFile arquivo(raiz.filePath(caminho));
            QVERIFY(arquivo.open(QIODevice::WriteOnly));
        };
        if (aoLado)
            cria(QStringLiteral("bin/Ajuda MV330.pdf"));
        if (instalado)
            cria(QStringLiteral("share/balanceador/Ajuda MV330.pdf"));
        // Given the program's folder bin, the installed copy is looked for in ../share/balanceador
        // from it.
        const QString obtido = DocumentoAjuda(raiz.filePath(QStringLiteral("bin")));
        // An empty expected path means DocumentoAjuda must return a null string, not a path.
        QCOMPARE(obtido, esperado.isEmpty() ? QString() : raiz.filePath(esperado));
    }

#ifndef Q_OS_WIN
    // "Ajuda" of an installed program opens the manual from the data folder.
    void ajudaAbreDocumentoInstalado()
    {
        // Relative to the real test executable, because the application looks for the manual from
        // its own folder.
        const QString pasta =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../share/balanceador");
        QVERIFY(QDir().mkpath(pasta));
        // cleanPath removes the "..", and the opened URL must come out in that same cleaned form
        // to compare equal.
        const QString documento = QDir::cleanPath(pasta + QStringLiteral("/Ajuda MV330.pdf"));
        QFile arquivo(documento);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.close();
        // Deletes the balanceador folder and its manual when the test ends.
        const auto apaga = qScopeGuard([&] { QDir(pasta).removeRecursively(); });
        // A manual beside the program would win, so this checks none is there, such as one left by
        // TManualDeTeste.
        QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() +
                                   QStringLiteral("/Ajuda MV330.pdf")));
        TAbridor abridor;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &abridor, "abre");
        const auto solta =
            qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });

        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        TControlesPrincipal(app.Principal()).tlbtnAjuda->click();
        QCOMPARE(abridor.Abertos.size(), 1);
        QCOMPARE(abridor.Abertos[0].toLocalFile(), documento);
    }
#endif

    // At most one opening in each interval; the interval counts from the last opening.
    void limiteDaAjuda_data()
    {
        // Each row gives times in milliseconds and whether each call may open.
        QTest::addColumn<QList<qint64>>("momentos");
        QTest::addColumn<QList<bool>>("abre");
        // Trace of the second row: 0 opens; i opens, since a full interval has passed; i + 1 is
        // refused, only 1 ms after i; 2i opens, i after the last opening at i, not after the
        // refused call.
        const qint64 i = TLimiteAjuda::IntervaloMs;
        QTest::newRow("repetido logo")
            << QList<qint64>{0, 1, i - 1} << QList<bool>{true, false, false};
        QTest::newRow("depois do intervalo")
            << QList<qint64>{0, i, i + 1, 2 * i} << QList<bool>{true, true, false, true};
    }
    void limiteDaAjuda()
    {
        QFETCH(QList<qint64>, momentos);
        QFETCH(QList<bool>, abre);
        // One limiter for the whole row, so each call sees what earlier calls decided.
        TLimiteAjuda limite;
        QList<bool> obtido;
        for (qint64 t : momentos)
            obtido << limite.PodeAbrir(t);
        QCOMPARE(obtido, abre);
    }

    // Every window of the program speaks as a window with its title, also
    // those made from a plain widget.
    void janelasFaladasComoJanelas()
    {
        // Calibra, Opcoes and Relatorio are checked along with the main window, each of them
        // needing the Window role and a non-empty name.
        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        const QList<QWidget *> janelas = {&app.Principal(), &app.Calibra(), &app.Opcoes(),
                                          &app.Relatorio()};
        for (QWidget *janela : janelas) {
            QAccessibleInterface *i = QAccessible::queryAccessibleInterface(janela);
            // Printing the object name shows which window failed.
            QVERIFY2(i && i->role() == QAccessible::Window, qPrintable(janela->objectName()));
            QVERIFY2(!i->text(QAccessible::Name).isEmpty(), qPrintable(janela->objectName()));
        }
    }

    // Any check button, not only the tool bar's: the accessibility toggle runs
    // the handler a click runs (here "Arco / Graus" of a vectormeter).
    void botaoDoVectormeterPelaAcessibilidade()
    {
        // A check button inside a vectormeter, reached through the vectormeter's own Controles().
        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        TVectormeter &vm = app.Principal().Vectormeter(1);
        QAccessibleInterface *botao = QAccessible::queryAccessibleInterface(Controles(vm).Arc);
        QCOMPARE(botao->text(QAccessible::Name), QStringLiteral("Arco / Graus"));
        // The button must be announced as a check box, so screen readers offer the toggle action.
        QCOMPARE(botao->role(), QAccessible::CheckBox);
        QAccessibleActionInterface *acao = botao->actionInterface();
        QVERIFY(acao);
        const QString alterna = QAccessibleActionInterface::toggleAction();
        QVERIFY(acao->actionNames().contains(alterna));
        // Toggling on sets arc mode and the unit text " arco"; toggling off restores " graus",
        // which shows the click handler ran both times.
        acao->doAction(alterna);
        QVERIFY(vm.Arco());
        QVERIFY(botao->state().checked);
        QCOMPARE(vm.Unit(), QStringLiteral(" arco"));
        acao->doAction(alterna);
        QVERIFY(!vm.Arco());
        QCOMPARE(vm.Unit(), QStringLiteral(" graus"));
    }

    void mediasGuardadas_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mostrado");
        // The stored value is the combo index: 3 shows "4" and 14 shows "100"; 40, beyond the 15
        // entries, and the unreadable "x" both fall back to the default "2".
        QTest::newRow("3 mostra 4") << QStringLiteral("3") << QStringLiteral("4");
        QTest::newRow("14 mostra 100") << QStringLiteral("14") << QStringLiteral("100");
        QTest::newRow("fora da faixa") << QStringLiteral("40") << QStringLiteral("2");
        QTest::newRow("ilegivel") << QStringLiteral("x") << QStringLiteral("2");
    }
    void mediasGuardadas()
    {
        QFETCH(QString, valor);
        QFETCH(QString, mostrado);
        // Written before the application is built so the value is read at start.
        EscreveIni(QStringLiteral("[Configuração]\nMedias=%1\n").arg(valor));
        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        QCOMPARE(TControlesPrincipal(app.Principal()).cmbxMedia->currentText(), mostrado);
        QCOMPARE(app.Principal().Medias(), mostrado.toInt());
        QCOMPARE(app.Pipeline().Estado().Medias, mostrado.toInt());
    }

    void janelaGuardada()
    {
        // WS=2 gives a maximized window, and VersaoHardware reaches the link state unchanged.
        EscreveIni(QStringLiteral("[Configuração]\nTop=30\nLeft=40\nWidth=900\nHeight=650\nWS=2\n"
                                  "VersaoHardware=USB\n"));
        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        QCOMPARE(app.Principal().windowState(), Qt::WindowMaximized);
        QCOMPARE(app.Ligacao().Estado.VersaoHardware, QStringLiteral("USB"));
    }

    // The program shows its main window as soon as it is built and builds
    // the rest while the window system maps it: the window must come out
    // exactly as when it is shown last, the operator's own look included.
    void mostradaAntesDoRestoIgual()
    {
        // Stored look options are written so the comparison also covers the operator's own colours
        // and styles, not only the defaults.
        EscreveIni(QStringLiteral(
            "[Opcoes]\nCirculos=8\nEspLinha=4\nCorLinha=255\nCorFundo=12632256\n"
            "PanelResidual Style=2\nPanelResidual CorInicial=65280\nPanelDivisor Style=1\n"
            "PanelDivisor CorInicial=16711680\nCheckBox Ghost=1\nResultado=2\n"));
        // Waits for the window to be exposed and for pending events, then grabs it; a null image
        // means it was never exposed.
        auto imagem = [](TfrmMain &main) {
            if (!QTest::qWaitForWindowExposed(&main))
                return QImage();
            QCoreApplication::processEvents();
            return main.grab().toImage();
        };
        // Reference image: the window shown only after the whole application is built.
        QImage depois;
        {
            // Each application lives in its own block, so the first is destroyed before the second
            // exists.
            TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
            app.Principal().show();
            depois = imagem(app.Principal());
        }
        QImage antes;
        {
            // The extra argument is called with the main window while construction is still going
            // on; here it shows the window at that point.
            TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos,
                           [](TfrmMain &main) { main.show(); });
            QVERIFY(app.Principal().isVisible());
            antes = imagem(app.Principal());
        }
        // Guards against two null images comparing equal.
        QVERIFY(!antes.isNull());
        QCOMPARE(antes, depois);
    }

    // The program reaches devices only through the source it is given: the
    // HID interface plugged in at start or later, and the system's ports.
    void dispositivosDaFonte()
    {
        // Scripted source with one port numbered 4 whose device path does not exist, and one HID
        // interface present at start.
        TDispositivosRoteiro dispositivos;
        dispositivos.Portas = {{4, QStringLiteral("/dev/nao-ha-ttyS3"), QString()}};
        dispositivos.HidFalso.Presentes = {QStringLiteral("hid-1")};
        {
            TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), dispositivos);
            // Building the application opened the HID interface present at that moment, and listed
            // the ports through the source.
            QCOMPARE(dispositivos.HidFalso.Caminho(), QStringLiteral("hid-1"));
            QVERIFY(dispositivos.Listagens > 0);
            QCOMPARE(app.Ligacao().Link.Portas().size(), 1);
            QCOMPARE(app.Ligacao().Link.Portas().front().Numero, 4);
        }
        // Destroying the application releases the HID interface.
        QVERIFY(!dispositivos.HidFalso.EmUso());

        // Second phase: no HID interface at start, so none is opened.
        dispositivos.HidFalso.Presentes.clear();
        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), dispositivos);
        QVERIFY(!dispositivos.HidFalso.EmUso());
        dispositivos.HidFalso.Presentes = {QStringLiteral("hid-2")};
        // A device notice after start makes the application open the interface that has just
        // appeared.
        dispositivos.Aviso.Chega(QStringLiteral("USB Input Device (hidraw0)"));
        QCOMPARE(dispositivos.HidFalso.Caminho(), QStringLiteral("hid-2"));
    }

    // Closing the main window writes every key and keeps what other programs stored.
    void fecharGravaConfiguracao()
    {
        // The foreign section Outro must survive the rewrite of the file.
        EscreveIni(QStringLiteral("[Outro]\nK=v\n[Configuração]\nMedias=3\n"));
        {
            TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
            // Index 5 is stored as Medias=5 and shows "10" when read back.
            TControlesPrincipal(app.Principal()).cmbxMedia->setCurrentIndex(5);
            app.Ligacao().Estado.VersaoHardware = QStringLiteral("Serial");
            // Closing writes the settings before the application is destroyed.
            app.Principal().close();
        }
        const TIniFile ini = TIniFile::Carrega(Ini());
        QCOMPARE(ini.LeString(QStringLiteral("Outro"), QStringLiteral("K"), {}),
                 QStringLiteral("v"));
        QCOMPARE(ini.LeInteiro(QStringLiteral("Configuração"), QStringLiteral("Medias"), -1), 5);
        QCOMPARE(ini.LeString(QStringLiteral("Configuração"), QStringLiteral("VersaoHardware"), {}),
                 QStringLiteral("Serial"));
        // WS=0 is stored for a window that is not maximized.
        QCOMPARE(ini.LeInteiro(QStringLiteral("Configuração"), QStringLiteral("WS"), -1), 0);
        // Keys never set in this run, such as the baud rate, are written too, with their defaults.
        QCOMPARE(ini.LeString(QStringLiteral("Saida"), QStringLiteral("Baud Rate Main"), {}),
                 QStringLiteral("9600"));

        TAplicacao denovo(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        QCOMPARE(TControlesPrincipal(denovo.Principal()).cmbxMedia->currentText(),
                 QStringLiteral("10"));
    }

    // A calibration changed since it was opened or saved is offered for
    // saving at closing: "Não" closes, "Cancelar" stays, "Sim" saves it.
    void fecharPerguntaCalibracao_data()
    {
        // Each row gives the answer to the save question and whether the window closes.
        QTest::addColumn<TRespostaMensagem>("resposta");
        QTest::addColumn<bool>("fecha");
        QTest::newRow("Não") << TRespostaMensagem::Nao << true;
        QTest::newRow("Cancelar") << TRespostaMensagem::Cancelar << false;
        QTest::newRow("Sim") << TRespostaMensagem::Sim << true;
    }
    void fecharPerguntaCalibracao()
    {
        QFETCH(TRespostaMensagem, resposta);
        QFETCH(bool, fecha);
        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        // Untouched, or only the averaging count changed: nothing is asked.
        TControlesPrincipal(app.Principal()).cmbxMedia->setCurrentIndex(4);
        QVERIFY(!app.Calibra().CalibracaoAlterada());

        // One plane: a two-plane calibration with data missing is not saved.
        app.Calibra().DefineDoisPlanos(false);
        app.Calibra().DefineTextoDoCampo(TCampoCalibra::PesoRotor, QStringLiteral("20"));
        QVERIFY(app.Calibra().CalibracaoAlterada());
        QVERIFY(QDir().mkpath(Documentos()));
        const QString arquivo = QDir(Documentos()).filePath(QStringLiteral("Rotor.CalBal"));
        // The first answer replies to the question and the file name answers the save dialog for
        // "Sim".
        FDialogos.Respostas = {resposta};
        FDialogos.Arquivos = {arquivo};
        app.Principal().show();
        // close() returns false when "Cancelar" keeps the window open.
        QCOMPARE(app.Principal().close(), fecha);
        QCOMPARE(FDialogos.Pedidos.first().Texto, QStringLiteral("Salvar a calibração?"));
        // Only "Sim" writes the calibration file, and saving clears the changed flag.
        QCOMPARE(QFileInfo::exists(arquivo), resposta == TRespostaMensagem::Sim);
        if (resposta == TRespostaMensagem::Sim)
            QVERIFY(!app.Calibra().CalibracaoAlterada());
    }

    // Ended by the system (SIGTERM, a session that cannot ask): no question
    // waits for an answer that will not come, and a changed calibration is
    // kept in a file of its own beside the calibrations.
    void encerradoPeloSistemaGuardaCalibracao()
    {
        // Created first because the kept files are written into the documents folder.
        QVERIFY(QDir().mkpath(Documentos()));
        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        app.Calibra().DefineTextoDoCampo(TCampoCalibra::PesoRotor, QStringLiteral("20"));
        QVERIFY(app.Calibra().CalibracaoAlterada());
        // A template changed in the designer, not saved, goes beside it;
        // its own file stays as it was.
        const QString modelo = QDir(Documentos()).filePath(QStringLiteral("Bomba.fr3"));
        const TModeloRelatorio emDisco = EditaNoDesigner(app, modelo);
        app.Principal().show();
        // Ending by the system hides the main window and writes its files without a single dialog.
        app.EncerraPeloSistema();
        QVERIFY(!app.Principal().isVisible());
        QVERIFY(FDialogos.Pedidos.isEmpty());
        // The template's own file still holds the saved object count.
        QCOMPARE(CarregaModelo(modelo).Modelo.Paginas.first().Objetos.size(),
                 emDisco.Paginas.first().Objetos.size());
        const QStringList modelos =
            QDir(Documentos()).entryList({QStringLiteral("Modelo não salvo *.fr3")}, QDir::Files);
        QCOMPARE(modelos.size(), 1);
        // The kept copy holds the one text inserted in the designer, one more than the file.
        QCOMPARE(CarregaModelo(QDir(Documentos()).filePath(modelos.first()))
                     .Modelo.Paginas.first()
                     .Objetos.size(),
                 emDisco.Paginas.first().Objetos.size() + 1);
        const QStringList guardadas =
            QDir(Documentos())
                .entryList({QStringLiteral("Calibração não salva *.CalBal")}, QDir::Files);
        QCOMPARE(guardadas.size(), 1);
        // The kept calibration is read back to show it holds the changed value.
        const TRegistroCalibra lida =
            CarregaArquivoCalibracao(QDir(Documentos()).filePath(guardadas.first()));
        QCOMPARE(lida.PesoRotor, QStringLiteral("20"));

        // A session that cannot ask keeps it the same way.
        TAplicacao outra(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        outra.Calibra().DefineTextoDoCampo(TCampoCalibra::PesoRotor, QStringLiteral("35"));
        QTest::qWait(1100); // another second, another name
        // false means the session cannot ask; the call still returns true and keeps the
        // calibration in a second file beside the first.
        QVERIFY(outra.FimDaSessao(false));
        QVERIFY(FDialogos.Pedidos.isEmpty());
        QCOMPARE(QDir(Documentos())
                     .entryList({QStringLiteral("Calibração não salva *.CalBal")}, QDir::Files)
                     .size(),
                 2);
    }

    void fecharSemPoderGravar()
    {
        // The parent folders do not exist, so the settings can never be written.
        const QString inacessivel = FPasta.filePath(QStringLiteral("nao/existe/MV330.ini"));
        TAplicacao app(inacessivel, Documentos(), FDialogos, Portas(), FDispositivos);
        // GravaConfig reports the failure, yet closing still succeeds and shows no dialog.
        QVERIFY(!app.GravaConfig());
        QVERIFY(app.Principal().close());
        QVERIFY(FDialogos.Pedidos.isEmpty());
    }

    // A hand-edited size cannot make the window, and the pixmaps its panels
    // paint on, larger than the screens; closing writes the size it took.
    void tamanhoAbsurdoCabeNaTela_data()
    {
        QTest::addColumn<QString>("canto");
        // One row puts the corner at the extreme int values, far from any screen; the other puts
        // it on the screen.
        QTest::newRow("canto fora de qualquer tela") << "Top=2147483647\nLeft=-2147483648";
        QTest::newRow("canto dentro da tela") << "Top=100\nLeft=100";
    }
    void tamanhoAbsurdoCabeNaTela()
    {
        QFETCH(QString, canto);
        // A width and height far beyond any screen.
        EscreveIni(
            QStringLiteral("[Configuração]\n%1\nWidth=99999999\nHeight=99999999\n").arg(canto));
        // Read from the primary screen, the bound both the window and the stored size are held to.
        const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
        {
            TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
            TfrmMain &main = app.Principal();
            QVERIFY2(main.width() <= tela.width() && main.height() <= tela.height(),
                     qPrintable(QStringLiteral("%1x%2").arg(main.width()).arg(main.height())));
            // And it lies on the screen, not beyond its edge.
            QVERIFY(
                QGuiApplication::primaryScreen()->availableGeometry().contains(main.geometry()));
            main.show();
            QVERIFY(QTest::qWaitForWindowExposed(&main));
            // Writes the size the window actually took, checked below to fit the screen.
            QVERIFY(app.GravaConfig());
        }
        const TIniFile ini = TIniFile::Carrega(Ini());
        QVERIFY(ini.LeInteiro(QStringLiteral("Configuração"), QStringLiteral("Width"), -1) <=
                tela.width());
        QVERIFY(ini.LeInteiro(QStringLiteral("Configuração"), QStringLiteral("Height"), -1) <=
                tela.height());
    }

    // A settings file that cannot be read: one message, the defaults, and the
    // file left as it was at closing (what it holds was never seen).
    void configuracaoIlegivel_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("pasta com o nome do arquivo") << "pasta";
        QTest::newRow("maior que o limite") << "grande";
        QTest::newRow("bytes binarios") << "binario";
    }
    void configuracaoIlegivel()
    {
        QFETCH(QString, tipo);
        // A readable start with the application's section and a foreign one, in CRLF lines; the
        // rows below add content that makes the file unreadable.
        const QByteArray inicio = "[Configura\xE7\xE3o]\r\nMedias=5\r\n[Outro Programa]\r\nK=v\r\n";
        QByteArray antes;
        // "pasta" puts a folder at the settings path; the other rows write a file.
        if (tipo == QLatin1String("pasta")) {
            QVERIFY(QDir().mkpath(Ini()));
        } else {
            antes = inicio;
            if (tipo == QLatin1String("grande"))
                antes += QByteArray("x=1\r\n").repeated(1000 * 1000);
            else
                antes += QByteArray("\x00\x01\x02\xFF\xFE", 5).repeated(20);
            GravaBytes(Ini(), antes);
        }

        {
            TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
            // Exactly one message, titled "Atenção", naming the settings path in native
            // separators.
            QCOMPARE(FDialogos.Pedidos.size(), 1);
            QCOMPARE(FDialogos.Pedidos[0].Titulo, QStringLiteral("Atenção"));
            QVERIFY2(FDialogos.Pedidos[0].Texto.contains(QDir::toNativeSeparators(Ini())),
                     qPrintable(FDialogos.Pedidos[0].Texto));
            // The Medias=5 in the file is ignored and the default "2" is shown.
            QCOMPARE(TControlesPrincipal(app.Principal()).cmbxMedia->currentText(),
                     QStringLiteral("2"));
            // The file is never written over, so nothing the reader could not see is lost.
            QVERIFY(!app.GravaConfig());
            QVERIFY(app.Principal().close());
        }
        // Closing adds no second message.
        QCOMPARE(FDialogos.Pedidos.size(), 1);
        if (tipo == QLatin1String("pasta"))
            QVERIFY(QFileInfo(Ini()).isDir());
        else
            QVERIFY(LeBytes(Ini()) == antes);
    }

    void semPastaDocumentos()
    {
        // An empty documents path gives one message saying the folder was not found.
        TAplicacao app(Ini(), QString(), FDialogos, Portas(), FDispositivos);
        QCOMPARE(FDialogos.Pedidos.size(), 1);
        QCOMPARE(FDialogos.Pedidos[0].Texto,
                 QStringLiteral("Não foi possível encontrar a pasta Documentos."));

        // With both folders stored the Documents folder is not needed.
        EscreveIni(QStringLiteral("[Opcoes]\nDirRel=/a\nDirDados=/b\n"));
        // Clears the first message so only the second application's dialogs are counted.
        FDialogos.Pedidos.clear();
        TAplicacao outra(Ini(), QString(), FDialogos, Portas(), FDispositivos);
        QVERIFY(FDialogos.Pedidos.isEmpty());
        // The stored report folder is used as it stands.
        QCOMPARE(outra.Config().Relatorio.DirRel, QStringLiteral("/a"));
    }

    // Each tool button stays in step with its window: closing the window by itself also lifts the
    // button.
    void botoesSeguemJanelas()
    {
        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        TfrmMain &main = app.Principal();
        const TControlesPrincipal ctl(main);
        // Shown so the child windows become visible when asked.
        main.show();
        ctl.ToolButtonOpcoes->click();
        QVERIFY(app.Opcoes().isVisible());
        app.Opcoes().close();
        QVERIFY(app.Opcoes().isHidden());
        QVERIFY(!ctl.ToolButtonOpcoes->isChecked());

        ctl.tlbtnCalibrar->click();
        QVERIFY(app.Calibra().isVisible());
        app.Calibra().close();
        QVERIFY(!ctl.tlbtnCalibrar->isChecked());
    }

    // "Novo Modelo" opens the wizard on "Relatório.ini" beside the settings
    // file; its finished template opens in the designer.
    void novoModeloAbreAssistenteEDesigner()
    {
        // Relatório.ini is read from the folder holding the settings file.
        QVERIFY(QDir().mkpath(FPasta.path()));
        // Written as Latin-1 bytes with CRLF lines.
        GravaBytes(FPasta.filePath(QStringLiteral("Relatório.ini")),
                   QStringLiteral("[Relatório]\r\nNumeroCampos=3\r\n").toLatin1());
        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        const TControlesPrincipal ctl(app.Principal());
        QAction *novoModelo = nullptr;
        // The menu entry is found by its text, not by position.
        for (QAction *a : ctl.ToolButtonRelatorio->menu()->actions())
            if (a->text() == QStringLiteral("Novo Modelo"))
                novoModelo = a;
        QVERIFY(novoModelo);
        novoModelo->trigger();
        TfrmReportWizard &wizard = app.Assistente();
        QVERIFY(wizard.isVisible());
        QCOMPARE(wizard.currentId(), 0);
        // The wizard's field count comes from NumeroCampos in Relatório.ini.
        QCOMPARE(wizard.findChild<QSpinBox *>(QStringLiteral("spedtCampos"))->value(), 3);
        // Advances page by page to page 5, where the finish button is used.
        while (wizard.currentId() < 5)
            wizard.next();
        const QString modelo = FPasta.filePath(QStringLiteral("modelo.fr3"));
        // Answers the save dialog that finishing raises.
        FDialogos.Arquivos = {modelo};
        QVERIFY(!app.Designer().isVisible());
        wizard.findChild<QAbstractButton *>(QStringLiteral("btnFinalizar"))->click();
        QVERIFY(!wizard.isVisible());
        QVERIFY(QFile::exists(modelo));
        QVERIFY(app.Designer().isVisible());
        // The save dialog opened on "*.fr3" in the report folder.
        QCOMPARE(FDialogos.Pedidos.last().Caminho,
                 QDir(app.Config().Relatorio.DirRel).filePath(QStringLiteral("*.fr3")));
        // The folder the save dialog opens in exists, so it opens there.
        QVERIFY(QFileInfo(app.Config().Relatorio.DirRel).isDir());
    }

    // The designer saving the template the report window has selected
    // rebuilds that window's preview from the saved file, with the typed
    // field and the part picture; saving another template leaves it alone.
    void designerSalvoAtualizaRelatorio()
    {
        const QString pasta = FPasta.filePath(QStringLiteral("trabalho"));
        QVERIFY(QDir().mkpath(pasta));
        TModeloRelatorio modelo;
        modelo.AdicionaCategoria(QStringLiteral("Dados Adicionais"));
        // The stored value "' '" is a quoted expression; typed values come back quoted, as in
        // "'Usina X'".
        modelo.DefineVariavel(QStringLiteral("Cliente"), QStringLiteral("' '"));
        modelo.Paginas.append(NovaPagina());
        TObjetoRelatorio texto;
        texto.Nome = QStringLiteral("ValorCliente");
        texto.Largura = 300;
        texto.Altura = 20;
        // The page shows the Cliente variable, so the typed field appears in the preview.
        texto.Texto = QStringLiteral("[Cliente]");
        modelo.Paginas[0].Objetos.append(texto);
        const QString caminho = QDir(pasta).filePath(QStringLiteral("Usina.fr3"));
        const QString outro = QDir(pasta).filePath(QStringLiteral("Outro.fr3"));
        // Two templates with equal content, so only the chosen path decides whether the preview is
        // rebuilt.
        QVERIFY(SalvaModelo(caminho, modelo));
        QVERIFY(SalvaModelo(outro, modelo));
        const QString registro = QDir(pasta).filePath(QStringLiteral("Rotor.BalDados"));
        // A record whose weight uses a decimal comma.
        GravaBytes(registro, "[Dados]\r\nPesoRotor=85,25\r\n");
        const QString foto = QDir(pasta).filePath(QStringLiteral("peca.png"));
        QImage imagem(20, 20, QImage::Format_RGB32);
        imagem.fill(Qt::gray);
        QVERIFY(imagem.save(foto));

        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        TFrmRelatorio &relatorio = app.Relatorio();
        // Both selections must succeed before the preview exists.
        QVERIFY(relatorio.SelecionaRegistro(registro));
        QVERIFY(relatorio.SelecionaModeloRelatorio(caminho));
        // Typing in the first field sets the Cliente variable.
        Controle<QLineEdit>(relatorio, QStringLiteral("lbledtCampo1"))->setText("Usina X");
        FDialogos.Arquivos = {foto};
        // The picture comes through the scripted file dialog answered above.
        Controle<QAbstractButton>(relatorio, QStringLiteral("btnFigura"))->click();
        const QString figura = relatorio.FiguraRotor();
        QVERIFY(!figura.isEmpty());
        QCOMPARE(relatorio.Modelo().Paginas[0].Objetos.size(), 1);

        TfrmReport &designer = app.Designer();
        // Saving a template the report window did not select leaves its preview at one object.
        designer.AbreModelo(outro);
        designer.Inserir(TTipoObjeto::Linha);
        QVERIFY(designer.Salvar());
        QCOMPARE(relatorio.Modelo().Paginas[0].Objetos.size(), 1);

        // One object plus a line plus a rectangle gives 3 after saving the selected template.
        designer.AbreModelo(caminho);
        designer.Inserir(TTipoObjeto::Linha);
        designer.Inserir(TTipoObjeto::Retangulo);
        QVERIFY(designer.Salvar());
        QCOMPARE(relatorio.Modelo().Paginas[0].Objetos.size(), 3);
        // The preview shows the same model as the report window, and the typed value and picture
        // are carried over into it.
        QCOMPARE(relatorio.Preview().Modelo(), relatorio.Modelo());
        QCOMPARE(relatorio.Modelo().Variavel(QStringLiteral("Cliente"))->Valor,
                 QStringLiteral("'Usina X'"));
        QCOMPARE(Controle<QLineEdit>(relatorio, QStringLiteral("lbledtCampo1"))->text(),
                 QStringLiteral("Usina X"));
        QCOMPARE(relatorio.FiguraRotor(), figura);
        QCOMPARE(relatorio.Preview().FiguraPeca(), figura);

        // A field added in the designer shows at once, the typed one kept.
        designer.Variaveis();
        FDialogos.Textos = {QStringLiteral("Operador")};
        Controle<QAbstractButton>(*Controle<QDialog>(designer, QStringLiteral("dlgVariaveis")),
                                  QStringLiteral("btnAdicionarVariavel"))
            ->click();
        QVERIFY(designer.Salvar());
        QCOMPARE(Controle<QLineEdit>(relatorio, QStringLiteral("lbledtCampo1"))->text(),
                 QStringLiteral("Usina X"));
        // The new field shows at once, empty, with its name as label, while the first field keeps
        // its text.
        auto *operador = Controle<QLineEdit>(relatorio, QStringLiteral("lbledtCampo2"));
        QVERIFY(operador->text().isEmpty());
        QCOMPARE(Controle<QLabel>(relatorio, QStringLiteral("lblCampo2"))->text(),
                 QStringLiteral("Operador"));
        QCOMPARE(relatorio.Modelo().Variavel(QStringLiteral("Cliente"))->Valor,
                 QStringLiteral("'Usina X'"));
    }

    // A record double-clicked in the file manager: the report window shows
    // it, its folder listed; a missing one or another file changes nothing.
    void registroDaLinhaDeComando()
    {
        const QString pasta = FPasta.filePath(QStringLiteral("registros"));
        QVERIFY(QDir().mkpath(pasta));
        const QString registro = QDir(pasta).filePath(QStringLiteral("Rotor 7.BalDados"));
        GravaBytes(registro, "[Dados]\r\nPesoRotor=85,25\r\n");
        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        // The first argument is the program name; a record that is not on disk and a file of
        // another type open nothing.
        app.AbreArgumentos({QStringLiteral("Balanceador"), QDir(pasta).filePath("nao.BalDados"),
                            QDir(pasta).filePath("nota.txt")});
        QVERIFY(app.Relatorio().isHidden());
        app.AbreArgumentos({QStringLiteral("Balanceador"), registro});
        QVERIFY(app.Relatorio().isVisible());
        // The record's "85,25" is read as 85.25.
        QCOMPARE(app.Relatorio().Relatorio().PesoRotor, 85.25f);
        // With a template chosen, so the record shows at once.
        auto *modelos = app.Relatorio().findChild<QTableWidget *>(QStringLiteral("lstvwRelatorio"));
        // The template list must exist and have exactly one row selected.
        QVERIFY(modelos);
        QCOMPARE(modelos->selectedItems().size(), 1);
        // The default template is selected, so the record shows without a further choice.
        QCOMPARE(modelos->selectedItems().first()->text(), kNomeModeloPadrao);
        // The data folder moves to the record's folder, so the list shows its neighbours.
        QCOMPARE(QDir(app.Config().Relatorio.DirDados), QDir(pasta));
        QVERIFY(FDialogos.Pedidos.isEmpty());
    }

    // Closing the main window ends the program even while the calibration
    // and report windows are on screen (they only hide when closed).
    void fecharPrincipalEncerraComJanelasAbertas()
    {
        // Both child windows are on screen when the main window closes.
        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        TfrmMain &main = app.Principal();
        main.show();
        app.Calibra().show();
        app.Relatorio().show();
        bool vigiaDisparou = false;
        // Closes the window once the event loop is running.
        QTimer::singleShot(0, &main, [&main] { main.close(); });
        // Watchdog: if the loop does not end within 10 seconds, exit code 99 makes the test fail
        // instead of hanging.
        QTimer::singleShot(10000, &main, [&vigiaDisparou] {
            vigiaDisparou = true;
            QCoreApplication::exit(99);
        });
        // The loop ends with 0 because closing the main window ends the program.
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!vigiaDisparou);
    }

    // A template being edited is not dropped by ending the program: the
    // designer asks first; "Cancelar" keeps both windows, "Não" ends.
    void fecharPerguntaPeloModeloEmEdicao()
    {
        // Shown so close() runs its full path with the designer open.
        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        app.Principal().show();
        const QString modelo = FPasta.filePath(QStringLiteral("Usina.fr3"));
        // Leaves the designer with one unsaved insertion.
        const TModeloRelatorio m = EditaNoDesigner(app, modelo);
        QVERIFY(app.Designer().isVisible());
        // Pilha() counts one entry after the single insertion.
        QCOMPARE(app.Designer().Pilha().count(), 1);

        // "Cancelar" refuses the close and leaves both windows on screen after one question.
        FDialogos.Respostas = {TRespostaMensagem::Cancelar};
        QVERIFY(!app.Principal().close());
        QVERIFY(app.Principal().isVisible());
        QVERIFY(app.Designer().isVisible());
        QCOMPARE(FDialogos.Pedidos.size(), 1);
        QCOMPARE(FDialogos.Pedidos.first().Texto, QStringLiteral("Salvar alterações no modelo?"));

        // "Não" ends the program, hides the designer and leaves the file as it was saved.
        FDialogos.Respostas = {TRespostaMensagem::Nao};
        QVERIFY(app.Principal().close());
        QVERIFY(!app.Designer().isVisible());
        QCOMPARE(CarregaModelo(modelo).Modelo, m);
    }

    // The desktop session ending writes the settings as closing does (the
    // windows may never be closed); a template being edited is asked about
    // only where the session lets the program ask, and Cancelar asks the
    // session to stay.
    void fimDaSessao()
    {
        // Index 5 is set so the written settings can be recognised.
        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        TControlesPrincipal(app.Principal()).cmbxMedia->setCurrentIndex(5);
        const QString modelo = FPasta.filePath(QStringLiteral("Usina.fr3"));
        const TModeloRelatorio m = EditaNoDesigner(app, modelo);

        // false means the session cannot ask; the settings are written, nothing is asked, and the
        // session may end.
        QVERIFY(app.FimDaSessao(false));
        QVERIFY(FDialogos.Pedidos.isEmpty());
        QCOMPARE(TIniFile::Carrega(Ini()).LeInteiro(QStringLiteral("Configuração"),
                                                    QStringLiteral("Medias"), -1),
                 5);

        // Removing the file shows whether a later call writes it again.
        QFile::remove(Ini());
        FDialogos.Respostas = {TRespostaMensagem::Cancelar};
        // With asking allowed, "Cancelar" returns false so the session stays, keeps the designer
        // and writes nothing.
        QVERIFY(!app.FimDaSessao(true));
        QVERIFY(app.Designer().isVisible());
        QVERIFY(!QFile::exists(Ini()));
        FDialogos.Respostas = {TRespostaMensagem::Nao};
        // "Não" lets the session end and writes the settings; the template file stays as it was
        // saved.
        QVERIFY(app.FimDaSessao(true));
        QVERIFY(QFile::exists(Ini()));
        QCOMPARE(CarregaModelo(modelo).Modelo, m);
    }

    void calibracaoMostradaNaPrimeiraAtivacao()
    {
        TAplicacao app(Ini(), Documentos(), FDialogos, Portas(), FDispositivos);
        TfrmMain &main = app.Principal();
        // HasParams asks for the calibration window at the first activation; the flag is cleared
        // after use.
        main.HasParams = true;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Activating the window starts the first activation.
        QApplication::setActiveWindow(&main);
        // Waits, because the calibration window appears through events after activation.
        QTRY_VERIFY(app.Calibra().isVisible());
        QVERIFY(!main.HasParams);
    }
};

// Builds the application object and runs every private slot as a test; the moc include is needed
// because the Q_OBJECT classes are declared in this file.
QTEST_MAIN(TestAplicacao)
#include "tst_Aplicacao.moc"
