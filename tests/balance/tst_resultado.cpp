// Result panel texts of a plane and its quality display, as pure functions.
#include "balance/Resultado.h"
#include "balance/ResultadoNorma.h"
#include "common/LocaleNumerico.h"

#include <QLocale>
#include <QTest>
#include <limits>

namespace {

// Expected texts are written with "." for the decimal separator and "|" for
// a line break.
QString Esperado(QString t)
{
    // Uses the separator of the default locale set in initTestCase.
    t.replace(u'.', SeparadorDecimal());
    // '|' stands for a line break so each expected panel fits on one data line.
    t.replace(u'|', u'\n');
    return t;
}

// Bit flags combined with | in the data rows; Entradas tests each bit to set one option.
enum Opcao : int
{
    Remover = 1,
    Arco = 2,
    Divisao = 4,
    Padrao = 8,
    Mili = 16,
};

// Inputs for a 2.5 g correction at 100 mm. Remove mode turns the phase by 180°, from 45 to 225,
// and moves the split masses to other angles and positions.
EntradasResultado Entradas(int opcoes, float pesoPadrao = 0.5f)
{
    EntradasResultado e;
    e.Remover = opcoes & Remover;
    e.Arco = opcoes & Arco;
    e.DivisaoMassa = opcoes & Divisao;
    e.PesoPadrao = opcoes & Padrao;
    e.Miligramas = opcoes & Mili;
    // In standard-weight mode amounts are divided by this washer mass: 2.5 / 0.5 = 5.00 units.
    e.ValorPesoPadrao = pesoPadrao;
    e.Amplitude = 2.5f;
    e.Phase = e.Remover ? 225.0f : 45.0f;
    // Eight positions per turn: 45° is position 1.00.
    e.Arc = e.Phase * 8 / 360;
    e.RaioC = 100.0f;
    e.Mass1 = 1.77f;
    e.Angle1 = e.Remover ? 180.0f : 45.0f;
    e.Arc1 = e.Remover ? 4 : 1;
    e.Mass2 = 0.0f;
    e.Angle2 = e.Remover ? 225.0f : 90.0f;
    e.Arc2 = e.Remover ? 5 : 2;
    return e;
}

} // namespace

class TestResultado : public QObject
{
    Q_OBJECT

private slots:
    // Sets the default locale once; Esperado then follows whatever separator that locale uses.
    void initTestCase() { QLocale::setDefault(QLocale::system()); }
    void textos_data();
    void textos();
    void anguloArredondaParaPar();
    void pesoPadraoZero();
    void semResultadoValido_data();
    void semResultadoValido();
    void norma_data();
    void norma();
    void normaSemRaioMantemTudo();
};

void TestResultado::textos_data()
{
    QTest::addColumn<int>("opcoes");
    QTest::addColumn<QString>("resultado");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<bool>("vermelho");
    QTest::addColumn<QString>("unidade");

    QTest::newRow("add, grams, angle") << 0 << "Adicionar 2.50g|a 45 graus| no raio 100.00 mm"
                                       << "" << false << " graus";
    QTest::newRow("remove in red, angle turned")
        << int(Remover) << "Remover 2.50g|a 225 graus| no raio 100.00 mm"
        << "" << true << " graus";
    QTest::newRow("position mode") << int(Arco) << "Adicionar 2.50g|no arco 1.00| no raio 100.00 mm"
                                   << "" << false << " arco";
    QTest::newRow("milligrams") << int(Mili) << "Adicionar 2.50mg|a 45 graus| no raio 100.00 mm"
                                << "" << false << " graus";
    // Standard weights ignore milligram mode: the amount is counted in units, with no m prefix.
    QTest::newRow("standard weights, no m")
        << (Padrao | Mili) << "Adicionar 5.00 unidades|a 45 graus| no raio 100.00 mm"
        << "" << false << " graus";
    QTest::newRow("split, angle") << int(Divisao) << "Adicionar 2.50g|a 45 graus| no raio 100.00 mm"
                                  << "1.77g a 45 graus|0.0g a 90 graus" << false << " graus";
    // In position mode the split panel puts two spaces before "no arco" and shows whole positions,
    // while the main panel shows two decimals.
    QTest::newRow("split, position, two spaces")
        << (Divisao | Arco) << "Adicionar 2.50g|no arco 1.00| no raio 100.00 mm"
        << "1.77g  no arco 1|0.0g  no arco 2" << false << " arco";
    QTest::newRow("split, milligrams, remove")
        << (Divisao | Mili | Remover) << "Remover 2.50mg|a 225 graus| no raio 100.00 mm"
        << "1.77mg a 180 graus|0.0mg a 225 graus" << true << " graus";
    // Split masses are also counted in washers: 1.77 / 0.5 = 3.54 units.
    QTest::newRow("split, standard weights")
        << (Divisao | Padrao) << "Adicionar 5.00 unidades|a 45 graus| no raio 100.00 mm"
        << "3.54unidades a 45 graus|0.0unidades a 90 graus" << false << " graus";
}

