// An average's readings as the dial keeps them: the scatter in words, and
// the same readings at another radius.

#include "balance/LeiturasMedia.h"
#include "common/LocaleNumerico.h"

#include <QLocale>
#include <QPointF>
#include <QTest>
#include <cmath>
#include <numbers>

namespace {

TLeiturasMedia Leituras(const std::vector<TVetor> &vetores)
{
    TLeiturasMedia l;
    for (const TVetor v : vetores)
        l.Junta(v);
    return l;
}

// Expected texts are written with "." for the decimal separator.
QString Esperado(QString t)
{
    t.replace(u'.', SeparadorDecimal());
    return t;
}

} // namespace

class TestLeiturasMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::system()); }

    // Worked by hand from the parts. 97 and 103 deviate 4.243 (sample), so
    // 95 % lie within 1.96 × 4.243 = 8.3 % of 100. Across, ±3 at 100 gives
    // atan(8.32 / 100) = 4.8 degrees. The square of side 2 around 50
    // deviates 1.155 each way: 1.96 × 1.155 / 50 = 4.5 % and 2.6 degrees.
    // ±1 across 0.5 deviates 1.414: atan(2.77 / 0.5) = 80 degrees.
    void texto_data()
    {
        QTest::addColumn<std::vector<QPointF>>("partes");
        QTest::addColumn<QString>("texto");
        const double r = std::sqrt(0.5);
        QTest::newRow("ao longo") << std::vector<QPointF>{{97, 0}, {103, 0}}
                                  << "leituras dispersas: ± 8 % na amplitude, ± 0.0 graus";
        QTest::newRow("ao longo, a 225 graus")
            << std::vector<QPointF>{{-97 * r, -97 * r}, {-103 * r, -103 * r}}
            << "leituras dispersas: ± 8 % na amplitude, ± 0.0 graus";
        QTest::newRow("através") << std::vector<QPointF>{{-3, 100}, {3, 100}}
                                 << "leituras dispersas: ± 0.0 % na amplitude, ± 5 graus";
        QTest::newRow("pouca: uma casa") << std::vector<QPointF>{{99.8, 0}, {100.2, 0}}
                                         << "leituras dispersas: ± 0.6 % na amplitude, ± 0.0 graus";
        QTest::newRow("os dois") << std::vector<QPointF>{{-1, 49}, {1, 49}, {-1, 51}, {1, 51}}
                                 << "leituras dispersas: ± 5 % na amplitude, ± 3 graus";
        QTest::newRow("uma leitura") << std::vector<QPointF>{{100, 0}} << QString();
        // Scattered wider than their mean: the angle says little, and says so.
        QTest::newRow("mais largas que a média")
            << std::vector<QPointF>{{-1, 0.5}, {1, 0.5}}
            << "leituras dispersas: ± 0.0 % na amplitude, ± 80 graus";
        QTest::newRow("média zero") << std::vector<QPointF>{{0, 0}, {0, 0}} << QString();
    }
    void texto()
    {
        QFETCH(std::vector<QPointF>, partes);
        QFETCH(QString, texto);
        TLeiturasMedia l;
        for (const QPointF p : partes)
            l.Junta({float(std::hypot(p.x(), p.y())),
                     float(std::atan2(p.y(), p.x()) * 180.0 / std::numbers::pi)});
        QCOMPARE(TextoLeiturasDispersas(l), Esperado(texto));
    }

    // The same readings at twice the radius: masses halve, the angles and
    // the readings' likeness to each other stay, and the scatter halves.
    void emEscala()
    {
        const TLeiturasMedia l =
            Leituras({{10, 10}, {12, 20}, {11, 15}, {9, 12}, {13, 18}, {10, 11}});
        const TLeiturasMedia metade = l.EmEscala(0.5);
        const TLeiturasMedia direto =
            Leituras({{5, 10}, {6, 20}, {5.5f, 15}, {4.5f, 12}, {6.5f, 18}, {5, 11}});
        QCOMPARE(metade.Quantas, l.Quantas);
        for (int i = 0; i < l.Quantas; ++i) {
            QCOMPARE(metade.Pontos[std::size_t(i)].Amp, direto.Pontos[std::size_t(i)].Amp);
            QCOMPARE(metade.Pontos[std::size_t(i)].Fase, l.Pontos[std::size_t(i)].Fase);
        }
        const TDispersao &a = metade.Dispersao, &b = direto.Dispersao;
        QCOMPARE(a.N, b.N);
        for (const auto &[x, y] :
             {std::pair{a.MediaX, b.MediaX}, std::pair{a.MediaY, b.MediaY},
              std::pair{a.M2xx, b.M2xx}, std::pair{a.M2yy, b.M2yy}, std::pair{a.M2xy, b.M2xy}})
            QVERIFY2(std::fabs(x - y) <= 1e-5 * std::max(1.0, std::fabs(y)),
                     qPrintable(QStringLiteral("%1 %2").arg(x).arg(y)));
        QVERIFY(std::fabs(a.Autocorrelacao() - l.Dispersao.Autocorrelacao()) < 1e-9);
        QCOMPARE(TextoLeiturasDispersas(metade), TextoLeiturasDispersas(l));
    }
};

QTEST_APPLESS_MAIN(TestLeiturasMedia)
#include "tst_leituras_media.moc"
