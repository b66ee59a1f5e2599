// The vectormeter widget: defaults, setters with their events, the split
// read back from the public fields, sub-controls, and painting that settles.

#include "ControlesVectormeter.h"
#include "TextosAcessiveis.h"
#include "balance/Geral.h"
#include "controls/NumIO.h"
#include "controls/Vectormeter.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QtTest>
#include <cmath>

namespace {

// Counts the events of some types a widget receives.
class Contador : public QObject
{
public:
    Contador(QWidget *alvo, std::initializer_list<QEvent::Type> tipos) : FTipos(tipos)
    {
        alvo->installEventFilter(this);
    }
    int total = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (std::find(FTipos.begin(), FTipos.end(), e->type()) != FTipos.end())
            ++total;
        return false;
    }

private:
    std::vector<QEvent::Type> FTipos;
};

// Records the order of the six change events.
QStringList *GravaEventos(TVectormeter &vm, QObject *dono)
{
    auto *lista = new QStringList;
    QObject::connect(dono, &QObject::destroyed, [lista] { delete lista; });
    QObject::connect(&vm, &TVectormeter::OnAmplitudeChange, dono,
                     [lista] { *lista << "Amplitude"; });
    QObject::connect(&vm, &TVectormeter::OnPhaseChange, dono, [lista] { *lista << "Phase"; });
    QObject::connect(&vm, &TVectormeter::OnScaleChange, dono, [lista] { *lista << "Scale"; });
    QObject::connect(&vm, &TVectormeter::OnMassDividerChange, dono,
                     [lista] { *lista << "MassDivider"; });
    QObject::connect(&vm, &TVectormeter::OnDivisionsChange, dono,
                     [lista] { *lista << "Divisions"; });
    QObject::connect(&vm, &TVectormeter::OnCircleDivisionsChange, dono,
                     [lista] { *lista << "CircleDivisions"; });
    return lista;
}

