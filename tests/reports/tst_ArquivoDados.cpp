/*
 * Tests for saving and loading balancing-job records: text files of "[Section]" and "key=value"
 * lines written by SalvaDadosBalanceamento (or by GravaDadosBalanceamento into an in-memory
 * TIniFile) and read by CarregaDados into a TRelatorio. Most tests build a job with Trabalho() or
 * TrabalhoExato() and save it. They then either compare the bytes with an expected text, where
 * ComSeparador fills in the default locale's decimal separator, or load it back and compare field
 * by field. Many tests loop over kLocales and set QLocale's default. cleanup() restores that
 * default after each test function, and all files go into the one temporary folder FPasta. The
 * tests also cover invalid numbers, files that are not records, line ends, failed opens,
 * interrupted saves and the default extension.
 */
#include "ArquivosTeste.h"
#include "common/ArquivoAtomico.h"
#include "common/ArquivoTexto.h"
#include "common/Ini.h"
#include "reports/ArquivoDados.h"
#include "reports/Locales.h"
#include "reports/VariaveisCertificado.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>

// Registers TCasasResultado with Qt's meta-type system so it can be a QTest data column and a
// QFETCH target.
Q_DECLARE_METATYPE(TCasasResultado)

namespace {

// Sets planes 1 and 2 of one row of results (initial, final, ideal). Only indices 1 and 2 are
// written; any other slot keeps whatever TValores starts with.
void Preenche(TValores &v, float i1, float f1, float d1, float i2, float f2, float d2)
{
    v.Inicial[1] = i1;
    v.Final[1] = f1;
    v.Ideal[1] = d1;
    v.Inicial[2] = i2;
    v.Final[2] = f2;
    v.Ideal[2] = d2;
}

// A job whose values cover each rule of the number format.
TDadosBalanceamento Trabalho()
{
    TDadosBalanceamento d;
    // Typed fields are free text and are copied as they stand. PesoRotor keeps its comma and Raio2
    // keeps its dot in the expected file, under every locale.
    d.PesoRotor = QStringLiteral("12,5");
    d.ClasseISOG = QStringLiteral("6,3");
    d.RPMTrabalho = QStringLiteral("3000");
    d.Raio1 = QStringLiteral("150");
    d.Raio2 = QStringLiteral("120.5");
    // Numeric fields follow the locale. 20.05 is written as "20#05" and 0.0005 as "0#0005", where
    // '#' is the separator.
    d.RPMBalanceamento = 1500.0f;
    d.ResidualRotorKg = 20.05f;
    d.ResidualporPlano = 0.0005f;
    // Under FormataValor the expected file shows the digits depend on magnitude. 12.5 gives
    // "12#50" (two decimals from 1 up), 150 gives "150" (none from 100 up), 0.005 gives "0#005"
    // and 0 gives "0#0".
    Preenche(d.Gramas, 12.5f, 150.0f, 0.005f, 0.0005f, 0.0f, 1.25f);
    // The Fase ideals (99) are never written: the expected [Fase] section has no Ideal keys.
    // 350.25 becomes "350" under FormataValor but "350#2500" with four decimals.
    Preenche(d.Fase, 45.0f, 0.0f, 99.0f, 350.25f, 12.25f, 99.0f);
    // 100.75 rounds to "101" under FormataValor, while 99.5 stays "99#50", since it is below 100.
    Preenche(d.gmm, 1875.0f, 3.5f, 99.5f, 0.06f, 0.0f, 100.75f);
    Preenche(d.ISOG, 16.0f, 2.5f, 6.3f, 6.3f, 0.4f, 6.3f);
    // Two planes with Mancal1 set still write PlanoUsado=0. The bearing only counts when UmPlano
    // is true (see modoDePlanos).
    d.UmPlano = false;
    d.Mancal1 = true;
    d.Miligramas = false;
    return d;
}

// Every value of a job distinct and exact in its own format, so a field read
// into the wrong place or rounded shows up.
TDadosBalanceamento TrabalhoExato()
{
    // Each number is a multiple of 0.25 and fits the digits both formats keep, so the text round
    // trip can be checked with exact float comparison.
    TDadosBalanceamento d;
    // The dot in PesoRotor and the comma in Raio1 are both read back as numbers (12.5 and 150.5)
    // under each reader locale in idaEVolta.
    d.PesoRotor = QStringLiteral("12.5");
    d.ClasseISOG = QStringLiteral("2,5");
    d.RPMTrabalho = QStringLiteral("3000");
    d.Raio1 = QStringLiteral("150,5");
    d.Raio2 = QStringLiteral("120");
    d.RPMBalanceamento = 1500.0f;
    d.ResidualRotorKg = 20.05f;
    d.ResidualporPlano = 0.0005f;
    Preenche(d.Gramas, 1.5f, 3.5f, 5.5f, 2.5f, 4.5f, 6.5f);
    // Fase ideals of 77 are set only to show they do not come back: an angle has no stored ideal
    // and reads as 0.
    Preenche(d.Fase, 10.25f, 30.25f, 77.0f, 20.25f, 40.25f, 77.0f);
    Preenche(d.gmm, 11.75f, 13.75f, 15.75f, 12.75f, 14.75f, 16.75f);
    Preenche(d.ISOG, 21.5f, 23.5f, 25.5f, 22.5f, 24.5f, 26.5f);
    // The flags are the opposite of Trabalho()'s. Miligramas=true lets registroSeguinte check that
    // it does not carry over into the next record read.
    d.UmPlano = true;
    d.Mancal1 = false;
    d.Miligramas = true;
    return d;
}

// Compares planes 1 and 2 of a row read back with the one written; comIdeal is false for Fase,
// whose ideals are not stored. A failing QCOMPARE returns only from this helper, but QTest still
// records the failure.
void ComparaValores(const TValores &lido, const TValores &escrito, bool comIdeal)
{
    for (int p = 1; p <= 2; ++p) {
        QCOMPARE(lido.Inicial[p], escrito.Inicial[p]);
        QCOMPARE(lido.Final[p], escrito.Final[p]);
        if (comIdeal)
            QCOMPARE(lido.Ideal[p], escrito.Ideal[p]);
    }
}

// The file of Trabalho(), '#' standing for the locale's decimal separator.
// Typed fields keep their own separator whatever the locale.
const char *const kArquivoFormataValor = "[Dados]\r\n"
                                         "PesoRotor=12,5\r\n"
                                         "ClasseISOG=6,3\r\n"
                                         "RPMTrabalho=3000\r\n"
                                         "RPMBalanceamento=1500\r\n"
                                         "Raio1=150\r\n"
                                         "Raio2=120.5\r\n"
                                         "ResidualRotorKg=20#05\r\n"
                                         "ResidualPlano=0#0005\r\n"
                                         "UmPlano=0\r\n"
                                         "PlanoUsado=0\r\n"
                                         "Miligramas=0\r\n"
                                         "[Gramas]\r\n"
                                         "Inicial1=12#50\r\n"
                                         "Final1=150\r\n"
                                         "Ideal1=0#005\r\n"
                                         "Inicial2=0#0005\r\n"
                                         "Final2=0#0\r\n"
                                         "Ideal2=1#25\r\n"
                                         "[Fase]\r\n"
                                         "Inicial1=45#00\r\n"
                                         "Final1=0#0\r\n"
                                         "Inicial2=350\r\n"
                                         "Final2=12#25\r\n"
                                         "[gmm]\r\n"
                                         "Inicial1=1875\r\n"
                                         "Final1=3#50\r\n"
                                         "Ideal1=99#50\r\n"
                                         "Inicial2=0#06\r\n"
                                         "Final2=0#0\r\n"
                                         "Ideal2=101\r\n"
                                         "[ISOG]\r\n"
                                         "Inicial1=16#00\r\n"
                                         "Final1=2#50\r\n"
                                         "Ideal1=6#30\r\n"
                                         "Inicial2=6#30\r\n"
                                         "Final2=0#40\r\n"
                                         "Ideal2=6#30\r\n";

// With four decimals only the result sections change.
const char *const kArquivoQuatroCasas = "[Dados]\r\n"
                                        "PesoRotor=12,5\r\n"
                                        "ClasseISOG=6,3\r\n"
                                        "RPMTrabalho=3000\r\n"
                                        "RPMBalanceamento=1500\r\n"
                                        "Raio1=150\r\n"
                                        "Raio2=120.5\r\n"
                                        "ResidualRotorKg=20#05\r\n"
                                        "ResidualPlano=0#0005\r\n"
                                        "UmPlano=0\r\n"
                                        "PlanoUsado=0\r\n"
                                        "Miligramas=0\r\n"
                                        "[Gramas]\r\n"
                                        "Inicial1=12#5000\r\n"
                                        "Final1=150#0000\r\n"
                                        "Ideal1=0#0050\r\n"
                                        "Inicial2=0#0005\r\n"
                                        "Final2=0#0000\r\n"
                                        "Ideal2=1#2500\r\n"
                                        "[Fase]\r\n"
                                        "Inicial1=45#0000\r\n"
                                        "Final1=0#0000\r\n"
                                        "Inicial2=350#2500\r\n"
                                        "Final2=12#2500\r\n"
                                        "[gmm]\r\n"
                                        "Inicial1=1875#0000\r\n"
                                        "Final1=3#5000\r\n"
                                        "Ideal1=99#5000\r\n"
                                        "Inicial2=0#0600\r\n"
                                        "Final2=0#0000\r\n"
                                        "Ideal2=100#7500\r\n"
                                        "[ISOG]\r\n"
                                        "Inicial1=16#0000\r\n"
                                        "Final1=2#5000\r\n"
                                        "Ideal1=6#3000\r\n"
                                        "Inicial2=6#3000\r\n"
                                        "Final2=0#4000\r\n"
                                        "Ideal2=6#3000\r\n";

} // namespace

