#include "reportwindows/uReport.h"

#include "common/Dialogos.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

namespace {

const QString kTitulo = QStringLiteral("Relatório");
const QString kFiltroModelo = QStringLiteral("Modelo de Relatório (*.fr3)");
const double kZooms[] = {0.5, 0.75, 1.0, 1.5, 2.0};

TModeloRelatorio ModeloNovo()
{
    TModeloRelatorio m;
    m.Titulo = kTitulo;
    m.Paginas.append(NovaPagina());
    return m;
}

} // namespace

TfrmReport::TfrmReport(IDialogos &dialogos, QWidget *parent)
    : QMainWindow(parent), FDialogos(dialogos)
{
    // Told apart from the report window and the wizard in the task bar.
    NomeiaControle(this, QStringLiteral("frmReport"),
                   QStringLiteral("Editor de modelo de relatório"));
    setWindowTitle(QStringLiteral("Editor de modelo de relatório"));
    resize(1100, 760);
    FPilha = new QUndoStack(this);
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
    FDialogoVariaveis->DefineAltera([this](const QString &descricao, const TModeloRelatorio &novo) {
        Altera(descricao, novo, VistaAtual());
    });
    FDialogoPagina = new TDialogoPagina(dialogos, this);
    connect(FDialogoPagina, &QDialog::accepted, this, [this] {
        if (FPagina >= FModelo.Paginas.size())
            return;
        TModeloRelatorio novo = FModelo;
        TPaginaModelo pagina = FDialogoPagina->Pagina();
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

TfrmReport::~TfrmReport()
{
    // The scene's items call back into the scene while they go.
    FPilha->disconnect(this);
    FCena->disconnect(this);
}

void TfrmReport::CriaPaineis()
{
    FInspetor = new TInspetorObjeto(FDialogos);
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

QAction *TfrmReport::Acao(const QString &nome, const QString &texto, const QKeySequence &atalho,
                          void (TfrmReport::*fazer)())
{
    auto *acao = new QAction(texto, this);
    acao->setObjectName(nome);
    if (!atalho.isEmpty())
        acao->setShortcut(atalho);
    if (fazer)
        connect(acao, &QAction::triggered, this, [this, fazer] { (this->*fazer)(); });
    return acao;
}

void TfrmReport::CriaMenus()
{
    QMenu *arquivo = menuBar()->addMenu(QStringLiteral("&Arquivo"));
    arquivo->setObjectName(QStringLiteral("mnArquivo"));
    QAction *novo = Acao(QStringLiteral("actNovo"), QStringLiteral("&Novo modelo"),
                         QKeySequence::New, &TfrmReport::Novo);
    QAction *abrir = Acao(QStringLiteral("actAbrir"), QStringLiteral("&Abrir..."),
                          QKeySequence::Open, &TfrmReport::Abrir);
    QAction *salvar = Acao(QStringLiteral("actSalvar"), QStringLiteral("&Salvar"),
                           QKeySequence(Qt::CTRL | Qt::Key_S), nullptr);
    connect(salvar, &QAction::triggered, this, [this] { Salvar(); });
    QAction *salvarComo = Acao(QStringLiteral("actSalvarComo"), QStringLiteral("Salvar &como..."),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), nullptr);
    connect(salvarComo, &QAction::triggered, this, [this] { SalvarComo(); });
    QAction *visualizar = Acao(QStringLiteral("actVisualizar"), QStringLiteral("&Visualizar"),
                               QKeySequence(Qt::Key_F5), nullptr);
    connect(visualizar, &QAction::triggered, this, [this] { pgctrlReport->setCurrentIndex(1); });
    QAction *pagina =
        Acao(QStringLiteral("actConfigurarPagina"), QStringLiteral("Configurar &página..."), {},
             &TfrmReport::ConfigurarPagina);
    QAction *sair = Acao(QStringLiteral("actSair"), QStringLiteral("Sai&r"), {}, nullptr);
    connect(sair, &QAction::triggered, this, &QWidget::close);
    arquivo->addActions({novo, abrir, salvar, salvarComo});
    arquivo->addSeparator();
    arquivo->addActions({visualizar, pagina});
    arquivo->addSeparator();
    arquivo->addAction(sair);

    QMenu *editar = menuBar()->addMenu(QStringLiteral("&Editar"));
    editar->setObjectName(QStringLiteral("mnEditar"));
    QAction *desfazer = FPilha->createUndoAction(this, QStringLiteral("&Desfazer"));
    desfazer->setObjectName(QStringLiteral("actDesfazer"));
    desfazer->setShortcut(QKeySequence::Undo);
    QAction *refazer = FPilha->createRedoAction(this, QStringLiteral("&Refazer"));
    refazer->setObjectName(QStringLiteral("actRefazer"));
    refazer->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    QAction *recortar = Acao(QStringLiteral("actRecortar"), QStringLiteral("Recor&tar"),
                             QKeySequence::Cut, &TfrmReport::Recortar);
    QAction *copiar = Acao(QStringLiteral("actCopiar"), QStringLiteral("&Copiar"),
                           QKeySequence::Copy, &TfrmReport::Copiar);
    QAction *colar = Acao(QStringLiteral("actColar"), QStringLiteral("C&olar"), QKeySequence::Paste,
                          &TfrmReport::Colar);
    QAction *excluir = Acao(QStringLiteral("actExcluir"), QStringLiteral("&Excluir"),
                            QKeySequence(Qt::Key_Delete), &TfrmReport::Excluir);
    QAction *tudo = Acao(QStringLiteral("actSelecionarTudo"), QStringLiteral("Selecionar t&udo"),
                         QKeySequence::SelectAll, &TfrmReport::SelecionarTudo);
    QAction *frente =
        Acao(QStringLiteral("actTrazerFrente"), QStringLiteral("Trazer para a &frente"),
             QKeySequence(Qt::CTRL | Qt::Key_BracketRight), &TfrmReport::TrazerParaFrente);
    QAction *tras = Acao(QStringLiteral("actEnviarTras"), QStringLiteral("Enviar para &trás"),
                         QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), &TfrmReport::EnviarParaTras);
    editar->addActions({desfazer, refazer});
    editar->addSeparator();
    editar->addActions({recortar, copiar, colar, excluir, tudo});
    editar->addSeparator();
    editar->addActions({frente, tras});
    FAcoesSelecao = {recortar, copiar, excluir, frente, tras};

    QMenu *relatorio = menuBar()->addMenu(QStringLiteral("&Relatório"));
    relatorio->setObjectName(QStringLiteral("mnRelatorio"));
    const auto insere = [this](const QString &nome, const QString &texto, TTipoObjeto tipo) {
        auto *a = new QAction(texto, this);
        a->setObjectName(nome);
        connect(a, &QAction::triggered, this, [this, tipo] { Inserir(tipo); });
        return a;
    };
    QAction *texto = insere(QStringLiteral("actInserirTexto"), QStringLiteral("Inserir &texto"),
                            TTipoObjeto::Texto);
    QAction *figura = Acao(QStringLiteral("actInserirFigura"), QStringLiteral("Inserir &figura..."),
                           {}, &TfrmReport::InserirFigura);
    QAction *linha = insere(QStringLiteral("actInserirLinha"), QStringLiteral("Inserir &linha"),
                            TTipoObjeto::Linha);
    QAction *retangulo = insere(QStringLiteral("actInserirRetangulo"),
                                QStringLiteral("Inserir &retângulo"), TTipoObjeto::Retangulo);
    QAction *diagrama =
        insere(QStringLiteral("actInserirDiagrama"), QStringLiteral("Inserir &diagrama polar"),
               TTipoObjeto::DiagramaPolar);
    QAction *variavel = Acao(QStringLiteral("actInserirVariavel"),
                             QStringLiteral("Inserir &variável escolhida"), {}, nullptr);
    connect(variavel, &QAction::triggered, this, [this] {
        if (!FDados->VariavelAtual().isEmpty())
            InserirVariavel(FDados->VariavelAtual(), PontoInsercao());
    });
    QAction *variaveis = Acao(QStringLiteral("actVariaveis"), QStringLiteral("V&ariáveis..."), {},
                              &TfrmReport::Variaveis);
    QAction *novaPagina = Acao(QStringLiteral("actNovaPagina"), QStringLiteral("&Nova página"), {},
                               &TfrmReport::NovaPaginaModelo);
    QAction *excluirPagina =
        Acao(QStringLiteral("actExcluirPagina"), QStringLiteral("E&xcluir página"), {},
             &TfrmReport::ExcluirPagina);
    relatorio->addActions({texto, variavel, figura, linha, retangulo, diagrama});
    relatorio->addSeparator();
    relatorio->addAction(variaveis);
    relatorio->addSeparator();
    relatorio->addActions({novaPagina, excluirPagina, pagina});

    QMenu *ver = menuBar()->addMenu(QStringLiteral("&Visualizar"));
    ver->setObjectName(QStringLiteral("mnVisualizar"));
    QAction *ampliar = Acao(QStringLiteral("actAmpliar"), QStringLiteral("&Ampliar"),
                            QKeySequence::ZoomIn, nullptr);
    connect(ampliar, &QAction::triggered, this, [this] { DefineZoom(FVista->Zoom() * 1.25); });
    QAction *reduzir = Acao(QStringLiteral("actReduzir"), QStringLiteral("&Reduzir"),
                            QKeySequence::ZoomOut, nullptr);
    connect(reduzir, &QAction::triggered, this, [this] { DefineZoom(FVista->Zoom() / 1.25); });
    QAction *real = Acao(QStringLiteral("actZoom100"), QStringLiteral("Tamanho &real (100%)"),
                         QKeySequence(Qt::CTRL | Qt::Key_0), nullptr);
    connect(real, &QAction::triggered, this, [this] { DefineZoom(1.0); });
    FAcaoGrade = new QAction(QStringLiteral("&Grade de 1 mm"), this);
    FAcaoGrade->setObjectName(QStringLiteral("actGrade"));
    FAcaoGrade->setCheckable(true);
    FAcaoGrade->setChecked(true);
    connect(FAcaoGrade, &QAction::toggled, FCena, &TCenaDesenho::DefineGrade);
    ver->addActions({ampliar, reduzir, real});
    ver->addSeparator();
    ver->addAction(FAcaoGrade);
    ver->addSeparator();
    for (QDockWidget *d : findChildren<QDockWidget *>())
        ver->addAction(d->toggleViewAction());
    ver->addSeparator();
    ver->addAction(visualizar);

    QMenu *ajuda = menuBar()->addMenu(QStringLiteral("Aj&uda"));
    ajuda->setObjectName(QStringLiteral("mnAjuda"));
    QAction *conteudo = Acao(QStringLiteral("actAjuda"), QStringLiteral("&Como usar o editor"),
                             QKeySequence::HelpContents, nullptr);
    connect(conteudo, &QAction::triggered, this, [this] {
        FDialogos.Mensagem(
            this,
            QStringLiteral(
                "Clique num objeto para selecioná-lo; Ctrl+clique ou um retângulo arrastado "
                "selecionam vários.\rArraste para mover (setas: 1 mm; Shift+setas: 0,1 mm) e "
                "use as alças para mudar o tamanho.\rArraste uma variável da árvore de dados "
                "para a página para imprimir o seu valor.\rAs propriedades do objeto ficam no "
                "inspetor; Ctrl+Z desfaz, Ctrl+Y refaz, Ctrl+S salva."),
            QStringLiteral("Informação"), TIconeMensagem::Informacao);
    });
    ajuda->addAction(conteudo);

    // Short captions on the tool bar (the menus keep the whole text, which
    // is also each button's hint): at the window's design width every button
    // and the zoom and page lists show, and the undo button keeps its width
    // while its text names the step.
    const std::pair<QAction *, const char *> legendas[] = {
        {novo, "Novo"},           {desfazer, "Desfazer"},       {refazer, "Refazer"},
        {texto, "Texto"},         {figura, "Figura"},           {linha, "Linha"},
        {retangulo, "Retângulo"}, {diagrama, "Diagrama polar"}, {FAcaoGrade, "Grade 1 mm"}};
    for (const auto &[acao, legenda] : legendas)
        acao->setIconText(QString::fromUtf8(legenda));

    auto *barra = addToolBar(QStringLiteral("Padrão"));
    barra->setObjectName(QStringLiteral("tlbrPadrao"));
    barra->addActions({novo, abrir, salvar});
    barra->addSeparator();
    barra->addActions({desfazer, refazer});
    barra->addSeparator();
    barra->addActions({texto, figura, linha, retangulo, diagrama});
    barra->addSeparator();
    barra->addAction(FAcaoGrade);
    auto *rotuloZoom = new QLabel(QStringLiteral(" &Zoom "));
    rotuloZoom->setObjectName(QStringLiteral("lblZoomDesenho"));
    cmbxZoomDesenho = new QComboBox;
    cmbxZoomDesenho->setObjectName(QStringLiteral("cmbxZoomDesenho"));
    for (double z : kZooms)
        cmbxZoomDesenho->addItem(QStringLiteral("%1%").arg(qRound(z * 100)), z);
    // The sheet as wide as the view, whatever the window's size (a factor
    // of 0 stands for it). The box shows the factor any zoom gives, and keeps
    // the width of a percentage, so the tool bar still fits a small screen.
    const int larguraPercentual = cmbxZoomDesenho->sizeHint().width();
    cmbxZoomDesenho->addItem(QStringLiteral("Largura da página"), 0.0);
    cmbxZoomDesenho->setEditable(true);
    cmbxZoomDesenho->lineEdit()->setReadOnly(true);
    cmbxZoomDesenho->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbxZoomDesenho->setMinimumContentsLength(4);
    cmbxZoomDesenho->setMaximumWidth(larguraPercentual);
    cmbxZoomDesenho->view()->setMinimumWidth(cmbxZoomDesenho->view()->sizeHintForColumn(0) + 24);
    cmbxZoomDesenho->setCurrentIndex(2);
    rotuloZoom->setBuddy(cmbxZoomDesenho);
    connect(cmbxZoomDesenho, &QComboBox::activated, this, [this](int i) {
        const double fator = cmbxZoomDesenho->itemData(i).toDouble();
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
    if (!FJaMostrada) {
        FJaMostrada = true;
        CabeNaTela(*this);
    }
    show();
    raise();
    activateWindow();
    if (!ConfirmaDescarte())
        return;
    Carrega(caminho);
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
    const QList<int> impressas = [&] {
        QList<int> l;
        for (int i = 0; i < m.Paginas.size(); ++i)
            if (m.Paginas[i].Tipo == TTipoPagina::Relatorio)
                l.append(i);
        return l;
    }();
    AplicaModelo(m, TVistaEdicao{impressas.isEmpty() ? 0 : impressas.first(), {}});
    FPilha->setClean();
    FVista->ensureVisible(QRectF(AreaFolha(FCena->Folha()).topLeft(), QSizeF(1, 1)));
    MostraStatus(caminho.isEmpty()
                     ? QStringLiteral("Novo modelo.")
                     : QStringLiteral("Modelo aberto: %1").arg(QFileInfo(caminho).fileName()));
    AtualizaAcoes();
}

bool TfrmReport::Salvar()
{
    if (FCaminho.isEmpty())
        return SalvarComo();
    return Grava(FCaminho);
}

bool TfrmReport::SalvarComo()
{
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
    if (!SalvaModelo(caminho, FModelo, &erro)) {
        AvisaFalhaGravacao(FDialogos, this, caminho, erro);
        MostraStatus(QStringLiteral("Modelo não salvo; as alterações continuam nesta janela."));
        return false;
    }
    FCaminho = caminho;
    FBytesDisco = GravaModelo(FModelo);
    FPilha->setClean();
    // The whole path is on show beside it.
    MostraStatus(QStringLiteral("Modelo salvo: %1").arg(QFileInfo(caminho).fileName()));
    AtualizaAcoes();
    emit ModeloSalvo(caminho);
    return true;
}

bool TfrmReport::ConfirmaDescarte()
{
    if (!Alterado())
        return true;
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
    FDialogoVariaveis->hide();
    FDialogoPagina->hide();
    evento->accept();
}