// Contrast ratio of two colours as the accessibility guidelines define it, 1 to 21.
double Contraste(const QColor &a, const QColor &b)
{
    const auto luminancia = [](const QColor &c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString NomeAcessivel(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

} // namespace

using Acao = std::function<void(TVectormeter &)>;
Q_DECLARE_METATYPE(Acao)

class TstVectormeter : public QObject
{
    Q_OBJECT

private slots:
    void padroes();
    void subControles();
    void botoesComoEstado();
    void paineisEEntrada();
    void escalaAutomatica_data();
    void escalaAutomatica();
    void escalaSegueFantasma();
    void escalaZero();
    void faseArredondadaEInvertida();
    void divisaoNosCampos_data();
    void divisaoNosCampos();
    void valoresRecusados();
    void ordemDosEventos_data();
    void ordemDosEventos();
    void pinturaAssenta();
    void layoutNaoMexeNoQueNaoMudou();
    void resultadoOcultoEscondeDivisor();
    void divisorVazioDizParaQueServe();
    void copyToBitmapTingeOAlvo();
    void marcaVisivelDentroDoAlvo_data();
    void marcaVisivelDentroDoAlvo();
    void marcasOcultas();
    void camadaDoDialAcompanhaOVisual();
    void leiturasNoDial();
    void rotulosForaDosBotoes();
};

void TstVectormeter::padroes()
{
    TVectormeter vm;
    QCOMPARE(vm.size(), QSize(300, 300));
    QCOMPARE(vm.Amplitude(), 0.0f);
    QCOMPARE(vm.Phase(), 0.0f);
    QCOMPARE(vm.Ghost(), false);
    QCOMPARE(vm.MassDivider(), false);
    QCOMPARE(vm.InvertAngle(), false);
    QCOMPARE(vm.Divisions(), 8);
    QCOMPARE(vm.CircleDivisions(), 5);
    QCOMPARE(vm.BorderOffset(), 120);
    QCOMPARE(vm.TargetValue(), 0.0f);
    QCOMPARE(vm.TargetLineWidth(), 2);
    QCOMPARE(vm.TargetLineColor(), QColor(255, 0, 0));
    QCOMPARE(vm.LineWidth(), 1);
    QCOMPARE(vm.LineColor(), QColor(0, 0, 0));
    QCOMPARE(vm.MarkColor(), QColor(0, 0, 255));
    QCOMPARE(vm.Scale(), 1000.0f);
    QCOMPARE(vm.GhostScale(), 1000.0f);
    QCOMPARE(vm.UnitType(), TUnitType::utAngle);
    QCOMPARE(vm.AutoScale(), true);
    QCOMPARE(vm.ShowVelocidade(), false);
    QCOMPARE(vm.Unit(), QString(" graus"));
    QStringList rotulos;
    for (const RotuloDial &r : vm.Dial().rotulos)
        rotulos.append(r.texto);
    // Eight divisions label the eight angles; at this small default size the
    // one that would lie under the corner buttons is left out.
    QCOMPARE(rotulos, (QStringList{"0", "45", "90", "135", "180", "225", "270"}));
    QVERIFY(!vm.Divisao().dividido);
}

void TstVectormeter::subControles()
{
    TVectormeter vm;
    const TControlesVectormeter c(vm);
    // Every sub-control is found by its control name, each of its kind
    // (TControlesVectormeter stops the test on a missing or other one), and
    // by that name alone.
    for (const char *nome :
         {"InvertAngle", "Arc", "MassDivider", "ButtonRight", "ButtonDown", "PanelResidual",
          "PanelResultado", "PanelDivisor", "PanelPlano", "PanelVelocidade", "PanelInfo1",
          "PanelInfo2", "LabelScale", "TrackScale", "EditAmplitude", "EditFase", "LblAmplitude",
          "LblFase", "LblDivisorVazio"})
        QCOMPARE(vm.findChildren<QWidget *>(QString::fromLatin1(nome)).size(), 1);
    // A screen reader hears what each control does or shows, never its
    // control name; an empty panel says nothing.
    QCOMPARE(NomeAcessivel(c.EditAmplitude), QString("Amplitude"));
    QCOMPARE(NomeAcessivel(c.EditFase), QString("Fase"));
    QCOMPARE(NomeAcessivel(c.Arc), QString("Arco / Graus"));
    QCOMPARE(NomeAcessivel(c.InvertAngle), QString("Adicionar Massa"));
    QCOMPARE(NomeAcessivel(c.MassDivider), QString("Divisão de Massa"));
    QCOMPARE(NomeAcessivel(c.ButtonRight), QString("Raio de Correção"));
    QCOMPARE(NomeAcessivel(c.ButtonDown), QString("Peso padrão"));
    QCOMPARE(NomeAcessivel(c.PanelResidual), QString());
    c.PanelResultado->SetCaption("Adicionar 2,50g\ra 45 graus");
    QCOMPARE(NomeAcessivel(c.PanelResultado), QString("Adicionar 2,50g a 45 graus"));

    QVERIFY(c.InvertAngle->isCheckable());
    QVERIFY(c.Arc->isCheckable());
    QVERIFY(c.MassDivider->isCheckable());
    QVERIFY(c.ButtonRight->autoRaise());
    QCOMPARE(c.InvertAngle->size(), QSize(48, 48));
    QVERIFY(!c.InvertAngle->icon().isNull());
    QCOMPARE(c.PanelResultado->height(), 160);
    QVERIFY(c.PanelVelocidade->isHidden());
    QCOMPARE(c.LabelScale->text(), QString("Escala: "));
    QCOMPARE(c.TrackScale->minimum(), 0);
    QCOMPARE(c.TrackScale->maximum(), 25);
    QCOMPARE(c.TrackScale->value(), 0);
    QCOMPARE(c.EditAmplitude->DecPlaceSep(), TDecPSep::dsBoth);
    QCOMPARE(c.EditAmplitude->InputFormat(), TInFormat::itDynamic);
    QCOMPARE(c.EditFase->RangeLow(), -NumIOLimite);
    QCOMPARE(c.EditFase->RangeHigh(), NumIOLimite);
    QCOMPARE(c.PanelResidual->font().bold(), true);
    for (TPainelEstilo *p : {c.PanelResidual, c.PanelInfo1, c.PanelDivisor})
        QCOMPARE(p->VisualStyle(), TVisualStyle::vsGradient);

    // The edits take what is typed into them.
    c.EditFase->setText("1,5");
    QCOMPARE(c.EditFase->GetValue(), 1.5);
}

// The host reads and sets the operator's choices as state; only the
// operator's click is announced, never a set.
void TstVectormeter::botoesComoEstado()
{
    TVectormeter vm;
    const TControlesVectormeter c(vm);
    QSignalSpy remover(&vm, &TVectormeter::RemoverMudou);
    QSignalSpy arco(&vm, &TVectormeter::ArcoMudou);
    QSignalSpy divisor(&vm, &TVectormeter::DivisorMassaMudou);
    QSignalSpy peso(&vm, &TVectormeter::PesoPadraoMudou);
    QSignalSpy raio(&vm, &TVectormeter::RaioPedido);
    QSignalSpy escala(&vm, &TVectormeter::EscalaEscolhida);

    vm.SetRemover(true);
    vm.SetArco(true);
    vm.SetUsaPesoPadrao(true);
    vm.SetMassDivider(true);
    QVERIFY(c.InvertAngle->isChecked() && c.Arc->isChecked() && c.ButtonDown->isChecked() &&
            c.MassDivider->isChecked());
    QCOMPARE(c.InvertAngle->toolTip(), QStringLiteral("Remover massa"));
    // A screen reader hears what the button now does, not the first caption.
    QCOMPARE(c.InvertAngle->accessibleName(), QStringLiteral("Remover massa"));
    QCOMPARE(remover.size() + arco.size() + divisor.size() + peso.size(), 0);

    c.InvertAngle->click();
    c.Arc->click();
    c.ButtonDown->click();
    c.MassDivider->click();
    QVERIFY(!vm.Remover() && !vm.Arco() && !vm.UsaPesoPadrao());
    QCOMPARE(c.InvertAngle->toolTip(), QStringLiteral("Adicionar massa"));
    QCOMPARE(c.InvertAngle->accessibleName(), QStringLiteral("Adicionar massa"));
    // The split follows its button before the host hears of the click.
    QVERIFY(!vm.MassDivider());
    for (QSignalSpy *s : {&remover, &arco, &divisor, &peso}) {
        QCOMPARE(s->size(), 1);
        QCOMPARE(s->at(0).at(0).toBool(), false);
    }

    // "Raio de Correção" is down while the host asks, up afterwards.
    bool descido = false;
    connect(&vm, &TVectormeter::RaioPedido, &vm, [&] { descido = c.ButtonRight->isChecked(); });
    c.ButtonRight->click();
    QCOMPARE(raio.size(), 1);
    QVERIFY(descido);
    QVERIFY(!c.ButtonRight->isChecked());

    // The scale bar announces a move, the host's as the operator's.
    vm.SetIndiceEscala(9);
    c.TrackScale->setValue(3);
    QCOMPARE(escala.size(), 2);
    QCOMPARE(escala.at(1).at(0).toInt(), 3);
    QCOMPARE(vm.IndiceEscala(), 3);
    vm.MostraBarraEscala(false);
    QVERIFY(c.PanelPlano->isHidden() && c.LabelScale->isHidden());
    vm.MostraBarraEscala(true);
    QVERIFY(!c.PanelPlano->isHidden() && !c.LabelScale->isHidden());
    vm.MostraTextoEscala(QStringLiteral("Escala: 5"));
    QCOMPARE(c.LabelScale->text(), QStringLiteral("Escala: 5"));
    vm.MostraBotaoPesoPadrao(false);
    QVERIFY(c.ButtonDown->isHidden());
}

// Texts and looks reach their panels; Enter in a typed field is announced
// and the typed vector read back only when both fields hold a number.
void TstVectormeter::paineisEEntrada()
{
    TVectormeter vm;
    const TControlesVectormeter c(vm);
    const QColor vermelho(255, 0, 0), verde(0, 255, 0), azul(0, 0, 255);
    vm.MostraResidual(QStringLiteral("Limite: 1,00g\rAtual: 2,50g"), vermelho);
    vm.MostraResultado(QStringLiteral("Remover 2,50g"), verde);
    vm.MostraDivisor(QStringLiteral("1g a 0 graus"), azul);
    vm.MostraInfo(QStringLiteral("Plano 1\nAprovado"), verde, TVisualStyle::vsClassic);
    const QList<std::tuple<TPainelEstilo *, QString, QColor>> esperado = {
        {c.PanelResidual, QStringLiteral("Limite: 1,00g\rAtual: 2,50g"), vermelho},
        {c.PanelResultado, QStringLiteral("Remover 2,50g"), verde},
        {c.PanelDivisor, QStringLiteral("1g a 0 graus"), azul}};
    for (const auto &[painel, texto, cor] : esperado) {
        QCOMPARE(painel->Caption(), texto);
        QCOMPARE(painel->FontColor(), cor);
    }
    QCOMPARE(c.PanelInfo1->Caption(), QStringLiteral("Plano 1\nAprovado"));
    QCOMPARE(c.PanelInfo1->Color(), verde);
    QCOMPARE(c.PanelInfo1->VisualStyle(), TVisualStyle::vsClassic);
    vm.MostraInfo(QStringLiteral("Plano 2"));
    QCOMPARE(c.PanelInfo1->Caption(), QStringLiteral("Plano 2"));
    QCOMPARE(c.PanelInfo1->Color(), verde);

    vm.SetEstiloPainel(TVectormeter::Painel::Divisor, TVisualStyle::vsXP);
    vm.SetCorPainel(TVectormeter::Painel::Residual, azul);
    vm.SetCorFinalPainel(TVectormeter::Painel::Residual, vermelho);
    QCOMPARE(c.PanelDivisor->VisualStyle(), TVisualStyle::vsXP);
    QCOMPARE(c.PanelResultado->VisualStyle(), TVisualStyle::vsGradient);
    QCOMPARE(c.PanelResidual->Color(), azul);
    QCOMPARE(c.PanelResidual->GradientColorStart(), azul);
    QCOMPARE(c.PanelResidual->GradientColorStop(), vermelho);
    vm.SetCorFundo(azul);
    for (TPainelEstilo *p :
         {static_cast<TPainelEstilo *>(&vm), c.PanelInfo1, c.PanelInfo2, c.PanelPlano})
        QCOMPARE(p->Color(), azul);
    QCOMPARE(c.PanelResultado->Color() == azul, false);

    vm.MostraEntradaManual(false);
    QVERIFY(c.PanelInfo2->isHidden());
    vm.MostraEntradaManual(true);
    QVERIFY(!c.PanelInfo2->isHidden());
    QSignalSpy digitado(&vm, &TVectormeter::VetorDigitado);
    c.EditAmplitude->setText(QStringLiteral("2,5"));
    QTest::keyClick(c.EditAmplitude, Qt::Key_Return);
    QCOMPARE(digitado.size(), 1);
    QVERIFY(!vm.VetorManual().has_value()); // no phase yet
    c.EditFase->setText(QStringLiteral("30"));
    QTest::keyClick(c.EditFase, Qt::Key_Enter);
    QCOMPARE(digitado.size(), 2);
    QCOMPARE(vm.VetorManual()->Amp, 2.5f);
    QCOMPARE(vm.VetorManual()->Fase, 30.0f);
    // Other keys reach the field.
    QTest::keyClick(c.EditFase, Qt::Key_5);
    QCOMPARE(c.EditFase->text(), QStringLiteral("305"));
}

void TstVectormeter::escalaAutomatica_data()
{
    QTest::addColumn<float>("amplitude");
    QTest::addColumn<float>("escala");
    QTest::newRow("100") << 100.0f << 200.0f;
    QTest::newRow("99.9") << 99.9f << 100.0f;
    QTest::newRow("0") << 0.0f << 0.005f;
    QTest::newRow("2000000 mantem") << 2000000.0f << 20.0f;
}

// A fixed scale of 0 (a host's or a file's) divides nothing: the mark and
// the ghost lie beyond the dial and the target disc takes its largest size.
void TstVectormeter::escalaZero()
{
    TVectormeter vm;
    vm.resize(600, 700);
    vm.SetAutoScale(false);
    vm.SetGhost(true);
    vm.SetGhostAmplitude(3.0f);
    vm.SetScale(0.0f);
    vm.SetGhostScale(0.0f);
    vm.SetTargetValue(1.0f);
    vm.SetAmplitude(2.0f);
    const int cw = vm.Dial().larguraCirculo;
    QVERIFY(cw > 0);
    QCOMPARE(vm.TargetDisc().width(), cw + qRound(cw * 0.05));
    QVERIFY(!vm.rect().contains(vm.Marca1().marca));
    QVERIFY(!vm.rect().contains(vm.MarcaGhost().marca));
    QImage imagem;
    vm.CopyToBitmap(imagem);
    QVERIFY(!imagem.isNull());
}

void TstVectormeter::escalaAutomatica()
{
    QFETCH(float, amplitude);
    QFETCH(float, escala);
    TVectormeter vm;
    vm.SetAmplitude(7.0f); // scale 10 -> 20 below
    vm.SetAmplitude(15.0f);
    QCOMPARE(vm.Scale(), 20.0f);
    vm.SetAmplitude(amplitude);
    QCOMPARE(vm.Scale(), escala);

    // A target above the amplitude takes the scale.
    vm.SetTargetValue(300.0f);
    vm.SetAmplitude(amplitude + 1.0f);
    QVERIFY(vm.Scale() >= escala);
    if (amplitude + 1.0f < 300.0f)
        QCOMPARE(vm.Scale(), 500.0f);

    // Off: amplitude no longer moves it; on again: recomputed at once.
    vm.SetAutoScale(false);
    vm.SetScale(2.0f);
    vm.SetAmplitude(40.0f);
    QCOMPARE(vm.Scale(), 2.0f);
    vm.SetAutoScale(true);
    QCOMPARE(vm.Scale(), 500.0f);
}

// A larger ghost takes the scale even over a larger target, whose disc is
// then capped at the circle width plus 5 %.
void TstVectormeter::escalaSegueFantasma()
{
    TVectormeter vm;
    vm.resize(960, 1000);
    vm.SetGhost(true);
    vm.SetGhostAmplitude(50.0f);
    QCOMPARE(vm.GhostScale(), 100.0f);
    vm.SetTargetValue(500.0f);
    vm.SetAmplitude(10.0f);
    QCOMPARE(vm.Scale(), 100.0f);
    const int cw = vm.Dial().larguraCirculo;
    const int capado = cw + qRound(cw * 0.05);
    QCOMPARE(vm.TargetDisc(), QRect(480 - capado / 2, 420 - capado / 2, capado, capado));

    // Ghost at its own scale: amplitude 50 of 100 is half the radius.
    vm.SetGhostPhase(90.0f);
    const int metade = static_cast<int>(cw / 200.0f * 50.0f);
    QCOMPARE(vm.MarcaGhost().marca, QRect(480 + metade - 8, 420 - 8, 16, 16));
    QCOMPARE(vm.TextoGhost(), QLocale().toString(50.0, 'f', 1));
}

void TstVectormeter::faseArredondadaEInvertida()
{
    TVectormeter vm;
    vm.SetPhase(10.5f);
    QCOMPARE(vm.Phase(), 10.0f);
    vm.SetPhase(11.5f);
    QCOMPARE(vm.Phase(), 12.0f);
    vm.SetInvertAngle(true);
    QCOMPARE(vm.Phase(), 192.0f);
    vm.SetPhase(180.0f);
    QCOMPARE(vm.Phase(), 360.0f);
    vm.SetInvertAngle(false);
    QCOMPARE(vm.Phase(), 180.0f);

    // On and off again gives the same phase, except 0 comes back as 360.
    vm.SetPhase(0.0f);
    vm.SetGhostPhase(0.0f);
    vm.SetInvertAngle(true);
    vm.SetInvertAngle(false);
    QCOMPARE(vm.Phase(), 360.0f);
    QCOMPARE(vm.GhostPhase(), 360.0f);
}

void TstVectormeter::divisaoNosCampos_data()
{
    QTest::addColumn<float>("fase");
    QTest::addColumn<int>("arc1");
    QTest::addColumn<int>("arc2");
    QTest::addColumn<float>("mass1");
    QTest::addColumn<float>("mass2");
    QTest::newRow("45") << 45.0f << 0 << 1 << 0.0f << 2.0f;
    QTest::newRow("0") << 0.0f << 0 << 1 << 2.0f << 0.0f;
    QTest::newRow("22.5 guarda 22") << 22.5f << 0 << 1 << 1.1052f << 1.0598f;
    QTest::newRow("350") << 350.0f << 7 << 0 << 0.4912f << 1.6223f;
}

void TstVectormeter::divisaoNosCampos()
{
    QFETCH(float, fase);
    QFETCH(int, arc1);
    QFETCH(int, arc2);
    QFETCH(float, mass1);
    QFETCH(float, mass2);
    TVectormeter vm;
    vm.SetMassDivider(true);
    vm.SetPhase(fase == 0.0f ? 1.0f : 0.0f); // make the next set a change
    vm.SetPhase(fase);
    vm.SetAmplitude(2.0f);
    QCOMPARE(vm.Arc1(), arc1);
    QCOMPARE(vm.Arc2(), arc2);
    QVERIFY2(std::fabs(vm.Mass1() - mass1) < 1e-3f, qPrintable(QString::number(vm.Mass1())));
    QVERIFY2(std::fabs(vm.Mass2() - mass2) < 1e-3f, qPrintable(QString::number(vm.Mass2())));
    QCOMPARE(vm.Angle1(), float(arc1 * 45));
    QCOMPARE(vm.Angle2(), float(arc2 * 45));
    QCOMPARE(vm.Arc(), static_cast<float>(InteiroPar(fase)) * 8 / 360);

    // Division off: both angles are the rounded phase.
    vm.SetMassDivider(false);
    QCOMPARE(vm.Angle1(), static_cast<float>(InteiroPar(fase)));
    QCOMPARE(vm.Angle2(), static_cast<float>(InteiroPar(fase)));
}

void TstVectormeter::valoresRecusados()
{
    TVectormeter vm;
    QSignalSpy div(&vm, &TVectormeter::OnDivisionsChange);
    QSignalSpy circ(&vm, &TVectormeter::OnCircleDivisionsChange);
    for (int n : {2, 361, -1})
        vm.SetDivisions(n);
    vm.SetCircleDivisions(11);
    QCOMPARE(vm.Divisions(), 8);
    QCOMPARE(vm.CircleDivisions(), 5);
    QCOMPARE(div.count(), 0);
    QCOMPARE(circ.count(), 0);
    vm.SetDivisions(3);
    vm.SetCircleDivisions(10);
    QCOMPARE(vm.Dial().pontas.size(), std::size_t(3));
    QCOMPARE(vm.Dial().aneis.size(), std::size_t(10));
    vm.SetUnitType(TUnitType::utArc);
    QCOMPARE(vm.Dial().rotulos[2].texto, QString("2"));
}

void TstVectormeter::ordemDosEventos_data()
{
    QTest::addColumn<Acao>("acao");
    QTest::addColumn<QStringList>("eventos");
    QTest::newRow("Amplitude") << Acao([](TVectormeter &v) { v.SetAmplitude(3); })
                               << QStringList{"Amplitude", "Scale"};
    QTest::newRow("Amplitude sem auto") << Acao([](TVectormeter &v) {
        v.SetAutoScale(false);
        v.SetAmplitude(3);
    }) << QStringList{"Amplitude", "Scale"};
    QTest::newRow("Amplitude igual")
        << Acao([](TVectormeter &v) { v.SetAmplitude(0); }) << QStringList{};
    QTest::newRow("Phase") << Acao([](TVectormeter &v) { v.SetPhase(33); }) << QStringList{"Phase"};
    QTest::newRow("Scale") << Acao([](TVectormeter &v) { v.SetScale(50); }) << QStringList{"Scale"};
    QTest::newRow("AutoScale") << Acao([](TVectormeter &v) {
        v.SetAutoScale(false);
        v.SetAutoScale(true);
    }) << QStringList{};
    QTest::newRow("MassDivider") << Acao([](TVectormeter &v) { v.SetMassDivider(true); })
                                 << QStringList{"MassDivider"};
    QTest::newRow("Divisions") << Acao([](TVectormeter &v) { v.SetDivisions(12); })
                               << QStringList{"Divisions"};
    QTest::newRow("CircleDivisions")
        << Acao([](TVectormeter &v) { v.SetCircleDivisions(3); }) << QStringList{"CircleDivisions"};
    QTest::newRow("InvertAngle sem eventos")
        << Acao([](TVectormeter &v) { v.SetInvertAngle(true); }) << QStringList{};
    QTest::newRow("Ghost e alvo sem eventos") << Acao([](TVectormeter &v) {
        v.SetGhost(true);
        v.SetGhostAmplitude(9);
        v.SetTargetValue(4);
    }) << QStringList{};
    QTest::newRow("leitura do host") << Acao([](TVectormeter &v) {
        v.SetPhase(90);
        v.SetAmplitude(12);
    }) << QStringList{"Phase", "Amplitude", "Scale"};
}

void TstVectormeter::ordemDosEventos()
{
    QFETCH(Acao, acao);
    QFETCH(QStringList, eventos);
    TVectormeter vm;
    QObject dono;
    QStringList *gravados = GravaEventos(vm, &dono);
    acao(vm);
    QCOMPARE(*gravados, eventos);
}

// Property changes are coalesced into a bounded number of paints and the
// widget is quiet afterwards.
void TstVectormeter::pinturaAssenta()
{
    TVectormeter vm;
    const TControlesVectormeter c(vm);
    vm.resize(960, 1000);
    vm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vm));
    QCoreApplication::sendPostedEvents();
    Contador pinturas(&vm, {QEvent::Paint});
    Contador painel(c.PanelResidual, {QEvent::Move, QEvent::Resize});

    vm.SetMassDivider(true);
    vm.SetGhost(true);
    vm.SetGhostAmplitude(30);
    for (int i = 0; i < 20; ++i) {
        vm.SetPhase(static_cast<float>(i * 17));
        vm.SetAmplitude(static_cast<float>(i + 1));
    }
    vm.SetTargetValue(5);
    c.PanelResultado->SetCaption("Adicionar 20,00g");
    QCoreApplication::sendPostedEvents();
    QVERIFY2(pinturas.total >= 1 && pinturas.total <= 2,
             qPrintable(QString::number(pinturas.total)));

    const int depois = pinturas.total;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(pinturas.total, depois);
    QCOMPARE(painel.total, 0);
}

