/*
 * The calibration window builds its pages, fields and buttons, then keeps the job (TTrabalho) in
 * step with them. Each edit, radio toggle or option change rebuilds the record with Registro() and
 * passes it to the job through Sincroniza. Job signals carry data the other way: a finished
 * reading or a measured vector writes texts back into fields, and those field changes send the
 * record on again. The main window is reached only through IPrincipalCalibra, messages through
 * IDialogos and options through TFormOpcoes. Cria connects the job before it applies the mode and
 * the settings, and ends by taking one record as both the initial and the saved one.
 */
#include "calibrationwindow/uCalibra.h"

#include "balance/FormataValor.h"
#include "balance/Geral.h"
#include "balance/ISO1940.h"
#include "balance/Influencia.h"
#include "calibration/ArquivoCalibracao.h"
#include "calibration/QualidadeCalibra.h"
#include "calibrationwindow/IPrincipalCalibra.h"
#include "common/Configuracao.h"
#include "common/Dialogos.h"
#include "common/Ini.h"
#include "common/Pastas.h"
#include "controls/NumIO.h"
#include "controls/Vectormeter.h"
#include "job/Trabalho.h"
#include "options/uOpcoes.h"
#include "ui/CabeNaTela.h"
#include "ui/JanelaAcessivel.h"
#include "ui/NomeControle.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Only references are kept, so the config, job, main window, options and dialogs must all outlive
// the window.
TfrmCalibra::TfrmCalibra(const TIniFile &configuracao, TConfigOpcoes &config, TTrabalho &trabalho,
                         IPrincipalCalibra &principal, TFormOpcoes &opcoes, IDialogos &dialogos,
                         QWidget *parent)
    : QWidget(parent, Qt::Window), FConfig(config), FTrabalho(trabalho), FPrincipal(principal),
      FOpcoes(opcoes), FDialogos(dialogos)
{
    MarcaComoJanela(this);
    // All building happens in Cria, which also reads the settings passed here.
    Cria(configuracao);
}

TfrmCalibra::~TfrmCalibra() = default;

void TfrmCalibra::DefinePastaDocumentos(const QString &pasta)
{
    FPastaDocumentos = pasta;
}

// Where the calibration file dialogs start, with the initial name "*.CalBal":
// the folder of the last file opened or saved through them, else Documents.
QString TfrmCalibra::InicioDialogoCalibracao() const
{
    const QString pasta = FPastaCalibracoes.isEmpty() ? FPastaDocumentos : FPastaCalibracoes;
    const QString nome = QStringLiteral("*.") + QLatin1String(kExtensaoCalibracao);
    return pasta.isEmpty() ? nome : QDir(pasta).filePath(nome);
}

