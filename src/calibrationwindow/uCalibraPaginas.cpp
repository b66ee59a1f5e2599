// The controls of the calibration window: left panel and pages.
#include "calibrationwindow/uCalibra.h"

#include "common/LocaleNumerico.h"
#include "ui/BotaoAcessivel.h"
#include "ui/NomeControle.h"
#include "controls/NumIO.h"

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
#include <QTextCursor>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Every typed number of the window: either separator, no range, no beep.
TNumIO *NovoNumIO(QWidget *dono, const QString &nome, const QString &texto, const QString &falado)
{
    auto *n = new TNumIO(dono);
    NomeiaControle(n, nome, falado);
    n->SetDecPlaceSep(TDecPSep::dsBoth);
    n->SetBeep(false);
    n->setText(texto);
    return n;
}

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

// A group "Vetor Plano n" (or "Residual n") with amplitude and phase.
QGroupBox *GrupoVetor(QWidget *dono, const QString &nome, const QString &titulo, TNumIO *&amp,
                      const QString &nomeAmp, TNumIO *&fase, const QString &nomeFase)
{
    QGroupBox *g = NovoGrupo(dono, nome, titulo);
    auto *f = new QFormLayout(g);
    amp = NovoNumIO(g, nomeAmp, QStringLiteral("0"), titulo + QStringLiteral(" Amplitude"));
    fase = NovoNumIO(g, nomeFase, QStringLiteral("0"), titulo + QStringLiteral(" Fase"));
    f->addRow(QStringLiteral("Amplitude:"), amp);
    f->addRow(QStringLiteral("Fase:"), fase);
    return g;
}

} // namespace