// A layout pass that changes nothing for a sub-control leaves it alone.
void TstVectormeter::layoutNaoMexeNoQueNaoMudou()
{
    TVectormeter vm;
    const TControlesVectormeter c(vm);
    vm.resize(800, 900);
    vm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vm));
    QCoreApplication::sendPostedEvents();
    std::vector<std::unique_ptr<Contador>> contadores;
    const QList<QWidget *> quietos = {c.PanelResidual, c.PanelResultado, c.PanelDivisor,
                                      c.PanelPlano,    c.PanelInfo1,     c.PanelInfo2,
                                      c.Arc,           c.EditAmplitude,  c.LblFase};
    for (QWidget *w : quietos)
        contadores.push_back(std::make_unique<Contador>(
            w, std::initializer_list<QEvent::Type>{QEvent::Move, QEvent::Resize, QEvent::FontChange,
                                                   QEvent::Show, QEvent::Hide}));

    vm.SetShowVelocidade(true);
    vm.resize(800, 900);
    c.PanelResultado->resize(c.PanelResultado->size());
    QCoreApplication::sendPostedEvents();
    for (std::size_t i = 0; i < contadores.size(); ++i)
        QVERIFY2(contadores[i]->total == 0, qPrintable(quietos[int(i)]->objectName()));
    QVERIFY(c.PanelVelocidade->isVisible());
    QCOMPARE(c.PanelVelocidade->geometry(), QRect(800 - 192 - 4, 67 + 4, 192, 67));

    vm.resize(640, 700); // now everything moves
    QCOMPARE(c.PanelResultado->geometry(), QRect(4, 700 - 160 - 4, 316, 160));
    QCOMPARE(c.PanelResultado->font().pointSize(), 21);
}

