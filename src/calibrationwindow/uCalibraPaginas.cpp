// The controls of the calibration window: left panel and pages.
#include "calibrationwindow/uCalibra.h"
#include "common/LocaleNumerico.h"
#include "controls/NumIO.h"
#include "controls/ValidadorNumerico.h"
#include "ui/BotaoAcessivel.h"
#include "ui/NomeControle.h"
#include "ui/SelecionaAoFocar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each of the three helpers below creates its control as a child of dono, which then owns it as
// its Qt parent, and gives it its control name before handing it back.
QGroupBox *NovoGrupo(QWidget *dono, const QString &nome, const QString &titulo)
{
    auto *g = new QGroupBox(titulo, dono);
    NomeiaControle(g, nome);
    return g;
}

QRadioButton *NovoRadio(QWidget *dono, const QString &nome, const QString &legenda)
{
    auto *r = new QRadioButton(legenda, dono);
    NomeiaControle(r, nome); // spoken by its caption, which "mili gramas" renames
    return r;
}

QLabel *NovoRotulo(QWidget *dono, const QString &nome, const QString &texto)
{
    auto *l = new QLabel(texto, dono);
    NomeiaControle(l, nome);
    return l;
}

} // namespace

// Every typed number of the window: either separator, no beep, and the
// format and range its value takes in the calibration field table.
TNumIO *TfrmCalibra::CriaCampo(TCampoCalibra campo, QWidget *dono, const QString &texto,
                               const QString &falado)
{
    // The field table entry for campo supplies the control name, the input format and the optional
    // range; the spoken name comes from the caller, so two fields can share a caption but keep
    // distinct names.
    const TDescricaoCampo &d = DescricaoCampo(campo);
    auto *n = new TNumIO(dono);
    NomeiaControle(n, QLatin1String(d.Nome), falado);
    n->SetDecPlaceSep(TDecPSep::dsBoth);
    n->SetBeep(false);
    n->setText(texto);
    // itDynamic means the table fixes no format, so the control keeps whatever format it has by
    // default.
    if (d.Regra.Formato != TInFormat::itDynamic)
        n->SetInputFormat(d.Regra.Formato);
    // The starting text is written once more after the bounds are set, so the field ends holding
    // texto under the range it will enforce.
    if (d.Regra.TemFaixa()) {
        n->SetRangeLow(d.Regra.Minimo);
        n->SetRangeHigh(d.Regra.Maximo);
        n->setText(texto);
    }
    // The control is recorded in the slot indexed by its TCampoCalibra value so later code can
    // reach it by field; building the same field twice overwrites the slot with the newer control.
    FCampos[static_cast<std::size_t>(campo)] = n;
    return n;
}

QGroupBox *TfrmCalibra::CriaGrupoVetor(QWidget *dono, const QString &nome, const QString &titulo,
                                       TCampoCalibra amp, TCampoCalibra fase)
{
    // Both fields start at "0" and are spoken as the title plus the component, e.g. title
    // "Residual 1" gives "Residual 1 Amplitude" and "Residual 1 Fase".
    QGroupBox *g = NovoGrupo(dono, nome, titulo);
    auto *f = new QFormLayout(g);
    f->addRow(QStringLiteral("Amplitude:"),
              CriaCampo(amp, g, QStringLiteral("0"), titulo + QStringLiteral(" Amplitude")));
    f->addRow(QStringLiteral("Fase:"),
              CriaCampo(fase, g, QStringLiteral("0"), titulo + QStringLiteral(" Fase")));
    return g;
}

