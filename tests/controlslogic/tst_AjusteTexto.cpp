// The font a panel's caption is drawn in: the largest not above the panel's
// that holds every line inside the area, measured with its own metrics.

#include "controlslogic/AjusteTexto.h"

#include <QFontMetrics>
#include <QtTest>

class TstAjusteTexto : public QObject
{
    Q_OBJECT

private slots:
    void ajusta_data();
    void ajusta();
};

void TstAjusteTexto::ajusta_data()
{
    QTest::addColumn<int>("pontos"); // negative: that many pixels
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<bool>("encolhe");
    const QString limite = QStringLiteral("Limite: 20053522mg.mm\nAtual: 186mg.mm");
    QTest::newRow("cabe como está") << 10 << QStringLiteral("Plano 1") << QSize(200, 60) << false;
    QTest::newRow("largo demais") << 24 << limite << QSize(150, 200) << true;
    QTest::newRow("alto demais") << 40
                                 << QStringLiteral(
                                        "Adicionar 1.86g\na 122 graus\n no raio 100.00 mm")
                                 << QSize(900, 120) << true;
    QTest::newRow("em pixels") << -40 << limite << QSize(200, 60) << true;
    QTest::newRow("vazio") << 30 << QString() << QSize(10, 10) << false;
}

void TstAjusteTexto::ajusta()
{
    QFETCH(int, pontos);
    QFETCH(QString, texto);
    QFETCH(QSize, area);
    QFETCH(bool, encolhe);
    QFont fonte;
    if (pontos > 0)
        fonte.setPointSize(pontos);
    else
        fonte.setPixelSize(-pontos);
    const QRect r(QPoint(4, 2), area);

    const TextoAjustado t = AjustaTexto(fonte, texto, r);

    auto tamanho = [](const QFont &f) { return f.pointSize() > 0 ? f.pointSize() : f.pixelSize(); };
    QCOMPARE(t.fonte.pointSize() > 0, pontos > 0);
    QCOMPARE(tamanho(t.fonte) < tamanho(fonte), encolhe);
    if (texto.isEmpty())
        return;
    QVERIFY(r.contains(t.caixa));
    QCOMPARE(t.caixa, QFontMetrics(t.fonte).boundingRect(r, FlagsTextoPainel, texto));
    // Centred in the area.
    QVERIFY(qAbs(t.caixa.center().x() - r.center().x()) <= 1);
    // The largest that fits: one size more does not.
    if (encolhe) {
        QFont maior = t.fonte;
        if (pontos > 0)
            maior.setPointSize(tamanho(t.fonte) + 1);
        else
            maior.setPixelSize(tamanho(t.fonte) + 1);
        QVERIFY(!TextoCabe(maior, texto, r));
    }
}

QTEST_MAIN(TstAjusteTexto)
#include "tst_AjusteTexto.moc"