// One QTest object; each private slot is a test function, and each "_data" slot supplies the rows
// its namesake runs once per row.
class TestArquivoDados : public QObject
{
    Q_OBJECT

private:
    // A single temporary folder for the whole run, removed when the object is destroyed. Tests
    // give files distinct names, or overwrite the same name on purpose for each row.
    QTemporaryDir FPasta;

    QString Caminho(const QString &nome) const { return FPasta.filePath(nome); }

private Q_SLOTS:
    // Tests change the process-wide default locale, which the record writer and reader follow;
    // restoring it keeps one test's locale out of the next.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // Two rows: the magnitude-based format and a fixed four decimals. The expected texts differ
    // only in the result sections.
    void arquivoNovo_data()
    {
        QTest::addColumn<TCasasResultado>("casas");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("FormataValor")
            << TCasasResultado::FormataValor << QString::fromLatin1(kArquivoFormataValor);
        QTest::newRow("quatro casas")
            << TCasasResultado::Quatro << QString::fromLatin1(kArquivoQuatroCasas);
    }
    // Writes a new file for each locale and compares every byte. Section order, key order, CR LF
    // line ends and which keys exist at all are fixed by the record format.
    void arquivoNovo()
    {
        QFETCH(TCasasResultado, casas);
        QFETCH(QString, esperado);
        for (const QLocale &locale : kLocales) {
            QLocale::setDefault(locale);
            // The locale name in the file name keeps each save a fresh file. Saving over an
            // existing one merges key by key (see arquivoExistente).
            const QString caminho = Caminho(QStringLiteral("novo %1.BalDados").arg(locale.name()));
            QVERIFY(SalvaDadosBalanceamento(caminho, Trabalho(), casas));
            QCOMPARE(QString::fromLatin1(LeBytes(caminho)), ComSeparador(esperado));
        }
    }