QWidget *TfrmCalibra::CriaPainelEsquerdo()
{
    auto *painel = new QWidget(this);
    NomeiaControle(painel, QStringLiteral("PanelEsquerdo"));
    auto *v = new QVBoxLayout(painel);

    LabelRotacao = NovoRotulo(painel, QStringLiteral("LabelRotacao"), QStringLiteral("RPM:"));
    QFont grande = LabelRotacao->font();
    grande.setBold(true);
    grande.setPixelSize(19);
    LabelRotacao->setFont(grande);
    v->addWidget(LabelRotacao);

    TrackBarRotacao = new QSlider(Qt::Horizontal, painel);
    NomeiaControle(TrackBarRotacao, QStringLiteral("TrackBarRotacao"), QStringLiteral("Rotação"));
    TrackBarRotacao->setRange(0, 20000);
    TrackBarRotacao->setEnabled(false); // shows the speed, never set by hand
    v->addWidget(TrackBarRotacao);
    LabelPonteiro = NovoRotulo(painel, QStringLiteral("LabelPonteiro"), QString());
    LabelPonteiro->setAlignment(Qt::AlignCenter);
    v->addWidget(LabelPonteiro);

    v->addWidget(NovoRotulo(painel, QStringLiteral("LabelRotacaoRef"), QStringLiteral("Rotação Ref.")));
    LabelRPMRef = NovoRotulo(painel, QStringLiteral("LabelRPMRef"), QStringLiteral("0000"));
    LabelRPMRef->setFont(grande);
    v->addWidget(LabelRPMRef);

    auto *arquivos = new QHBoxLayout;
    ButtonAbreCal = new QPushButton(QStringLiteral("Abre Cal"), painel);
    NomeiaControle(ButtonAbreCal, QStringLiteral("ButtonAbreCal"), QStringLiteral("Abre Calibração"));
    ButtonAbreCal->setToolTip(QStringLiteral("Abre Calibração"));
    ButtonSalvaCal = new QPushButton(QStringLiteral("Salva Cal"), painel);
    NomeiaControle(ButtonSalvaCal, QStringLiteral("ButtonSalvaCal"), QStringLiteral("Salva Calibração"));
    ButtonSalvaCal->setToolTip(QStringLiteral("Salva Calibração"));
    arquivos->addWidget(ButtonAbreCal);
    arquivos->addWidget(ButtonSalvaCal);
    v->addLayout(arquivos);

    // Stays down while reading; a screen reader's toggle clicks it.
    SpeedButtonLer = new TBotaoPressaoAlternavel(painel);
    NomeiaControle(SpeedButtonLer, QStringLiteral("SpeedButtonLer"));
    SpeedButtonLer->setCheckable(true);
    SpeedButtonLer->setText(QStringLiteral("Iniciar Leitura"));
    SpeedButtonLer->setToolTip(QStringLiteral("Ler Vetores"));
    SpeedButtonLer->setEnabled(false);
    SpeedButtonLer->setMinimumHeight(40);
    v->addWidget(SpeedButtonLer);

    ButtonFim2Planos = new QPushButton(QStringLiteral("Finalizar"), painel);
    NomeiaControle(ButtonFim2Planos, QStringLiteral("ButtonFim2Planos"), QStringLiteral("Finalizar"));
    ButtonFim2Planos->setMinimumHeight(40);
    v->addWidget(ButtonFim2Planos);
    v->addStretch();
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
    lbledtCliente = linha(QStringLiteral("lbledtCliente"), QStringLiteral("Nome"), 10, 40);
    lbledtPeca = linha(QStringLiteral("lbledtPeca"), QStringLiteral("Peça"), 40, 25);
    lbledtOperador = linha(QStringLiteral("lbledtOperador"), QStringLiteral("Operador"), 70, 40);

    auto *rotuloObs = NovoRotulo(aba, QStringLiteral("LabelObs"), QStringLiteral("Obs.:"));
    rotuloObs->setGeometry(320, 10, 60, altura);
    mmObs = new QPlainTextEdit(aba);
    NomeiaControle(mmObs, QStringLiteral("mmObs"), QStringLiteral("Obs.:"));
    mmObs->setGeometry(320, 34, 220, 90);
    connect(mmObs, &QPlainTextEdit::textChanged, this, [this] {
        // The memo holds at most 100 characters.
        const QString texto = mmObs->toPlainText();
        if (texto.size() > 100) {
            mmObs->setPlainText(texto.left(100));
            mmObs->moveCursor(QTextCursor::End);
        }
    });

    imgPeca = new QLabel(aba);
    NomeiaControle(imgPeca, QStringLiteral("imgPeca"), QStringLiteral("Figura da peça"));
    imgPeca->setToolTip(QStringLiteral("Dois Cliques para inserir"));
    imgPeca->setFrameShape(QFrame::Box);
    imgPeca->setAlignment(Qt::AlignCenter);
    imgPeca->setScaledContents(false);
    imgPeca->setGeometry(320, 140, 220, 160);
    LabelNomeFigura = NovoRotulo(aba, QStringLiteral("LabelNomeFigura"), QStringLiteral("-"));
    LabelNomeFigura->setGeometry(320, 304, 220, altura);
    LabelNomeFigura->setAlignment(Qt::AlignCenter);

    CriaCamposPersonalizados(aba);
    return aba;
}