void TstVectormeter::resultadoOcultoEscondeDivisor()
{
    TVectormeter vm;
    const TControlesVectormeter c(vm);
    vm.resize(600, 700);
    vm.show();
    QCOMPARE(vm.Dial().centro, QPoint(300, (700 - 160) / 2));
    const int comResultado = vm.Dial().larguraCirculo;
    QVERIFY(comResultado <= 700 - 160 - 60 + 25);
    c.PanelResultado->hide();
    QVERIFY(c.PanelDivisor->isHidden());
    QCOMPARE(vm.Dial().centro, QPoint(300, 350));
    // The whole height would give 700 - 60, but the 90 and 270 degree
    // labels must stay inside the 600 pixels of width.
    QVERIFY(vm.Dial().larguraCirculo > comResultado);
    QVERIFY(vm.Dial().larguraCirculo < 600);
    for (const RotuloDial &r : vm.Dial().rotulos)
        QVERIFY(vm.rect().contains(r.caixa));
    c.PanelResultado->show();
    QVERIFY(!c.PanelDivisor->isHidden());
    QCOMPARE(vm.Dial().larguraCirculo, comResultado);
}

// Without a split the split panel says, inside it and to a screen reader,
// what it is for, legibly on any colour the options give it; a split
// takes its place and an emptied panel brings it back.
void TstVectormeter::divisorVazioDizParaQueServe()
{
    TVectormeter vm;
    const TControlesVectormeter c(vm);
    QLabel *aviso = c.LblDivisorVazio;
    vm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vm));
    QVERIFY(aviso->text().startsWith(QStringLiteral("Divisão de Massa: ")));
    for (const QSize tamanho : {QSize(300, 300), QSize(960, 1000)}) {
        vm.resize(tamanho);
        QVERIFY(aviso->isVisible());
        QVERIFY(c.PanelDivisor->rect().contains(aviso->geometry()));
        const QRect ocupado = aviso->fontMetrics().boundingRect(
            aviso->rect(), Qt::AlignCenter | Qt::TextWordWrap, aviso->text());
        QVERIFY2(aviso->rect().contains(ocupado), qPrintable(QString::number(tamanho.width())));
        QVERIFY(aviso->font().pointSize() < c.PanelDivisor->font().pointSize());
    }
    QVERIFY(TextosAcessiveis(&vm).contains(aviso->text()));

    const struct
    {
        TVisualStyle estilo;
        QColor inicio, fim;
    } fundos[] = {{TVisualStyle::vsGradient, QColor(0x808080), QColor(0x808080)},
                  {TVisualStyle::vsGradient, QColor(0, 0, 128), QColor(0, 0, 60)},
                  {TVisualStyle::vsGradient, QColor(255, 255, 200), QColor(200, 200, 120)},
                  {TVisualStyle::vsClassic, QColor(20, 60, 20), QColor(20, 60, 20)}};
    for (const auto &f : fundos) {
        vm.SetEstiloPainel(TVectormeter::Painel::Divisor, f.estilo);
        vm.SetCorPainel(TVectormeter::Painel::Divisor, f.inicio);
        vm.SetCorFinalPainel(TVectormeter::Painel::Divisor, f.fim);
        const QColor texto = aviso->palette().color(aviso->foregroundRole());
        for (const QColor &fundo : {f.inicio, f.fim})
            QVERIFY2(Contraste(texto, fundo) >= 4.5,
                     qPrintable(texto.name() + QStringLiteral(" sobre ") + fundo.name()));
    }

    vm.MostraDivisor(QStringLiteral("1g a 0 graus\n1g a 45 graus"), Qt::black);
    QVERIFY(!aviso->isVisible());
    const QStringList ouvidos = TextosAcessiveis(&vm);
    QVERIFY(!ouvidos.contains(aviso->text()));
    QVERIFY(ouvidos.contains(QStringLiteral("1g a 0 graus 1g a 45 graus")));
    vm.MostraDivisor(QString(), Qt::black);
    QVERIFY(aviso->isVisible());
}