    // Unit rows for FormataResultado alone; the '#' placeholder is replaced for each locale before
    // comparing.
    void formatoResultado_data()
    {
        QTest::addColumn<float>("valor");
        QTest::addColumn<TCasasResultado>("casas");
        QTest::addColumn<QString>("esperado");
        const auto F = TCasasResultado::FormataValor;
        const auto Q = TCasasResultado::Quatro;
        QTest::newRow("12,5") << 12.5f << F << QStringLiteral("12#50");
        QTest::newRow("0,0005") << 0.0005f << F << QStringLiteral("0#0005");
        QTest::newRow("150") << 150.0f << F << QStringLiteral("150");
        // Zero is written with one decimal, "0#0", not as "0" or "0#00".
        QTest::newRow("0") << 0.0f << F << QStringLiteral("0#0");
        QTest::newRow("negativo") << -3.25f << F << QStringLiteral("-3#25");
        QTest::newRow("12,5 quatro") << 12.5f << Q << QStringLiteral("12#5000");
        QTest::newRow("150 quatro") << 150.0f << Q << QStringLiteral("150#0000");
        // Negative zero, and values that round to zero at four decimals (0.00004 below), come out
        // with no minus sign.
        QTest::newRow("-0 quatro") << -0.0f << Q << QStringLiteral("0#0000");
        QTest::newRow("negativo quatro") << -3.25f << Q << QStringLiteral("-3#2500");
        QTest::newRow("abaixo de 4 casas") << 0.00004f << Q << QStringLiteral("0#0000");
        QTest::newRow("grande quatro") << 123456.0f << Q << QStringLiteral("123456#0000");
        // NaN and infinity give an empty string. That is how a correction with no valid result is
        // stored (see resultadoInvalido).
        QTest::newRow("invalido") << std::numeric_limits<float>::quiet_NaN() << F << QString();
        QTest::newRow("invalido quatro")
            << std::numeric_limits<float>::quiet_NaN() << Q << QString();
        QTest::newRow("infinito quatro")
            << std::numeric_limits<float>::infinity() << Q << QString();
    }
    // Each row is checked under every locale in kLocales, so the separator comes from the default
    // locale and not from the system one.
    void formatoResultado()
    {
        QFETCH(float, valor);
        QFETCH(TCasasResultado, casas);
        QFETCH(QString, esperado);
        for (const QLocale &locale : kLocales) {
            QLocale::setDefault(locale);
            QCOMPARE(FormataResultado(valor, casas), ComSeparador(esperado));
        }
    }

    // An existing file is written over key by key: its other keys stay and
    // no key of the record appears twice.
    void arquivoExistente()
    {
        // The seeded file has a key the record does not own (Observacao), a foreign section
        // ([Outro]) and a stale ISOG Final1 that the save must replace in place.
        const QString caminho = Caminho(QStringLiteral("existente.BalDados"));
        GravaBytes(caminho, "[Dados]\r\nPesoRotor=1\r\nObservacao=rotor do cliente\r\n"
                            "[Outro]\r\nX=1\r\n[ISOG]\r\nFinal1=99\r\n");
        // kLocales[0] writes a comma: the ISOG Final1 of 2.5 is expected back as "2,50".
        QLocale::setDefault(kLocales[0]);
        QVERIFY(SalvaDadosBalanceamento(caminho, Trabalho(), TCasasResultado::FormataValor));
        const QString texto = QString::fromLatin1(LeBytes(caminho));
        QVERIFY(texto.contains(QStringLiteral("Observacao=rotor do cliente\r\n")));
        QVERIFY(texto.contains(QStringLiteral("[Outro]\r\nX=1\r\n")));
        // A count of one shows that each key of the record was rewritten where it stood, not
        // appended as a second copy.
        QCOMPARE(texto.count(QStringLiteral("PesoRotor=")), 1);
        QCOMPARE(texto.count(QStringLiteral("[ISOG]")), 1);
        const TIniFile ini = TIniFile::DeTexto(texto);
        QCOMPARE(ini.LeString(QStringLiteral("Dados"), QStringLiteral("PesoRotor"), {}),
                 QStringLiteral("12,5"));
        QCOMPARE(ini.LeString(QStringLiteral("ISOG"), QStringLiteral("Final1"), {}),
                 QStringLiteral("2,50"));
    }

    // A typed field with a line break must not add lines to the file.
    void textoDigitadoEmUmaLinha()
    {
        TDadosBalanceamento d = Trabalho();
        // The value carries a CR LF, a lone LF and text that looks like a section header and a
        // key.
        d.ClasseISOG = QStringLiteral("6,3\r\n[Gramas]\nFinal1=0");
        const QString caminho = Caminho(QStringLiteral("quebra.BalDados"));
        QVERIFY(SalvaDadosBalanceamento(caminho, d, TCasasResultado::FormataValor));
        const TIniFile ini = TIniFile::Carrega(caminho);
        // The CR LF pair became one space and the LF another, so the whole value is read back from
        // the single ClasseISOG line.
        QCOMPARE(ini.LeString(QStringLiteral("Dados"), QStringLiteral("ClasseISOG"), {}),
                 QStringLiteral("6,3 [Gramas] Final1=0"));
        // The two "[Gramas]" are the real section header and the text inside the ClasseISOG value.
        // No extra section line was created.
        QCOMPARE(QString::fromLatin1(LeBytes(caminho)).count(QStringLiteral("[Gramas]")), 2);
    }

