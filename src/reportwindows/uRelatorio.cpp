/*
 * Builds and drives the report window. The constructor lays out the additional-data group, the two
 * folder pickers with their file lists, the preview and the bottom bar, then reads both folders. A
 * folder change goes through DirectoryModeloRelatorioChange or DirectoryDadosChange, which store
 * the folder in FConfig, refill the list while keeping its selection, and re-arm the
 * QFileSystemWatcher. Watcher signals only restart single-shot relays, so a burst of disk changes
 * leads to one rescan. A row selection goes to lstvwRelatorioClick; closing hides the window and
 * empties the template, the warnings and the preview.
 */
#include "reportwindows/uRelatorio.h"

#include "common/Configuracao.h"
#include "common/Dialogos.h"
#include "common/Ini.h"
#include "reportengine/ModeloPadrao.h"
#include "reports/ListaArquivos.h"
#include "reportwindows/AbreArquivo.h"
#include "reportwindows/EscolhePasta.h"
#include "reportwindows/PreviewRelatorio.h"
#include "ui/CabeNaTela.h"
#include "ui/JanelaAcessivel.h"
#include "ui/NomeControle.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The left column gives way first on a small screen, down to what keeps the
// additional fields readable; on a wide one it grows with the preview.
constexpr int kLarguraMinimaColunaEsquerda = 340;

// Opened at this size, or smaller to fit the screen (800 x 600 and up).
constexpr QSize kTamanhoInicial(1200, 720);
// Typing rebuilds the report once the operator pauses.
constexpr int kPausaDigitacaoMs = 400;

// Creates a one-column, read-only table used as a file list, with single row selection, no
// vertical header and the column stretched to the view's width; `falado` goes to NomeiaControle
// along with the name.
QTableWidget *NovaLista(QWidget *pai, const QString &nome, const QString &coluna,
                        const QString &falado)
{
    auto *lista = new QTableWidget(0, 1, pai);
    NomeiaControle(lista, nome, falado);
    lista->setHorizontalHeaderLabels({coluna});
    lista->horizontalHeader()->setStretchLastSection(true);
    lista->verticalHeader()->hide();
    lista->setShowGrid(true);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setWordWrap(false);
    return lista;
}

// Each row shows the file's Nome and keeps its FileName in Qt::UserRole and in the tooltip, which
// is where CaminhoSelecionado and the reselection read it. Signals are blocked, so a refill never
// fires itemSelectionChanged and never acts as a click; an empty list leaves zero rows.
void PreencheLista(QTableWidget *lista, const QList<TReportFile> &arquivos)
{
    const QSignalBlocker bloqueio(lista);
    lista->clearContents();
    lista->setRowCount(int(arquivos.size()));
    for (int i = 0; i < arquivos.size(); ++i) {
        auto *item = new QTableWidgetItem(arquivos[i].Nome);
        item->setData(Qt::UserRole, arquivos[i].FileName);
        item->setToolTip(arquivos[i].FileName);
        lista->setItem(i, 0, item);
    }
    lista->resizeRowsToContents();
}

// Refills a list and selects again, without a click, the file that was
// selected when it is still there.
void RecarregaLista(QTableWidget *lista, const QList<TReportFile> &arquivos,
                    const QString &selecionado)
{
    PreencheLista(lista, arquivos);
    if (selecionado.isEmpty())
        return;
    // Signals are blocked again so that the reselected row is not handled as a new click;
    // clearContents has already dropped the selection, so a file that is gone leaves nothing
    // selected.
    const QSignalBlocker bloqueio(lista);
    for (int i = 0; i < lista->rowCount(); ++i)
        if (lista->item(i, 0)->data(Qt::UserRole).toString() == selecionado)
            lista->selectRow(i);
}

// Creates a single-shot 150 ms timer that runs `acao` in `pai`'s context. Each start() restarts
// the countdown, so several starts within 150 ms run `acao` once, 150 ms after the last start.
QTimer *NovoRele(QObject *pai, std::function<void()> acao)
{
    auto *rele = new QTimer(pai);
    rele->setSingleShot(true);
    rele->setInterval(150);
    QObject::connect(rele, &QTimer::timeout, pai, std::move(acao));
    return rele;
}