QWidget *TfrmCalibra::CriaPainelEsquerdo()
{
    auto *painel = new QWidget(this);
    NomeiaControle(painel, QStringLiteral("PanelEsquerdo"));
    auto *v = new QVBoxLayout(painel);

    // The bold 19-pixel font made from this label is also given to LabelRPMRef below, so the
    // measured and reference speeds look alike.
    LabelRotacao = NovoRotulo(painel, QStringLiteral("LabelRotacao"), QStringLiteral("RPM:"));
    QFont grande = LabelRotacao->font();
    grande.setBold(true);
    grande.setPixelSize(19);
    LabelRotacao->setFont(grande);
    v->addWidget(LabelRotacao);

    TrackBarRotacao = new QSlider(Qt::Horizontal, painel);
    NomeiaControle(TrackBarRotacao, QStringLiteral("TrackBarRotacao"), QStringLiteral("Rotação"));
    // A QSlider clamps any value set outside its range, so a speed above 20000 is shown at the
    // right end.
    TrackBarRotacao->setRange(0, 20000);
    TrackBarRotacao->setEnabled(false); // shows the speed, never set by hand
    v->addWidget(TrackBarRotacao);
    // Starts with no text.
    LabelPonteiro = NovoRotulo(painel, QStringLiteral("LabelPonteiro"), QString());
    LabelPonteiro->setAlignment(Qt::AlignCenter);
    v->addWidget(LabelPonteiro);

    v->addWidget(
        NovoRotulo(painel, QStringLiteral("LabelRotacaoRef"), QStringLiteral("Rotação Ref.")));
    // "0000" is only the text shown before any reference speed is written into it.
    LabelRPMRef = NovoRotulo(painel, QStringLiteral("LabelRPMRef"), QStringLiteral("0000"));
    LabelRPMRef->setFont(grande);
    v->addWidget(LabelRPMRef);

    auto *arquivos = new QHBoxLayout;
    ButtonAbreCal = new QPushButton(QStringLiteral("Abre Cal"), painel);
    NomeiaControle(ButtonAbreCal, QStringLiteral("ButtonAbreCal"),
                   QStringLiteral("Abre Calibração"));
    ButtonAbreCal->setToolTip(QStringLiteral("Abre Calibração"));
    ButtonSalvaCal = new QPushButton(QStringLiteral("Salva Cal"), painel);
    NomeiaControle(ButtonSalvaCal, QStringLiteral("ButtonSalvaCal"),
                   QStringLiteral("Salva Calibração"));
    ButtonSalvaCal->setToolTip(QStringLiteral("Salva Calibração"));
    arquivos->addWidget(ButtonAbreCal);
    arquivos->addWidget(ButtonSalvaCal);
    v->addLayout(arquivos);

    // Stays down while reading; a screen reader's toggle clicks it.
    SpeedButtonLer = new TBotaoPressaoAlternavel(painel);
    // Being checkable is what lets it stay down; it starts disabled.
    NomeiaControle(SpeedButtonLer, QStringLiteral("SpeedButtonLer"));
    SpeedButtonLer->setCheckable(true);
    SpeedButtonLer->setText(QStringLiteral("Iniciar Leitura"));
    SpeedButtonLer->setToolTip(QStringLiteral("Ler Vetores"));
    SpeedButtonLer->setEnabled(false);
    SpeedButtonLer->setMinimumHeight(40);
    v->addWidget(SpeedButtonLer);

    ButtonFim2Planos = new QPushButton(QStringLiteral("Finalizar"), painel);
    NomeiaControle(ButtonFim2Planos, QStringLiteral("ButtonFim2Planos"),
                   QStringLiteral("Finalizar"));
    ButtonFim2Planos->setMinimumHeight(40);
    v->addWidget(ButtonFim2Planos);

    // Advice only: the calibration is finished all the same.
    lblQualidadeProva = new QLabel(painel);
    NomeiaControle(lblQualidadeProva, QStringLiteral("lblQualidadeProva"));
    lblQualidadeProva->setWordWrap(true);
    lblQualidadeProva->setTextFormat(Qt::PlainText);
    lblQualidadeProva->setStyleSheet(QStringLiteral("color: #a00000;"));
    // Hidden until there is advice to show.
    lblQualidadeProva->setVisible(false);
    v->addWidget(lblQualidadeProva);
    // The stretch takes the spare height, so every control above stays packed at the top of the
    // panel.
    v->addStretch();
    // The panel never grows or shrinks sideways; long texts wrap (lblQualidadeProva) or are cut.
    painel->setFixedWidth(170);
    return painel;
}