void TfrmCalibra::Cria(const TIniFile &configuracao)
{
    // Taken first, so the dialogs have a start folder even before DefinePastaDocumentos is called.
    FPastaDocumentos = PastaDocumentos();
    NomeiaControle(this, QStringLiteral("frmCalibra"), QStringLiteral("Calibração 2 Planos"));
    setWindowTitle(QStringLiteral("Calibração 2 Planos"));

    auto *raiz = new QVBoxLayout(this);
    auto *corpo = new QHBoxLayout;
    corpo->addWidget(CriaPainelEsquerdo());
    PageCalibra = new QTabWidget(this);
    NomeiaControle(PageCalibra, QStringLiteral("PageCalibra"),
                   QStringLiteral("Páginas da calibração"));
    // Tabs are added in TPaginaCalibra order, so PaginaAtual casts the tab index straight to the
    // enum; adding a tab elsewhere would break that mapping.
    PageCalibra->addTab(CriaAbaCliente(), QStringLiteral("Cliente"));
    PageCalibra->addTab(CriaAbaISO(), QStringLiteral("&ISO 1940"));
    PageCalibra->addTab(CriaAbaResidual(), QStringLiteral("Residual Inicial"));
    PageCalibra->addTab(CriaAbaSemMassa(), QStringLiteral("&Sem Massa"));
    PageCalibra->addTab(CriaAbaMassa(1), QStringLiteral("Massa no Plano &1"));
    PageCalibra->addTab(CriaAbaMassa(2), QStringLiteral("Massa no Plano &2"));
    // These indexes follow the same order: 1 ISO, 3 without mass, 4 and 5 the trial masses.
    PageCalibra->setTabToolTip(1, QStringLiteral("Cálculo de qualidade de balanceamento"));
    PageCalibra->setTabToolTip(3, QStringLiteral("Medir a peça sem massa de teste"));
    PageCalibra->setTabToolTip(4, QStringLiteral("Adicionar massa de teste ao plano 1"));
    PageCalibra->setTabToolTip(5, QStringLiteral("Adicionar massa de teste ao plano 2"));
    // The client data belong to the record but never show as a page.
    PageCalibra->setTabVisible(0, false);
    PageCalibra->setTabVisible(2, false);
    // Index 1 is the ISO page, the first visible one.
    PageCalibra->setCurrentIndex(1);
    corpo->addWidget(PageCalibra, 1);
    raiz->addLayout(corpo, 1);

    // The page's instruction has a place of its own: the speed messages,
    // several a second while the rotor turns, never cover it.
    auto *rodape = new QHBoxLayout;
    lblInstrucao = new QLabel(this);
    NomeiaControle(lblInstrucao, QStringLiteral("lblInstrucao"));
    lblInstrucao->setFrameShape(QFrame::StyledPanel);
    QFont destaque = lblInstrucao->font();
    destaque.setBold(true);
    lblInstrucao->setFont(destaque);
    rodape->addWidget(lblInstrucao, 1);
    StatusPaneCalibra = new QLabel(this);
    NomeiaControle(StatusPaneCalibra, QStringLiteral("StatusPaneCalibra"));
    StatusPaneCalibra->setFrameShape(QFrame::StyledPanel);
    StatusPaneCalibra->setMinimumWidth(220);
    rodape->addWidget(StatusPaneCalibra);
    raiz->addLayout(rodape);
    resize(780, 460);

    // Every numeric field of the calibration field table has been made.
    for (const TDescricaoCampo &d : CamposCalibra())
        Q_ASSERT(!d.Numerico || Campo(d.Campo));

    DefinePonteiro(FormaPonta::Centro);
    // Creation order: manual entry and mode first, then the settings.
    CheckBoxManualClick(false);
    ConectaTrabalho();
    Conecta();
    ConectaOpcoes();
    // Applies the starting mode once, as the toggled handlers would later.
    RadioButtonUmPlanoClick();
    // Fills FConfig from the settings; the ISO grade it holds is shown next.
    LeConfigCalibra(configuracao, FConfig);
    DefineTextoISO(FConfig.ISO);
    // Connected after DefineTextoISO, so showing the saved grade does not write it back into
    // FConfig.ISO.
    connect(ComboBoxISO, &QComboBox::currentTextChanged, this,
            [this](const QString &texto) { FConfig.ISO = texto; });
    // Installed last: only widgets that exist now get the filter.
    InstalaFiltros();
    MostraInstrucao(PaginaAtual());
    // currentChanged has not fired for the starting page, so the job is told here.
    FTrabalho.DefinePagina(PaginaAtual());
    // The job gets the full record first; then the same record becomes both the initial and the
    // saved reference.
    Sincroniza();
    FRegistroInicial = Registro();
    FRegistroGuardado = FRegistroInicial;
}

void TfrmCalibra::ConectaTrabalho()
{
    // Any numeric field's change sends the whole record, not just that field.
    for (const TDescricaoCampo &d : CamposCalibra())
        if (d.Numerico)
            connect(Campo(d.Campo), &TNumIO::OnChange, this, &TfrmCalibra::Sincroniza);
    connect(ComboBoxISO, &QComboBox::currentTextChanged, this, &TfrmCalibra::Sincroniza);
    for (QRadioButton *r :
         {RadioButtonIso, RadioButtonGramas, RadioButtonGmm, RadioButtonDoisPlanos,
          RadioButtonUmPlano, RadioButtonMancal1, RadioButtonMancal2})
        connect(r, &QRadioButton::toggled, this, &TfrmCalibra::Sincroniza);
    connect(CheckBoxmg, &QCheckBox::toggled, this, &TfrmCalibra::Sincroniza);
    for (QLineEdit *e : {lbledtCliente, lbledtPeca, lbledtOperador})
        connect(e, &QLineEdit::textChanged, this, &TfrmCalibra::Sincroniza);
    for (QLineEdit *e : EditCampo)
        connect(e, &QLineEdit::textChanged, this, &TfrmCalibra::Sincroniza);
    connect(mmObs, &QPlainTextEdit::textChanged, this, &TfrmCalibra::Sincroniza);
    // Also connected in ConectaOpcoes; being connected first, Sincroniza runs before
    // CheckBoxRIClick.
    connect(&FOpcoes, &TFormOpcoes::CheckBoxRIClick, this, &TfrmCalibra::Sincroniza);

    // Page and read button state go to the job directly, not through the record.
    connect(PageCalibra, &QTabWidget::currentChanged, this,
            [this] { FTrabalho.DefinePagina(PaginaAtual()); });
    connect(SpeedButtonLer, &QPushButton::toggled, this,
            [this](bool baixo) { FTrabalho.DefineLendo(baixo); });
    connect(&FTrabalho, &TTrabalho::LeituraTerminada, this, &TfrmCalibra::LerParaCima);
    connect(&FTrabalho, &TTrabalho::VetorMedido, this, &TfrmCalibra::MostraVetorMedido);
}

