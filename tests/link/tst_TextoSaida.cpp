// The output port's result line: variables, escapes, rounding, the system's
// decimal separator, the 8-bit code page and the templates that send nothing.
#include "common/LocaleNumerico.h"
#include "common/Windows1252.h"
#include "link/TextoSaida.h"

#include <QLocale>
#include <QTest>

// Lets the failure kind be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(TFalhaTextoSaida)

class TestTextoSaida : public QObject
{
    Q_OBJECT

private slots:
    // Expected bytes get their separator from SeparadorDecimal in monta, so the rows hold under
    // whatever decimal separator the system locale has.
    void initTestCase() { QLocale::setDefault(QLocale::system()); }
    void monta_data();
    void monta();
    void falhaDizOnde();
};

void TestTextoSaida::monta_data()
{
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<float>("rotacao");
    QTest::addColumn<float>("gramas1");
    QTest::addColumn<bool>("miligramas");
    // Bytes sent; "." stands for the system's decimal separator.
    QTest::addColumn<QByteArray>("esperado");
    QTest::addColumn<TFalhaTextoSaida>("falha");

    const auto ok = TFalhaTextoSaida::Nenhuma;
    const auto plano = TFalhaTextoSaida::PlanoInvalido;
    const QString exemplo = QStringLiteral("ATT %ROT \\n\\r %GMM1 %GMM2 \\n\\r");
    // 1499.6 RPM rounds to the whole number 1500 and is padded to five digits.
    QTest::newRow("the tab's example")
        << exemplo << 1499.6f << 0.f << false << QByteArray("ATT 01500 \n\r 12.50 3.25 \n\r") << ok;
    QTest::newRow("lower-case rot")
        << "%rot|%RoT" << 1499.6f << 0.f << false << QByteArray("01500|01500") << ok;
    QTest::newRow("speed half away from zero")
        << "%ROT %ROT" << 1500.5f << 0.f << false << QByteArray("01501 01501") << ok;
    QTest::newRow("speed of six digits")
        << "%ROT" << 123456.4f << 0.f << false << QByteArray("123456") << ok;
    // The grams are rounded to two decimals before scaling: 1.2345 g becomes 1.23 g, so 1230 mg
    // rather than 1234 or 1235.
    QTest::newRow("grams to whole mg via two decimals")
        << "%GRS1" << 0.f << 1.2345f << false << QByteArray("01230") << ok;
    // 0.0055 g rounds up to 0.01 g at two decimals, which is 10 mg.
    QTest::newRow("grams rounding up at two decimals")
        << "%grs1" << 0.f << 0.0055f << false << QByteArray("00010") << ok;
    QTest::newRow("milligrams as they are")
        << "%GRS1" << 0.f << 1234.4f << true << QByteArray("01234") << ok;
    QTest::newRow("milligrams half away from zero")
        << "%GRS1" << 0.f << 1234.5f << true << QByteArray("01235") << ok;
    // Each plane-2 variable takes the second element of the pairs set in monta: 0.5 g gives 00500
    // mg, and the grade 150.4 is sent as 150, with no decimals.
    QTest::newRow("plane 2 of each")
        << "%GRS2;%GMM2;%ISO2" << 0.f << 0.f << false << QByteArray("00500;3.25;150") << ok;
    QTest::newRow("grade and zero")
        << "%ISO1 %iso1" << 0.f << 0.f << false << QByteArray("6.30 6.30") << ok;
    QTest::newRow("lone percent dropped")
        << "100%" << 0.f << 0.f << false << QByteArray("100") << ok;
    QTest::newRow("percent before a letter")
        << "%X" << 0.f << 0.f << false << QByteArray("X") << ok;
    // The first percent is followed by another percent, so it is dropped, and the second percent
    // then starts %ROT.
    QTest::newRow("percent before a variable")
        << "%%ROT" << 1.f << 0.f << false << QByteArray("00001") << ok;
    QTest::newRow("unfinished variable copied")
        << "%RO" << 1.f << 0.f << false << QByteArray("RO") << ok;
    QTest::newRow("upper-case escapes")
        << "\\N\\R" << 0.f << 0.f << false << QByteArray("\n\r") << ok;
    QTest::newRow("other escape gives nothing")
        << "a\\tb" << 0.f << 0.f << false << QByteArray("ab") << ok;
    // The first backslash takes the second one as an unknown escape and yields nothing, so the n
    // after them is copied as a plain letter.
    QTest::newRow("double backslash gives nothing")
        << "a\\\\nb" << 0.f << 0.f << false << QByteArray("anb") << ok;
    QTest::newRow("backslash at the end") << "a\\" << 0.f << 0.f << false << QByteArray("a") << ok;
    QTest::newRow("empty template") << "" << 0.f << 0.f << false << QByteArray() << ok;
    // The expected bytes are Windows-1252: ç is E7, ã is E3 and the euro sign is 80.
    QTest::newRow("code page characters") << QStringLiteral("Rotação € %ROT") << 2.f << 0.f << false
                                          << QByteArray("Rota\xE7\xE3o \x80 00002") << ok;
    QTest::newRow("outside the code page sent as ?")
        << QStringLiteral("Ω→%ROT") << 3.f << 0.f << false << QByteArray("??00003") << ok;
    QTest::newRow("254 characters")
        << QString(254, u'x') << 0.f << 0.f << false << QByteArray(254, 'x') << ok;
    // One character more than the last row: the template is refused as too long and no text is
    // produced.
    QTest::newRow("255 characters") << QString(255, u'x') << 0.f << 0.f << false << QByteArray()
                                    << TFalhaTextoSaida::LongoDemais;
    QTest::newRow("gmm at the end") << "ATT %GMM" << 0.f << 0.f << false << QByteArray() << plano;
    QTest::newRow("plane 3") << "%GMM3" << 0.f << 0.f << false << QByteArray() << plano;
    QTest::newRow("plane 0") << "%ISO0" << 0.f << 0.f << false << QByteArray() << plano;
    QTest::newRow("plane not a digit")
        << "%GRSx %ROT" << 0.f << 0.f << false << QByteArray() << plano;
    // A failure anywhere discards the whole text, including the variables already built before it.
    QTest::newRow("bad variable after good ones")
        << "%ROT %GMM1 %grs" << 9.f << 0.f << false << QByteArray() << plano;
}