QWidget *TfrmCalibra::CriaAbaCliente()
{
    TabSheetCliente = new QWidget;
    NomeiaControle(TabSheetCliente, QStringLiteral("TabSheetCliente"), QStringLiteral("Cliente"));
    QWidget *aba = TabSheetCliente;

    // Fixed positions: the custom fields sit in a column under "Operador".
    const int xRotulo = 10, xEdit = 80, largura = 220, altura = 22;
    // Each row puts a label at x 10 and its edit at x 80, so the label is 80 - 10 - 4 = 66 pixels
    // wide; the edit is 220 by 22 and limited to maximo characters, and the label is made its
    // buddy.
    auto linha = [&](const QString &nome, const QString &rotulo, int y, int maximo) {
        auto *l = NovoRotulo(aba, nome + QStringLiteral("Rotulo"), rotulo);
        l->setGeometry(xRotulo, y, xEdit - xRotulo - 4, altura);
        auto *e = new QLineEdit(aba);
        NomeiaControle(e, nome, rotulo);
        e->setMaxLength(maximo);
        e->setGeometry(xEdit, y, largura, altura);
        l->setBuddy(e);
        return e;
    };
    // Rows step 30 pixels down: Nome at y 10 and up to 40 characters, Peça at y 40 and up to 25,
    // Operador at y 70 and up to 40.
    lbledtCliente = linha(QStringLiteral("lbledtCliente"), QStringLiteral("Nome"), 10, 40);
    lbledtPeca = linha(QStringLiteral("lbledtPeca"), QStringLiteral("Peça"), 40, 25);
    lbledtOperador = linha(QStringLiteral("lbledtOperador"), QStringLiteral("Operador"), 70, 40);

    auto *rotuloObs = NovoRotulo(aba, QStringLiteral("LabelObs"), QStringLiteral("Obs.:"));
    rotuloObs->setGeometry(320, 10, 60, altura);
    mmObs = new QPlainTextEdit(aba);
    NomeiaControle(mmObs, QStringLiteral("mmObs"), QStringLiteral("Obs.:"));
    mmObs->setGeometry(320, 34, 220, 90);
    // Truncating calls setPlainText, which emits textChanged again; by then the text is exactly
    // 100 characters long, so the second call changes nothing and the handler does not loop.
    connect(mmObs, &QPlainTextEdit::textChanged, this, [this] {
        // The memo holds at most 100 characters.
        const QString texto = mmObs->toPlainText();
        if (texto.size() > 100) {
            mmObs->setPlainText(texto.left(100));
            // Puts the caret back at the end of the cut text, so the operator goes on typing where
            // the text stops.
            mmObs->moveCursor(QTextCursor::End);
        }
    });

    // A boxed 220 by 160 area at x 320, y 140; the picture is centred and not stretched to fit.
    imgPeca = new QLabel(aba);
    NomeiaControle(imgPeca, QStringLiteral("imgPeca"), QStringLiteral("Figura da peça"));
    imgPeca->setToolTip(QStringLiteral("Dois Cliques para inserir"));
    imgPeca->setFrameShape(QFrame::Box);
    imgPeca->setAlignment(Qt::AlignCenter);
    imgPeca->setScaledContents(false);
    imgPeca->setGeometry(320, 140, 220, 160);
    // The file name goes just under the picture: 140 + 160 + 4 = 304.
    LabelNomeFigura = NovoRotulo(aba, QStringLiteral("LabelNomeFigura"), QStringLiteral("-"));
    LabelNomeFigura->setGeometry(320, 304, 220, altura);
    LabelNomeFigura->setAlignment(Qt::AlignCenter);

    // This must come after lbledtOperador is created, because the custom fields take their
    // positions from its geometry.
    CriaCamposPersonalizados(aba);
    return aba;
}

void TfrmCalibra::CriaCamposPersonalizados(QWidget *aba)
{
    const QString dica = QStringLiteral(
        "Dois cliques para mudar o nome do campo.\rDeixar vazio para não aparecer no relatório");
    // With the Operador edit at x 80, y 70, 220 by 22, field n lands at y 70 + 30·n: field 1 at y
    // 100, field 8 at y 310.
    const QRect base = lbledtOperador->geometry();
    for (int i = 0; i < 8; ++i) {
        const int n = i + 1;
        const int y = base.y() + 30 * n;
        EditCampo[i] = new QLineEdit(aba);
        // Spoken by its label (the buddy below), which the operator may rename.
        NomeiaControle(EditCampo[i], QStringLiteral("lbledtCampo%1").arg(n));
        EditCampo[i]->setGeometry(base.x(), y, base.width(), base.height());
        EditCampo[i]->setToolTip(dica);
        LabelCampo[i] = NovoRotulo(aba, QStringLiteral("LabelCampo%1").arg(n),
                                   QStringLiteral("Campo %1").arg(n));
        // The label fills the gap left of the edit: 80 - 14 = 66 pixels from x 10, the same width
        // as the labels of the fixed rows.
        LabelCampo[i]->setGeometry(10, y, base.x() - 14, base.height());
        LabelCampo[i]->setToolTip(dica);
        // As the buddy, the label is what speaks for the field, so renaming the label renames the
        // field for a screen reader.
        LabelCampo[i]->setBuddy(EditCampo[i]);
    }
}