    // PlanoUsado is 1 only when UmPlano is set and bearing 1 is the one used; with two planes it
    // is 0 whatever Mancal1 says.
    void modoDePlanos_data()
    {
        QTest::addColumn<bool>("umPlano");
        QTest::addColumn<bool>("mancal1");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("dois planos") << false << true << QStringLiteral("UmPlano=0 PlanoUsado=0");
        QTest::newRow("um plano, mancal 1")
            << true << true << QStringLiteral("UmPlano=1 PlanoUsado=1");
        QTest::newRow("um plano, mancal 2")
            << true << false << QStringLiteral("UmPlano=1 PlanoUsado=0");
    }
    void modoDePlanos()
    {
        QFETCH(bool, umPlano);
        QFETCH(bool, mancal1);
        QFETCH(QString, esperado);
        TDadosBalanceamento d = Trabalho();
        d.UmPlano = umPlano;
        d.Mancal1 = mancal1;
        // Writes into an in-memory TIniFile with no file, so only the produced keys are checked.
        TIniFile ini;
        GravaDadosBalanceamento(ini, d, TCasasResultado::FormataValor);
        const QString dados = QStringLiteral("Dados");
        QCOMPARE(QStringLiteral("UmPlano=%1 PlanoUsado=%2")
                     .arg(ini.LeString(dados, QStringLiteral("UmPlano"), {}),
                          ini.LeString(dados, QStringLiteral("PlanoUsado"), {})),
                 esperado);
    }

    void idaEVolta_data()
    {
        QTest::addColumn<TCasasResultado>("casas");
        QTest::newRow("FormataValor") << TCasasResultado::FormataValor;
        QTest::newRow("quatro casas") << TCasasResultado::Quatro;
    }
    // Each file written under one locale is loaded under each locale, so a record moved between
    // machines with different separators reads the same.
    void idaEVolta()
    {
        QFETCH(TCasasResultado, casas);
        const TDadosBalanceamento d = TrabalhoExato();
        for (const QLocale &escritor : kLocales) {
            QLocale::setDefault(escritor);
            const QString caminho =
                Caminho(QStringLiteral("volta %1.BalDados").arg(escritor.name()));
            QVERIFY(SalvaDadosBalanceamento(caminho, d, casas));
            // A record written under one separator is read under both.
            for (const QLocale &leitor : kLocales) {
                QLocale::setDefault(leitor);
                TRelatorio r;
                QString erro;
                // On success CarregaDados returns true and leaves the error text empty.
                QVERIFY(CarregaDados(caminho, r, &erro));
                QVERIFY(erro.isEmpty());
                QCOMPARE(r.PesoRotor, 12.5f);
                QCOMPARE(r.RPMTrabalho, 3000.0f);
                QCOMPARE(r.RPMBalanceamento, 1500.0f);
                QCOMPARE(r.Raio1, 150.5f);
                QCOMPARE(r.Raio2, 120.0f);
                QCOMPARE(r.ResidualRotorKg, 20.05f);
                QCOMPARE(r.ResidualporPlano, 0.0005f);
                ComparaValores(r.Gramas, d.Gramas, true);
                ComparaValores(r.Fase, d.Fase, false);
                ComparaValores(r.gmm, d.gmm, true);
                ComparaValores(r.ISOG, d.ISOG, true);
                // The Fase ideal is absent from the file and reads as 0. A missing result in the
                // other rows reads as NaN instead (see registroSeguinte).
                QCOMPARE(r.Fase.Ideal[1], 0.0f); // an angle has no ideal value
                QCOMPARE(r.Miligramas, true);
            }
        }
    }

    // The section "Incerteza": written only when a correction had an
    // uncertainty, read back as known, unknown (empty) or absent; a record
    // saved again over one that had it leaves nothing stale.
    void incerteza()
    {
        // The Brazilian locale fixes the comma that the byte checks below expect.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        const QString caminho = Caminho(QStringLiteral("incerteza.BalDados"));
        TDadosBalanceamento d = Trabalho();
        // With no uncertainty on either plane the file has no [Incerteza] section, and both planes
        // read back as empty optionals.
        QVERIFY(SalvaDadosBalanceamento(caminho, d, TCasasResultado::FormataValor));
        QVERIFY(!LeBytes(caminho).contains("[Incerteza]"));
        TRelatorio r;
        QVERIFY(CarregaDados(caminho, r));
        QVERIFY(!r.Incerteza[0] && !r.Incerteza[1]);

        // The first plane is known. The second is default-constructed and is written as the single
        // empty key "Peso2=", which reads back as present but unknown.
        d.Incerteza[0] = TIncertezaPlano{true, 0.05f, 2.5f, 0.12f, 0.04f, 0.2f, true, 4};
        d.Incerteza[1] = TIncertezaPlano{};
        // Four result decimals do not reach this section: Peso1 stays "0,05" and the angle is a
        // whole number.
        QVERIFY(SalvaDadosBalanceamento(caminho, d, TCasasResultado::Quatro));
        QVERIFY(LeBytes(caminho).contains(
            "[Incerteza]\r\nPeso1=0,05\r\nAngulo1=3\r\nResiduo1=0,12\r\n"
            "DesvioResiduo1=0,04\r\nResiduoMaximo1=0,20\r\nLarga1=1\r\nLeituras1=4\r\n"
            "Peso2=\r\n"));
        QVERIFY(CarregaDados(caminho, r));
        // Read back as the screen showed it (the angle in the whole degrees
        // of "± 3°"): the report prints the lines the operator saw.
        TIncertezaPlano mostrada = *d.Incerteza[0];
        // The written angle of 2.5 came back as 3, the whole degrees that were shown, so the
        // expected plane is adjusted before comparing the whole structure.
        mostrada.Graus = 3.0f;
        QCOMPARE(r.Incerteza[0], mostrada);
        // Above 100° too: 118,3 was read back as 118 and printed "± 118°"
        // beside the screen's "± 119°".
        d.Incerteza[0]->Graus = 118.3f;
        QVERIFY(SalvaDadosBalanceamento(caminho, d, TCasasResultado::Quatro));
        QVERIFY(CarregaDados(caminho, r));
        // GrausIncerteza gives the whole degrees printed; read and written values must round to
        // the same figure, here from 118.3.
        QCOMPARE(GrausIncerteza(*r.Incerteza[0]), GrausIncerteza(*d.Incerteza[0]));
        QVERIFY(r.Incerteza[1] && !r.Incerteza[1]->Conhecida);

        // A record from before the 95 % bound was kept: known, without it.
        QByteArray antigo = LeBytes(caminho);
        // Removing the three newer keys makes a record of the older layout. It must still be
        // known, with ResiduoMaximo and Leituras at 0.
        antigo.replace("ResiduoMaximo1=0,20\r\nLarga1=1\r\nLeituras1=4\r\n", "");
        // Written with QFile directly, so nothing of the record writer touches the edited bytes.
        QFile arquivo(caminho);
        QVERIFY(arquivo.open(QIODevice::WriteOnly) && arquivo.write(antigo) == antigo.size());
        arquivo.close();
        QVERIFY(CarregaDados(caminho, r));
        QVERIFY(r.Incerteza[0] && r.Incerteza[0]->Conhecida);
        QCOMPARE(r.Incerteza[0]->Residuo, 0.12f);
        QCOMPARE(r.Incerteza[0]->ResiduoMaximo, 0.0f);
        QCOMPARE(r.Incerteza[0]->Leituras, 0);

        // Saving with no uncertainty over a file that had it reads back as a present but unknown
        // plane, so none of the old values stay.
        d.Incerteza = {};
        QVERIFY(SalvaDadosBalanceamento(caminho, d, TCasasResultado::FormataValor));
        QVERIFY(CarregaDados(caminho, r));
        QVERIFY(r.Incerteza[0] && !r.Incerteza[0]->Conhecida);
    }