// A group box's size hint leaves out the indent its style draws the title
// at: keep the whole title inside the box, with the same indent after it.
void TituloInteiro(QGroupBox &grupo)
{
    // The style is asked where it would place the label in a wide, made-up box; the label's right
    // edge plus its left indent gives a width with the same space on both sides. For example, a
    // label spanning x 8 to 127 needs at least 128 + 8 = 136.
    QStyleOptionGroupBox opcao;
    opcao.initFrom(&grupo);
    opcao.text = grupo.title();
    opcao.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    // The box is 10000 wide so that the measured label is never clipped.
    opcao.rect = QRect(0, 0, 10000, 100);
    const QRect titulo = grupo.style()->subControlRect(QStyle::CC_GroupBox, &opcao,
                                                       QStyle::SC_GroupBoxLabel, &grupo);
    grupo.setMinimumWidth(
        std::max(grupo.minimumSizeHint().width(), titulo.right() + 1 + titulo.left()));
}

} // namespace

// The error appears only when the Documentos folder is unknown and at least one of the Opcoes keys
// DirRel or DirDados is missing. In every case LeConfigRelatorio receives the default folder,
// which is empty when Documentos is unknown.
void TFrmRelatorio::LeConfig(const TIniFile &configuracao, const QString &pastaDocumentos,
                             TConfigRelatorio &config, IDialogos &dialogos)
{
    const TIniFile &ini = configuracao;
    const bool precisaDocumentos =
        !ini.TemChave(QStringLiteral("Opcoes"), QStringLiteral("DirRel")) ||
        !ini.TemChave(QStringLiteral("Opcoes"), QStringLiteral("DirDados"));
    QString pastaPadrao;
    // For example, /home/u/Documentos becomes /home/u/Documentos/Arquivos de Balanceamento,
    // written with the platform's separators.
    if (!pastaDocumentos.isEmpty())
        pastaPadrao = QDir::toNativeSeparators(pastaDocumentos +
                                               QStringLiteral("/Arquivos de Balanceamento"));
    else if (precisaDocumentos)
        dialogos.Mensagem(nullptr, QStringLiteral("Não foi possível encontrar a pasta Documentos."),
                          QStringLiteral("Atenção"), TIconeMensagem::Erro);
    LeConfigRelatorio(ini, config, pastaPadrao);
}

// FAbridor starts on the owned system opener, FQuatroCasas answers false until DefineQuatroCasas
// replaces it, and FModelo starts as the built-in template.
TFrmRelatorio::TFrmRelatorio(TConfigRelatorio &config, IDialogos &dialogos, QWidget *parent)
    : QWidget(parent, Qt::Window), FConfig(config), FDialogos(dialogos),
      FAbridorSistema(std::make_unique<TAbreArquivoSistema>()), FAbridor(FAbridorSistema.get()),
      FQuatroCasas([] { return false; }), FModelo(ModeloPadrao())
{
    MarcaComoJanela(this);
    NomeiaControle(this, QStringLiteral("FrmRelatorio"), QStringLiteral("Relatório"));
    setWindowTitle(QStringLiteral("Relatório"));
    resize(kTamanhoInicial);

    // The watcher has to exist before the folder reads below, because each read calls VigiaPastas.
    FVigia = new QFileSystemWatcher(this);
    connect(FVigia, &QFileSystemWatcher::directoryChanged, this, &TFrmRelatorio::PastaMudouNoDisco);
    FReleModelos = NovoRele(this, [this] { DirectoryModeloRelatorioChange(); });
    FReleDados = NovoRele(this, [this] { DirectoryDadosChange(); });
    FReleCampos = NovoRele(this, [this] { RemontaComCampos(); });
    // Typing waits 400 ms after the last key instead of the relays' default 150 ms.
    FReleCampos->setInterval(kPausaDigitacaoMs);
    CriaControles();
    CabeNaTela(*this);
    FPreview->DefineZoom(TModoZoom::PaginaToda);
    // The pickers receive the configured folders before the two reads, which copy the folders back
    // into FConfig and fill the lists.
    DirectoryModeloRelatorio->DefinePasta(FConfig.DirRel);
    DirectoryDados->DefinePasta(FConfig.DirDados);
    DirectoryModeloRelatorioChange();
    DirectoryDadosChange();
}

TFrmRelatorio::~TFrmRelatorio() = default;

void TFrmRelatorio::DefineQuatroCasas(std::function<bool()> quatroCasas)
{
    FQuatroCasas = std::move(quatroCasas);
}