void TestResultado::textos()
{
    QFETCH(int, opcoes);
    QFETCH(QString, resultado);
    QFETCH(QString, divisor);
    QFETCH(bool, vermelho);
    QFETCH(QString, unidade);

    const TextosResultado t = MontaTextosResultado(Entradas(opcoes));
    QCOMPARE(t.PanelResultado, Esperado(resultado));
    QCOMPARE(t.PanelDivisor, Esperado(divisor));
    QCOMPARE(t.InvertAngle, vermelho);
    // Remove mode marks in red and inverts the angle; add mode marks in black.
    QCOMPARE(t.MarkColor, vermelho ? CorVermelha : CorPreta);
    QCOMPARE(t.FUnit, unidade);
    // The unit type follows only the position flag.
    QCOMPARE(t.UnitType, (opcoes & Arco) ? TipoUnidade::Arco : TipoUnidade::Angulo);
    QVERIFY(!t.PedePesoPadrao);
    QVERIFY(t.MostraMarcas);
}

// Halves round to the even degree: 22.5 to 22, 44.5 to 44, 45.5 to 46.
void TestResultado::anguloArredondaParaPar()
{
    EntradasResultado e = Entradas(Divisao);
    e.Phase = 22.5f;
    e.Angle1 = 44.5f;
    e.Angle2 = 45.5f;
    const TextosResultado t = MontaTextosResultado(e);
    QVERIFY(t.PanelResultado.contains(QStringLiteral("a 22 graus")));
    QVERIFY(t.PanelDivisor.contains(QStringLiteral("a 44 graus")));
    QVERIFY(t.PanelDivisor.contains(QStringLiteral("a 46 graus")));
    // A hair below a whole turn is the mark at 0, never "a 360 graus".
    e.Phase = 359.6f;
    e.Angle2 = 359.7f;
    const TextosResultado volta = MontaTextosResultado(e);
    QVERIFY2(volta.PanelResultado.contains(QStringLiteral("a 0 graus")),
             qPrintable(volta.PanelResultado));
    QVERIFY2(volta.PanelDivisor.contains(QStringLiteral("a 0 graus")),
             qPrintable(volta.PanelDivisor));
}

// The amount is left out of both panels (no division by a zero weight), and the operator is asked
// for the washer's mass.
void TestResultado::pesoPadraoZero()
{
    // The amount is left out of both panels (no division by a zero weight)
    // and the operator is asked for the washer's mass.
    const TextosResultado t = MontaTextosResultado(Entradas(Padrao | Divisao, 0.0f));
    QVERIFY(t.PedePesoPadrao);
    QCOMPARE(t.PanelResultado, Esperado("Adicionar  unidades|a 45 graus| no raio 100.00 mm"));
    QCOMPARE(t.PanelDivisor, Esperado("unidades a 45 graus|unidades a 90 graus"));
    QCOMPARE(MensagemPesoPadrao, QStringLiteral("Informe o peso da arruela na calibração!"));
}

// A plane without a valid result, or a mass that is no number, shows the
// incoherence warning instead of any amount; nothing else is asked.
void TestResultado::semResultadoValido_data()
{
    QTest::addColumn<int>("opcoes");
    QTest::addColumn<bool>("invalido");
    QTest::addColumn<float>("amplitude");
    QTest::newRow("invalid, split") << int(Divisao) << true << 2.5f;
    QTest::newRow("invalid, weights of no mass") << (Padrao | Divisao) << true << 2.5f;
    QTest::newRow("infinite mass")
        << int(Divisao) << false << std::numeric_limits<float>::infinity();
    QTest::newRow("mass no number")
        << int(Remover) << false << std::numeric_limits<float>::quiet_NaN();
}