    // The static and couple parts and the holes, kept as shown: absent from
    // an old record (read as none), read back line by line, and emptied when
    // a record is saved again without them.
    void detalhes()
    {
        const QString caminho = Caminho(QStringLiteral("detalhes.BalDados"));
        TDadosBalanceamento d = Trabalho();
        QVERIFY(SalvaDadosBalanceamento(caminho, d, TCasasResultado::FormataValor));
        // Empty details write no [Detalhes Correcao] section, and loading gives details for which
        // Vazio() holds.
        QVERIFY(!LeBytes(caminho).contains("[Detalhes Correcao]"));
        TRelatorio r;
        QVERIFY(CarregaDados(caminho, r));
        QVERIFY(r.Detalhes.Vazio());

        d.Detalhes.Estatico = QStringLiteral("Estático: 1,58 g a 18 graus (nos dois planos)");
        d.Detalhes.Binario =
            QStringLiteral("Binário: 1,58 g a 342 graus no plano 1, a 162 graus no plano 2");
        // Each plane's holes are a list of lines; only plane 1 gets two, and both must come back
        // in order.
        d.Detalhes.Furacao[1] = {
            QStringLiteral("Furar Ø 10 mm, 12,0 mm de profundidade a 229 graus"),
            QStringLiteral("Furar Ø 10 mm, 12,0 mm de profundidade a 243 graus")};
        QVERIFY(SalvaDadosBalanceamento(caminho, d, TCasasResultado::FormataValor));
        QVERIFY(CarregaDados(caminho, r));
        QCOMPARE(r.Detalhes, d.Detalhes);

        // Saving empty details over a file that had them must read back as empty, not as the
        // previous lines.
        d.Detalhes = {};
        QVERIFY(SalvaDadosBalanceamento(caminho, d, TCasasResultado::FormataValor));
        QVERIFY(CarregaDados(caminho, r));
        QVERIFY(r.Detalhes.Vazio());
    }

    // What a certificate needs: absent from an older record (which is then
    // numbered by its file name), read back as written, and cleared when
    // the same file is saved again without it.
    void certificado()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        // The file's base name, "Bomba-01", is what an unregistered record is numbered by.
        const QString caminho = Caminho(QStringLiteral("Bomba-01.BalDados"));
        TDadosBalanceamento d = Trabalho();
        QVERIFY(SalvaDadosBalanceamento(caminho, d, TCasasResultado::FormataValor));
        QVERIFY(!LeBytes(caminho).contains("[Identificacao]"));
        TRelatorio r;
        QVERIFY(CarregaDados(caminho, r));
        QVERIFY(!r.Certificado.Registrado);
        QCOMPARE(r.Certificado.Numero, QStringLiteral("Bomba-01"));
        QCOMPARE(r.ClasseISOG, QStringLiteral("6,3"));
        // An old record has no start date and no vibration readings.
        QVERIFY(!r.Certificado.DataInicial.isValid() && !r.Certificado.VibracaoAntes[0]);