void TFrmRelatorio::DefineAbridor(IAbreArquivo *abridor)
{
    // A null opener falls back to the owned system opener, so FAbridor is never null.
    FAbridor = abridor ? abridor : FAbridorSistema.get();
}

// `icone` is cast to QStyle::StandardPixmap and taken from this window's style; `dica` is used as
// the tooltip and is also passed to NomeiaControle.
QToolButton *TFrmRelatorio::NovoBotao(QWidget *pai, const QString &nome, const QString &dica,
                                      int icone)
{
    auto *botao = new QToolButton(pai);
    NomeiaControle(botao, nome, dica);
    botao->setToolTip(dica);
    botao->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(icone)));
    botao->setAutoRaise(true);
    return botao;
}

// The left column stacks the additional data above the file lists with equal stretch; the left
// column and the preview share the width equally, and the bar runs along the bottom.
void TFrmRelatorio::CriaControles()
{
    auto *esquerda = new QWidget(this);
    auto *coluna = new QVBoxLayout(esquerda);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(CriaDadosAdicionais(), 1);
    coluna->addWidget(CriaArquivo(), 1);
    // Never narrower than what it holds (the list boxes' whole titles).
    esquerda->setMinimumWidth(
        std::max(kLarguraMinimaColunaEsquerda, coluna->minimumSize().width()));

    grpbxPreview = new QGroupBox(QStringLiteral("Preview"), this);
    grpbxPreview->setObjectName(QStringLiteral("grpbxPreview"));
    auto *preview = new QVBoxLayout(grpbxPreview);
    FPreview = new TPreviewRelatorio(grpbxPreview);
    NomeiaControle(FPreview, QStringLiteral("frxPreview"), QStringLiteral("Preview"));
    preview->addWidget(FPreview);
    // Every finished or abandoned preparation reaches the bar's warnings through MostraAvisos.
    connect(FPreview, &TPreviewRelatorio::Preparado, this, &TFrmRelatorio::MostraAvisos);

    auto *corpo = new QHBoxLayout;
    corpo->addWidget(esquerda, 1);
    corpo->addWidget(grpbxPreview, 1);

    auto *janela = new QVBoxLayout(this);
    janela->setContentsMargins(4, 4, 4, 4);
    janela->addLayout(corpo, 1);
    janela->addWidget(CriaBarra());
}

QWidget *TFrmRelatorio::CriaDadosAdicionais()
{
    auto *grupo = new QGroupBox(QStringLiteral("Dados Adicionais"), this);
    grupo->setObjectName(QStringLiteral("grpbxDadosAdicionais"));
    btnFigura = NovoBotao(grupo, QStringLiteral("btnFigura"),
                          QStringLiteral("Adicionar figura da peça"), QStyle::SP_FileDialogStart);
    btnRetiraFigura = NovoBotao(grupo, QStringLiteral("btnRetiraFigura"),
                                QStringLiteral("Retirar figura da peça"), QStyle::SP_TrashIcon);
    btnSalvarDados =
        NovoBotao(grupo, QStringLiteral("btnSalvarDados"),
                  QStringLiteral("Salvar dados adicionais"), QStyle::SP_DialogSaveButton);
    btnAbrirDados =
        NovoBotao(grupo, QStringLiteral("btnAbrirDados"), QStringLiteral("Abrir dados adicionais"),
                  QStyle::SP_DialogOpenButton);
    edtFigura = new QLineEdit(grupo);
    NomeiaControle(edtFigura, QStringLiteral("edtFigura"), QStringLiteral("Figura da peça"));
    edtFigura->setReadOnly(true);
    // Read-only: the keyboard goes to the fields, a click still selects the path.
    edtFigura->setFocusPolicy(Qt::ClickFocus);

    auto *botoes = new QHBoxLayout;
    for (QToolButton *b : {btnFigura, btnRetiraFigura, btnSalvarDados, btnAbrirDados}) {
        // The four buttons start disabled.
        b->setEnabled(false);
        botoes->addWidget(b);
    }
    botoes->addWidget(edtFigura, 1);

    ScrollBox = new QScrollArea(grupo);
    NomeiaControle(ScrollBox, QStringLiteral("ScrollBox"), QStringLiteral("Dados Adicionais"));
    FAreaCampos = new QWidget(ScrollBox);
    FAreaCampos->setObjectName(QStringLiteral("ScrollBoxCampos"));
    ScrollBox->setWidget(FAreaCampos);
    // The area is not resizable, so FAreaCampos keeps its own size (330 × 30 at first) and
    // scrollbars appear once the fields outgrow the box, instead of the fields being squeezed.
    ScrollBox->setWidgetResizable(false);
    FAreaCampos->resize(330, 30);

    auto *layout = new QVBoxLayout(grupo);
    layout->addLayout(botoes);
    layout->addWidget(ScrollBox, 1);

    connect(btnFigura, &QToolButton::clicked, this, &TFrmRelatorio::btnFiguraClick);
    connect(btnRetiraFigura, &QToolButton::clicked, this, &TFrmRelatorio::btnRetiraFiguraClick);
    connect(btnSalvarDados, &QToolButton::clicked, this, &TFrmRelatorio::btnSalvarDadosClick);
    connect(btnAbrirDados, &QToolButton::clicked, this, &TFrmRelatorio::btnAbrirDadosClick);
    return grupo;
}

