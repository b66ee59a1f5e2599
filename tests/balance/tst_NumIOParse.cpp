// Parsing and writing rules of the numeric field, as tables.

#include "balance/NumIOParse.h"

#include <QLocale>
#include <QtTest>

// Without these declarations QTest::addColumn and QFETCH cannot hold the two enum types, and the
// table tests below would not compile.
Q_DECLARE_METATYPE(TInFormat)
Q_DECLARE_METATYPE(TDecPSep)

class TstNumIOParse : public QObject
{
    Q_OBJECT

private slots:
    // Also after a failed check: a leaked locale would change the next test.
    void cleanup() { QLocale::setDefault(QLocale::system()); }
    void parse_data();
    void parse();
    void valorDoTexto_data();
    void valorDoTexto();
    void numeroDigitado_data();
    void numeroDigitado();
    void textoDoValor_data();
    void textoDoValor();
    void textoDoValorReleido();
};

// Each row gives ParseText a text, a format and a separator rule, and expects a validity flag and
// a value. Rejected rows expect 0.0 because parse compares the value on every row, not just the
// valid ones.
void TstNumIOParse::parse_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<TInFormat>("formato");
    QTest::addColumn<TDecPSep>("sep");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<double>("valor");

    const auto dyn = TInFormat::itDynamic;
    const auto both = TDecPSep::dsBoth;
    // Floats and the states a typist passes through.
    QTest::newRow("vazio") << "" << dyn << both << true << 0.0;
    // Only leading blanks are skipped. A trailing or inner blank makes the whole text invalid.
    QTest::newRow("espacos a esquerda") << "  12" << dyn << both << true << 12.0;
    QTest::newRow("espaco no fim") << "12 " << dyn << both << false << 0.0;
    QTest::newRow("espaco interno") << "1 2" << dyn << both << false << 0.0;
    QTest::newRow("virgula") << "1,5" << dyn << both << true << 1.5;
    QTest::newRow("ponto") << "1.5" << dyn << both << true << 1.5;
    // Half-typed states such as a lone sign, point or prefix are valid and read as 0. The field
    // then accepts the keystroke that leads to a full number.
    QTest::newRow("sinal so") << "-" << dyn << both << true << 0.0;
    QTest::newRow("mais so") << "+" << dyn << both << true << 0.0;
    QTest::newRow("ponto so") << "." << dyn << both << true << 0.0;
    QTest::newRow("menos ponto") << "-.5" << dyn << both << true << -0.5;
    QTest::newRow("ponto no fim") << "7." << dyn << both << true << 7.0;
    QTest::newRow("dois separadores") << "1.5.2" << dyn << both << false << 0.0;
    QTest::newRow("dois sinais") << "--1" << dyn << both << false << 0.0;
    QTest::newRow("letra") << "12a" << dyn << both << false << 0.0;
    QTest::newRow("expoente") << "1e5" << dyn << both << true << 100000.0;
    QTest::newRow("expoente maiusculo") << "2.5E-2" << dyn << both << true << 0.025;
    // An exponent still being typed is ignored: "1e" and "1e-" keep the mantissa 1 until an
    // exponent digit arrives.
    QTest::newRow("e digitando") << "1e" << dyn << both << true << 1.0;
    QTest::newRow("e sinal digitando") << "1e-" << dyn << both << true << 1.0;
    QTest::newRow("e so") << "e" << dyn << both << true << 0.0;
    QTest::newRow("e primeiro") << "e5" << dyn << both << false << 0.0;
    // An exponent past double's range is not rejected. It saturates to ±1.7e308, and a huge
    // negative exponent gives 0.0.
    QTest::newRow("acima do limite") << "1e400" << dyn << both << true << 1.7e308;
    QTest::newRow("abaixo do limite") << "-9e999999" << dyn << both << true << -1.7e308;
    QTest::newRow("expoente muito negativo") << "1e-99999" << dyn << both << true << 0.0;
    // itFloat refuses an exponent that itDynamic and itExp accept.
    QTest::newRow("exp em float") << "1e5" << TInFormat::itFloat << both << false << 0.0;
    QTest::newRow("float") << "-3,25" << TInFormat::itFloat << both << true << -3.25;
    QTest::newRow("exp formato") << "4E3" << TInFormat::itExp << both << true << 4000.0;
    QTest::newRow("dsDot recusa virgula") << "1,5" << dyn << TDecPSep::dsDot << false << 0.0;
    QTest::newRow("dsComma recusa ponto") << "1.5" << dyn << TDecPSep::dsComma << false << 0.0;
    QTest::newRow("dsComma aceita virgula") << "1,5" << dyn << TDecPSep::dsComma << true << 1.5;
    // Prefixed integers in the dynamic format.
    QTest::newRow("hex dinamico") << "$1F" << dyn << both << true << 31.0;
    QTest::newRow("bin dinamico") << "%101" << dyn << both << true << 5.0;
    QTest::newRow("oct dinamico") << "&17" << dyn << both << true << 15.0;
    QTest::newRow("prefixo so") << "$" << dyn << both << true << 0.0;
    QTest::newRow("oct digito 8") << "&18" << dyn << both << false << 0.0;
    // Prefixed integers are 32-bit two's complement. $FFFFFFFF reads as -1, and with nine hex
    // digits only the last eight are kept, so $123456789 reads as 0x23456789.
    QTest::newRow("hex 32 bits") << "$FFFFFFFF" << dyn << both << true << -1.0;
    QTest::newRow("hex so os 8 ultimos")
        << "$123456789" << dyn << both << true << double(0x23456789);
    // Fixed formats.
    QTest::newRow("int") << "-42" << TInFormat::itInt << both << true << -42.0;
    QTest::newRow("int sinal so") << "+" << TInFormat::itInt << both << true << 0.0;
    QTest::newRow("int ponto") << "4.2" << TInFormat::itInt << both << false << 0.0;
    // itInt wraps modulo 2^32. 4294967297 is 2^32+1 and gives 1, while 2^31 lands on -2^31.
    QTest::newRow("int dá a volta") << "4294967297" << TInFormat::itInt << both << true << 1.0;
    QTest::newRow("int 2^31") << "2147483648" << TInFormat::itInt << both << true << -2147483648.0;
    // In itHex the $ prefix is optional but may appear only once.
    QTest::newRow("hex sem prefixo") << "ff" << TInFormat::itHex << both << true << 255.0;
    QTest::newRow("hex com prefixo") << "$ff" << TInFormat::itHex << both << true << 255.0;
    QTest::newRow("hex dois prefixos") << "$$f" << TInFormat::itHex << both << false << 0.0;
    QTest::newRow("hex letra g") << "fg" << TInFormat::itHex << both << false << 0.0;
    QTest::newRow("oct") << "&777" << TInFormat::itOct << both << true << 511.0;
    QTest::newRow("bin") << "1101" << TInFormat::itBin << both << true << 13.0;
    QTest::newRow("bin digito 2") << "%12" << TInFormat::itBin << both << false << 0.0;
}