        TCertificado &c = d.Certificado;
        c.Numero = QStringLiteral("OS 2026/117");
        c.Cliente = QStringLiteral("Usina d'Água");
        // The line break in the typed part name is turned into a space on save, as in
        // textoDigitadoEmUmaLinha.
        c.Peca = QStringLiteral("Exaustor\nEX-3"); // typed on two lines: kept on one
        c.Operador = QStringLiteral("J. Silva");
        c.DataInicial = QDateTime(QDate(2026, 12, 13), QTime(9, 41));
        c.DataFinal = QDateTime(QDate(2026, 12, 13), QTime(10, 5));
        // Only plane 1 has vibration readings; the second stays nullopt and must not be invented
        // on load.
        c.VibracaoAntes = {TVetor{7.25f, 121.0f}, std::nullopt};
        c.VibracaoDepois = {TVetor{0.31f, 300.0f}, std::nullopt};
        c.Prova[0] = {QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("100"),
                      QStringLiteral("8")};
        c.Campos = {{QStringLiteral("Ordem de serviço"), QStringLiteral("OS 117")},
                    {QStringLiteral("TAG"), QStringLiteral("EX-3")}};
        QVERIFY(SalvaDadosBalanceamento(caminho, d, TCasasResultado::FormataValor));
        const QByteArray bytes = LeBytes(caminho);
        // Dates are written in ISO form with seconds, whatever the locale.
        QVERIFY(bytes.contains("DataInicial=2026-12-13T09:41:00\r\n"));
        // Vibration goes in its own section, with the amplitude in locale format (7,25) and the
        // phase in whole degrees.
        QVERIFY(bytes.contains("[Vibracao]\r\nAmplitudeAntes1=7,25\r\nFaseAntes1=121\r\n"));
        QVERIFY(CarregaDados(caminho, r));
        QVERIFY(r.Certificado.Registrado);
        QCOMPARE(r.Certificado.Numero, c.Numero);
        QCOMPARE(r.Certificado.Cliente, c.Cliente);
        QCOMPARE(r.Certificado.Peca, QStringLiteral("Exaustor EX-3"));
        QCOMPARE(r.Certificado.DataInicial, c.DataInicial);
        QCOMPARE(r.Certificado.DataFinal, c.DataFinal);
        QCOMPARE(r.Certificado.VibracaoAntes[0]->Amp, 7.25f);
        QCOMPARE(r.Certificado.VibracaoDepois[0]->Fase, 300.0f);
        // Planes saved without readings come back empty, not as zero vectors.
        QVERIFY(!r.Certificado.VibracaoAntes[1] && !r.Certificado.VibracaoDepois[1]);
        QCOMPARE(r.Certificado.Prova[0].Divisoes, QStringLiteral("8"));
        // Prova[1] was never set, so its fields read back empty.
        QVERIFY(r.Certificado.Prova[1].Massa.isEmpty());
        QCOMPARE(r.Certificado.Campos, c.Campos);
        // CampoDoRegistro finds a field whatever the case of its name ("tag" finds "TAG") and
        // gives an empty string for an unknown one.
        QCOMPARE(CampoDoRegistro(r, QStringLiteral("tag")), QStringLiteral("EX-3"));
        QVERIFY(CampoDoRegistro(r, QStringLiteral("Lote")).isEmpty());