void TfrmCalibra::CriaCamposPersonalizados(QWidget *aba)
{
    const QString dica =
        QStringLiteral("Dois cliques para mudar o nome do campo.\rDeixar vazio para não aparecer no relatório");
    const QRect base = lbledtOperador->geometry();
    for (int i = 0; i < 8; ++i) {
        const int n = i + 1;
        const int y = base.y() + 30 * n;
        EditCampo[i] = new QLineEdit(aba);
        // Spoken by its label (the buddy below), which the operator may rename.
        NomeiaControle(EditCampo[i], QStringLiteral("lbledtCampo%1").arg(n));
        EditCampo[i]->setGeometry(base.x(), y, base.width(), base.height());
        EditCampo[i]->setToolTip(dica);
        LabelCampo[i] = NovoRotulo(aba, QStringLiteral("LabelCampo%1").arg(n), QStringLiteral("Campo %1").arg(n));
        LabelCampo[i]->setGeometry(10, y, base.x() - 14, base.height());
        LabelCampo[i]->setToolTip(dica);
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
    RadioButtonIso = NovoRadio(GroupBoxQualidade, QStringLiteral("RadioButtonIso"), QStringLiteral("Classe ISO G"));
    RadioButtonGramas = NovoRadio(GroupBoxQualidade, QStringLiteral("RadioButtonGramas"), QStringLiteral("Gramas"));
    RadioButtonGmm = NovoRadio(GroupBoxQualidade, QStringLiteral("RadioButtonGmm"), QStringLiteral("g.mm"));
    RadioButtonIso->setChecked(true);
    ComboBoxISO = new QComboBox(GroupBoxQualidade);
    NomeiaControle(ComboBoxISO, QStringLiteral("ComboBoxISO"), QStringLiteral("Classe ISO G"));
    ComboBoxISO->setEditable(true);
    const bool virgula = SeparadorDecimal() == u',';
    const QStringList graus = virgula
        ? QStringList{QStringLiteral("4000"), QStringLiteral("250"), QStringLiteral("40"), QStringLiteral("6,3"),
                      QStringLiteral("2,5"), QStringLiteral("1,0"), QStringLiteral("0,4")}
        : QStringList{QStringLiteral("4000"), QStringLiteral("250"), QStringLiteral("40"), QStringLiteral("6.3"),
                      QStringLiteral("2.5"), QStringLiteral("1.0"), QStringLiteral("0.4")};
    ComboBoxISO->addItems(graus);
    LabelPlano1 = NovoRotulo(GroupBoxQualidade, QStringLiteral("LabelPlano1"), QStringLiteral("Plano 1"));
    LabelPlano2 = NovoRotulo(GroupBoxQualidade, QStringLiteral("LabelPlano2"), QStringLiteral("Plano 2"));
    NumIOGramas1 = NovoNumIO(GroupBoxQualidade, QStringLiteral("NumIOGramas1"), QStringLiteral("0"), QStringLiteral("Plano 1"));
    NumIOGramas2 = NovoNumIO(GroupBoxQualidade, QStringLiteral("NumIOGramas2"), QStringLiteral("0"), QStringLiteral("Plano 2"));
    CheckBoxmg = new QCheckBox(QStringLiteral("mili gramas"), GroupBoxQualidade);
    NomeiaControle(CheckBoxmg, QStringLiteral("CheckBoxmg"), QStringLiteral("mili gramas"));
    q->addWidget(RadioButtonIso, 0, 0);
    q->addWidget(ComboBoxISO, 0, 1);
    q->addWidget(RadioButtonGramas, 1, 0);
    q->addWidget(RadioButtonGmm, 2, 0);
    q->addWidget(LabelPlano1, 1, 1);
    q->addWidget(NumIOGramas1, 1, 2);
    q->addWidget(LabelPlano2, 2, 1);
    q->addWidget(NumIOGramas2, 2, 2);
    q->addWidget(CheckBoxmg, 3, 0);
    grade->addWidget(GroupBoxQualidade, 0, 0, 1, 2);

    GroupBoxBalanceamento = NovoGrupo(TabISO, QStringLiteral("GroupBoxBalanceamento"), QStringLiteral("Balanceamento"));
    auto *b = new QGridLayout(GroupBoxBalanceamento);
    RadioButtonDoisPlanos = NovoRadio(GroupBoxBalanceamento, QStringLiteral("RadioButtonDoisPlanos"), QStringLiteral("Dois Planos"));
    RadioButtonUmPlano = NovoRadio(GroupBoxBalanceamento, QStringLiteral("RadioButtonUmPlano"), QStringLiteral("Um Plano"));
    RadioButtonDoisPlanos->setChecked(true);
    GroupBoxMancal = NovoGrupo(GroupBoxBalanceamento, QStringLiteral("GroupBoxMancal"), QStringLiteral("Mancal"));
    auto *m = new QHBoxLayout(GroupBoxMancal);
    RadioButtonMancal1 = NovoRadio(GroupBoxMancal, QStringLiteral("RadioButtonMancal1"), QStringLiteral("1"));
    RadioButtonMancal2 = NovoRadio(GroupBoxMancal, QStringLiteral("RadioButtonMancal2"), QStringLiteral("2"));
    RadioButtonMancal1->setChecked(true);
    m->addWidget(RadioButtonMancal1);
    m->addWidget(RadioButtonMancal2);
    b->addWidget(RadioButtonDoisPlanos, 0, 0);
    b->addWidget(RadioButtonUmPlano, 1, 0);
    b->addWidget(GroupBoxMancal, 0, 1, 2, 1);
    grade->addWidget(GroupBoxBalanceamento, 1, 0);

    auto *rotor = NovoGrupo(TabISO, QStringLiteral("GroupBoxRotor"), QStringLiteral("Rotor:"));
    auto *r = new QFormLayout(rotor);
    NumIOPesoRotor = NovoNumIO(rotor, QStringLiteral("NumIOPesoRotor"), QStringLiteral("0"), QStringLiteral("Peso (Kg):"));
    NumIORPMTrabalho = NovoNumIO(rotor, QStringLiteral("NumIORPMTrabalho"), QStringLiteral("0"), QStringLiteral("RPM de trabalho:"));
    r->addRow(QStringLiteral("Peso (Kg):"), NumIOPesoRotor);
    r->addRow(QStringLiteral("RPM de trabalho:"), NumIORPMTrabalho);
    grade->addWidget(rotor, 1, 1);

    grpbxPesoPadrao = NovoGrupo(TabISO, QStringLiteral("grpbxPesoPadrao"), QStringLiteral("Peso Padrão"));
    auto *p = new QFormLayout(grpbxPesoPadrao);
    NumIOPesoPadrao = NovoNumIO(grpbxPesoPadrao, QStringLiteral("NumIOPesoPadrao"), QStringLiteral("1"), QStringLiteral("Peso (g):"));
    p->addRow(QStringLiteral("Peso (g):"), NumIOPesoPadrao);
    grpbxPesoPadrao->setVisible(false);
    grade->addWidget(grpbxPesoPadrao, 2, 0);
    grade->setRowStretch(3, 1);
    return TabISO;
}

QWidget *TfrmCalibra::CriaAbaResidual()
{
    TabRI = new QWidget;
    NomeiaControle(TabRI, QStringLiteral("TabRI"), QStringLiteral("Residual Inicial"));
    auto *h = new QHBoxLayout(TabRI);
    GroupBoxResidual1 = GrupoVetor(TabRI, QStringLiteral("GroupBoxResidual1"), QStringLiteral("Residual 1"), NumIOA1RI,
                                   QStringLiteral("NumIOA1RI"), NumIOF1RI, QStringLiteral("NumIOF1RI"));
    GroupBoxResidual2 = GrupoVetor(TabRI, QStringLiteral("GroupBoxResidual2"), QStringLiteral("Residual 2"), NumIOA2RI,
                                   QStringLiteral("NumIOA2RI"), NumIOF2RI, QStringLiteral("NumIOF2RI"));
    h->addWidget(GroupBoxResidual1, 0, Qt::AlignTop);
    h->addWidget(GroupBoxResidual2, 0, Qt::AlignTop);
    return TabRI;
}

QWidget *TfrmCalibra::CriaAbaSemMassa()
{
    TabBal2SM = new QWidget;
    NomeiaControle(TabBal2SM, QStringLiteral("TabBal2SM"), QStringLiteral("Sem Massa"));
    auto *h = new QHBoxLayout(TabBal2SM);
    GroupBoxSM1 = GrupoVetor(TabBal2SM, QStringLiteral("GroupBoxSM1"), QStringLiteral("Vetor Plano 1"), NumIOA1SM,
                             QStringLiteral("NumIOA1SM"), NumIOF1SM, QStringLiteral("NumIOF1SM"));
    GroupBoxSM2 = GrupoVetor(TabBal2SM, QStringLiteral("GroupBoxSM2"), QStringLiteral("Vetor Plano 2"), NumIOA2SM,
                             QStringLiteral("NumIOA2SM"), NumIOF2SM, QStringLiteral("NumIOF2SM"));
    h->addWidget(GroupBoxSM1, 0, Qt::AlignTop);
    h->addWidget(GroupBoxSM2, 0, Qt::AlignTop);
    return TabBal2SM;
}

QWidget *TfrmCalibra::CriaAbaMassa(int plano)
{
    const bool p1 = plano == 1;
    const QString n = QString::number(plano);
    QWidget *aba = new QWidget;
    (p1 ? TabBAl2PM1 : TabBAl2PM2) = aba;
    NomeiaControle(aba, p1 ? QStringLiteral("TabBAl2PM1") : QStringLiteral("TabBAl2PM2"),
                   QStringLiteral("Massa no Plano ") + n);
    auto *grade = new QGridLayout(aba);

    QGroupBox *prova = NovoGrupo(aba, QStringLiteral("GroupBoxMassaProva") + n, QStringLiteral("Massa de Prova Plano ") + n);
    auto *f = new QFormLayout(prova);
    TNumIO *raio = NovoNumIO(prova, QStringLiteral("NumIORaioM") + n, QStringLiteral("0"), QStringLiteral("Raio (mm)"));
    raio->setToolTip(QStringLiteral("Raio de Correção"));
    TNumIO *peso = NovoNumIO(prova, QStringLiteral("NumIOPesoM") + n, QStringLiteral("0"), QStringLiteral("Peso (g)"));
    peso->SetInputFormat(TInFormat::itFloat);
    TNumIO *angulo = NovoNumIO(prova, QStringLiteral("NumIOAnguloM") + n, QStringLiteral("0"), QStringLiteral("Angulo (º)"));
    TNumIO *div = NovoNumIO(prova, QStringLiteral("NumIODiv") + n, QStringLiteral("8"), QStringLiteral("Divisões"));
    div->SetRangeLow(1);
    div->SetRangeHigh(360);
    div->setText(QStringLiteral("8"));
    QLabel *rotuloPeso = NovoRotulo(prova, QStringLiteral("LabelPesoM") + n, QStringLiteral("Peso (g)"));
    f->addRow(QStringLiteral("Raio (mm)"), raio);
    f->addRow(rotuloPeso, peso);
    f->addRow(QStringLiteral("Angulo (º)"), angulo);
    f->addRow(QStringLiteral("Divisões"), div);
    grade->addWidget(prova, 0, 0, 2, 1);

    QGroupBox *g1 = GrupoVetor(aba, QStringLiteral("GroupBoxM%1P1").arg(plano), QStringLiteral("Vetor Plano 1"),
                               p1 ? NumIOA1M1 : NumIOA1M2, QStringLiteral("NumIOA1M") + n,
                               p1 ? NumIOF1M1 : NumIOF1M2, QStringLiteral("NumIOF1M") + n);
    QGroupBox *g2 = GrupoVetor(aba, QStringLiteral("GroupBoxM%1P2").arg(plano), QStringLiteral("Vetor Plano 2"),
                               p1 ? NumIOA2M1 : NumIOA2M2, QStringLiteral("NumIOA2M") + n,
                               p1 ? NumIOF2M1 : NumIOF2M2, QStringLiteral("NumIOF2M") + n);
    grade->addWidget(g1, 0, 1);
    grade->addWidget(g2, 0, 2);

    QLabel *sugerido = NovoRotulo(aba, QStringLiteral("LabelPesoSugeridoP") + n, QStringLiteral("Peso Sugerido: "));
    grade->addWidget(sugerido, 1, 1, 1, 2);
    if (p1) {
        NumIORaioM1 = raio, NumIOPesoM1 = peso, NumIOAnguloM1 = angulo, NumIODiv1 = div;
        LabelPesoM1 = rotuloPeso, GroupBoxM1P1 = g1, GroupBoxM1P2 = g2, LabelPesoSugeridoP1 = sugerido;
    } else {
        NumIORaioM2 = raio, NumIOPesoM2 = peso, NumIOAnguloM2 = angulo, NumIODiv2 = div;
        LabelPesoM2 = rotuloPeso, GroupBoxM2P1 = g1, GroupBoxM2P2 = g2, LabelPesoSugeridoP2 = sugerido;
        tlbtnSimetria = new QToolButton(aba);
        NomeiaControle(tlbtnSimetria, QStringLiteral("tlbtnSimetria"), QStringLiteral("Peça Simétrica"));
        tlbtnSimetria->setText(QStringLiteral("Peça Simétrica"));
        grade->addWidget(tlbtnSimetria, 2, 0);
    }
    grade->setRowStretch(3, 1);
    return aba;
}