void TestTextoSaida::monta()
{
    QFETCH(QString, modelo);
    QFETCH(float, rotacao);
    QFETCH(float, gramas1);
    QFETCH(bool, miligramas);
    QFETCH(QByteArray, esperado);
    QFETCH(TFalhaTextoSaida, falha);

    TValoresSaida v;
    v.Rotacao = rotacao;
    v.Gramas = {gramas1, 0.5f};
    v.gmm = {12.5f, 3.25f};
    v.ISOG = {6.3f, 150.4f};
    v.Miligramas = miligramas;
    const TTextoSaida r = MontaTextoSaida(modelo, v);
    QCOMPARE(r.Falha, falha);
    // A row succeeds exactly when the result carries no message.
    QCOMPARE(r.Ok(), r.Mensagem().isEmpty());
    // The separator is written as a single byte, replacing every point in the expected line.
    esperado.replace('.', QByteArray(1, char(SeparadorDecimal().unicode())));
    QCOMPARE(CodificaWindows1252(r.Texto), esperado);
}

void TestTextoSaida::falhaDizOnde()
{
    const TTextoSaida r = MontaTextoSaida(QStringLiteral("ATT %ROT %GMM3"), {});
    // Position 10 falls on %GMM3, the variable whose plane 3 is refused, and the message cites
    // that same position.
    QCOMPARE(r.Posicao, 10);
    QVERIFY(r.Mensagem().contains(QStringLiteral("posição 10")));
    // A 300-character template fails on length, and the message cites 254, the longest template
    // accepted.
    QVERIFY(MontaTextoSaida(QString(300, u'a'), {}).Mensagem().contains(QStringLiteral("254")));
}

QTEST_GUILESS_MAIN(TestTextoSaida)
#include "tst_TextoSaida.moc"