QWidget *TfrmCalibra::CriaAbaISO()
{
    TabISO = new QWidget;
    NomeiaControle(TabISO, QStringLiteral("TabISO"), QStringLiteral("ISO 1940"));
    auto *grade = new QGridLayout(TabISO);

    GroupBoxQualidade = NovoGrupo(TabISO, QStringLiteral("GroupBoxQualidade"),
                                  QStringLiteral("Qualidade de Balanceamento"));
    auto *q = new QGridLayout(GroupBoxQualidade);
    RadioButtonIso = NovoRadio(GroupBoxQualidade, QStringLiteral("RadioButtonIso"),
                               QStringLiteral("Classe ISO G"));
    RadioButtonGramas =
        NovoRadio(GroupBoxQualidade, QStringLiteral("RadioButtonGramas"), QStringLiteral("Gramas"));
    RadioButtonGmm =
        NovoRadio(GroupBoxQualidade, QStringLiteral("RadioButtonGmm"), QStringLiteral("g.mm"));
    // ISO class is the criterion checked at start.
    RadioButtonIso->setChecked(true);
    ComboBoxISO = new QComboBox(GroupBoxQualidade);
    NomeiaControle(ComboBoxISO, QStringLiteral("ComboBoxISO"), QStringLiteral("Classe ISO G"));
    // Editable, so the operator can type a grade that is not in the list.
    ComboBoxISO->setEditable(true);
    SelecionaAoFocar(*ComboBoxISO->lineEdit());
    // A grade is a number above 0 (the largest in ISO 1940 is 4000): "abc"
    // or "-5" never gets in, and the operator is told why.
    ComboBoxISO->setValidator(new TValidadorNumerico(*ComboBoxISO->lineEdit(), TInFormat::itFloat,
                                                     TDecPSep::dsBoth, 0, 100000));
    // The listed grades use the decimal separator of the locale, e.g. "6,3" where the separator is
    // a comma and "6.3" elsewhere; the validator accepts either.
    const bool virgula = SeparadorDecimal() == u',';
    const QStringList graus =
        virgula ? QStringList{QStringLiteral("4000"), QStringLiteral("250"), QStringLiteral("40"),
                              QStringLiteral("6,3"),  QStringLiteral("2,5"), QStringLiteral("1,0"),
                              QStringLiteral("0,4")}
                : QStringList{QStringLiteral("4000"), QStringLiteral("250"), QStringLiteral("40"),
                              QStringLiteral("6.3"),  QStringLiteral("2.5"), QStringLiteral("1.0"),
                              QStringLiteral("0.4")};
    ComboBoxISO->addItems(graus);
    LabelPlano1 =
        NovoRotulo(GroupBoxQualidade, QStringLiteral("LabelPlano1"), QStringLiteral("Plano 1"));
    LabelPlano2 =
        NovoRotulo(GroupBoxQualidade, QStringLiteral("LabelPlano2"), QStringLiteral("Plano 2"));
    // The per-plane weights sit beside the Plano 1 and Plano 2 labels, in the rows of the Gramas
    // and g.mm choices.
    TNumIO *gramas1 = CriaCampo(TCampoCalibra::Gramas1, GroupBoxQualidade, QStringLiteral("0"),
                                QStringLiteral("Plano 1"));
    TNumIO *gramas2 = CriaCampo(TCampoCalibra::Gramas2, GroupBoxQualidade, QStringLiteral("0"),
                                QStringLiteral("Plano 2"));
    CheckBoxmg = new QCheckBox(QStringLiteral("mili gramas"), GroupBoxQualidade);
    NomeiaControle(CheckBoxmg, QStringLiteral("CheckBoxmg"), QStringLiteral("mili gramas"));
    // Layout: row 0 holds the ISO choice and the combo; rows 1 and 2 hold the other two choices,
    // the plane labels and the weight fields; row 3 holds the milligram box.
    q->addWidget(RadioButtonIso, 0, 0);
    q->addWidget(ComboBoxISO, 0, 1);
    q->addWidget(RadioButtonGramas, 1, 0);
    q->addWidget(RadioButtonGmm, 2, 0);
    q->addWidget(LabelPlano1, 1, 1);
    q->addWidget(gramas1, 1, 2);
    q->addWidget(LabelPlano2, 2, 1);
    q->addWidget(gramas2, 2, 2);
    q->addWidget(CheckBoxmg, 3, 0);
    // The quality group spans both columns of the page; the groups below split it into two
    // columns.
    grade->addWidget(GroupBoxQualidade, 0, 0, 1, 2);

    QGroupBox *balanceamento =
        NovoGrupo(TabISO, QStringLiteral("GroupBoxBalanceamento"), QStringLiteral("Balanceamento"));
    auto *b = new QGridLayout(balanceamento);
    RadioButtonDoisPlanos = NovoRadio(balanceamento, QStringLiteral("RadioButtonDoisPlanos"),
                                      QStringLiteral("Dois Planos"));
    RadioButtonUmPlano =
        NovoRadio(balanceamento, QStringLiteral("RadioButtonUmPlano"), QStringLiteral("Um Plano"));
    // Two planes and bearing 1 are the choices checked at start.
    RadioButtonDoisPlanos->setChecked(true);
    GroupBoxMancal =
        NovoGrupo(balanceamento, QStringLiteral("GroupBoxMancal"), QStringLiteral("Mancal"));
    auto *m = new QHBoxLayout(GroupBoxMancal);
    RadioButtonMancal1 =
        NovoRadio(GroupBoxMancal, QStringLiteral("RadioButtonMancal1"), QStringLiteral("1"));
    RadioButtonMancal2 =
        NovoRadio(GroupBoxMancal, QStringLiteral("RadioButtonMancal2"), QStringLiteral("2"));
    RadioButtonMancal1->setChecked(true);
    m->addWidget(RadioButtonMancal1);
    m->addWidget(RadioButtonMancal2);
    b->addWidget(RadioButtonDoisPlanos, 0, 0);
    b->addWidget(RadioButtonUmPlano, 1, 0);
    // The bearing group spans both rows of the plane choices, in the second column.
    b->addWidget(GroupBoxMancal, 0, 1, 2, 1);
    grade->addWidget(balanceamento, 1, 0);

    auto *rotor = NovoGrupo(TabISO, QStringLiteral("GroupBoxRotor"), QStringLiteral("Rotor:"));
    auto *r = new QFormLayout(rotor);
    r->addRow(QStringLiteral("Peso (Kg):"),
              CriaCampo(TCampoCalibra::PesoRotor, rotor, QStringLiteral("0"),
                        QStringLiteral("Peso (Kg):")));
    r->addRow(QStringLiteral("RPM de trabalho:"),
              CriaCampo(TCampoCalibra::RPMTrabalho, rotor, QStringLiteral("0"),
                        QStringLiteral("RPM de trabalho:")));
    grade->addWidget(rotor, 1, 1);

    // Starts at "1" gram and hidden.
    grpbxPesoPadrao =
        NovoGrupo(TabISO, QStringLiteral("grpbxPesoPadrao"), QStringLiteral("Peso Padrão"));
    auto *p = new QFormLayout(grpbxPesoPadrao);
    p->addRow(QStringLiteral("Peso (g):"),
              CriaCampo(TCampoCalibra::PesoPadrao, grpbxPesoPadrao, QStringLiteral("1"),
                        QStringLiteral("Peso (g):")));
    grpbxPesoPadrao->setVisible(false);
    grade->addWidget(grpbxPesoPadrao, 2, 0);

    grpbxIncerteza = NovoGrupo(TabISO, QStringLiteral("grpbxIncerteza"),
                               QStringLiteral("Incerteza (desvio padrão)"));
    auto *inc = new QFormLayout(grpbxIncerteza);
    // These three fields are built here rather than by CriaCampo, so they take no slot in FCampos;
    // each accepts a decimal number from 0 to 100 with either separator.
    auto modelo = [&](const QString &nome, const QString &rotulo) {
        auto *n = new TNumIO(grpbxIncerteza);
        NomeiaControle(n, nome, rotulo);
        n->SetDecPlaceSep(TDecPSep::dsBoth);
        n->SetBeep(false);
        n->SetInputFormat(TInFormat::itFloat);
        n->SetRangeLow(0);
        n->SetRangeHigh(100);
        inc->addRow(rotulo, n); // the label is the field's buddy
        return n;
    };
    NumIORepetibilidade = modelo(QStringLiteral("NumIORepetibilidade"),
                                 QStringLiteral("Repetibilidade entre corridas (%):"));
    NumIODesvioAnguloProva = modelo(QStringLiteral("NumIODesvioAnguloProva"),
                                    QStringLiteral("Posição da massa de prova (°):"));
    NumIODesvioPesoProva = modelo(QStringLiteral("NumIODesvioPesoProva"),
                                  QStringLiteral("Peso da massa de prova (%):"));
    // Runs only once all three fields exist.
    MostraModeloIncerteza();
    grade->addWidget(grpbxIncerteza, 2, 1);
    // The empty row 3 takes the spare height, keeping the groups at the top of the page.
    grade->setRowStretch(3, 1);
    return TabISO;
}