void TfrmCalibra::Sincroniza()
{
    FTrabalho.DefineCalibracao(Registro());
}

// Both texts are taken before either field changes: each field's change
// passes the whole record on again.
void TfrmCalibra::MostraVetorMedido(TCampoCalibra amplitude, TCampoCalibra fase)
{
    const TRegistroCalibra &r = FTrabalho.Calibracao();
    // Each field's description names the record member holding its text, read here through a
    // pointer to member.
    const QString textoAmplitude = r.*DescricaoCampo(amplitude).Membro;
    const QString textoFase = r.*DescricaoCampo(fase).Membro;
    // Example: setting the amplitude fires Sincroniza, which replaces the job's record with one
    // still holding the old phase text; textoFase, copied before, keeps the new one.
    DefineTextoDoCampo(amplitude, textoAmplitude);
    DefineTextoDoCampo(fase, textoFase);
}

void TfrmCalibra::Conecta()
{
    // Slots run in connection order: the job learns the page in ConectaTrabalho's handler, then
    // PageCalibraChange runs, then the focus moves.
    connect(PageCalibra, &QTabWidget::currentChanged, this, &TfrmCalibra::PageCalibraChange);
    connect(PageCalibra, &QTabWidget::currentChanged, this, &TfrmCalibra::FocaCampoAPreencher);
    connect(SpeedButtonLer, &QPushButton::clicked, this, &TfrmCalibra::SpeedButtonLerClick);
    connect(ButtonFim2Planos, &QPushButton::clicked, this, &TfrmCalibra::FimCalibraClick);
    connect(ButtonAbreCal, &QPushButton::clicked, this, &TfrmCalibra::ButtonAbreCalClick);
    connect(ButtonSalvaCal, &QPushButton::clicked, this, &TfrmCalibra::ButtonSalvaCalClick);
    // Only the button turned on reacts, so a pair switching over runs RadioButtonUmPlanoClick
    // once, not twice.
    for (QRadioButton *r :
         {RadioButtonIso, RadioButtonGramas, RadioButtonGmm, RadioButtonDoisPlanos,
          RadioButtonUmPlano, RadioButtonMancal1, RadioButtonMancal2})
        connect(r, &QRadioButton::toggled, this, [this](bool ligado) {
            if (ligado)
                RadioButtonUmPlanoClick();
        });
    connect(CheckBoxmg, &QCheckBox::toggled, this, &TfrmCalibra::CheckBoxmgClick);
    connect(tlbtnSimetria, &QToolButton::clicked, this, &TfrmCalibra::tlbtnSimetriaClick);
    using C = TCampoCalibra;
    // Each division and grams field calls the shared handler with its plane number.
    connect(Campo(C::Div1), &TNumIO::OnChange, this, [this] { NumIODivChange(1); });
    connect(Campo(C::Div2), &TNumIO::OnChange, this, [this] { NumIODivChange(2); });
    connect(Campo(C::Gramas1), &TNumIO::OnChange, this, [this] { NumIOGramasChange(1); });
    connect(Campo(C::Gramas2), &TNumIO::OnChange, this, [this] { NumIOGramasChange(2); });
    connect(Campo(C::PesoPadrao), &TNumIO::OnChange, this, &TfrmCalibra::NumIOPesoPadraoChange);
    // The three model fields share one handler that reads all three.
    for (TNumIO *n : {NumIORepetibilidade, NumIODesvioAnguloProva, NumIODesvioPesoProva})
        connect(n, &TNumIO::OnChange, this, &TfrmCalibra::NumIOModeloIncertezaChange);
    // Either trial radius changing suggests a new weight.
    connect(Campo(C::RaioM1), &TNumIO::OnChange, this, &TfrmCalibra::SugerePeso);
    connect(Campo(C::RaioM2), &TNumIO::OnChange, this, &TfrmCalibra::SugerePeso);
    // A vector typed or changed by hand has no known scatter.
    for (TPaginaCalibra pagina : {TPaginaCalibra::ResidualInicial, TPaginaCalibra::SemMassa,
                                  TPaginaCalibra::MassaPlano1, TPaginaCalibra::MassaPlano2})
        for (int plano = 1; plano <= 2; ++plano)
            for (TComponenteVetor parte : {TComponenteVetor::Amplitude, TComponenteVetor::Fase})
                connect(
                    Campo(*CampoDoVetor(pagina, plano, parte)), &TNumIO::OnChange, this,
                    [this, pagina, plano] { FTrabalho.DefineIncertezaVetor(pagina, plano, {}); });
}