void TstNumIOParse::parse()
{
    QFETCH(QString, texto);
    QFETCH(TInFormat, formato);
    QFETCH(TDecPSep, sep);
    QFETCH(bool, valido);
    QFETCH(double, valor);
    // The format and separator rule are passed straight through, so each row checks one
    // combination of the three inputs.
    const ResultadoParse r = ParseText(texto, formato, sep);
    QCOMPARE(r.valido, valido);
    QCOMPARE(r.valor, valor);
}

// ValorDoTexto gives only a number, with 0 for invalid text or a lone sign. A trailing comma keeps
// the integer part, and under dsComma the comma is the decimal separator.
void TstNumIOParse::valorDoTexto_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<TDecPSep>("sep");
    QTest::addColumn<double>("valor");
    QTest::newRow("virgula") << "1,5" << TDecPSep::dsBoth << 1.5;
    QTest::newRow("ponto") << "1.5" << TDecPSep::dsBoth << 1.5;
    QTest::newRow("sinal") << "-" << TDecPSep::dsBoth << 0.0;
    QTest::newRow("invalido") << "abc" << TDecPSep::dsBoth << 0.0;
    QTest::newRow("virgula no fim") << "3," << TDecPSep::dsBoth << 3.0;
    QTest::newRow("so virgula le decimal") << "2,25" << TDecPSep::dsComma << 2.25;
}

void TstNumIOParse::valorDoTexto()
{
    QFETCH(QString, texto);
    QFETCH(TDecPSep, sep);
    QFETCH(double, valor);
    QCOMPARE(ValorDoTexto(texto, TInFormat::itDynamic, sep), valor);
}