void TstVectormeter::copyToBitmapTingeOAlvo()
{
    TVectormeter vm;
    vm.resize(500, 500);
    vm.SetColor(Qt::white);
    vm.SetLineColor(QColor(128, 128, 128));
    vm.SetTargetValue(50);
    vm.SetAutoScale(false);
    vm.SetScale(100);
    QImage imagem;
    vm.CopyToBitmap(imagem);
    QCOMPARE(imagem.size(), QSize(500, 500));
    const QPoint c = vm.Dial().centro;
    // Inside the disc, off the lines: the white background turns red.
    const QColor dentro = imagem.pixelColor(c + QPoint(20, 7));
    QVERIFY2(dentro.red() > 200 && dentro.green() < 40 && dentro.blue() < 40,
             qPrintable(dentro.name()));
    // The grey radial line to the right still shows through, darker.
    const QColor linha = imagem.pixelColor(c + QPoint(30, 0));
    QVERIFY2(linha.red() < 200 && linha.green() < 40, qPrintable(linha.name()));
    // Outside the disc the background is untouched.
    const QColor fora = imagem.pixelColor(QPoint(c.x() + 100, c.y() + 30));
    QCOMPARE(fora, QColor(Qt::white));
}

// The mark keeps its own colour inside the target disc: the red "Remover"
// cue must not turn black on an approved (green) disc.
void TstVectormeter::marcaVisivelDentroDoAlvo_data()
{
    QTest::addColumn<QColor>("marca");
    QTest::addColumn<QColor>("alvo");
    QTest::newRow("remover em disco aprovado") << QColor(255, 0, 0) << QColor(0, 255, 0);
    QTest::newRow("adicionar em disco aprovado") << QColor(0, 0, 0) << QColor(0, 255, 0);
    QTest::newRow("remover em disco reprovado") << QColor(255, 0, 0) << QColor(255, 0, 0);
}

