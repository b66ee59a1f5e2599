/*
 * A six-page wizard that collects a report template's answers: a logo picture, a part drawing,
 * extra named fields with their contents, which balancing figures to show, and the number of
 * planes and the bearing. NovoModelo fills every control from the answers stored at FCaminhoIni
 * and then returns to the first page. accept stores the answers again, asks where to save, builds
 * the template with CreateFields and writes it with SalvaModelo. Only after that write succeeds
 * does the wizard close and emit ModeloCriado. DoisPlanos and QualMancal mirror the radio buttons
 * and are refreshed by their click slots, which is why those slots are also called directly after
 * any programmatic change.
 */
#include "reportwindows/uWizReport.h"

#include "common/Dialogos.h"
#include "reportengine/Figura.h"
#include "reportengine/FormatoFr3.h"
#include "reportengine/ModeloWizard.h"
#include "reports/SalvarComo.h"
#include "ui/NomeControle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Pictures larger than this are scaled down into the preview label; smaller ones keep their own
// size.
const QSize kTamanhoPreview(320, 200);
const QString kFiltroFiguras =
    QStringLiteral("Figuras (*.png *.jpg *.jpeg *.bmp *.gif *.svg *.ico *.wmf *.emf);;Todos (*.*)");
const QString kFiltroModelo = QStringLiteral("Modelo de Relatório (*.fr3)");

// Page ids passed to setPage. QWizard goes to the next higher id by default, so this order is the
// page order.
enum TPagina
{
    kBoasVindas,
    kLogotipo,
    kDesenho,
    kCampos,
    kDados,
    kFinalizacao
};

QWizardPage *NovaPagina(const QString &nome, const QString &titulo, const QString &subtitulo)
{
    auto *pagina = new QWizardPage;
    NomeiaControle(pagina, nome);
    pagina->setTitle(titulo);
    pagina->setSubTitle(subtitulo);
    return pagina;
}

} // namespace

TfrmReportWizard::TfrmReportWizard(const QString &caminhoIni, IDialogos &dialogos,
                                   std::function<QString()> pastaModelos, QWidget *parent)
    : QWizard(parent), FCaminhoIni(caminhoIni), FDialogos(dialogos),
      FPastaModelos(std::move(pastaModelos))
{
    // Fixed object names for the wizard and its buttons, alongside the Portuguese captions.
    NomeiaControle(this, QStringLiteral("frmReportWizard"));
    setWindowTitle(QStringLiteral("Assistente de modelo de relatório"));
    setWizardStyle(QWizard::ModernStyle);
    setOption(QWizard::NoBackButtonOnStartPage);
    setButtonText(QWizard::BackButton, QStringLiteral("< &Voltar"));
    setButtonText(QWizard::NextButton, QStringLiteral("&Próximo >"));
    setButtonText(QWizard::FinishButton, QStringLiteral("&Finalizar"));
    setButtonText(QWizard::CancelButton, QStringLiteral("Cancelar"));
    button(QWizard::BackButton)->setObjectName(QStringLiteral("btnVoltar"));
    button(QWizard::NextButton)->setObjectName(QStringLiteral("btnProximo"));
    button(QWizard::FinishButton)->setObjectName(QStringLiteral("btnFinalizar"));
    button(QWizard::CancelButton)->setObjectName(QStringLiteral("btnCancelar"));

    setPage(kBoasVindas, CriaPaginaBoasVindas());
    setPage(kLogotipo, CriaPaginaFigura(QStringLiteral("Logotipo Empresa"),
                                        QStringLiteral("Defina um logotipo para sua empresa"),
                                        QStringLiteral("Logotipo"), edtLogotipo, imgLogotipo));
    setPage(kDesenho,
            CriaPaginaFigura(QStringLiteral("Desenho da Peça"),
                             QStringLiteral("Defina o desenho da peça"),
                             QStringLiteral("DesenhoPeca"), edtDesenhoPeca, imgDesenhoPeca));
    setPage(kCampos, CriaPaginaCampos());
    setPage(kDados, CriaPaginaDados());
    setPage(kFinalizacao, CriaPaginaFinalizacao());
    setStartId(kBoasVindas);

    // currentIdChanged does not fire for the start page at construction, so the buttons for it are
    // laid out directly.
    connect(this, &QWizard::currentIdChanged, this, &TfrmReportWizard::AjustaBotoes);
    AjustaBotoes(kBoasVindas);
    resize(640, 520);
}