// Where the field's value reads 0, a typed number for a computation is none.
void TstNumIOParse::numeroDigitado_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("temNumero");
    QTest::addColumn<float>("valor");
    QTest::newRow("vazio") << "" << false << 0.0f;
    QTest::newRow("sinal") << "-" << false << 0.0f;
    QTest::newRow("virgula") << "," << false << 0.0f;
    // 1e39 is past float's largest finite value of about 3.4e38, so NumeroDigitado reports no
    // number.
    QTest::newRow("alem do float") << "1e39" << false << 0.0f;
    // A typed "0" is a number, unlike the empty text, the lone sign and the lone comma above,
    // which all read as 0.
    QTest::newRow("zero") << "0" << true << 0.0f;
    QTest::newRow("virgula decimal") << "2,5" << true << 2.5f;
}

void TstNumIOParse::numeroDigitado()
{
    QFETCH(QString, texto);
    QFETCH(bool, temNumero);
    QFETCH(float, valor);
    const std::optional<float> n = NumeroDigitado(texto, TInFormat::itDynamic, TDecPSep::dsBoth);
    QCOMPARE(n.has_value(), temNumero);
    // The value is checked only when a number was reported. Rows without one carry 0.0f just to
    // fill the column.
    if (n)
        QCOMPARE(*n, valor);
}

// These rows encode the written forms. itFloat uses eight decimals, and itInt rounds to nearest,
// so 2.6 gives 3 and -7.4 gives -7. itExp uses five decimals and a signed exponent, and itDynamic
// switches to that form for 1e150. Hex, octal and binary are zero-padded to eight digits. Binary
// keeps only the low eight bits, so 258, which is 100000010, is written as 00000010.
void TstNumIOParse::textoDoValor_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<TInFormat>("formato");
    QTest::addColumn<TDecPSep>("sep");
    QTest::addColumn<QString>("texto");
    QTest::newRow("float") << 1.5 << TInFormat::itFloat << TDecPSep::dsDot << "1.50000000";
    QTest::newRow("float virgula")
        << 1.5 << TInFormat::itFloat << TDecPSep::dsComma << "1,50000000";
    QTest::newRow("int") << 2.6 << TInFormat::itInt << TDecPSep::dsDot << "3";
    QTest::newRow("int negativo") << -7.4 << TInFormat::itInt << TDecPSep::dsDot << "-7";
    QTest::newRow("exp") << 1500.0 << TInFormat::itExp << TDecPSep::dsDot << "1.50000E+03";
    QTest::newRow("exp grande") << 1e150 << TInFormat::itDynamic << TDecPSep::dsDot
                                << "1.00000E+150";
    QTest::newRow("hex") << 31.0 << TInFormat::itHex << TDecPSep::dsDot << "0000001F";
    QTest::newRow("hex negativo") << -1.0 << TInFormat::itHex << TDecPSep::dsDot << "FFFFFFFF";
    QTest::newRow("oct") << 15.0 << TInFormat::itOct << TDecPSep::dsDot << "00000017";
    QTest::newRow("bin") << 5.0 << TInFormat::itBin << TDecPSep::dsDot << "00000101";
    QTest::newRow("bin 8 bits") << 258.0 << TInFormat::itBin << TDecPSep::dsDot << "00000010";
}

void TstNumIOParse::textoDoValor()
{
    QFETCH(double, x);
    QFETCH(TInFormat, formato);
    QFETCH(TDecPSep, sep);
    QFETCH(QString, texto);
    QCOMPARE(TextoDoValor(x, formato, sep), texto);
}

// With both separators the written text follows the locale and reads back.
void TstNumIOParse::textoDoValorReleido()
{
    // Under pt_BR and en_US, in each of the three decimal formats, the dsBoth text for -12.5 must
    // parse back as valid and equal. This shows writing and reading agree on the locale's
    // separator.
    for (const char *nome : {"pt_BR", "en_US"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(nome)));
        for (TInFormat f : {TInFormat::itFloat, TInFormat::itExp, TInFormat::itDynamic}) {
            const QString t = TextoDoValor(-12.5, f, TDecPSep::dsBoth);
            const ResultadoParse r = ParseText(t, f, TDecPSep::dsBoth);
            // The text is printed on failure, so the locale-formatted string that failed to read
            // back is visible.
            QVERIFY2(r.valido, qPrintable(t));
            QCOMPARE(r.valor, -12.5);
        }
    }
}

// The main function runs the tests with a QCoreApplication and no GUI. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstNumIOParse)
#include "tst_NumIOParse.moc"