void TstVectormeter::marcaVisivelDentroDoAlvo()
{
    QFETCH(QColor, marca);
    QFETCH(QColor, alvo);
    TVectormeter vm;
    vm.resize(500, 500);
    vm.SetColor(Qt::white);
    vm.SetAutoScale(false);
    vm.SetScale(100);
    vm.SetTargetValue(80);
    vm.SetTargetLineColor(alvo);
    vm.SetMarkColor(marca);
    vm.SetPhase(45);
    vm.SetAmplitude(30);
    QImage imagem;
    vm.CopyToBitmap(imagem);
    const QRect m = vm.Marca1().marca;
    QVERIFY(vm.TargetDisc().contains(m));
    QCOMPARE(imagem.pixelColor(m.center()), marca);
    // Its black outline sets it apart even from a disc of its own colour.
    const QColor borda = imagem.pixelColor(QPoint(m.center().x(), m.top()));
    QVERIFY2(borda.red() < 140 && borda.green() < 140, qPrintable(borda.name()));
}

// Hidden marks draw neither the mark nor its mass label; the ghost stays.
void TstVectormeter::marcasOcultas()
{
    TVectormeter vm;
    vm.resize(500, 500);
    vm.SetColor(Qt::white);
    vm.SetMarkColor(QColor(255, 0, 0));
    vm.SetAmplitude(600);
    vm.SetPhase(45);
    vm.SetGhost(true);
    vm.SetGhostAmplitude(600);
    vm.SetGhostPhase(300);
    const QPoint marca = vm.Marca1().marca.center();
    QImage com;
    vm.CopyToBitmap(com);
    QCOMPARE(com.pixelColor(marca), QColor(255, 0, 0));
    vm.SetMostraMarcas(false);
    QImage sem;
    vm.CopyToBitmap(sem);
    QVERIFY(sem.pixelColor(marca) != QColor(255, 0, 0));
    // Nothing of the hidden mark or its label shows: moving it changes nothing.
    vm.SetPhase(225);
    QImage movida;
    vm.CopyToBitmap(movida);
    QCOMPARE(movida, sem);
    const QRect fantasma = vm.MarcaGhost().marca;
    QCOMPARE(sem.copy(fantasma), com.copy(fantasma));
}