void TfrmCalibra::NumIOModeloIncertezaChange()
{
    // The three current values are sent together, whichever field changed.
    FTrabalho.DefineModeloIncerteza(static_cast<float>(NumIORepetibilidade->GetValue()),
                                    static_cast<float>(NumIODesvioAnguloProva->GetValue()),
                                    static_cast<float>(NumIODesvioPesoProva->GetValue()));
}

void TfrmCalibra::MostraModeloIncerteza()
{
    // Set together: each field's change reads all three.
    const TIncertezasCalibracao modelo = FTrabalho.Calibracao().Incertezas;
    // As every shown value is written ("1,00", not "1.00000000").
    NumIORepetibilidade->setText(FormataValor(modelo.Repetibilidade));
    NumIODesvioAnguloProva->setText(FormataValor(modelo.DesvioAnguloProva));
    NumIODesvioPesoProva->setText(FormataValor(modelo.DesvioPesoProva));
    // Each setText above sends a model mixing new and old values, and the texts read back may be
    // rounded; this gives the job the exact model again.
    FTrabalho.DefineIncertezas(modelo);
}

QString TfrmCalibra::TextoQualidadeProva() const
{
    return lblQualidadeProva->text();
}

void TfrmCalibra::ConectaOpcoes()
{
    connect(&FOpcoes, &TFormOpcoes::CheckBoxRIClick, this, &TfrmCalibra::CheckBoxRIClick);
    connect(&FOpcoes, &TFormOpcoes::RadioGroupResultadoClick, this,
            &TfrmCalibra::RadioGroupResultadoClick);
    connect(&FOpcoes, &TFormOpcoes::PesoPadraoMudou, this, &TfrmCalibra::PesoPadraoMudou);
    // The group's visibility follows the option's state at this call.
    grpbxPesoPadrao->setVisible(FOpcoes.UsarPesoPadrao());
}

// Key preview, double clicks on the custom fields and the picture, and the
// enter/leave rules of the trial-mass fields.
void TfrmCalibra::InstalaFiltros()
{
    // Every descendant, however deep, goes through eventFilter below.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

bool TfrmCalibra::eventFilter(QObject *alvo, QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::KeyPress:
        // A key not taken by a field travels on to its parents; it counts
        // once, where it first arrives: at the focused control.
        if (alvo == focusWidget())
            TeclaPrevia(static_cast<QKeyEvent *>(evento));
        break;
    case QEvent::MouseButtonDblClick:
        // Eight, one per custom field of the record; returning true keeps the field from handling
        // the double click itself.
        for (int i = 0; i < 8; ++i)
            if (alvo == EditCampo[i] || alvo == LabelCampo[i]) {
                CampoDblClick(i);
                return true;
            }
        if (alvo == imgPeca) {
            imgPecaDblClick();
            return true;
        }
        break;
    case QEvent::FocusOut:
        // Leaving a division field runs that plane's exit handler.
        if (alvo == Campo(TCampoCalibra::Div1))
            NumIODivExit(1);
        else if (alvo == Campo(TCampoCalibra::Div2))
            NumIODivExit(2);
        break;
    default:
        break;
    }
    // Events pass on unchanged, so a key handled by TeclaPrevia still reaches the field.
    return QWidget::eventFilter(alvo, evento);
}