// A page of measured vectors: the group of each plane side by side, its
// fields those the calibration field table puts on the page.
QWidget *TfrmCalibra::CriaAbaVetores(TPaginaCalibra pagina, const QString &nome,
                                     const QString &falado, const QString &nomeGrupo,
                                     const QString &tituloGrupo, std::array<QGroupBox *, 2> &grupos)
{
    auto *aba = new QWidget;
    NomeiaControle(aba, nome, falado);
    auto *h = new QHBoxLayout(aba);
    // Builds plane 1 and then plane 2, e.g. nomeGrupo "GroupBoxResidual" gives the groups
    // "GroupBoxResidual1" and "GroupBoxResidual2", titled "Residual 1" and "Residual 2".
    for (int plano = 1; plano <= 2; ++plano) {
        const QString n = QString::number(plano);
        QGroupBox *g = CriaGrupoVetor(aba, nomeGrupo + n, tituloGrupo + n,
                                      *CampoDoVetor(pagina, plano, TComponenteVetor::Amplitude),
                                      *CampoDoVetor(pagina, plano, TComponenteVetor::Fase));
        h->addWidget(g, 0, Qt::AlignTop);
        // Plane p goes to slot p - 1, so the caller gets plane 1 in grupos[0].
        grupos[static_cast<std::size_t>(plano - 1)] = g;
    }
    return aba;
}

