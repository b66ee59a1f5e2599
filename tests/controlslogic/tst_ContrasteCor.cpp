#include "controlslogic/ContrasteCor.h"

#include <QTest>

// A verdict's colour on a panel: readable whatever fill the operator chose,
// its hue kept, and changed no more than needed.
class TstContrasteCor : public QObject
{
    Q_OBJECT

private slots:
    void legivel_data()
    {
        QTest::addColumn<QColor>("texto");
        QTest::addColumn<QColor>("fundoA");
        QTest::addColumn<QColor>("fundoB");
        QTest::addColumn<bool>("mantida"); // readable already: left as it is
        const QColor cinza(0x80, 0x80, 0x80);
        QTest::newRow("vermelho no cinza") << QColor(Qt::red) << cinza << cinza << false;
        QTest::newRow("verde no cinza") << QColor(0, 0x80, 0) << cinza << cinza << false;
        const QColor claro(0xA0, 0xA0, 0xA0);
        QTest::newRow("vermelho no degradê cinza")
            << QColor(Qt::red) << claro << claro.darker(135) << false;
        QTest::newRow("azul no azul-marinho")
            << QColor(Qt::blue) << QColor(0, 0, 0x80) << QColor(0, 0, 0x80) << false;
        QTest::newRow("preto no cinza") << QColor(Qt::black) << cinza << cinza << true;
        QTest::newRow("vermelho no preto")
            << QColor(Qt::red) << QColor(Qt::black) << QColor(Qt::black) << true;
        QTest::newRow("verde no branco")
            << QColor(0, 0x80, 0) << QColor(Qt::white) << QColor(Qt::white) << true;
    }

    void legivel()
    {
        QFETCH(QColor, texto);
        QFETCH(QColor, fundoA);
        QFETCH(QColor, fundoB);
        QFETCH(bool, mantida);
        const QColor c = CorLegivel(texto, fundoA, fundoB);
        QVERIFY2(ContrasteCom(c, fundoA, fundoB) >= 4.5, qPrintable(c.name()));
        // As a screen paints it, in 8 bits a channel, it still reads.
        QCOMPARE(QColor(c.name()), c);
        if (mantida) {
            QCOMPARE(c, texto);
            return;
        }
        // Just enough: a shade short of it would not do.
        QVERIFY(ContrasteCom(c, fundoA, fundoB) < 4.6);
        // The same hue: the channels keep their order (red stays red).
        const auto ordem = [](const QColor &x) {
            return QList<bool>{x.red() >= x.green(), x.green() >= x.blue(), x.red() >= x.blue()};
        };
        QCOMPARE(ordem(c), ordem(texto));
    }

    // A fill running from light to dark leaves no colour readable on both
    // ends: never a worse one than was set, the better end when it helps.
    void degradeSemSaida_data()
    {
        QTest::addColumn<QColor>("texto");
        QTest::addColumn<QColor>("esperada");
        QTest::newRow("vermelho, melhor que preto e branco") << QColor(Qt::red) << QColor(Qt::red);
        QTest::newRow("cinza claro, o preto é melhor")
            << QColor(0xC8, 0xC8, 0xC8) << QColor(Qt::black);
    }

    void degradeSemSaida()
    {
        QFETCH(QColor, texto);
        QFETCH(QColor, esperada);
        const QColor claro(0xE0, 0xE0, 0xE0), escuro(0x30, 0x30, 0x30);
        QCOMPARE(CorLegivel(texto, claro, escuro), esperada);
    }
};

QTEST_APPLESS_MAIN(TstContrasteCor)
#include "tst_ContrasteCor.moc"
