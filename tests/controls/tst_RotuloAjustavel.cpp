// The lines under the results: as large as the width allows, one row per
// line while the window's own size fits, words wrapped only below it.
#include "controls/RotuloAjustavel.h"

#include <QFontMetricsF>
#include <QTest>
#include <QVBoxLayout>

namespace {

const QString Linhas = QStringLiteral("Incerteza: ± 0,04 g, ± 8°\n"
                                      "Resíduo previsto: 0,010 g; 95 % até 0,04 g (limite 4,01 g)");

qreal LarguraMaior(const QFont &fonte)
{
    qreal maior = 0;
    for (const QString &linha : Linhas.split(u'\n'))
        maior = std::max(maior, QFontMetricsF(fonte).horizontalAdvance(linha));
    return maior;
}

} // namespace

class TstRotuloAjustavel : public QObject
{
    Q_OBJECT

private slots:
    void larguraEscolheOTamanho()
    {
        QWidget janela;
        auto *layout = new QVBoxLayout(&janela);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *rotulo = new TRotuloAjustavel(1.2, &janela);
        layout->addWidget(rotulo);
        const qreal base = janela.font().pointSizeF();
        QVERIFY(!rotulo->isVisibleTo(&janela)); // nothing to say yet
        rotulo->Mostra(Linhas);
        QVERIFY(rotulo->isVisibleTo(&janela));
        QFont maior = rotulo->font();
        maior.setPointSizeF(base * 1.2);
        QFont propria = rotulo->font();
        propria.setPointSizeF(base);
        const int larga = static_cast<int>(LarguraMaior(maior)) + 20;
        const int media = static_cast<int>((LarguraMaior(maior) + LarguraMaior(propria)) / 2);
        const int estreita = static_cast<int>(LarguraMaior(propria) / 2);

        janela.resize(larga, 200);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QCOMPARE(rotulo->font().pointSizeF(), base * 1.2);

        // Between the two: smaller than the largest, still one row a line.
        janela.resize(media, 200);
        QTRY_VERIFY(rotulo->width() == media);
        QVERIFY(rotulo->font().pointSizeF() < base * 1.2);
        QVERIFY(rotulo->font().pointSizeF() >= base);
        QVERIFY(LarguraMaior(rotulo->font()) <= media);

        // Too narrow even at the window's size: that size, words wrapped.
        janela.resize(estreita, 200);
        QTRY_VERIFY(rotulo->width() == estreita);
        QCOMPARE(rotulo->font().pointSizeF(), base);
        QVERIFY(rotulo->wordWrap());

        // Wide again: back to the largest; empty hides it.
        janela.resize(larga, 200);
        QTRY_COMPARE(rotulo->font().pointSizeF(), base * 1.2);
        rotulo->Mostra(QString());
        QVERIFY(!rotulo->isVisibleTo(&janela));
        QCOMPARE(rotulo->text(), QString()); // a screen reader hears nothing stale
    }
};

QTEST_MAIN(TstRotuloAjustavel)
#include "tst_RotuloAjustavel.moc"