QWidget *TfrmCalibra::CriaAbaResidual()
{
    // Both slots start null and are filled by CriaAbaVetores before they are read below.
    std::array<QGroupBox *, 2> grupos{};
    TabRI = CriaAbaVetores(TPaginaCalibra::ResidualInicial, QStringLiteral("TabRI"),
                           QStringLiteral("Residual Inicial"), QStringLiteral("GroupBoxResidual"),
                           QStringLiteral("Residual "), grupos);
    GroupBoxResidual1 = grupos[0], GroupBoxResidual2 = grupos[1];
    return TabRI;
}

QWidget *TfrmCalibra::CriaAbaSemMassa()
{
    std::array<QGroupBox *, 2> grupos{};
    TabBal2SM = CriaAbaVetores(TPaginaCalibra::SemMassa, QStringLiteral("TabBal2SM"),
                               QStringLiteral("Sem Massa"), QStringLiteral("GroupBoxSM"),
                               QStringLiteral("Vetor Plano "), grupos);
    GroupBoxSM1 = grupos[0], GroupBoxSM2 = grupos[1];
    return TabBal2SM;
}

QWidget *TfrmCalibra::CriaAbaMassa(int plano)
{
    using C = TCampoCalibra;
    // Only 1 selects plane 1; any other value builds the page of plane 2.
    const bool p1 = plano == 1;
    const QString n = QString::number(plano);
    QWidget *aba = new QWidget;
    (p1 ? TabBAl2PM1 : TabBAl2PM2) = aba;
    NomeiaControle(aba, p1 ? QStringLiteral("TabBAl2PM1") : QStringLiteral("TabBAl2PM2"),
                   QStringLiteral("Massa no Plano ") + n);
    auto *grade = new QGridLayout(aba);

    QGroupBox *prova = NovoGrupo(aba, QStringLiteral("GroupBoxMassaProva") + n,
                                 QStringLiteral("Massa de Prova Plano ") + n);
    auto *f = new QFormLayout(prova);
    TNumIO *raio = CriaCampo(p1 ? C::RaioM1 : C::RaioM2, prova, QStringLiteral("0"),
                             QStringLiteral("Raio (mm)"));
    raio->setToolTip(QStringLiteral("Raio de Correção"));
    TNumIO *peso = CriaCampo(p1 ? C::PesoM1 : C::PesoM2, prova, QStringLiteral("0"),
                             QStringLiteral("Peso (g)"));
    TNumIO *angulo = CriaCampo(p1 ? C::AnguloM1 : C::AnguloM2, prova, QStringLiteral("0"),
                               QStringLiteral("Angulo (º)"));
    // The number of divisions starts at 8; the other proof-mass fields start at 0.
    TNumIO *div =
        CriaCampo(p1 ? C::Div1 : C::Div2, prova, QStringLiteral("8"), QStringLiteral("Divisões"));
    // The weight caption is a separate label, unlike the other rows, so it can be kept in
    // LabelPesoM1 or LabelPesoM2 below.
    QLabel *rotuloPeso =
        NovoRotulo(prova, QStringLiteral("LabelPesoM") + n, QStringLiteral("Peso (g)"));
    f->addRow(QStringLiteral("Raio (mm)"), raio);
    f->addRow(rotuloPeso, peso);
    f->addRow(QStringLiteral("Angulo (º)"), angulo);
    f->addRow(QStringLiteral("Divisões"), div);
    grade->addWidget(prova, 0, 0, 2, 1);

    const TPaginaCalibra pagina = p1 ? TPaginaCalibra::MassaPlano1 : TPaginaCalibra::MassaPlano2;
    // The vector groups are named by page plane and measured plane, e.g. plano 2 and p 1 gives
    // "GroupBoxM2P1", titled "Vetor Plano 1".
    const auto grupoVetor = [&](int p) {
        return CriaGrupoVetor(aba, QStringLiteral("GroupBoxM%1P%2").arg(plano).arg(p),
                              QStringLiteral("Vetor Plano %1").arg(p),
                              *CampoDoVetor(pagina, p, TComponenteVetor::Amplitude),
                              *CampoDoVetor(pagina, p, TComponenteVetor::Fase));
    };
    QGroupBox *g1 = grupoVetor(1);
    QGroupBox *g2 = grupoVetor(2);
    // The proof-mass group fills column 0 over rows 0 and 1; the two vector groups sit beside it
    // in row 0, and the suggested weight spans both of their columns in row 1.
    grade->addWidget(g1, 0, 1);
    grade->addWidget(g2, 0, 2);

    QLabel *sugerido = NovoRotulo(aba, QStringLiteral("LabelPesoSugeridoP") + n,
                                  QStringLiteral("Peso Sugerido: "));
    grade->addWidget(sugerido, 1, 1, 1, 2);
    if (p1) {
        LabelPesoM1 = rotuloPeso, GroupBoxM1P1 = g1, GroupBoxM1P2 = g2,
        LabelPesoSugeridoP1 = sugerido;
    } else {
        LabelPesoM2 = rotuloPeso, GroupBoxM2P1 = g1, GroupBoxM2P2 = g2,
        LabelPesoSugeridoP2 = sugerido;
        // Only the plane 2 page gets the symmetric-part button, under the proof-mass group.
        tlbtnSimetria = new QToolButton(aba);
        NomeiaControle(tlbtnSimetria, QStringLiteral("tlbtnSimetria"),
                       QStringLiteral("Peça Simétrica"));
        tlbtnSimetria->setText(QStringLiteral("Peça Simétrica"));
        grade->addWidget(tlbtnSimetria, 2, 0);
    }
    grade->setRowStretch(3, 1);
    return aba;
}
