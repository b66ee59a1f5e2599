// The shared number format, under a comma and a point locale.
#include "balance/FormataValor.h"

#include <QLocale>
#include <QTest>
#include <limits>

// Checks FormataValor across both decimal separators, and GrausInteiros.
class TestFormataValor : public QObject
{
    Q_OBJECT

private slots:
    // Restores the system locale after each row, since formato sets its own default and later
    // tests would inherit it.
    void cleanup() { QLocale::setDefault(QLocale::system()); }
    void formato_data();
    void formato();
    void grausInteiros();
};

void TestFormataValor::formato_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("esperado"); // with a point; the comma locale swaps it

    struct Caso
    {
        const char *nome;
        double valor;
        const char *texto;
    };
    // The rows fix the digits by magnitude: 0 gets one decimal, below 0.001 four, up to 0.01
    // three, up to and including 100 two, above 100 none; a float 0.01 is 0.00999999977 and so
    // takes three.
    const Caso casos[] = {
        {"zero: one decimal", 0.0, "0.0"},
        {"negative zero shows no sign", -0.0, "0.0"},
        {"0.0005: four decimals", 0.0005, "0.0005"},
        {"0.001 as float is above 0.001", double(0.001f), "0.001"},
        {"0.001 typed is above 0.001 too", 0.001, "0.001"},
        {"just below 0.001", 0.00099, "0.0010"},
        {"0.01 typed is above 0.01", 0.01, "0.01"},
        {"0.004: three decimals", 0.004, "0.004"},
        {"0.01 as float is below 0.01", double(0.01f), "0.010"},
        {"0.05: two decimals", 0.05, "0.05"},
        {"-0.5 keeps sign, two decimals", -0.5, "-0.50"},
        {"12.5", 12.5, "12.50"},
        {"100: two decimals", 100.0, "100.00"},
        {"100.4: none", 100.4, "100"},
        {"250.6 rounds", 250.6, "251"},
        {"-250.6 by magnitude", -250.6, "-251"},
        {"1500: no thousands separator", 1500.0, "1500"},
        {"tiny: four decimals", 0.00001, "0.0000"},
        // What is no number shows nothing rather than "inf" or "nan".
        {"infinite: no text", std::numeric_limits<double>::infinity(), ""},
        {"minus infinite: no text", -std::numeric_limits<double>::infinity(), ""},
        {"not a number: no text", std::numeric_limits<double>::quiet_NaN(), ""},
    };
    // Each of the 21 cases is added under both locales, the tag prefixed with the locale, giving
    // 42 rows.
    for (const char *locale : {"pt_BR", "en_US"}) {
        for (const Caso &c : casos)
            QTest::addRow("%s %s", locale, c.nome)
                << QString::fromLatin1(locale) << c.valor << QString::fromLatin1(c.texto);
    }
}

void TestFormataValor::formato()
{
    QFETCH(QString, locale);
    QFETCH(double, valor);
    QFETCH(QString, esperado);
    // Sets the locale before formatting; for pt_BR the point in the expected text becomes a comma,
    // e.g. 12.50 to 12,50.
    QLocale::setDefault(QLocale(locale));
    if (locale == QLatin1String("pt_BR"))
        esperado.replace(u'.', u',');
    QCOMPARE(FormataValor(valor), esperado);
}

// Whole degrees 0..359 as an operator marks them: halves to even, a full
// turn is 0, negative angles come round, no number has no text.
void TestFormataValor::grausInteiros()
{
    // As the rows show, 359.6 rounds to 360, a full turn, so 0; −0.6 rounds to −1 and comes round
    // to 359; 725 takes two turns off to 5.
    const struct
    {
        double angulo;
        const char *texto;
    } casos[] = {{0.0, "0"},
                 {-0.4, "0"},
                 {19.11, "19"},
                 {61.0, "61"},
                 {45.5, "46"},
                 {44.5, "44"},
                 {359.4, "359"},
                 {359.6, "0"},
                 {360.0, "0"},
                 {725.0, "5"},
                 {-90.0, "270"},
                 {-0.6, "359"},
                 {std::numeric_limits<double>::quiet_NaN(), ""}};
    for (const auto &c : casos)
        QCOMPARE(GrausInteiros(c.angulo), QString::fromLatin1(c.texto));
}

// Builds main with no application object.
QTEST_APPLESS_MAIN(TestFormataValor)
#include "tst_formatavalor.moc"