        // Clearing the certificate and saving again makes Numero fall back to the file name, and
        // the other parts read back empty.
        d.Certificado = {};
        QVERIFY(SalvaDadosBalanceamento(caminho, d, TCasasResultado::FormataValor));
        QVERIFY(CarregaDados(caminho, r));
        QCOMPARE(r.Certificado.Numero, QStringLiteral("Bomba-01"));
        QVERIFY(r.Certificado.Cliente.isEmpty() && !r.Certificado.DataFinal.isValid() &&
                !r.Certificado.VibracaoAntes[0] && r.Certificado.Campos.isEmpty());
    }

    // Each record starts from zero: a number missing or empty is 0, one that
    // is there but unreadable is 0 and named; nothing of the record read
    // before stays.
    void leNumero_data()
    {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<float>("esperado");
        QTest::addColumn<bool>("invalido");
        // Rows feed one line under [Dados]. A row is invalid only when text is present but is not
        // a finite float in the whole value.
        QTest::newRow("ponto digitado a mao") << QStringLiteral("PesoRotor=12.5") << 12.5f << false;
        QTest::newRow("virgula") << QStringLiteral("PesoRotor=12,5") << 12.5f << false;
        // Blanks around the key and the value are ignored.
        QTest::newRow("brancos") << QStringLiteral("PesoRotor =  7 ") << 7.0f << false;
        QTest::newRow("negativo") << QStringLiteral("PesoRotor=-3,25") << -3.25f << false;
        QTest::newRow("expoente") << QStringLiteral("PesoRotor=1,5E3") << 1500.0f << false;
        // Key lookup ignores case.
        QTest::newRow("maiusculas na chave") << QStringLiteral("PESOROTOR=8") << 8.0f << false;
        QTest::newRow("texto") << QStringLiteral("PesoRotor=abc") << 0.0f << true;
        // An empty value and a missing key both give 0 and are not reported.
        QTest::newRow("vazio") << QStringLiteral("PesoRotor=") << 0.0f << false;
        QTest::newRow("ausente") << QStringLiteral("RPMTrabalho=1") << 0.0f << false;
        QTest::newRow("numero com unidade") << QStringLiteral("PesoRotor=12,5 kg") << 0.0f << true;
        // Grouping separators are refused: "1.500.000" is not read as one and a half million, and
        // mixing both separators is refused too.
        QTest::newRow("milhar") << QStringLiteral("PesoRotor=1.500.000") << 0.0f << true;
        QTest::newRow("dois separadores") << QStringLiteral("PesoRotor=1.500,5") << 0.0f << true;
        // A value beyond float range is refused rather than stored as infinity.
        QTest::newRow("acima do float") << QStringLiteral("PesoRotor=1e39") << 0.0f << true;
        QTest::newRow("infinito") << QStringLiteral("PesoRotor=inf") << 0.0f << true;
        QTest::newRow("nan") << QStringLiteral("PesoRotor=nan") << 0.0f << true;
    }
    void leNumero()
    {
        QFETCH(QString, linha);
        QFETCH(float, esperado);
        QFETCH(bool, invalido);
        const QString caminho = Caminho(QStringLiteral("manual.BalDados"));
        // The file uses bare LF line ends, and one file name is rewritten for each row.
        GravaBytes(caminho, QStringLiteral("[Dados]\n%1\n").arg(linha).toLatin1());
        for (const QLocale &locale : kLocales) {
            QLocale::setDefault(locale);
            TRelatorio r;
            // A leftover value; the load must replace it, here with 0 or the parsed number.
            r.PesoRotor = 99.0f; // the value of the record read before
            QStringList invalidos;
            // The fourth argument collects the names of the keys whose values could not be read.
            // The load still succeeds.
            QVERIFY(CarregaDados(caminho, r, nullptr, &invalidos));
            QCOMPARE(r.PesoRotor, esperado);
            QCOMPARE(invalidos,
                     invalido ? QStringList{QStringLiteral("PesoRotor")} : QStringList());
        }
    }

    // What the second record lacks or spoils is its own default, never the
    // first record's value: a report must not mix two jobs.
    void registroSeguinte()
    {
        QLocale::setDefault(kLocales[0]);
        const QString primeiro = Caminho(QStringLiteral("primeiro.BalDados"));
        const TDadosBalanceamento d = TrabalhoExato();
        QVERIFY(SalvaDadosBalanceamento(primeiro, d, TCasasResultado::FormataValor));
        const QString segundo = Caminho(QStringLiteral("segundo.BalDados"));
        // The second record has an unreadable PesoRotor, a result written with a dot, an empty
        // result and a NaN ideal. All other keys are missing.
        GravaBytes(segundo, "[Dados]\r\nPesoRotor=x\r\nRPMTrabalho=1800\r\n"
                            "[Gramas]\r\nFinal1=0.25\r\nInicial2=\r\n[ISOG]\r\nIdeal2=nan\r\n");

        TRelatorio r;
        QVERIFY(CarregaDados(primeiro, r));
        QVERIFY(r.Miligramas);
        QStringList invalidos;
        QVERIFY(CarregaDados(segundo, r, nullptr, &invalidos));
        // Keys of [Dados] are named alone, while keys of other sections are prefixed with the
        // section name, "ISOG Ideal2".
        QCOMPARE(invalidos, QStringList({"PesoRotor", "ISOG Ideal2"}));
        QCOMPARE(MensagemValoresInvalidos(invalidos),
                 QStringLiteral("Valores inválidos no arquivo: PesoRotor, ISOG Ideal2"));
        // An unreadable number becomes 0, not the first record's 12.5.
        QCOMPARE(r.PesoRotor, 0.0f);
        QCOMPARE(r.RPMTrabalho, 1800.0f);
        QCOMPARE(r.Gramas.Final[1], 0.25f);
        // An empty result is how a correction with no valid result was
        // written: never read back as a perfect 0.
        QVERIFY(std::isnan(r.Gramas.Inicial[2]));
        // Every result is always written: a missing one (nothing of the
        // first record may stay either) reads as no result, not as 0.
        for (const TValores *v : {&r.ISOG, &r.gmm})
            for (int p = 1; p <= 2; ++p)
                QVERIFY(std::isnan(v->Inicial[p]) && std::isnan(v->Final[p]) &&
                        std::isnan(v->Ideal[p]));
        // Missing plain numbers read as 0 and missing flags as false, although the first record
        // had Miligramas set.
        QCOMPARE(r.RPMBalanceamento, 0.0f);
        QCOMPARE(r.Miligramas, false);
    }

    // A file that is not a record is refused like one that cannot be opened.
    void naoERegistro_data()
    {
        // legivel says whether the bytes form a readable text file. Only then may a save go ahead
        // over them.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("legivel");
        // Two NUL bytes make the file binary.
        QTest::newRow("binario") << QByteArray("[Dados]\r\nPesoRotor=1") + QByteArray("\0\0", 2)
                                 << false;
        QTest::newRow("calibracao")
            << QByteArray("[Qualidade]\r\nIso=1\r\n[Massa]\r\nPesoP1=2\r\n") << true;
        // The padding alone is kTamanhoMaximoArquivoTexto bytes, so with the header the file
        // exceeds the limit.
        QTest::newRow("maior que o limite") << QByteArray("[Dados]\r\nPesoRotor=1\r\n") +
                                                   QByteArray(kTamanhoMaximoArquivoTexto, ';')
                                            << false;
        // Another program's "[Dados]": a section's name is not a record.
        QTest::newRow("secao sem chaves de registro")
            << QByteArray("[Dados]\r\nVersao=3\r\n[Outros]\r\nGramas=1\r\n") << true;
    }
    void naoERegistro()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, legivel);
        const QString caminho = Caminho(QStringLiteral("estranho.BalDados"));
        GravaBytes(caminho, bytes);
        TRelatorio r;
        r.PesoRotor = 5.0f;
        QString erro;
        // Each case is refused with the same message as a file that cannot be opened.
        QVERIFY(!CarregaDados(caminho, r, &erro));
        QVERIFY2(erro.startsWith(QStringLiteral("Não foi possível abrir o arquivo \"")),
                 qPrintable(erro));
        // A refused load leaves the report untouched.
        QCOMPARE(r.PesoRotor, 5.0f);
        // A file that could not be read is not replaced by a save either: what
        // it holds was never seen. A readable one keeps its other sections.
        QCOMPARE(SalvaDadosBalanceamento(caminho, Trabalho(), TCasasResultado::Quatro, &erro),
                 legivel);
        if (!legivel)
            QCOMPARE(LeBytes(caminho), bytes);
    }

    // Every line end an editor may leave reads the same record: a lone CR
    // once made one long line of the whole file, read as a job of zeros.
    void fimDeLinha_data()
    {
        QTest::addColumn<QByteArray>("fim");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR") << QByteArray("\r");
    }
    void fimDeLinha()
    {
        QFETCH(QByteArray, fim);
        QLocale::setDefault(kLocales[0]);
        const TDadosBalanceamento d = TrabalhoExato();
        const QString caminho = Caminho(QStringLiteral("linhas.BalDados"));
        QVERIFY(SalvaDadosBalanceamento(caminho, d, TCasasResultado::Quatro));
        QByteArray bytes = LeBytes(caminho);
        // Every CR LF written by the save is replaced; the "CR" row leaves only lone carriage
        // returns.
        bytes.replace("\r\n", fim);
        GravaBytes(caminho, bytes);
        TRelatorio r;
        // With any of the three line ends, the keys are found and the values are read exactly.
        QVERIFY(CarregaDados(caminho, r));
        QCOMPARE(r.PesoRotor, 12.5f);
        ComparaValores(r.Gramas, d.Gramas, true);
        ComparaValores(r.gmm, d.gmm, true);
    }

    // A correction with no valid result stays recognisably invalid through
    // the file: written empty (old readers), read back as not a number.
    void resultadoInvalido()
    {
        TDadosBalanceamento d = TrabalhoExato();
        const float nada = std::numeric_limits<float>::quiet_NaN();
        // NaN in plane 2's final value of all four result rows, including Fase.
        d.Gramas.Final[2] = d.Fase.Final[2] = d.gmm.Final[2] = d.ISOG.Final[2] = nada;
        const QString caminho = Caminho(QStringLiteral("invalido.BalDados"));
        QVERIFY(SalvaDadosBalanceamento(caminho, d, TCasasResultado::FormataValor));
        // A NaN result is written as an empty value.
        QVERIFY(LeBytes(caminho).contains("\r\nFinal2=\r\n"));
        TRelatorio r;
        QStringList invalidos;
        QVERIFY(CarregaDados(caminho, r, nullptr, &invalidos));
        // An empty result is not listed as invalid: it is how "no result" is written.
        QVERIFY(invalidos.isEmpty());
        for (const TValores *v : {&r.Gramas, &r.Fase, &r.gmm, &r.ISOG})
            QVERIFY(std::isnan(v->Final[2]));
        // Plane 1 beside the NaN is read back normally.
        QCOMPARE(r.Gramas.Final[1], d.Gramas.Final[1]);
    }

    void arquivoQueNaoAbre_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::newRow("apagado") << QStringLiteral("apagado.BalDados");
        QTest::newRow("pasta") << QStringLiteral("pasta.BalDados");
    }
    void arquivoQueNaoAbre()
    {
        QFETCH(QString, nome);
        // Creates a folder named like a record, which cannot be opened as a file. "apagado" never
        // exists. mkpath also succeeds when the folder is already there.
        QVERIFY(QDir(FPasta.path()).mkpath(QStringLiteral("pasta.BalDados")));
        TRelatorio r;
        // Values that must survive a failed load.
        r.PesoRotor = 5.0f;
        r.ISOG.Final[2] = 6.0f;
        r.Miligramas = true;
        QString erro;
        QVERIFY(!CarregaDados(Caminho(nome), r, &erro));
        QVERIFY2(erro.startsWith(QStringLiteral("Não foi possível abrir o arquivo \"")),
                 qPrintable(erro));
        // The message names the file, and the reason follows on its own line, after a CR.
        QVERIFY(erro.contains(nome));
        QVERIFY(erro.contains(u'\r')); // the reason on its own line
        QCOMPARE(r.PesoRotor, 5.0f);
        QCOMPARE(r.ISOG.Final[2], 6.0f);
        QCOMPARE(r.Miligramas, true);
    }

    // A save that dies before the rename leaves the old record whole.
    void gravacaoInterrompida()
    {
        const QString caminho = Caminho(QStringLiteral("antigo.BalDados"));
        const QByteArray antigo = "[Dados]\r\nPesoRotor=7\r\n";
        GravaBytes(caminho, antigo);
        QString erro;
        // The save is given options whose callback returns false, and must then return false with
        // a message.
        QVERIFY(!SalvaDadosBalanceamento(caminho, Trabalho(), TCasasResultado::Quatro, &erro,
                                         TOpcoesGravacao{[] { return false; }}));
        QVERIFY(!erro.isEmpty());
        QCOMPARE(LeBytes(caminho), antigo);
        // Only the old file remains in the folder: no partial or temporary file starting with
        // "antigo" is left beside it.
        QCOMPARE(QDir(FPasta.path()).entryList({QStringLiteral("antigo*")}, QDir::Files),
                 QStringList{QStringLiteral("antigo.BalDados")});
    }

    void extensaoPadrao_data()
    {
        QTest::addColumn<QString>("escolhido");
        QTest::addColumn<QString>("esperado");
        // A name without the extension gets kExtensaoDadosBalanceamento appended.
        QTest::newRow("sem extensao")
            << QStringLiteral("/d/rotor 5") << QStringLiteral("/d/rotor 5.BalDados");
        QTest::newRow("com extensao")
            << QStringLiteral("/d/a.BalDados") << QStringLiteral("/d/a.BalDados");
        // The extension is recognised whatever its case, and the name is left as chosen.
        QTest::newRow("outra caixa")
            << QStringLiteral("/d/a.baldados") << QStringLiteral("/d/a.baldados");
        // A dot inside the name is no extension: the data list shows only
        // "*.BalDados", so the record would never be listed.
        QTest::newRow("ponto no nome")
            << QStringLiteral("/d/rotor 1.5 kg") << QStringLiteral("/d/rotor 1.5 kg.BalDados");
        // An empty choice stays empty, so a cancelled dialog gives no file name.
        QTest::newRow("cancelado") << QString() << QString();
    }
    void extensaoPadrao()
    {
        QFETCH(QString, escolhido);
        QFETCH(QString, esperado);
        // ComExtensaoPadrao only adds the extension; it does not look at the disk.
        QCOMPARE(ComExtensaoPadrao(escolhido, kExtensaoDadosBalanceamento), esperado);
    }
};

// Provides main() with a QCoreApplication and no GUI, then runs every test slot of
// TestArquivoDados.
QTEST_GUILESS_MAIN(TestArquivoDados)
#include "tst_ArquivoDados.moc"
