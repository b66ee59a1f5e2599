/*
 * Edits a report template in a main window: each edit builds a changed copy of FModelo and hands
 * it to Altera, which records it on the undo stack FPilha, while the scene and view show the
 * current page and the Preview tab prepares the template as edited. The stack's clean state is
 * what "changed" means: opening and saving mark it clean, and ConfirmaDescarte, the status panel
 * and closing all read it. Menus and the tool bar are built from static tables, and actions are
 * shared by name, so the docks must exist (CriaPaineis) before CriaMenus runs. Carrega keeps the
 * bytes read from disk, and Grava compares them with the file before replacing it.
 */
#include "reportwindows/uReport.h"

#include "common/Dialogos.h"
#include "common/Pastas.h"
#include "reportengine/EdicaoDesenho.h"
#include "reportengine/FormatoFr3.h"
#include "reports/SalvarComo.h"
#include "reportwindows/ArvoreDados.h"
#include "reportwindows/ArvoreRelatorio.h"
#include "reportwindows/CenaDesenho.h"
#include "reportwindows/DialogoPagina.h"
#include "reportwindows/DialogoVariaveis.h"
#include "reportwindows/InspetorObjeto.h"
#include "reportwindows/PreviewRelatorio.h"
#include "reportwindows/VistaDesenho.h"
#include "ui/CabeNaTela.h"
#include "ui/NomeControle.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <span>

namespace {

const QString kTitulo = QStringLiteral("Relatório");
const QString kFiltroModelo = QStringLiteral("Modelo de Relatório (*.fr3)");
// The factors offered in the drawing's zoom box; index 2 is 1.0, which is why the box starts at
// setCurrentIndex(2), shown as "100%".
const double kZooms[] = {0.5, 0.75, 1.0, 1.5, 2.0};

// A blank template with one page, used at start, by Novo, and by Carrega when the path is empty or
// the file cannot be read.
TModeloRelatorio ModeloNovo()
{
    TModeloRelatorio m;
    m.Titulo = kTitulo;
    m.Paginas.append(NovaPagina());
    return m;
}

// The help text shown by actAjuda; "\r" separates its lines, as in the window's other messages.
const QString kComoUsar =
    QStringLiteral("Clique num objeto para selecioná-lo; Ctrl+clique ou um retângulo arrastado "
                   "selecionam vários.\rArraste para mover (setas: 1 mm; Shift+setas: 0,1 mm) e "
                   "use as alças para mudar o tamanho.\rArraste uma variável da árvore de dados "
                   "para a página para imprimir o seu valor.\rAs propriedades do objeto ficam no "
                   "inspetor; Ctrl+Z desfaz, Ctrl+Y refaz, Ctrl+S salva.");

// A command's keys: the platform's standard key, or up to two combinations.
struct TTecla
{
    // The implicit constructors let the tables write {QKeySequence::New}, {Qt::CTRL | Qt::Key_S}
    // or {} for no key.
    constexpr TTecla() = default;
    constexpr TTecla(QKeySequence::StandardKey padrao) : Padrao(padrao) {}
    // The second combination defaults to Key_unknown, so a single combination yields a single
    // sequence.
    constexpr TTecla(QKeyCombination tecla, QKeyCombination outra = Qt::Key_unknown)
        : Teclas{tecla, outra}
    {
    }

    // A standard key wins over the combinations; otherwise each combination whose key is not
    // Key_unknown counts. actRefazer's {Ctrl+Y, Ctrl+Shift+Z} gives two sequences; {} gives an
    // empty list, and no shortcut is set.
    QList<QKeySequence> Sequencias() const
    {
        if (Padrao != QKeySequence::UnknownKey)
            return {QKeySequence(Padrao)};
        QList<QKeySequence> l;
        for (QKeyCombination t : Teclas) {
            if (t.key() != Qt::Key_unknown)
                l.append(QKeySequence(t));
        }
        return l;
    }

    QKeySequence::StandardKey Padrao = QKeySequence::UnknownKey;
    QKeyCombination Teclas[2] = {Qt::Key_unknown, Qt::Key_unknown};
};

// What a command does: one of the window's commands, or a few calls.
struct TFazer
{
    constexpr TFazer() = default;
    // Bool-returning methods such as Salvar do not match this pointer type, so the tables wrap
    // them in lambdas.
    constexpr TFazer(void (TfrmReport::*metodo)()) : Metodo(metodo) {}
    // Only a lambda without captures converts to the plain function pointer Funcao, so table
    // entries reach the window through the reference they are given.
    template <class F> constexpr TFazer(F funcao) : Funcao(funcao) {}