QWizardPage *TfrmReportWizard::CriaPaginaBoasVindas()
{
    QWizardPage *pagina = NovaPagina(
        QStringLiteral("pgBemVindo"), QStringLiteral("Bem vindo ao wizard de configuração"),
        QStringLiteral("Este wizard te auxiliará na configuração de seu modelo de relatório"));
    // A page with only its title looks unfinished: say what comes.
    auto *texto = new QLabel(
        QStringLiteral("Nas próximas páginas escolha o logotipo da empresa, o desenho da peça, "
                       "os campos adicionais (cliente, peça, operador...) e os dados do "
                       "balanceamento que o relatório deve mostrar. As respostas ficam "
                       "guardadas para o próximo modelo.\n\nAo finalizar, o modelo é gravado "
                       "e aberto no editor de relatórios, pronto para ser ajustado."),
        pagina);
    texto->setWordWrap(true);
    NomeiaControle(texto, QStringLiteral("lblBemVindo"));
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(texto);
    layout->addStretch(1);
    return pagina;
}

QWizardPage *TfrmReportWizard::CriaPaginaFigura(const QString &titulo, const QString &subtitulo,
                                                const QString &sufixo, QLineEdit *&edit,
                                                QLabel *&imagem)
{
    // The widgets reach the caller's members (edtLogotipo, imgLogotipo and the others) through the
    // reference parameters, so one builder serves both picture pages.
    QWizardPage *pagina = NovaPagina(QStringLiteral("pg") + sufixo, titulo, subtitulo);
    auto *rotulo = new QLabel(titulo, pagina);
    edit = new QLineEdit(pagina);
    NomeiaControle(edit, QStringLiteral("edt") + sufixo);
    rotulo->setBuddy(edit);
    auto *botao = new QPushButton(QStringLiteral("..."), pagina);
    NomeiaControle(botao, QStringLiteral("btn") + sufixo, QStringLiteral("Procurar ") + titulo);
    // "..." says nothing to whom hovers it: the hint says what it finds.
    botao->setToolTip(QStringLiteral("Procurar ") + titulo);
    imagem = new QLabel(pagina);
    NomeiaControle(imagem, QStringLiteral("img") + sufixo, titulo);
    imagem->setFixedSize(kTamanhoPreview);
    imagem->setAlignment(Qt::AlignCenter);
    imagem->setFrameShape(QFrame::StyledPanel);

    auto *layout = new QGridLayout(pagina);
    layout->addWidget(rotulo, 0, 0, 1, 2);
    layout->addWidget(edit, 1, 0);
    layout->addWidget(botao, 1, 1);
    layout->addWidget(imagem, 2, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    layout->setRowStretch(3, 1);

    QLineEdit *campo = edit;
    QLabel *preview = imagem;
    connect(botao, &QPushButton::clicked, this,
            [this, campo, preview] { EscolheFigura(campo, preview); });
    // A path typed by hand is previewed once editing ends, just as one chosen through the button
    // is.
    connect(edit, &QLineEdit::editingFinished, this,
            [this, campo, preview] { MostraFigura(campo->text(), preview); });
    return pagina;
}

QWizardPage *TfrmReportWizard::CriaPaginaCampos()
{
    QWizardPage *pagina =
        NovaPagina(QStringLiteral("pgCampos"), QStringLiteral("Campos adicionais"),
                   QStringLiteral("Defina os campos que deseja adicionar ao relatório"));
    auto *rotulo = new QLabel(QStringLiteral("Numero de Campos"), pagina);
    spedtCampos = new QSpinBox(pagina);
    NomeiaControle(spedtCampos, QStringLiteral("spedtCampos"));
    // The spin box bounds the number of grid rows, and Respostas reads that many rows.
    spedtCampos->setRange(TRespostasWizard::kMinimoCampos, TRespostasWizard::kMaximoCampos);
    rotulo->setBuddy(spedtCampos);
    gridCampos = new QTableWidget(0, 2, pagina);
    NomeiaControle(gridCampos, QStringLiteral("gridCampos"), QStringLiteral("Campos adicionais"));
    gridCampos->setHorizontalHeaderLabels(
        {QStringLiteral("Nome do Campo"), QStringLiteral("Conteúdo")});
    gridCampos->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    auto *linha = new QHBoxLayout;
    linha->addWidget(rotulo);
    linha->addWidget(spedtCampos);
    linha->addStretch(1);
    auto *layout = new QVBoxLayout(pagina);
    layout->addLayout(linha);
    layout->addWidget(gridCampos, 1);

    connect(spedtCampos, &QSpinBox::valueChanged, this, &TfrmReportWizard::spedtCamposChange);
    // valueChanged fires only on a real change. The explicit call makes sure the grid gets its
    // rows even if the value was already at the maximum.
    spedtCampos->setValue(TRespostasWizard::kMaximoCampos);
    spedtCamposChange();
    return pagina;
}

QCheckBox *TfrmReportWizard::NovaCaixa(const QString &nome, const QString &texto)
{
    // Created without a parent; the box is reparented to the page when its layout is installed
    // there.
    auto *caixa = new QCheckBox(texto);
    NomeiaControle(caixa, nome);
    return caixa;
}

QWizardPage *TfrmReportWizard::CriaPaginaDados()
{
    QWizardPage *pagina = NovaPagina(QStringLiteral("pgDados"), QStringLiteral("Dados Relatório"),
                                     QStringLiteral("Selecione os dados que deseja no relatório"));
    chckgmm = NovaCaixa(QStringLiteral("chckgmm"), QStringLiteral(" Mostrar g.mm"));
    chckgramas = NovaCaixa(QStringLiteral("chckgramas"), QStringLiteral("Mostrar gramas"));
    chckISOG = NovaCaixa(QStringLiteral("chckISOG"), QStringLiteral("Mostrar ISO G"));
    chckRaio = NovaCaixa(QStringLiteral("chckRaio"), QStringLiteral("Mostrar Raio"));
    chckRPMTrabalho =
        NovaCaixa(QStringLiteral("chckRPMTrabalho"), QStringLiteral("Mostrar RPM de Trabalho"));
    chckRPMBalanceamento = NovaCaixa(QStringLiteral("chckRPMBalanceamento"),
                                     QStringLiteral("Mostrar RPM de Balanceamento"));
    chckPesoRotor =
        NovaCaixa(QStringLiteral("chckPesoRotor"), QStringLiteral("Mostrar Peso Rotor"));
    chckResidualRotor = NovaCaixa(QStringLiteral("chckResidualRotor"),
                                  QStringLiteral("Mostrar Residual Rotor Gmm Kg"));
    chckResidualPlano =
        NovaCaixa(QStringLiteral("chckResidualPlano"), QStringLiteral("Residual por Plano Gmm"));

    rdgrpBalanceamento = new QGroupBox(QStringLiteral("Balanceamento"), pagina);
    NomeiaControle(rdgrpBalanceamento, QStringLiteral("rdgrpBalanceamento"));
    rdbUmPlano = new QRadioButton(QStringLiteral("1 Plano"), rdgrpBalanceamento);
    rdbDoisPlanos = new QRadioButton(QStringLiteral("2 Planos"), rdgrpBalanceamento);
    NomeiaControle(rdbUmPlano, QStringLiteral("rdgrpBalanceamento1Plano"));
    NomeiaControle(rdbDoisPlanos, QStringLiteral("rdgrpBalanceamento2Planos"));
    auto *planos = new QVBoxLayout(rdgrpBalanceamento);
    planos->addWidget(rdbUmPlano);
    planos->addWidget(rdbDoisPlanos);

    rdgrpMancal = new QGroupBox(QStringLiteral("Mancal"), pagina);
    NomeiaControle(rdgrpMancal, QStringLiteral("rdgrpMancal"));
    rdbMancal1 = new QRadioButton(QStringLiteral("Mancal 1"), rdgrpMancal);
    rdbMancal2 = new QRadioButton(QStringLiteral("Mancal 2"), rdgrpMancal);
    NomeiaControle(rdbMancal1, QStringLiteral("rdgrpMancal1"));
    NomeiaControle(rdbMancal2, QStringLiteral("rdgrpMancal2"));
    auto *mancais = new QVBoxLayout(rdgrpMancal);
    mancais->addWidget(rdbMancal1);
    mancais->addWidget(rdbMancal2);

    auto *caixas = new QVBoxLayout;
    for (QCheckBox *c : {chckgmm, chckgramas, chckISOG, chckRaio, chckRPMTrabalho,
                         chckRPMBalanceamento, chckPesoRotor, chckResidualRotor, chckResidualPlano})
        caixas->addWidget(c);
    caixas->addStretch(1);
    auto *grupos = new QVBoxLayout;
    grupos->addWidget(rdgrpBalanceamento);
    grupos->addWidget(rdgrpMancal);
    grupos->addStretch(1);
    auto *layout = new QHBoxLayout(pagina);
    layout->addLayout(caixas, 1);
    layout->addLayout(grupos);

    // Only one button of each pair is connected. toggled fires on both check and uncheck, and in a
    // two-button exclusive group every change toggles both buttons.
    connect(rdbUmPlano, &QRadioButton::toggled, this, &TfrmReportWizard::rdgrpBalanceamentoClick);
    connect(rdbMancal1, &QRadioButton::toggled, this, &TfrmReportWizard::rdgrpMancalClick);
    // Defaults: two planes and bearing 1. Checking rdbDoisPlanos while rdbUmPlano is still
    // unchecked does not toggle rdbUmPlano, so rdgrpBalanceamentoClick is called explicitly to set
    // DoisPlanos.
    rdbDoisPlanos->setChecked(true);
    rdbMancal1->setChecked(true);
    rdgrpBalanceamentoClick();
    return pagina;
}

QWizardPage *TfrmReportWizard::CriaPaginaFinalizacao()
{
    QWizardPage *pagina = NovaPagina(
        QStringLiteral("pgFinalizacao"), QStringLiteral("Finalização"),
        QStringLiteral("O Wizard terminou de configurar o seu modelo de relatório, agora você "
                       "pode alterar o tamanho da fonte e as posições dos campos livremente"));
    auto *texto = new QLabel(
        QStringLiteral("Ao finalizar o wizard, será aberto o editor de relatórios,\nonde será "
                       "possível editar diversas características de seu\nrelatório, tais como "
                       "fontes, cores, tamanhos, posições,\n quantidade de páginas, etc..."),
        pagina);
    NomeiaControle(texto, QStringLiteral("lblFinalizacao"));
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(texto);
    layout->addStretch(1);
    // Marking this page final lets Finish appear on it; AjustaBotoes decides which buttons show.
    pagina->setFinalPage(true);
    return pagina;
}

// The last page offers only Back and Finish; every earlier page offers Back, Next and Cancel.
void TfrmReportWizard::AjustaBotoes(int pagina)
{
    // Only back and finish on the last page; no finish before it.
    if (pagina == kFinalizacao)
        setButtonLayout({QWizard::Stretch, QWizard::BackButton, QWizard::FinishButton});
    else
        setButtonLayout(
            {QWizard::Stretch, QWizard::BackButton, QWizard::NextButton, QWizard::CancelButton});
}

void TfrmReportWizard::NovoModelo()
{
    // Saved answers are loaded before restart() returns the wizard to the welcome page, so each
    // new template starts from the previous answers.
    show();
    LoadReport();
    restart();
    raise();
    activateWindow();
}

void TfrmReportWizard::EscolheFigura(QLineEdit *edit, QLabel *imagem)
{
    // The dialog opens in the folder of the current path, or in the dialog's default folder when
    // the field is empty.
    const QString pasta =
        edit->text().isEmpty() ? QString() : QFileInfo(edit->text()).absolutePath();
    const QString caminho =
        FDialogos.AbrirArquivo(this, QStringLiteral("Abrir"), pasta, kFiltroFiguras);
    if (caminho.isEmpty())
        return;
    edit->setText(QDir::toNativeSeparators(caminho));
    MostraFigura(caminho, imagem);
}

void TfrmReportWizard::MostraFigura(const QString &caminho, QLabel *imagem)
{
    // Cleared first, so an empty path, a missing file or a failed decode leaves no stale picture.
    // A read error is shown as text instead.
    imagem->clear();
    if (caminho.isEmpty() || !QFileInfo(QDir::fromNativeSeparators(caminho)).isFile())
        return;
    const TArquivoFigura arquivo = LeArquivoFigura(QDir::fromNativeSeparators(caminho));
    if (!arquivo.Erro.isEmpty()) {
        imagem->setText(arquivo.Erro);
        return;
    }
    QSize tamanho = TamanhoFigura(arquivo.Bytes);
    // When the size is unknown, the preview size is used. A larger picture is scaled to fit while
    // keeping its aspect ratio: 640 × 200 becomes 320 × 100.
    if (!tamanho.isValid() || tamanho.isEmpty())
        tamanho = kTamanhoPreview;
    if (tamanho.width() > kTamanhoPreview.width() || tamanho.height() > kTamanhoPreview.height())
        tamanho = tamanho.scaled(kTamanhoPreview, Qt::KeepAspectRatio);
    const QImage figura = DecodificaFigura(arquivo.Bytes, tamanho);
    if (!figura.isNull())
        imagem->setPixmap(QPixmap::fromImage(figura));
}

void TfrmReportWizard::spedtCamposChange()
{
    const int linhas = spedtCampos->value();
    const int antes = gridCampos->rowCount();
    // Shrinking drops rows. Growing adds rows with empty items in both columns, so item(i, 0) is
    // never null for LoadReport.
    gridCampos->setRowCount(linhas);
    for (int i = antes; i < linhas; ++i)
        for (int c = 0; c < 2; ++c)
            gridCampos->setItem(i, c, new QTableWidgetItem);
}

void TfrmReportWizard::rdgrpBalanceamentoClick()
{
    DoisPlanos = rdbDoisPlanos->isChecked();
    // The bearing choice is enabled only with one plane.
    rdgrpMancal->setEnabled(!DoisPlanos);
}

void TfrmReportWizard::rdgrpMancalClick()
{
    // Any state other than Mancal 2 checked counts as bearing 1.
    QualMancal = rdbMancal2->isChecked() ? 2 : 1;
}

// The grid's rows that name a field, with their contents: a row left
// without a name would be a box with no label in the report window.
QList<std::pair<QString, QString>> TfrmReportWizard::CamposNomeados() const
{
    QList<std::pair<QString, QString>> campos;
    for (int i = 0; i < spedtCampos->value(); ++i) {
        const QTableWidgetItem *nome = gridCampos->item(i, 0);
        const QTableWidgetItem *conteudo = gridCampos->item(i, 1);
        // A name made only of spaces is skipped, but a kept name is stored untrimmed.
        if (nome && !nome->text().trimmed().isEmpty())
            campos.append({nome->text(), conteudo ? conteudo->text() : QString()});
    }
    return campos;
}

TRespostasWizard TfrmReportWizard::Respostas() const
{
    TRespostasWizard r;
    r.Logotipo = edtLogotipo->text();
    r.Desenho = edtDesenhoPeca->text();
    r.Campos.clear();
    // Every grid row is kept, blank names included, so the saved count of fields restores the spin
    // box. The template itself takes only the named rows, through CamposNomeados in accept.
    for (int i = 0; i < spedtCampos->value(); ++i) {
        const QTableWidgetItem *item = gridCampos->item(i, 0);
        r.Campos.append(item ? item->text() : QString());
    }
    r.MostrarRaio = chckRaio->isChecked();
    r.MostrarRPMTrabalho = chckRPMTrabalho->isChecked();
    r.MostrarRPMBalanceamento = chckRPMBalanceamento->isChecked();
    r.MostrarGMM = chckgmm->isChecked();
    r.MostrarGramas = chckgramas->isChecked();
    r.MostrarISOG = chckISOG->isChecked();
    r.PesoRotor = chckPesoRotor->isChecked();
    r.DoisPlanos = DoisPlanos;
    r.ResidualRotor = chckResidualRotor->isChecked();
    r.ResidualPorPlano = chckResidualPlano->isChecked();
    r.QualMancal = QualMancal;
    return r;
}

void TfrmReportWizard::LoadReport()
{
    const TRespostasWizard r = ::LoadReport(FCaminhoIni);
    edtLogotipo->setText(r.Logotipo);
    MostraFigura(r.Logotipo, imgLogotipo);
    edtDesenhoPeca->setText(r.Desenho);
    MostraFigura(r.Desenho, imgDesenhoPeca);
    // Sets the row count from the stored fields; the explicit call adds the rows even when the
    // value did not change.
    spedtCampos->setValue(int(r.Campos.size()));
    spedtCamposChange();
    for (int i = 0; i < r.Campos.size(); ++i)
        gridCampos->item(i, 0)->setText(r.Campos.at(i));
    chckRaio->setChecked(r.MostrarRaio);
    chckRPMTrabalho->setChecked(r.MostrarRPMTrabalho);
    chckRPMBalanceamento->setChecked(r.MostrarRPMBalanceamento);
    chckgmm->setChecked(r.MostrarGMM);
    chckgramas->setChecked(r.MostrarGramas);
    chckISOG->setChecked(r.MostrarISOG);
    chckPesoRotor->setChecked(r.PesoRotor);
    (r.DoisPlanos ? rdbDoisPlanos : rdbUmPlano)->setChecked(true);
    // setChecked on a button that is already checked emits nothing, so the slots are called
    // directly to refresh DoisPlanos and QualMancal.
    rdgrpBalanceamentoClick();
    chckResidualRotor->setChecked(r.ResidualRotor);
    chckResidualPlano->setChecked(r.ResidualPorPlano);
    (r.QualMancal == 2 ? rdbMancal2 : rdbMancal1)->setChecked(true);
    rdgrpMancalClick();
}

void TfrmReportWizard::SaveReport()
{
    QString erro;
    // A failure to store the answers is reported, but the wizard carries on.
    if (!::SaveReport(FCaminhoIni, Respostas(), &erro))
        AvisaFalhaGravacao(FDialogos, this, FCaminhoIni, erro);
}

void TfrmReportWizard::accept()
{
    // Refreshes the mirrored radio state before the answers are read.
    rdgrpBalanceamentoClick();
    rdgrpMancalClick();
    // The answers are stored before the file is chosen, so they survive a cancelled choice.
    // Cancelling returns without QWizard::accept, which leaves the wizard open.
    SaveReport();
    // The template is saved before the designer opens it: the operator picks
    // the file; cancelling keeps the wizard open with every answer.
    const QString pasta = FPastaModelos ? FPastaModelos() : QString();
    const QString caminho =
        EscolheArquivoParaSalvar(FDialogos, this, QDir(pasta).filePath(QStringLiteral("*.fr3")),
                                 kFiltroModelo, QStringLiteral(".fr3"));
    if (caminho.isEmpty())
        return;
    QString erro;
    TRespostasWizard respostas = Respostas();
    // The template takes only the named rows, with their contents in a parallel list. For rows
    // named {"Cliente", "", "Peça"}, the template gets two fields.
    respostas.Campos.clear();
    QStringList conteudos;
    for (const auto &[nome, conteudo] : CamposNomeados()) {
        respostas.Campos.append(nome);
        conteudos.append(conteudo);
    }
    if (!SalvaModelo(caminho, CreateFields(respostas, conteudos), &erro)) {
        AvisaFalhaGravacao(FDialogos, this, caminho, erro);
        return;
    }
    // The wizard closes, and ModeloCriado announces the file, only after the template has been
    // written.
    QWizard::accept();
    emit ModeloCriado(caminho);
}