void TestResultado::semResultadoValido()
{
    QFETCH(int, opcoes);
    QFETCH(bool, invalido);
    QFETCH(float, amplitude);
    // A washer mass of 0 shows that the incoherence warning takes precedence over asking for it.
    EntradasResultado e = Entradas(opcoes, 0.0f);
    e.Invalido = invalido;
    e.Amplitude = amplitude;
    // Mass1 follows the amplitude, so the split mass is non-finite as well.
    e.Mass1 = amplitude;
    const TextosResultado t = MontaTextosResultado(e);
    QCOMPARE(t.PanelResultado, Esperado("Verifique se os valores|dos vetores estão|coerentes!"));
    QCOMPARE(t.PanelDivisor, QString());
    QVERIFY(!t.PedePesoPadrao);
    QVERIFY(!t.MostraMarcas);
    // The marks are hidden, but their color still follows remove mode.
    QCOMPARE(t.MarkColor, (opcoes & Remover) ? CorVermelha : CorPreta);
}

// Every row compares a limit of 1.0027 g on plane 2 at the trial radius.
void TestResultado::norma_data()
{
    QTest::addColumn<float>("final");
    QTest::addColumn<float>("raioC");
    QTest::addColumn<bool>("aprovado");
    QTest::addColumn<QString>("residual");
    QTest::addColumn<float>("alvo");
    // Limit 1.0027 g at the trial radius of 100 mm.
    QTest::newRow("approved") << 0.5f << 100.0f << true << "Limite: 1.00g|Atual: 0.50g" << 1.0027f;
    QTest::newRow("half radius doubles, same verdict")
        << 0.5f << 50.0f << true << "Limite: 2.01g|Atual: 1.00g" << 2.0054f;
    QTest::newRow("at the limit: not approved")
        << 1.0027f << 100.0f << false << "Limite: 1.00g|Atual: 1.00g" << 1.0027f;
    // A zero residual approves, yet the current value is shown as missing.
    QTest::newRow("zero residual: approved, current missing")
        << 0.0f << 100.0f << true << "Faltam dados!" << 1.0027f;
}

void TestResultado::norma()
{
    QFETCH(float, final);
    QFETCH(float, raioC);
    QFETCH(bool, aprovado);
    QFETCH(QString, residual);
    QFETCH(float, alvo);

    TValores gramas, isog, gmm;
    gramas.Ideal[2] = 1.0027f;
    gramas.Final[2] = final;
    EntradasNorma e;
    e.Plano = 2;
    e.RaioProva = 100.0f;
    e.RaioCorrecao = raioC;
    // The approval colors come from the caller: AcimaQuali when the plane passes, AbaixoQuali when
    // it fails.
    const CoresNorma cores{0x00AA00, 0xCC0000};

    const ExibicaoNorma x = ExibeNorma(e, gramas, isog, gmm, cores);
    QVERIFY(x.Atualiza);
    QCOMPARE(x.Aprovado, aprovado);
    QCOMPARE(x.PanelResidual, Esperado(residual));
    QVERIFY(qAbs(x.TargetValue - alvo) < 1e-4f);
    // A pass shows the green residual, the caller's color on the info panel and the classic style.
    // A failure shows red, no info color and the gradient style.
    if (aprovado) {
        QCOMPARE(x.PanelInfo1, Esperado("Plano 2|Aprovado"));
        QCOMPARE(x.CorPanelResidual, CorVerde);
        QCOMPARE(x.TargetLineColor, cores.AcimaQuali);
        QCOMPARE(x.CorPanelInfo1, std::optional<quint32>(cores.AcimaQuali));
        QCOMPARE(x.EstiloPanelInfo1, EstiloPainel::Classico);
    } else {
        QCOMPARE(x.PanelInfo1, QStringLiteral("Plano 2"));
        QCOMPARE(x.CorPanelResidual, CorVermelha);
        QCOMPARE(x.TargetLineColor, cores.AbaixoQuali);
        QVERIFY(!x.CorPanelInfo1);
        QCOMPARE(x.EstiloPanelInfo1, EstiloPainel::Gradiente);
    }
}

// With a correction radius of 0 there is nothing to scale, so ExibeNorma asks for no update and
// the panels stay as they were.
void TestResultado::normaSemRaioMantemTudo()
{
    TValores gramas, isog, gmm;
    gramas.Ideal[1] = 1.0f;
    EntradasNorma e;
    e.RaioProva = 100.0f;
    e.RaioCorrecao = 0.0f;
    QVERIFY(!ExibeNorma(e, gramas, isog, gmm, CoresNorma{}).Atualiza);
}

// Creates a QCoreApplication without GUI, enough for string formatting and locale.
QTEST_GUILESS_MAIN(TestResultado)
#include "tst_resultado.moc"