    // False for a default {} entry, such as undo and redo, whose work is done by the undo stack's
    // own actions.
    explicit operator bool() const { return Metodo || Funcao; }
    // The member pointer is tried first; cria tests operator bool before connecting triggered.
    void operator()(TfrmReport &janela) const
    {
        if (Metodo)
            (janela.*Metodo)();
        else
            Funcao(janela);
    }

    void (TfrmReport::*Metodo)() = nullptr;
    void (*Funcao)(TfrmReport &) = nullptr;
};

enum class TTipoComando
{
    Comum,
    Selecao,  // enabled only while something is selected
    Marcada,  // checkable, checked at the start; runs when toggled
    Desfazer, // made by the undo stack, its text naming the step
    Refazer,
};

// A row of a menu: a command, a separator (no name), or an action made
// before (a command in two menus, a dock's own action), by its name alone.
struct TComando
{
    // A null name marks a separator; the name is also the key that lets a menu reuse an action
    // that already exists.
    const char *Nome = nullptr;
    const char *Texto = nullptr; // with its accelerator
    TTecla Tecla = {};
    TFazer Fazer = {};
    TTipoComando Tipo = TTipoComando::Comum;
};

struct TMenu
{
    const char *Nome;
    const char *Titulo;
    // Points into a static array, so the span stays valid for as long as the menus are built.
    std::span<const TComando> Comandos;
};

// A button of the tool bar (none: a separator) and its short caption.
struct TBotaoBarra
{
    const char *Nome = nullptr;
    const char *Legenda = nullptr;
};

} // namespace

// The undo stack comes first because cleanChanged updates the status panel; the panels come before
// the menus; ComecaModelo runs last, once pnArquivo and the selection actions it updates exist.
TfrmReport::TfrmReport(IDialogos &dialogos, QWidget *parent)
    : QMainWindow(parent), FDialogos(dialogos)
{
    // Told apart from the report window and the wizard in the task bar.
    NomeiaControle(this, QStringLiteral("frmReport"),
                   QStringLiteral("Editor de modelo de relatório"));
    setWindowTitle(QStringLiteral("Editor de modelo de relatório"));
    resize(1100, 760);
    FPilha = new QUndoStack(this);
    // Updates the "— alterado" mark in the status bar when an undo, a redo or a save crosses the
    // clean state.
    connect(FPilha, &QUndoStack::cleanChanged, this, [this] { AtualizaAcoes(); });

    FCena = new TCenaDesenho(this);
    FVista = new TVistaDesenho(FCena);
    NomeiaControle(FVista, QStringLiteral("frxDesigner"), QStringLiteral("Página do modelo"));
    FPreview = new TPreviewRelatorio;
    NomeiaControle(FPreview, QStringLiteral("frxPreview"), QStringLiteral("Preview"));
    pgctrlReport = new QTabWidget;
    NomeiaControle(pgctrlReport, QStringLiteral("pgctrlReport"),
                   QStringLiteral("Designer e Preview"));
    pgctrlReport->addTab(FVista, QStringLiteral("Designer"));
    pgctrlReport->addTab(FPreview, QStringLiteral("Preview"));
    setCentralWidget(pgctrlReport);
    // Switching to "Preview" prepares the template as edited.
    connect(pgctrlReport, &QTabWidget::currentChanged, this, [this](int aba) {
        // Index 1 is the Preview tab, added second; the editor prepares it with an empty picture
        // path.
        if (aba == 1)
            FPreview->Prepara(FModelo, QString());
    });

    pnStatus = new QLabel;
    pnStatus->setObjectName(QStringLiteral("pnStatus"));
    pnArquivo = new QLabel;
    pnArquivo->setObjectName(QStringLiteral("pnArquivo"));
    statusBar()->addWidget(pnStatus, 1);
    statusBar()->addPermanentWidget(pnArquivo);

    FDialogoVariaveis = new TDialogoVariaveis(dialogos, this);
    // The variables dialog hands back a whole new template, which Altera records together with the
    // current view.
    FDialogoVariaveis->DefineAltera([this](const QString &descricao, const TModeloRelatorio &novo) {
        Altera(descricao, novo, VistaAtual());
    });
    FDialogoPagina = new TDialogoPagina(dialogos, this);
    connect(FDialogoPagina, &QDialog::accepted, this, [this] {
        // Applies only while the edited page index is inside the template.
        if (FPagina >= FModelo.Paginas.size())
            return;
        TModeloRelatorio novo = FModelo;
        TPaginaModelo pagina = FDialogoPagina->Pagina();
        // The dialog yields only the page's settings; the page keeps its objects, so "Configurar
        // página" never drops what is drawn.
        pagina.Objetos = novo.Paginas[FPagina].Objetos;
        novo.Paginas[FPagina] = pagina;
        Altera(QStringLiteral("Configurar página"), novo, VistaAtual());
    });

    CriaPaineis();
    CriaMenus();
    connect(FCena, &QGraphicsScene::selectionChanged, this, &TfrmReport::SelecaoMudou);
    connect(FCena, &TCenaDesenho::GeometriaAlterada, this, &TfrmReport::GeometriaAlterada);
    connect(FVista, &TVistaDesenho::VariavelSolta, this, &TfrmReport::InserirVariavel);
    ComecaModelo(ModeloNovo(), QString(), QByteArray());
}