// Both lists report selection changes to lstvwRelatorioClick along with the list that changed.
// This includes selections made in code unless signals are blocked, as RecarregaLista and the
// Seleciona methods do.
QWidget *TFrmRelatorio::CriaArquivo()
{
    auto *grupo = new QGroupBox(QStringLiteral("Arquivo"), this);
    grupo->setObjectName(QStringLiteral("grpbxArquivo"));

    auto *modelos = new QGroupBox(QStringLiteral("Modelos de Relatório"), grupo);
    modelos->setObjectName(QStringLiteral("grpbxModelos"));
    DirectoryModeloRelatorio =
        new TEscolhePasta(QStringLiteral("DirectoryModeloRelatorio"), FDialogos, modelos);
    DirectoryModeloRelatorio->Campo()->setAccessibleName(QStringLiteral("Pasta dos modelos"));
    lstvwRelatorio = NovaLista(modelos, QStringLiteral("lstvwRelatorio"), QStringLiteral("Modelos"),
                               QStringLiteral("Modelos de Relatório"));
    auto *m = new QVBoxLayout(modelos);
    m->addWidget(DirectoryModeloRelatorio);
    m->addWidget(lstvwRelatorio, 1);

    auto *dados = new QGroupBox(QStringLiteral("Lista de Dados de Balanceamento"), grupo);
    dados->setObjectName(QStringLiteral("grpbxDados"));
    DirectoryDados = new TEscolhePasta(QStringLiteral("DirectoryDados"), FDialogos, dados);
    DirectoryDados->Campo()->setAccessibleName(QStringLiteral("Pasta dos dados"));
    lstvwDados = NovaLista(dados, QStringLiteral("lstvwDados"), QStringLiteral("Arquivos"),
                           QStringLiteral("Lista de Dados de Balanceamento"));
    auto *d = new QVBoxLayout(dados);
    d->addWidget(DirectoryDados);
    d->addWidget(lstvwDados, 1);

    // Called after the layouts are filled, so minimumSizeHint already counts the folder pickers
    // and lists.
    TituloInteiro(*modelos);
    TituloInteiro(*dados);
    auto *layout = new QHBoxLayout(grupo);
    layout->addWidget(modelos);
    layout->addWidget(dados);

    connect(DirectoryModeloRelatorio, &TEscolhePasta::PastaMudou, this,
            &TFrmRelatorio::DirectoryModeloRelatorioChange);
    connect(DirectoryDados, &TEscolhePasta::PastaMudou, this, &TFrmRelatorio::DirectoryDadosChange);
    connect(lstvwRelatorio, &QTableWidget::itemSelectionChanged, this,
            [this] { lstvwRelatorioClick(lstvwRelatorio); });
    connect(lstvwDados, &QTableWidget::itemSelectionChanged, this,
            [this] { lstvwRelatorioClick(lstvwDados); });
    return grupo;
}