// The dial picture is cached; every change of its look must show.
void TstVectormeter::camadaDoDialAcompanhaOVisual()
{
    TVectormeter vm;
    vm.resize(500, 500);
    vm.SetColor(Qt::white);
    QImage antes;
    vm.CopyToBitmap(antes);
    const QPoint c = vm.Dial().centro;
    const QPoint naLinha = c + QPoint(0, -60);  // on the line to 0 degrees
    const QPoint noFundo = c + QPoint(30, -60); // between lines and rings
    QCOMPARE(antes.pixelColor(naLinha), QColor(Qt::black));

    vm.SetLineColor(QColor(0, 0, 255));
    vm.SetColor(QColor(255, 255, 200));
    QImage depois;
    vm.CopyToBitmap(depois);
    QCOMPARE(depois.pixelColor(naLinha), QColor(0, 0, 255));
    QCOMPARE(depois.pixelColor(noFundo), QColor(255, 255, 200));

    vm.SetDivisions(4); // the 45 degree line goes away
    const QPoint em45 = (PontoDial(c, 45, 80)).toPoint();
    vm.CopyToBitmap(depois);
    QCOMPARE(depois.pixelColor(em45), QColor(255, 255, 200));
}

// The readings of an average: drawn faintly where their geometry puts
// them, at most a fixed number, only while shown, and said in words.
void TstVectormeter::leiturasNoDial()
{
    TVectormeter vm;
    vm.resize(600, 700);
    vm.SetColor(Qt::white);
    vm.SetPhase(0.0f);
    vm.SetAmplitude(100.0f);
    TLeiturasMedia l;
    for (const TVetor v :
         {TVetor{90, 0}, TVetor{110, 0}, TVetor{100, 4}, TVetor{100, -4}, TVetor{60, 40}})
        l.Junta(v);
    QImage sem, com, desligado;
    vm.CopyToBitmap(sem);
    vm.SetLeituras(l);
    vm.CopyToBitmap(com);
    QCOMPARE(vm.Leituras().quantos, 5);
    QVERIFY(vm.Leituras().elipse.has_value());

    // The stray reading at 40 degrees is tinted toward the mark's blue.
    const QPoint p = vm.Leituras().pontos[4].toPoint();
    QCOMPARE(p,
             PontoLeitura(vm.Dial().centro, vm.Dial().larguraCirculo, vm.Scale(), false, {60, 40})
                 .toPoint());
    const QColor antes = sem.pixelColor(p), depois = com.pixelColor(p);
    QVERIFY2(depois.blue() > depois.red() + 40 && depois != antes, qPrintable(depois.name()));

    auto descricao = [&vm] {
        return QAccessible::queryAccessibleInterface(&vm)->text(QAccessible::Description);
    };
    QCOMPARE(descricao(), TextoLeiturasDispersas(l));
    QVERIFY(descricao().startsWith(QStringLiteral("leituras dispersas: ± ")));

    // Off by the option (and while no result is shown): nothing drawn, nothing said.
    vm.SetMostraLeituras(false);
    vm.CopyToBitmap(desligado);
    QCOMPARE(desligado.pixelColor(p), antes);
    QCOMPARE(descricao(), QString());
    vm.SetMostraLeituras(true);
    vm.SetMostraMarcas(false);
    QCOMPARE(descricao(), QString());
    vm.SetMostraMarcas(true);
    QCOMPARE(descricao(), TextoLeiturasDispersas(l));

    // However many come, a fixed number is drawn.
    for (int i = 0; i < 3 * MaximoLeiturasMedia; ++i)
        l.Junta({100.0f + float(i % 7), float(i % 5)});
    vm.SetLeituras(l);
    QCOMPARE(vm.Leituras().quantos, MaximoLeiturasMedia);

    // A new average takes them away.
    vm.SetLeituras({});
    QCOMPARE(vm.Leituras().quantos, 0);
    QCOMPARE(descricao(), QString());
}

// In a plane of the 800 x 600 window, before and after the result panel
// shows, no line label of the dial lies under a button or a top panel;
// hiding a button gives the room back.
void TstVectormeter::rotulosForaDosBotoes()
{
    TVectormeter vm;
    vm.resize(399, 505);
    vm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vm));
    auto livres = [&vm] {
        for (const QWidget *w : vm.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (w->isHidden() || !(qobject_cast<const QToolButton *>(w) ||
                                   w->objectName() == QStringLiteral("PanelResidual")))
                continue;
            for (const RotuloDial &r : vm.Dial().rotulos)
                if (r.caixa.intersects(w->geometry()))
                    return false;
        }
        return true;
    };
    QVERIFY(livres());
    const int comBotao = vm.Dial().larguraCirculo;
    vm.MostraBotaoPesoPadrao(false);
    QVERIFY(livres());
    QVERIFY(vm.Dial().larguraCirculo >= comBotao);
}

QTEST_MAIN(TstVectormeter)
#include "tst_Vectormeter.moc"
