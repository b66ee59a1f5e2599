// Static and couple parts of a two-plane correction: the texts under the
// results, and the parts themselves against a computation in components.
#include "balance/EstaticoBinario.h"
#include "common/LocaleNumerico.h"

#include <QLocale>
#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Expected texts are written with "." for the decimal separator.
QString Esperado(QString t)
{
    // Swaps in the decimal separator of the default locale, which initTestCase sets to the
    // system's, so one expected text serves any machine.
    t.replace(u'.', SeparadorDecimal());
    return t;
}

// A vector in Cartesian components, used to rebuild the parts independently of the code under
// test.
struct Componentes
{
    double x = 0.0, y = 0.0;
};

// Turns a magnitude at an angle in degrees into components, e.g. Em(300, 0) = (300, 0) and Em(100,
// 90) ≈ (0, 100).
Componentes Em(double massa, double graus)
{
    const double a = graus * std::numbers::pi / 180.0;
    return {massa * std::cos(a), massa * std::sin(a)};
}

} // namespace

// Checks the static and couple split both through its texts and through its numbers.
class TestEstaticoBinario : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::system()); }

    void textos_data()
    {
        QTest::addColumn<double>("m1");
        QTest::addColumn<double>("a1");
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("m2");
        QTest::addColumn<double>("a2");
        QTest::addColumn<double>("r2");
        QTest::addColumn<bool>("mg");
        QTest::addColumn<bool>("remover");
        QTest::addColumn<QString>("estatico");
        QTest::addColumn<QString>("binario");

        // w1 = (300, 0) and w2 = (0, 100) g·mm; the half-sum (150, 50) has length 158.1, so 1.58 g
        // at 100 mm at atan(50/150) = 18.4°; the half-difference (150, −50) gives 1.58 g at −18.4
        // = 342° in plane 1 and its opposite, 162°, in plane 2.
        QTest::newRow("mesmo raio") << 3.0 << 0.0 << 100.0 << 1.0 << 90.0 << 100.0 << false << false
                                    << "Estático: 1.58 g a 18 graus (nos dois planos)"
                                    << "Binário: 1.58 g a 342 graus no plano 1, a 162 graus no "
                                       "plano 2";
        // Removing turns every angle half a turn: 18 becomes 198, 342 becomes 162 and 162 becomes
        // 342; the masses stay.
        QTest::newRow("remover") << 3.0 << 0.0 << 100.0 << 1.0 << 90.0 << 100.0 << false << true
                                 << "Estático: remover 1.58 g a 198 graus (nos dois planos)"
                                 << "Binário: remover 1.58 g a 162 graus no plano 1, a 342 "
                                    "graus no plano 2";
        // 300 g·mm at 0 and 100 g·mm at 90: the halves are those of the first
        // case, taken back at 100 and 50 mm.
        QTest::newRow("raios diferentes")
            << 3.0 << 0.0 << 100.0 << 2.0 << 90.0 << 50.0 << false << false
            << "Estático: 1.58 g no plano 1 e 3.16 g no plano 2, a 18 graus"
            << "Binário: 1.58 g a 342 graus no plano 1, 3.16 g a 162 graus no plano 2";
        // Equal masses at the same angle and radius: the static part is each plane's whole mass
        // and the couple is zero, shown at 0 and 180.
        QTest::newRow("só estático, mg")
            << 250.0 << 45.0 << 80.0 << 250.0 << 45.0 << 80.0 << true << false
            << "Estático: 250 mg a 45 graus (nos dois planos)"
            << "Binário: 0.0 mg a 0 graus no plano 1, a 180 graus no plano 2";
        // 4800 mg·mm opposite each other: a pure couple.
        QTest::newRow("só binário, mg, raios diferentes")
            << 40.0 << 270.0 << 120.0 << 60.0 << 90.0 << 80.0 << true << false
            << "Estático: 0.0 mg a 0 graus (nos dois planos)"
            << "Binário: 40.00 mg a 270 graus no plano 1, 60.00 mg a 90 graus no plano 2";
        // w1 = 0.24 g·mm at 350° and w2 = 0.12 at 10°: half-sum ≈ (0.1773, −0.0104), 0.0030 g at
        // 356.6°; half-difference ≈ (0.0591, −0.0313), 0.0011 g at 332.1°.
        QTest::newRow("pequenos") << 0.004 << 350.0 << 60.0 << 0.002 << 10.0 << 60.0 << false
                                  << false << "Estático: 0.003 g a 357 graus (nos dois planos)"
                                  << "Binário: 0.001 g a 332 graus no plano 1, a 152 graus no "
                                     "plano 2";
    }
    void textos()
    {
        QFETCH(double, m1);
        QFETCH(double, a1);
        QFETCH(double, r1);
        QFETCH(double, m2);
        QFETCH(double, a2);
        QFETCH(double, r2);
        QFETCH(bool, mg);
        QFETCH(bool, remover);
        QFETCH(QString, estatico);
        QFETCH(QString, binario);
        const auto d = DecompoeEstaticoBinario({m1, a1, r1}, {m2, a2, r2});
        QVERIFY(d);
        const TTextoEstaticoBinario t = TextoEstaticoBinario(*d, mg, remover);
        QCOMPARE(t.Estatico, Esperado(estatico));
        QCOMPARE(t.Binario, Esperado(binario));
    }

    // The parts, put back as static + couple in plane 1 and static − couple
    // in plane 2, must give each plane's correction again, and be the
    // halves of the sum and difference of the unbalances in g·mm.
    void decomposicao_data()
    {
        QTest::addColumn<double>("m1");
        QTest::addColumn<double>("a1");
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("m2");
        QTest::addColumn<double>("a2");
        QTest::addColumn<double>("r2");
        QTest::newRow("mesmo raio") << 3.0 << 0.0 << 100.0 << 1.0 << 90.0 << 100.0;
        QTest::newRow("raios diferentes") << 12.5 << 137.0 << 210.0 << 4.75 << 301.0 << 95.0;
        QTest::newRow("mg") << 830.0 << 359.5 << 40.0 << 1200.0 << 0.5 << 65.0;
        // Masses 181° apart: the static part is small against the couple.
        QTest::newRow("quase opostos") << 2.0 << 10.0 << 150.0 << 2.0 << 191.0 << 150.0;
    }
    void decomposicao()
    {
        QFETCH(double, m1);
        QFETCH(double, a1);
        QFETCH(double, r1);
        QFETCH(double, m2);
        QFETCH(double, a2);
        QFETCH(double, r2);
        const auto d = DecompoeEstaticoBinario({m1, a1, r1}, {m2, a2, r2});
        QVERIFY(d);
        const Componentes w1 = Em(m1 * r1, a1), w2 = Em(m2 * r2, a2);
        const Componentes s{(w1.x + w2.x) / 2, (w1.y + w2.y) / 2};
        const Componentes c{(w1.x - w2.x) / 2, (w1.y - w2.y) / 2};
        // Tolerance scales with the total unbalance, e.g. 1e-9 · (300 + 100) = 4e-7 g·mm for the
        // first row.
        const double tol = 1e-9 * (m1 * r1 + m2 * r2);
        for (int p = 0; p < 2; ++p) {
            const double r = p == 0 ? r1 : r2;
            // Each part is turned back into g·mm with its own plane's radius, so with different
            // radii the masses differ while the g·mm agree.
            const Componentes ds = Em(d->Estatico[p] * r, d->AnguloEstatico);
            const Componentes dc = Em(d->Binario[p] * r, d->AnguloBinario[p]);
            QVERIFY(std::fabs(ds.x - s.x) < tol && std::fabs(ds.y - s.y) < tol);
            // Plane 2 carries the couple reversed, hence the sign.
            const double sinal = p == 0 ? 1.0 : -1.0;
            QVERIFY(std::fabs(dc.x - sinal * c.x) < tol && std::fabs(dc.y - sinal * c.y) < tol);
            // Static plus couple as placed is the plane's own correction.
            const Componentes w = p == 0 ? w1 : w2;
            QVERIFY(std::fabs(ds.x + dc.x - w.x) < tol && std::fabs(ds.y + dc.y - w.y) < tol);
            // Angles are checked in [0, 360), so a full turn must come out as 0, not 360.
            QVERIFY(d->AnguloEstatico >= 0 && d->AnguloEstatico < 360);
            QVERIFY(d->AnguloBinario[p] >= 0 && d->AnguloBinario[p] < 360);
        }
    }

    void semResultado_data()
    {
        QTest::addColumn<double>("m1");
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("r2");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("massa NaN") << nan << 100.0 << 100.0;
        QTest::newRow("raio 0") << 1.0 << 0.0 << 100.0;
        QTest::newRow("raio negativo") << 1.0 << 100.0 << -5.0;
        QTest::newRow("infinita") << std::numeric_limits<double>::infinity() << 100.0 << 100.0;
    }
    void semResultado()
    {
        QFETCH(double, m1);
        QFETCH(double, r1);
        QFETCH(double, r2);
        // Each row breaks one input (mass not finite, radius zero or negative) while the other
        // plane stays at 1 g, 90°; no decomposition may come out.
        QVERIFY(!DecompoeEstaticoBinario({m1, 0.0, r1}, {1.0, 90.0, r2}));
    }
};

// Builds main with a core application and no GUI.
QTEST_GUILESS_MAIN(TestEstaticoBinario)
#include "tst_estatico_binario.moc"