// The scene is destroyed with the window's children after this body ends; the disconnections keep
// its selectionChanged and the stack's cleanChanged from reaching SelecaoMudou or AtualizaAcoes on
// a window already going away.
TfrmReport::~TfrmReport()
{
    // The scene's items call back into the scene while they go.
    FPilha->disconnect(this);
    FCena->disconnect(this);
}

void TfrmReport::CriaPaineis()
{
    FInspetor = new TInspetorObjeto(FDialogos);
    // Applies mudanca to each selected object on a copy of the template and passes the result to
    // Altera, together with the view and the mescla value; nothing is recorded when the page index
    // is out of range.
    FInspetor->DefineAltera(
        [this](const QString &descricao, const TInspetorObjeto::TMudanca &mudanca, int mescla) {
            TModeloRelatorio novo = FModelo;
            const TVistaEdicao vista = VistaAtual();
            if (FPagina >= novo.Paginas.size())
                return;
            for (int i : vista.Selecao)
                mudanca(novo.Paginas[FPagina].Objetos[i]);
            Altera(descricao, novo, vista, mescla);
        });
    auto *rolagem = new QScrollArea;
    rolagem->setObjectName(QStringLiteral("sbInspetor"));
    rolagem->setWidget(FInspetor);
    rolagem->setWidgetResizable(true);
    rolagem->setFocusPolicy(Qt::NoFocus);

    FArvore = new TArvoreRelatorio;
    NomeiaControle(FArvore, QStringLiteral("ArvoreRelatorio"),
                   QStringLiteral("Árvore do relatório"));
    connect(FArvore, &TArvoreRelatorio::ObjetosEscolhidos, this,
            [this](int pagina, const QList<int> &objetos) {
                // The scene shows one page at a time, so a choice in the tree switches page before
                // the objects are selected.
                if (pagina != FPagina)
                    MostraPagina(pagina);
                FCena->Seleciona(objetos);
            });
    FDados = new TArvoreDados;
    NomeiaControle(FDados, QStringLiteral("ArvoreDados"), QStringLiteral("Árvore de dados"));
    connect(FDados, &TArvoreDados::InserirVariavel, this,
            [this](const QString &nome) { InserirVariavel(nome, PontoInsercao()); });

    const auto doca = [this](const QString &nome, const QString &titulo, QWidget *conteudo,
                             Qt::DockWidgetArea lado) {
        auto *d = new QDockWidget(titulo, this);
        d->setObjectName(nome);
        d->setWidget(conteudo);
        // "dckInspetor" gives "actInspetor": the name under which kVisualizar lists the dock's
        // toggle action.
        d->toggleViewAction()->setObjectName(QStringLiteral("act") + nome.mid(3));
        addDockWidget(lado, d);
        return d;
    };
    QDockWidget *inspetor =
        doca(QStringLiteral("dckInspetor"), QStringLiteral("Inspetor de objetos"), rolagem,
             Qt::RightDockWidgetArea);
    QDockWidget *arvore =
        doca(QStringLiteral("dckArvoreRelatorio"), QStringLiteral("Árvore do relatório"), FArvore,
             Qt::LeftDockWidgetArea);
    doca(QStringLiteral("dckArvoreDados"), QStringLiteral("Árvore de dados"), FDados,
         Qt::LeftDockWidgetArea);
    // The page keeps most of the window.
    resizeDocks({inspetor, arvore}, {290, 190}, Qt::Horizontal);
}