QWidget *TFrmRelatorio::CriaBarra()
{
    auto *barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("pnBarra"));
    auto *rotulo = new QLabel(QStringLiteral("   Zoom"), barra);
    rotulo->setObjectName(QStringLiteral("lblZoom"));
    cmbxZoom = new QComboBox(barra);
    cmbxZoom->setObjectName(QStringLiteral("cmbxZoom"));
    cmbxZoom->addItems({QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"),
                        QStringLiteral("100%"), QStringLiteral("Toda página"),
                        QStringLiteral("Largura da página")});
    // Starts on "Toda página", matching the constructor's DefineZoom(TModoZoom::PaginaToda).
    cmbxZoom->setCurrentText(QStringLiteral("Toda página"));
    rotulo->setBuddy(cmbxZoom);

    tlbtnGeraRelatorio = NovoBotao(barra, QStringLiteral("tlbtnGeraRelatorio"),
                                   QStringLiteral("Gerar Relatório"), QStyle::SP_DialogSaveButton);
    tlbtnGeraRelatorio->setText(QStringLiteral("Gerar PDF"));
    TlbtnReDo = NovoBotao(barra, QStringLiteral("TlbtnReDo"), QStringLiteral("Remontar Relatório"),
                          QStyle::SP_BrowserReload);
    tlbtnEditarRelatorio =
        NovoBotao(barra, QStringLiteral("tlbtnEditarRelatorio"), QStringLiteral("Editar Relatório"),
                  QStyle::SP_FileDialogDetailedView);
    // Named on the bar as the manual names them, not by icon alone.
    TlbtnReDo->setText(QStringLiteral("Remontar"));
    tlbtnEditarRelatorio->setText(QStringLiteral("Editar modelo"));
    // A screen reader says what the bar shows ("Gerar PDF"); the hint keeps
    // the longer description.
    for (QToolButton *b : {tlbtnGeraRelatorio, TlbtnReDo, tlbtnEditarRelatorio}) {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAccessibleName(b->text());
    }

    lblAvisos = new QLabel(barra);
    NomeiaControle(lblAvisos, QStringLiteral("lblAvisos"));
    // Plain text shows warning text literally; being selectable lets the operator copy it.
    lblAvisos->setTextFormat(Qt::PlainText);
    lblAvisos->setWordWrap(true);
    lblAvisos->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *layout = new QHBoxLayout(barra);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rotulo);
    layout->addWidget(cmbxZoom);
    layout->addSpacing(12);
    layout->addWidget(tlbtnGeraRelatorio);
    layout->addWidget(TlbtnReDo);
    layout->addWidget(tlbtnEditarRelatorio);
    layout->addSpacing(12);
    layout->addWidget(lblAvisos, 1);

    // activated fires only on the operator's choice, not on the setCurrentText above.
    connect(cmbxZoom, &QComboBox::activated, this, &TFrmRelatorio::cmbxZoomChange);
    connect(tlbtnGeraRelatorio, &QToolButton::clicked, this,
            &TFrmRelatorio::tlbtnGeraRelatorioClick);
    connect(TlbtnReDo, &QToolButton::clicked, this, &TFrmRelatorio::TlbtnReDoClick);
    // Emits the selected template's path, or an empty string when none is selected.
    connect(tlbtnEditarRelatorio, &QToolButton::clicked, this,
            [this] { emit EditarRelatorio(CaminhoSelecionado(lstvwRelatorio)); });
    return barra;
}

void TFrmRelatorio::DirectoryModeloRelatorioChange()
{
    FConfig.DirRel = DirectoryModeloRelatorio->Pasta();
    // The selected path is evaluated as an argument, which means it is read before PreencheLista
    // clears the list.
    RecarregaLista(lstvwRelatorio, FileSearch(FConfig.DirRel, QStringLiteral("*.fr3")),
                   CaminhoSelecionado(lstvwRelatorio));
    VigiaPastas();
}

void TFrmRelatorio::Mostra()
{
    // When OfereceModeloPadrao returns a non-empty path, the folder is read again so that the new
    // file appears in the list.
    if (!OfereceModeloPadrao(FConfig.DirRel).isEmpty())
        DirectoryModeloRelatorioChange();
    show();
    raise();
    activateWindow();
    // The operator's first task here is typing the job's fields.
    if (!FCampos.isEmpty())
        FCampos.first()->setFocus();
    else
        lstvwRelatorio->setFocus();
}

void TFrmRelatorio::DirectoryDadosChange()
{
    FConfig.DirDados = DirectoryDados->Pasta();
    // The record on show stays selected when it is still there.
    RecarregaLista(lstvwDados, FileSearch(FConfig.DirDados, QStringLiteral("*.BalDados")),
                   CaminhoSelecionado(lstvwDados));
    VigiaPastas();
}