void TfrmCalibra::TeclaPrevia(const QKeyEvent *tecla)
{
    // Only keys that type something, as the window's key preview sees them.
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
        FormKeyPress(Qt::Key_Return);
    else if (!tecla->text().isEmpty())
        FormKeyPress(tecla->key());
}

void TfrmCalibra::keyPressEvent(QKeyEvent *evento)
{
    // Without a focused control the window itself gets the key first.
    if (!focusWidget())
        TeclaPrevia(evento);
    // The base class passes the key on after the preview.
    QWidget::keyPressEvent(evento);
}

QWidget *TfrmCalibra::Pagina(TPaginaCalibra pagina) const
{
    switch (pagina) {
    case TPaginaCalibra::Cliente:
        return TabSheetCliente;
    case TPaginaCalibra::ISO:
        return TabISO;
    case TPaginaCalibra::ResidualInicial:
        return TabRI;
    case TPaginaCalibra::SemMassa:
        return TabBal2SM;
    case TPaginaCalibra::MassaPlano1:
        return TabBAl2PM1;
    case TPaginaCalibra::MassaPlano2:
        return TabBAl2PM2;
    }
    // Reached only for a value outside the enum.
    return TabISO;
}

TPaginaCalibra TfrmCalibra::PaginaAtual() const
{
    // qMax turns the -1 QTabWidget gives with no tabs into the first page.
    return static_cast<TPaginaCalibra>(qMax(0, PageCalibra->currentIndex()));
}

void TfrmCalibra::MostraPagina(TPaginaCalibra pagina)
{
    PageCalibra->setCurrentWidget(Pagina(pagina));
}

bool TfrmCalibra::PaginaVisivel(TPaginaCalibra pagina) const
{
    return PageCalibra->isTabVisible(PageCalibra->indexOf(Pagina(pagina)));
}

TNumIO *TfrmCalibra::Campo(TCampoCalibra campo) const
{
    // Indexed by the enum value; ClasseISO is a combo box, so Controle, TextoDoCampo and
    // ValorDoCampo route it there.
    return FCampos[static_cast<std::size_t>(campo)];
}

QWidget *TfrmCalibra::Controle(TCampoCalibra campo) const
{
    if (campo == TCampoCalibra::ClasseISO)
        return ComboBoxISO;
    return Campo(campo);
}

QString TfrmCalibra::TextoDoCampo(TCampoCalibra campo) const
{
    if (campo == TCampoCalibra::ClasseISO)
        return ComboBoxISO->currentText();
    return Campo(campo)->text();
}

double TfrmCalibra::ValorDoCampo(TCampoCalibra campo) const
{
    // The grade's text is converted by GradeDoTexto, not by the field parser.
    if (campo == TCampoCalibra::ClasseISO)
        return GradeDoTexto(ComboBoxISO->currentText());
    return Campo(campo)->GetValue();
}

// A grade of the list becomes its current item, so the opened list starts
// on it: an arrow and Enter then move from the grade shown, not from "4000".
void TfrmCalibra::DefineTextoISO(const QString &texto)
{
    // The match ignores case. Example: "6,3" in the list becomes the current item; a grade not in
    // the list leaves the index and only sets the text.
    const int item = ComboBoxISO->findText(texto, Qt::MatchFixedString);
    if (item >= 0)
        ComboBoxISO->setCurrentIndex(item);
    ComboBoxISO->setCurrentText(texto);
}

void TfrmCalibra::DefineTextoDoCampo(TCampoCalibra campo, const QString &texto)
{
    if (campo == TCampoCalibra::ClasseISO)
        DefineTextoISO(texto);
    else
        Campo(campo)->setText(texto);
}

float TfrmCalibra::RaioProva(int plano) const
{
    // Any plane other than 1 reads plane 2's radius.
    return static_cast<float>(
        ValorDoCampo(plano == 1 ? TCampoCalibra::RaioM1 : TCampoCalibra::RaioM2));
}

bool TfrmCalibra::UsarResidual() const
{
    return FOpcoes.UsarResidualInicial();
}