// Turns the command tables into shared QActions, menus and a tool bar, then adds the zoom and page
// boxes and names the tool bar's buttons.
void TfrmReport::CriaMenus()
{
    // Each entry lists name, text, keys, action and type; an empty {} entry is a separator.
    static const TComando kArquivo[] = {
        {"actNovo", "&Novo modelo", {QKeySequence::New}, &TfrmReport::Novo},
        {"actAbrir", "&Abrir...", {QKeySequence::Open}, &TfrmReport::Abrir},
        {"actSalvar", "&Salvar", {Qt::CTRL | Qt::Key_S}, [](TfrmReport &j) { j.Salvar(); }},
        {"actSalvarComo",
         "Salvar &como...",
         {Qt::CTRL | Qt::SHIFT | Qt::Key_S},
         [](TfrmReport &j) { j.SalvarComo(); }},
        {},
        {"actVisualizar",
         "&Visualizar",
         {Qt::Key_F5},
         [](TfrmReport &j) { j.pgctrlReport->setCurrentIndex(1); }},
        {"actConfigurarPagina", "Configurar &página...", {}, &TfrmReport::ConfigurarPagina},
        {},
        {"actSair", "Sai&r", {}, [](TfrmReport &j) { j.close(); }},
    };
    // Undo and redo carry no action of their own: cria asks the undo stack for these two.
    static const TComando kEditar[] = {
        {"actDesfazer", "&Desfazer", {QKeySequence::Undo}, {}, TTipoComando::Desfazer},
        {"actRefazer",
         "&Refazer",
         {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
         {},
         TTipoComando::Refazer},
        {},
        {"actRecortar",
         "Recor&tar",
         {QKeySequence::Cut},
         &TfrmReport::Recortar,
         TTipoComando::Selecao},
        {"actCopiar", "&Copiar", {QKeySequence::Copy}, &TfrmReport::Copiar, TTipoComando::Selecao},
        {"actColar", "C&olar", {QKeySequence::Paste}, &TfrmReport::Colar},
        {"actExcluir", "&Excluir", {Qt::Key_Delete}, &TfrmReport::Excluir, TTipoComando::Selecao},
        {"actSelecionarTudo",
         "Selecionar t&udo",
         {QKeySequence::SelectAll},
         &TfrmReport::SelecionarTudo},
        {},
        {"actTrazerFrente",
         "Trazer para a &frente",
         {Qt::CTRL | Qt::Key_BracketRight},
         &TfrmReport::TrazerParaFrente,
         TTipoComando::Selecao},
        {"actEnviarTras",
         "Enviar para &trás",
         {Qt::CTRL | Qt::Key_BracketLeft},
         &TfrmReport::EnviarParaTras,
         TTipoComando::Selecao},
    };
    // The last entry names actConfigurarPagina alone, so the action made for the Arquivo menu
    // appears here too.
    static const TComando kRelatorio[] = {
        {"actInserirTexto",
         "Inserir &texto",
         {},
         [](TfrmReport &j) { j.Inserir(TTipoObjeto::Texto); }},
        {"actInserirVariavel",
         "Inserir &variável escolhida",
         {},
         [](TfrmReport &j) {
             // Does nothing while no variable is chosen in the data tree.
             if (!j.FDados->VariavelAtual().isEmpty())
                 j.InserirVariavel(j.FDados->VariavelAtual(), j.PontoInsercao());
         }},
        {"actInserirFigura", "Inserir &figura...", {}, &TfrmReport::InserirFigura},
        {"actInserirLinha",
         "Inserir &linha",
         {},
         [](TfrmReport &j) { j.Inserir(TTipoObjeto::Linha); }},
        {"actInserirRetangulo",
         "Inserir &retângulo",
         {},
         [](TfrmReport &j) { j.Inserir(TTipoObjeto::Retangulo); }},
        {"actInserirDiagrama",
         "Inserir &diagrama polar",
         {},
         [](TfrmReport &j) { j.Inserir(TTipoObjeto::DiagramaPolar); }},
        {},
        {"actVariaveis", "V&ariáveis...", {}, &TfrmReport::Variaveis},
        {},
        {"actNovaPagina", "&Nova página", {}, &TfrmReport::NovaPaginaModelo},
        {"actExcluirPagina", "E&xcluir página", {}, &TfrmReport::ExcluirPagina},
        {"actConfigurarPagina"},
    };
    // Ampliar multiplies the zoom by 1.25 and Reduzir divides it: from 100%, two steps up give
    // 156.25% and one step down gives 80%. The grid command reads FAcaoGrade, which is set once
    // the menus are built.
    static const TComando kVisualizar[] = {
        {"actAmpliar",
         "&Ampliar",
         {QKeySequence::ZoomIn},
         [](TfrmReport &j) { j.DefineZoom(j.FVista->Zoom() * 1.25); }},
        {"actReduzir",
         "&Reduzir",
         {QKeySequence::ZoomOut},
         [](TfrmReport &j) { j.DefineZoom(j.FVista->Zoom() / 1.25); }},
        {"actZoom100",
         "Tamanho &real (100%)",
         {Qt::CTRL | Qt::Key_0},
         [](TfrmReport &j) { j.DefineZoom(1.0); }},
        {},
        {"actGrade",
         "&Grade de 1 mm",
         {},
         [](TfrmReport &j) { j.FCena->DefineGrade(j.FAcaoGrade->isChecked()); },
         TTipoComando::Marcada},
        {},
        {"actInspetor"},
        {"actArvoreRelatorio"},
        {"actArvoreDados"},
        {},
        {"actVisualizar"},
    };
    static const TComando kAjuda[] = {
        {"actAjuda",
         "&Como usar o editor",
         {QKeySequence::HelpContents},
         [](TfrmReport &j) {
             j.FDialogos.Mensagem(&j, kComoUsar, QStringLiteral("Informação"),
                                  TIconeMensagem::Informacao);
         }},
    };
    // The order here is the order of the menu bar.
    static const TMenu kMenus[] = {
        {"mnArquivo", "&Arquivo", kArquivo},
        {"mnEditar", "&Editar", kEditar},
        {"mnRelatorio", "&Relatório", kRelatorio},
        {"mnVisualizar", "&Visualizar", kVisualizar},
        {"mnAjuda", "Aj&uda", kAjuda},
    };
    // Short captions on the tool bar (the menus keep the whole text, which
    // is also each button's hint): at the window's design width every button
    // and the zoom and page lists show, and the undo button keeps its width
    // while its text names the step.
    static const TBotaoBarra kBarra[] = {
        {"actNovo", "Novo"},
        {"actAbrir"},
        {"actSalvar"},
        {},
        {"actDesfazer", "Desfazer"},
        {"actRefazer", "Refazer"},
        {},
        {"actInserirTexto", "Texto"},
        {"actInserirFigura", "Figura"},
        {"actInserirLinha", "Linha"},
        {"actInserirRetangulo", "Retângulo"},
        {"actInserirDiagrama", "Diagrama polar"},
        {},
        {"actGrade", "Grade 1 mm"},
    };

    // By name: a command in two menus is one action, and the docks' own
    // actions take their place in "Visualizar".
    QHash<QString, QAction *> acoes;
    // The dock actions go in first, so "actInspetor", "actArvoreRelatorio" and "actArvoreDados"
    // resolve to them and are never created.
    for (QDockWidget *d : findChildren<QDockWidget *>())
        acoes.insert(d->toggleViewAction()->objectName(), d->toggleViewAction());
    const auto cria = [this](const TComando &c) {
        const QString texto = QString::fromUtf8(c.Texto);
        // The stack's undo and redo actions keep their own enabled state and change their text to
        // name the step.
        QAction *acao = c.Tipo == TTipoComando::Desfazer  ? FPilha->createUndoAction(this, texto)
                        : c.Tipo == TTipoComando::Refazer ? FPilha->createRedoAction(this, texto)
                                                          : new QAction(texto, this);
        acao->setObjectName(QString::fromUtf8(c.Nome));
        if (const QList<QKeySequence> teclas = c.Tecla.Sequencias(); !teclas.isEmpty())
            acao->setShortcuts(teclas);
        if (c.Tipo == TTipoComando::Marcada) {
            acao->setCheckable(true);
            acao->setChecked(true);
            // The action is checked before it is connected, so that first check does not run the
            // command; later toggles do.
            connect(acao, &QAction::toggled, this, [this, fazer = c.Fazer] { fazer(*this); });
        } else if (c.Fazer) {
            connect(acao, &QAction::triggered, this, [this, fazer = c.Fazer] { fazer(*this); });
        }
        // AtualizaAcoes enables these only while the scene has a selection.
        if (c.Tipo == TTipoComando::Selecao)
            FAcoesSelecao.append(acao);
        return acao;
    };
    for (const TMenu &m : kMenus) {
        QMenu *menu = menuBar()->addMenu(QString::fromUtf8(m.Titulo));
        menu->setObjectName(QString::fromUtf8(m.Nome));
        for (const TComando &c : m.Comandos) {
            if (!c.Nome) {
                menu->addSeparator();
                continue;
            }
            // operator[] inserts an empty entry that cria then fills, so a name met again in
            // another menu reuses the same QAction.
            QAction *&acao = acoes[QString::fromUtf8(c.Nome)];
            if (!acao)
                acao = cria(c);
            menu->addAction(acao);
        }
    }
    FAcaoGrade = acoes.value(QStringLiteral("actGrade"));

    auto *barra = addToolBar(QStringLiteral("Padrão"));
    barra->setObjectName(QStringLiteral("tlbrPadrao"));
    NomeiaExtensaoDaBarra(barra);
    for (const TBotaoBarra &b : kBarra) {
        if (!b.Nome) {
            barra->addSeparator();
            continue;
        }
        // Every name in kBarra also appears in kMenus, so each lookup finds an action.
        QAction *acao = acoes.value(QString::fromUtf8(b.Nome));
        // Only the tool bar's caption changes; the menu keeps the full text, and buttons without a
        // caption keep it too.
        if (b.Legenda)
            acao->setIconText(QString::fromUtf8(b.Legenda));
        barra->addAction(acao);
    }
    auto *rotuloZoom = new QLabel(QStringLiteral(" &Zoom "));
    rotuloZoom->setObjectName(QStringLiteral("lblZoomDesenho"));
    cmbxZoomDesenho = new QComboBox;
    cmbxZoomDesenho->setObjectName(QStringLiteral("cmbxZoomDesenho"));
    // Items read "50%", "75%", "100%", "150%" and "200%", with the factor as their data.
    for (double z : kZooms)
        cmbxZoomDesenho->addItem(QStringLiteral("%1%").arg(qRound(z * 100)), z);
    // The sheet as wide as the view, whatever the window's size (a factor
    // of 0 stands for it). The box shows the factor any zoom gives, and keeps
    // the width of a percentage, so the tool bar still fits a small screen.
    const int larguraPercentual = cmbxZoomDesenho->sizeHint().width();
    // A factor of 0 marks "page width"; it is turned into a real factor each time the item is
    // chosen.
    cmbxZoomDesenho->addItem(QStringLiteral("Largura da página"), 0.0);
    cmbxZoomDesenho->setEditable(true);
    // The read-only line edit can hold text that is not among the items, while the operator still
    // cannot type in it.
    cmbxZoomDesenho->lineEdit()->setReadOnly(true);
    cmbxZoomDesenho->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbxZoomDesenho->setMinimumContentsLength(4);
    cmbxZoomDesenho->setMaximumWidth(larguraPercentual);
    // The popup list is widened to fit "Largura da página", plus a margin, even though the box
    // itself is capped at a percentage's width.
    cmbxZoomDesenho->view()->setMinimumWidth(cmbxZoomDesenho->view()->sizeHintForColumn(0) + 24);
    cmbxZoomDesenho->setCurrentIndex(2);
    rotuloZoom->setBuddy(cmbxZoomDesenho);
    connect(cmbxZoomDesenho, &QComboBox::activated, this, [this](int i) {
        const double fator = cmbxZoomDesenho->itemData(i).toDouble();
        // The page-width factor is computed at the moment of choosing, so it matches the view's
        // current size.
        DefineZoom(fator > 0 ? fator : FatorLarguraPagina());
    });
    auto *rotuloPagina = new QLabel(QStringLiteral(" &Página "));
    rotuloPagina->setObjectName(QStringLiteral("lblPagina"));
    cmbxPagina = new QComboBox;
    cmbxPagina->setObjectName(QStringLiteral("cmbxPagina"));
    rotuloPagina->setBuddy(cmbxPagina);
    connect(cmbxPagina, &QComboBox::activated, this,
            [this](int i) { MostraPagina(cmbxPagina->itemData(i).toInt()); });
    barra->addWidget(rotuloZoom);
    barra->addWidget(cmbxZoomDesenho);
    barra->addWidget(rotuloPagina);
    barra->addWidget(cmbxPagina);
    // The bar's buttons carry their command's name and speak its text.
    for (QAction *a : barra->actions()) {
        // Only tool buttons are named, so separators and the label and combo widgets are skipped;
        // "actSalvar" becomes "tlbtnSalvar", and the spoken text drops the "&".
        if (QWidget *botao = barra->widgetForAction(a); qobject_cast<QToolButton *>(botao))
            NomeiaControle(botao, QStringLiteral("tlbtn") + a->objectName().mid(3),
                           a->text().remove(u'&'));
    }
}

void TfrmReport::MostraStatus(const QString &texto)
{
    pnStatus->setText(texto);
}

bool TfrmReport::Alterado() const
{
    // Opening and saving mark the stack clean, so any step done or undone since then counts as a
    // change.
    return !FPilha->isClean();
}

void TfrmReport::AtualizaAcoes()
{
    const bool selecao = !FCena->Selecao().isEmpty();
    for (QAction *a : std::as_const(FAcoesSelecao))
        a->setEnabled(selecao);
    const QString nome =
        FCaminho.isEmpty() ? QStringLiteral("(novo modelo)") : QDir::toNativeSeparators(FCaminho);
    pnArquivo->setText(Alterado() ? nome + QStringLiteral(" — alterado") : nome);
}

// ---- files ----------------------------------------------------------------------

void TfrmReport::AbreModelo(const QString &caminho)
{
    // The window is fitted to the screen on its first showing only; later openings keep the size
    // and place the operator gave it.
    if (!FJaMostrada) {
        FJaMostrada = true;
        CabeNaTela(*this);
    }
    show();
    raise();
    activateWindow();
    // The window is raised first, so the question about unsaved changes appears over it; if the
    // operator cancels, the current template stays.
    if (!ConfirmaDescarte())
        return;
    Carrega(caminho);
    // Always lands on the Designer tab.
    pgctrlReport->setCurrentIndex(0);
}

void TfrmReport::Novo()
{
    if (ConfirmaDescarte())
        ComecaModelo(ModeloNovo(), QString(), QByteArray());
}

void TfrmReport::Abrir()
{
    if (!ConfirmaDescarte())
        return;
    // Starts in the open file's folder, else in the folder from FPastaModelos when that is set,
    // else in an empty path.
    const QString pasta = FCaminho.isEmpty() ? (FPastaModelos ? FPastaModelos() : QString())
                                             : QFileInfo(FCaminho).absolutePath();
    const QString caminho = FDialogos.AbrirArquivo(this, kTituloAbrir, pasta, kFiltroModelo);
    if (!caminho.isEmpty())
        Carrega(caminho);
}

void TfrmReport::Carrega(const QString &caminho)
{
    if (caminho.isEmpty()) {
        ComecaModelo(ModeloNovo(), QString(), QByteArray());
        return;
    }
    const TLeituraModelo leitura = CarregaModelo(caminho);
    if (!leitura.Ok()) {
        // A template that cannot be read leaves a blank new one, not the previous template, with
        // the error in a box and in the status bar.
        ComecaModelo(ModeloNovo(), QString(), QByteArray());
        FDialogos.Mensagem(this, leitura.Erro, QStringLiteral("Atenção"), TIconeMensagem::Atencao);
        MostraStatus(leitura.Erro);
        return;
    }
    // What was read, to see at saving whether another program changed it.
    QFile arquivo(caminho);
    QByteArray bytes;
    if (arquivo.open(QIODevice::ReadOnly))
        bytes = arquivo.read(kTamanhoMaximoModelo);
    ComecaModelo(leitura.Modelo, caminho, bytes.isNull() ? QByteArray("") : bytes);
    if (!leitura.Avisos.isEmpty())
        MostraStatus(leitura.Avisos.join(u' '));
}

void TfrmReport::ComecaModelo(const TModeloRelatorio &modelo, const QString &caminho,
                              const QByteArray &bytesDisco)
{
    FCaminho = caminho;
    FBytesDisco = bytesDisco;
    FPilha->clear();
    TModeloRelatorio m = modelo;
    // Starts on the first page of type Relatorio: with pages [other, Relatorio] it opens on page
    // 1, and with none it opens on page 0.
    const QList<int> impressas = [&] {
        QList<int> l;
        for (int i = 0; i < m.Paginas.size(); ++i)
            if (m.Paginas[i].Tipo == TTipoPagina::Relatorio)
                l.append(i);
        return l;
    }();
    AplicaModelo(m, TVistaEdicao{impressas.isEmpty() ? 0 : impressas.first(), {}});
    // Marked clean after the template is applied, so loading it does not count as a change; the
    // clear above drops the previous template's history.
    FPilha->setClean();
    // Scrolls the sheet's top-left corner into view.
    FVista->ensureVisible(QRectF(AreaFolha(FCena->Folha()).topLeft(), QSizeF(1, 1)));
    MostraStatus(caminho.isEmpty()
                     ? QStringLiteral("Novo modelo.")
                     : QStringLiteral("Modelo aberto: %1").arg(QFileInfo(caminho).fileName()));
    AtualizaAcoes();
}

bool TfrmReport::Salvar()
{
    // A template never saved has no path, so saving asks for one.
    if (FCaminho.isEmpty())
        return SalvarComo();
    return Grava(FCaminho);
}

bool TfrmReport::SalvarComo()
{
    // A new template proposes "*.fr3" in the templates folder; an opened one proposes its own
    // path.
    const QString inicial =
        FCaminho.isEmpty()
            ? QDir(FPastaModelos ? FPastaModelos() : QString()).filePath(QStringLiteral("*.fr3"))
            : FCaminho;
    const QString caminho =
        EscolheArquivoParaSalvar(FDialogos, this, inicial, kFiltroModelo, QStringLiteral(".fr3"));
    if (caminho.isEmpty())
        return false;
    return Grava(caminho);
}

bool TfrmReport::Grava(const QString &caminho)
{
    // The file this window opened, changed since by another program, is
    // not replaced without asking.
    if (QFileInfo(caminho) == QFileInfo(FCaminho) && !FBytesDisco.isNull()) {
        QFile arquivo(caminho);
        if (arquivo.exists() && arquivo.open(QIODevice::ReadOnly) &&
            arquivo.read(kTamanhoMaximoModelo + 1) != FBytesDisco) {
            const TRespostaMensagem r = FDialogos.Mensagem(
                this,
                QStringLiteral("O modelo \"%1\" foi alterado por outro programa depois de aberto "
                               "aqui.\rSubstituir o arquivo pelas alterações feitas aqui?")
                    .arg(QDir::toNativeSeparators(caminho)),
                QStringLiteral("Confirmação"), TIconeMensagem::Pergunta, TBotoesMensagem::SimNao);
            if (r != TRespostaMensagem::Sim) {
                MostraStatus(QStringLiteral("Modelo não salvo: o arquivo em disco foi mantido."));
                return false;
            }
        }
    }
    QString erro;
    // On failure the path, the stored bytes and the undo stack's state stay as they were, so the
    // window still counts as changed.
    if (!SalvaModelo(caminho, FModelo, &erro)) {
        AvisaFalhaGravacao(FDialogos, this, caminho, erro);
        MostraStatus(QStringLiteral("Modelo não salvo; as alterações continuam nesta janela."));
        return false;
    }
    FCaminho = caminho;
    // The comparison bytes become what GravaModelo yields for the saved template, not a fresh read
    // of the file.
    FBytesDisco = GravaModelo(FModelo);
    FPilha->setClean();
    // The whole path is on show beside it.
    MostraStatus(QStringLiteral("Modelo salvo: %1").arg(QFileInfo(caminho).fileName()));
    AtualizaAcoes();
    emit ModeloSalvo(caminho);
    return true;
}

QString TfrmReport::GuardaSemPerguntar(const QDateTime &agora)
{
    // Returns an empty string when nothing changed. The candidate folders are, in order, the
    // file's folder, the templates folder, the documents folder and the configuration folder.
    if (!Alterado())
        return {};
    return GuardaNoFim({FCaminho.isEmpty() ? QString() : QFileInfo(FCaminho).absolutePath(),
                        FPastaModelos ? FPastaModelos() : QString(), PastaDocumentos(),
                        PastaConfiguracao()},
                       QStringLiteral("Modelo não salvo"), agora, QStringLiteral("fr3"),
                       [this](const QString &c) { return SalvaModelo(c, FModelo); });
}

bool TfrmReport::ConfirmaDescarte()
{
    if (!Alterado())
        return true;
    // Sim saves and returns Salvar's result, so a cancelled save dialog or a failed write also
    // stops the caller; Nao discards; any other answer stops.
    switch (FDialogos.Mensagem(this, QStringLiteral("Salvar alterações no modelo?"),
                               QStringLiteral("Confirmação"), TIconeMensagem::Pergunta,
                               TBotoesMensagem::SimNaoCancelar)) {
    case TRespostaMensagem::Sim:
        return Salvar();
    case TRespostaMensagem::Nao:
        return true;
    default:
        return false;
    }
}

void TfrmReport::closeEvent(QCloseEvent *evento)
{
    if (!ConfirmaDescarte()) {
        evento->ignore();
        return;
    }
    // What was not saved is let go: the window shows the file again.
    if (Alterado())
        Carrega(FCaminho);
    // Both dialogs belong to this window and would otherwise stay on screen after it closes.
    FDialogoVariaveis->hide();
    FDialogoPagina->hide();
    evento->accept();
}