// Drops every watched path, then adds back the current two, each only if it is an existing folder
// not already added; both settings may name the same folder. An empty or missing folder is not
// watched.
void TFrmRelatorio::VigiaPastas()
{
    // Templates saved by the wizard or the designer and records written by
    // another program appear without the operator browsing again.
    const QStringList antes = FVigia->directories();
    if (!antes.isEmpty())
        FVigia->removePaths(antes);
    for (const QString &pasta : {FConfig.DirRel, FConfig.DirDados})
        if (!pasta.isEmpty() && QFileInfo(pasta).isDir() && !FVigia->directories().contains(pasta))
            FVigia->addPath(pasta);
}

// Both checks run, so when both settings name one folder a single change rescans both lists.
// Comparing QDir objects rather than strings lets native and "/" separators match.
void TFrmRelatorio::PastaMudouNoDisco(const QString &pasta)
{
    // A save arrives as several changes (temporary file, rename): rescan once.
    if (QDir(pasta) == QDir(FConfig.DirRel))
        FReleModelos->start();
    if (QDir(pasta) == QDir(FConfig.DirDados))
        FReleDados->start();
}

// The matching row is selected with signals blocked and lstvwRelatorioClick is then called
// directly, so the click runs exactly once. When nothing matches, the selection is cleared, also
// without a click.
bool TFrmRelatorio::SelecionaModeloRelatorio(const QString &caminho)
{
    const QFileInfo arquivo(caminho);
    const QString pasta = QDir::toNativeSeparators(arquivo.absolutePath());
    // When the folder does not exist, the current template folder and list stay as they are and
    // the search runs over them.
    if (QFileInfo(pasta).isDir()) {
        DirectoryModeloRelatorio->DefinePasta(pasta);
        DirectoryModeloRelatorioChange();
    }
    const QString nome = arquivo.fileName();
    for (int i = 0; i < lstvwRelatorio->rowCount(); ++i) {
        if (!lstvwRelatorio->item(i, 0)->text().startsWith(nome, Qt::CaseInsensitive))
            continue;
        {
            const QSignalBlocker bloqueio(lstvwRelatorio);
            lstvwRelatorio->selectRow(i);
        }
        lstvwRelatorio->setFocus();
        lstvwRelatorioClick(lstvwRelatorio);
        return true;
    }
    const QSignalBlocker bloqueio(lstvwRelatorio);
    lstvwRelatorio->clearSelection();
    return false;
}

// Unlike the template search, the path is compared as a QFileInfo against each row's stored file,
// and a missing file returns before the data folder changes.
bool TFrmRelatorio::SelecionaRegistro(const QString &caminho)
{
    const QFileInfo arquivo(caminho);
    if (!arquivo.isFile())
        return false;
    DirectoryDados->DefinePasta(QDir::toNativeSeparators(arquivo.absolutePath()));
    DirectoryDadosChange();
    for (int i = 0; i < lstvwDados->rowCount(); ++i) {
        if (QFileInfo(lstvwDados->item(i, 0)->data(Qt::UserRole).toString()) != arquivo)
            continue;
        {
            const QSignalBlocker bloqueio(lstvwDados);
            lstvwDados->selectRow(i);
        }
        lstvwRelatorioClick(lstvwDados);
        Mostra();
        return true;
    }
    return false;
}

// Under single selection the first selected item is the row's only cell; its UserRole holds the
// file path, and the result is empty when nothing is selected.
QString TFrmRelatorio::CaminhoSelecionado(const QTableWidget *lista) const
{
    const QList<QTableWidgetItem *> itens = lista->selectedItems();
    return itens.isEmpty() ? QString() : itens.first()->data(Qt::UserRole).toString();
}

void TFrmRelatorio::closeEvent(QCloseEvent *evento)
{
    // Ignoring the event keeps the window alive, only hidden. The template reverts to an empty
    // TModeloRelatorio and the preview is cleared, while FRelatorio and the typed fields are left
    // as they are.
    evento->ignore();
    hide();
    FModelo = TModeloRelatorio();
    FAvisosModelo.clear();
    FAvisosRegistro.clear();
    FPreview->Limpa();
    emit Fechou();
}