bool TfrmCalibra::DoisPlanos() const
{
    return RadioButtonDoisPlanos->isChecked();
}

int TfrmCalibra::Mancal() const
{
    // Bearing 1 unless Mancal2 is checked.
    return RadioButtonMancal2->isChecked() ? 2 : 1;
}

bool TfrmCalibra::Miligramas() const
{
    return CheckBoxmg->isChecked();
}

bool TfrmCalibra::UsaPlano(int plano) const
{
    // Reads the controls, not the record. Example: one plane on bearing 2 uses plane 2 only.
    return DoisPlanos() || Mancal() == plano;
}

void TfrmCalibra::DefineCriterio(TCriterioQualidade criterio)
{
    switch (criterio) {
    case TCriterioQualidade::ClasseISO:
        RadioButtonIso->setChecked(true);
        break;
    case TCriterioQualidade::Gramas:
        RadioButtonGramas->setChecked(true);
        break;
    case TCriterioQualidade::Gmm:
        RadioButtonGmm->setChecked(true);
        break;
    }
}

void TfrmCalibra::DefineDoisPlanos(bool dois)
{
    (dois ? RadioButtonDoisPlanos : RadioButtonUmPlano)->setChecked(true);
}

void TfrmCalibra::DefineMancal(int mancal)
{
    (mancal == 2 ? RadioButtonMancal2 : RadioButtonMancal1)->setChecked(true);
}

void TfrmCalibra::DefineMiligramas(bool miligramas)
{
    CheckBoxmg->setChecked(miligramas);
}

EntradasCalibracao TfrmCalibra::Entradas() const
{
    // Read from the job, so these reflect the last record Sincroniza passed.
    return FTrabalho.Entradas();
}

TDadosCorrecaoCalibra TfrmCalibra::DadosCorrecao() const
{
    return FTrabalho.DadosCorrecao();
}

// ---- Reading pipeline ----

TPaginaCalibra TfrmCalibra::PaginaReferencia() const
{
    return FTrabalho.PaginaReferencia();
}

bool TfrmCalibra::Lendo() const
{
    return SpeedButtonLer->isChecked();
}

void TfrmCalibra::DefineTextoRotacao(const QString &texto)
{
    LabelRotacao->setText(texto);
}

void TfrmCalibra::DefineTextoReferencia(const QString &texto)
{
    LabelRPMRef->setText(texto);
}

QString TfrmCalibra::TextoReferencia() const
{
    return LabelRPMRef->text();
}

void TfrmCalibra::DefineStatus(const QString &texto)
{
    // While FSemLigacao is set, status texts are dropped and the pane keeps its text.
    if (!FSemLigacao)
        StatusPaneCalibra->setText(texto);
}

QString TfrmCalibra::TextoStatus() const
{
    return StatusPaneCalibra->text();
}

QString TfrmCalibra::TextoInstrucao() const
{
    return lblInstrucao->text();
}

void TfrmCalibra::DefinePosicaoVelocimetro(int rpm)
{
    TrackBarRotacao->setValue(rpm);
}

void TfrmCalibra::DefineFaixaVelocimetro(int minimo, int maximo)
{
    TrackBarRotacao->setRange(minimo, maximo);
}

int TfrmCalibra::MaximoVelocimetro() const
{
    return TrackBarRotacao->maximum();
}

void TfrmCalibra::DefinePonteiro(FormaPonta ponteiro)
{
    // Stored before the glyph changes, so FPonteiro and the arrow shown agree.
    FPonteiro = ponteiro;
    switch (ponteiro) {
    case FormaPonta::Esquerda:
        LabelPonteiro->setText(QStringLiteral("◄"));
        break;
    case FormaPonta::Centro:
        LabelPonteiro->setText(QStringLiteral("▲"));
        break;
    case FormaPonta::Direita:
        LabelPonteiro->setText(QStringLiteral("►"));
        break;
    }
}

namespace {

// A measured value the operator cannot edit must still be read at a glance:
// the disabled look keeps the normal text colour on the window's own grey
// (the style's default grey on grey reads at well under 4.5 : 1).
void LegivelSemEdicao(QWidget *campo)
{
    QPalette paleta = campo->palette();
    paleta.setColor(QPalette::Disabled, QPalette::Text,
                    paleta.color(QPalette::Active, QPalette::Text));
    paleta.setColor(QPalette::Disabled, QPalette::Base,
                    paleta.color(QPalette::Active, QPalette::Window));
    campo->setPalette(paleta);
}

} // namespace

void TfrmCalibra::CheckBoxManualClick(bool manual)
{
    FManual = manual;
    // Only the fields a reading fills change; the others stay editable.
    for (const TDescricaoCampo &d : CamposCalibra()) {
        if (d.Componente == TComponenteVetor::Nenhum) // only the fields readings fill
            continue;
        // The palette is set again on each call; the result is the same.
        LegivelSemEdicao(Campo(d.Campo));
        Campo(d.Campo)->setEnabled(manual);
    }
    // In manual mode the read button is hidden, as values are typed.
    SpeedButtonLer->setVisible(!manual);
    // Turning typing off on a reading page must leave a way to read.
    AtualizaBotaoLer();
}

// ---- Show and close ----

bool TfrmCalibra::tlbtnCalibrarClick(bool baixo)
{
    // Down shows the window on the ISO page in front; up asks it to close, which closeEvent may
    // refuse.
    if (baixo) {
        MostraPagina(TPaginaCalibra::ISO);
        show();
        raise();
        activateWindow();
    } else if (isVisible()) {
        close();
    }
    // The caller learns whether the window stayed open, so the tool button can follow a refused
    // close.
    return isVisible();
}

void TfrmCalibra::setVisible(bool visivel)
{
    // Its first showing is placed on the screen, whole; later ones come back
    // where the operator left it.
    if (visivel && !FColocada) {
        // Set before centering, so later showings keep the position.
        FColocada = true;
        CentraNaTela(*this);
    }
    QWidget::setVisible(visivel);
}

void TfrmCalibra::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    // A window minimized is still open: it stays visible.
    FTrabalho.DefineCalibracaoAberta(isVisible());
    // Shows the window system sends, such as a restore from minimized, skip the page reset and the
    // focus.
    if (evento->spontaneous())
        return;
    MostraPagina(TPaginaCalibra::ISO);
    // Each shown-by-code opening starts with the read button disabled.
    SpeedButtonLer->setEnabled(false);
    FocaCampoAPreencher();
}

// The page's first field still empty or at 0, in the order Tab follows,
// takes the focus: the operator types at once instead of clicking it first.
void TfrmCalibra::FocaCampoAPreencher()
{
    // A hidden window cannot take focus, so a page change there moves nothing.
    if (!isVisible())
        return;
    QWidget *pagina = PageCalibra->currentWidget();
    // The focus chain runs through the whole window: at most once around.
    for (QWidget *w = pagina->nextInFocusChain(); w && w != pagina; w = w->nextInFocusChain()) {
        auto *campo = qobject_cast<QLineEdit *>(w);
        if (!campo || !pagina->isAncestorOf(campo) || !campo->isVisible() || !campo->isEnabled() ||
            campo->isReadOnly())
            continue;
        // Example: "0,00" and a non-number text both read as 0 and are chosen; "2,5" is skipped.
        if (campo->text().trimmed().isEmpty() || ValorNumerico(campo->text()) == 0.0) {
            campo->setFocus(Qt::OtherFocusReason);
            // The window may get the focus only later: what is typed then
            // replaces the "0" all the same.
            campo->selectAll();
            return;
        }
    }
}

void TfrmCalibra::hideEvent(QHideEvent *evento)
{
    QWidget::hideEvent(evento);
    // Minimizing sends a hide event while isVisible stays true, so the job still sees the window
    // open.
    FTrabalho.DefineCalibracaoAberta(isVisible());
}

void TfrmCalibra::closeEvent(QCloseEvent *evento)
{
    // Ignored at once: the window is only ever hidden, never closed by the event.
    evento->ignore();
    // When the plane check reports a problem, any answer but Sim keeps the window open.
    if (ConfereDadosPlanos(false) &&
        FDialogos.Mensagem(this, QStringLiteral("Dados incompletos, sair assim mesmo?"),
                           QStringLiteral("Confirmação"), TIconeMensagem::Pergunta,
                           TBotoesMensagem::SimNao) != TRespostaMensagem::Sim)
        return;
    hide();
    // Emitted after hiding, so handlers see the window already hidden.
    Q_EMIT Fechou();
}
