/*
 * Checks the variables a report template receives from a balancing record. VariaveisRelatorio
 * turns a TRelatorio plus additional fields into named texts, booleans and category headers, and
 * the helpers behind it are also tested on their own: verdicts, rotor grade, correction split,
 * number formats, quoting and the preview title. Expected numbers are written with '#' and passed
 * through ComSeparador, and the format tests loop over kLocales setting QLocale's default, so one
 * table serves every locale. cleanup restores the system locale after each test. Registro builds
 * the shared record that individual tests then alter field by field.
 */
#include "common/LocaleNumerico.h"
#include "reports/Locales.h"
#include "reports/RelatorioVariaveis.h"
#include "reports/TextoIni.h"
#include "reports/VariaveisCertificado.h"
#include "reports/VereditoRegistro.h"

#include <QDate>
#include <QMap>
#include <QTest>
#include <limits>

// Lets QTest data columns and QFETCH carry these types.
Q_DECLARE_METATYPE(TCasasResultado)
Q_DECLARE_METATYPE(std::optional<TIncertezaPlano>)

namespace {

// Baseline record used by most tests: both planes filled, every value finite, with rotor mass and
// speeds positive.
TRelatorio Registro()
{
    TRelatorio r;
    r.RPMTrabalho = 3000.0f;
    r.RPMBalanceamento = 1500.0f;
    r.PesoRotor = 12.5f;
    r.Raio1 = 150.0f;
    r.Raio2 = 120.5f;
    r.ResidualporPlano = 0.0005f;
    r.ResidualRotorKg = 20.05f;
    for (int p = 1; p <= 2; ++p) {
        // Plane 2 values are plane 1's plus 100, so they pass 100 and take the whole-number
        // display rule; for example, gmm Inicial 2 = 104,5 shows as "105".
        const float d = p == 1 ? 0.0f : 100.0f; // plane 2 reads 1xx
        r.Fase.Inicial[p] = d + 45.25f;
        r.Fase.Final[p] = d + 46.25f;
        r.Gramas.Inicial[p] = d + 1.5f;
        r.Gramas.Final[p] = d + 2.5f;
        r.Gramas.Ideal[p] = d + 3.5f;
        r.gmm.Inicial[p] = d + 4.5f;
        r.gmm.Final[p] = d + 5.5f;
        // Mass and g·mm say the same of the plane (their ratios to the
        // limit agree), as in every record the program writes.
        r.gmm.Ideal[p] = p == 1 ? 7.7f : d + 6.5f;
        r.ISOG.Inicial[p] = d + 7.5f;
        r.ISOG.Final[p] = d + 8.5f;
        r.ISOG.Ideal[p] = d + 9.5f;
    }
    // With milligrams set, the total grade treats the g·mm values as mg·mm, as the worked total in
    // the table below shows.
    r.Miligramas = true;
    return r;
}

} // namespace

class TestRelatorioVariaveis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Several tests set QLocale's default; restoring it after each one keeps the next test on the
    // system locale.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // Names, order and formats of every variable; only the result values
    // follow the four-decimal option.
    void variaveis_data()
    {
        // The two rows differ only in TCasasResultado, and their expected lists differ only in the
        // angle and result texts.
        QTest::addColumn<TCasasResultado>("casas");
        QTest::addColumn<QStringList>("esperado");
        // Rotor data as the screen shows values (FormataValor), in both modes.
        const QStringList comum = {
            QStringLiteral(" Balanceamento="),
            QStringLiteral("RPM Trabalho=3000"),
            QStringLiteral("RPM Balanceamento=1500"),
            QStringLiteral("Peso Rotor=12#50"),
            QStringLiteral("Raio 1=150"),
            QStringLiteral("Raio 2=121"),
            QStringLiteral("Residual por Plano=0#0005"),
            QStringLiteral("Residual Rotor Kg=20#05"),
        };
        // Angles as the result panels show them (whole degrees), or four
        // decimals.
        const QStringList angulos[] = {
            {QStringLiteral("Ângulo Inicial 1=45"), QStringLiteral("Ângulo Inicial 2=145"),
             QStringLiteral("Ângulo Final 1=46"), QStringLiteral("Ângulo Final 2=146")},
            {QStringLiteral("Ângulo Inicial 1=45#2500"),
             QStringLiteral("Ângulo Inicial 2=145#2500"), QStringLiteral("Ângulo Final 1=46#2500"),
             QStringLiteral("Ângulo Final 2=146#2500")}};
        // Results: the display rule ("105", never "104,50"), or four decimals.
        const struct
        {
            // Each result has its screen text and its four-decimal text. Worked total: (5,5 +
            // 105,5) mg·mm = 0,111 g·mm, and 0,111 × 3000 / (12,5 × 9549) ≈ 0,00279, giving
            // "0#0028" in four decimals and "0#003" on screen.
            const char *nome, *duas, *quatro;
        } resultados[] = {
            {"Peso Inicial 1", "1#50", "1#5000"},
            {"gmm Inicial 1", "4#50", "4#5000"},
            {"gmm Inicial 2", "105", "104#5000"},
            {"ISOG Inicial 1", "7#50", "7#5000"},
            {"ISOG Inicial 2", "108", "107#5000"},
            {"Peso Inicial 2", "102", "101#5000"},
            {"Peso Final 1", "2#50", "2#5000"},
            {"Peso Final 2", "103", "102#5000"},
            {"Ideal Gramas 1", "3#50", "3#5000"},
            {"Ideal Gramas 2", "104", "103#5000"},
            {"Atual Gramas 1", "2#50", "2#5000"},
            {"Atual Gramas 2", "103", "102#5000"},
            {"Ideal ISOG 1", "9#50", "9#5000"},
            {"Ideal ISOG 2", "110", "109#5000"},
            {"Atual ISOG 1", "8#50", "8#5000"},
            {"Atual ISOG 2", "109", "108#5000"},
            // The rotor's grade: (5,5 + 105,5) mg·mm at 3000 RPM on 12,5 kg.
            {"Total Atual ISOG", "0#003", "0#0028"},
            {"Ideal gmm 1", "7#70", "7#7000"},
            {"Ideal gmm 2", "107", "106#5000"},
            {"Atual gmm 1", "5#50", "5#5000"},
            {"Atual gmm 2", "106", "105#5000"},
        };
        // The list ends with Miligramas, the " Dados Adicionais" header, then the additional
        // fields in the order they are passed in.
        const QStringList fim = {QStringLiteral("Miligramas=True"),
                                 QStringLiteral(" Dados Adicionais="),
                                 QStringLiteral("Cliente=Açúcar"), QStringLiteral("Obs=d'água")};
        // A record without the section "Incerteza" says nothing of it.
        QStringList incerteza;
        // Builds the six uncertainty variables of each plane, all empty because Registro sets no
        // Incerteza.
        for (const char *p : {"1", "2"})
            for (const char *nome : {"Incerteza Peso ", "Incerteza Ângulo ", "Resíduo Previsto ",
                                     "Desvio Resíduo ", "Texto Incerteza ", "Texto Resíduo "})
                incerteza.append(QString::fromUtf8(nome) + QLatin1String(p) + u'=');
        // Both planes below their permissible mass.
        const QStringList situacao = {QStringLiteral("Situação 1=Aprovado"),
                                      QStringLiteral("Situação 2=Aprovado"),
                                      QStringLiteral("Situação Rotor=Aprovado")};
        // A record without static, couple or holes leaves them empty, and says so.
        const QStringList detalhes = {
            QStringLiteral("Estático="),           QStringLiteral("Binário="),
            QStringLiteral("Furação 1="),          QStringLiteral("Furação 2="),
            QStringLiteral("Com Detalhes=False"),  QStringLiteral("Com Estático e Binário=False"),
            QStringLiteral("Com Furação 1=False"), QStringLiteral("Com Furação 2=False")};
        // An older record has no identification, dates, vibrations or trial
        // runs: the certificate says so; the correction placed is the record's
        // initial one; no class typed, no target.
        const QStringList certificado = {QStringLiteral("Número Relatório=não registrado"),
                                         QStringLiteral("Data Inicial=não registrada"),
                                         QStringLiteral("Data Final=não registrada"),
                                         QStringLiteral("Data Emissão=") +
                                             QDate::currentDate().toString(u"dd/MM/yyyy"),
                                         QStringLiteral("Alvo=—"),
                                         QStringLiteral("Permissível Rotor=251"),
                                         QStringLiteral("Plano Usado=1 e 2"),
                                         QStringLiteral("Vibração Antes 1=não registrada"),
                                         QStringLiteral("Vibração Depois 1=não registrada"),
                                         QStringLiteral("Massa Prova 1=não registrada"),
                                         QStringLiteral("Correção 1=1#50 mg a 45°"),
                                         QStringLiteral("Divisão Correção 1="),
                                         QStringLiteral("Vibração Antes 2=não registrada"),
                                         QStringLiteral("Vibração Depois 2=não registrada"),
                                         QStringLiteral("Massa Prova 2=não registrada"),
                                         QStringLiteral("Correção 2=102 mg a 145°"),
                                         QStringLiteral("Divisão Correção 2="),
                                         QStringLiteral("Dois Planos=True"),
                                         QStringLiteral("Só Plano 1=False"),
                                         QStringLiteral("Só Plano 2=False")};
        // Assembles the whole expected list in output order; angulos[quatro] uses the bool as an
        // index to pick whole-degree or four-decimal angles.
        auto completa = [&](bool quatro) {
            QStringList r = comum + angulos[quatro];
            for (const auto &v : resultados)
                r.append(QString::fromUtf8(v.nome) + u'=' +
                         QString::fromLatin1(quatro ? v.quatro : v.duas));
            return r + incerteza + situacao + detalhes + certificado + fim;
        };
        QTest::newRow("duas casas") << TCasasResultado::FormataValor << completa(false);
        QTest::newRow("quatro casas") << TCasasResultado::Quatro << completa(true);
    }
    void variaveis()
    {
        QFETCH(TCasasResultado, casas);
        QFETCH(QStringList, esperado);
        const QList<TCampoAdicional> campos = {
            {QStringLiteral("Cliente"), QStringLiteral("Açúcar")},
            {QStringLiteral("Obs"), QStringLiteral("d'água")}};
        for (const QLocale &locale : kLocales) {
            QLocale::setDefault(locale);
            QStringList obtido;
            // Every variable is produced once per locale from a fresh Registro, so locale changes
            // cannot leak through a cached record.
            for (const TVariavelRelatorio &v : VariaveisRelatorio(Registro(), campos, casas)) {
                const bool categoria = v.Tipo == TTipoVariavel::Categoria;
                // A variable must be a category exactly when its name starts with a blank.
                QCOMPARE(categoria, v.Nome.startsWith(u' '));
                // Booleans are compared as "True"/"False", and every other kind by its text.
                const QString valor =
                    v.Tipo == TTipoVariavel::Booleano
                        ? (v.Booleano ? QStringLiteral("True") : QStringLiteral("False"))
                        : v.Texto;
                obtido.append(v.Nome + u'=' + valor);
            }
            // Expected texts take the current locale's separator on each pass.
            QStringList comSeparador;
            for (const QString &e : esperado)
                comSeparador.append(ComSeparador(e));
            QCOMPARE(obtido, comSeparador);
        }
    }

    // A record with no valid result in a plane (written empty, read as NaN)
    // never reads as a number or a verdict; a one-plane job says nothing of
    // the plane it did not use, and its rotor grade is that plane's.
    void semResultadoValido()
    {
        TRelatorio r = Registro();
        r.Miligramas = false;
        const float nada = std::numeric_limits<float>::quiet_NaN();
        // NaN in every final value of plane 2, as a record read with empty fields would hold.
        r.Gramas.Final[2] = r.Fase.Final[2] = r.gmm.Final[2] = r.ISOG.Final[2] = nada;
        QMap<QString, QString> v;
        for (const TVariavelRelatorio &x : VariaveisRelatorio(r, {}, TCasasResultado::Quatro))
            v.insert(x.Nome, x.Texto);
        // Each of these must be the dash, including the rotor totals that depend on plane 2.
        for (const char *nome :
             {"Peso Final 2", "Atual Gramas 2", "Atual ISOG 2", "Atual gmm 2", "Ângulo Final 2",
              "Total Atual ISOG", "Situação 2", "Situação Rotor"})
            QCOMPARE(v.value(QString::fromUtf8(nome)), QStringLiteral("—"));
        QCOMPARE(v.value(QStringLiteral("Situação 1")), QStringLiteral("Aprovado"));

        // One plane on bearing 1: plane 1 is in use and plane 2 is ignored.
        r.UmPlano = true;
        r.Mancal1 = true;
        // 4,0/3,5 ≈ 1,143 and 8,8/7,7 ≈ 1,143 exceed the limit by the same ratio, so the verdict
        // is Reprovado, not the dash.
        r.Gramas.Final[1] = 4.0f; // above 3,5
        r.gmm.Final[1] = 8.8f;    // the same at the radius
        v.clear();
        for (const TVariavelRelatorio &x : VariaveisRelatorio(r, {}, TCasasResultado::Quatro))
            v.insert(x.Nome, x.Texto);
        QCOMPARE(v.value(QStringLiteral("Situação 1")), QStringLiteral("Reprovado"));
        // The unused plane's verdict is empty, not the dash.
        QCOMPARE(v.value(QStringLiteral("Situação 2")), QString());
        // The rotor follows plane 1 alone; its grade is 8,8 × 3000 / 119362,5 ≈ 0,2212.
        QCOMPARE(v.value(QStringLiteral("Situação Rotor")), QStringLiteral("Reprovado"));
        // 8,8 g·mm at 3000 RPM on 12,5 kg, the unused plane left out.
        QCOMPARE(
            v.value(QStringLiteral("Total Atual ISOG")),
            QString::number(8.8 * 3000 / (12.5 * 9549), 'f', 4).replace(u'.', SeparadorDecimal()));
    }

    // The uncertainty of each plane's final correction: numbers, the word
    // "desconhecida", or nothing, and the lines the main window showed.
    // A one-plane job on bearing 2 with everything a certificate needs: the
    // target in words, dates, vectors, trial run and the correction split
    // over weight positions; plane 1 prints nothing; empty fields print
    // what the calibration recorded.
    void certificado()
    {
        // A fixed Brazilian Portuguese locale lets the expected texts use the comma directly.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        TRelatorio r = Registro();
        r.Miligramas = false;
        // One plane with Mancal1 false means plane 2 is used, so "Plano Usado" is 2 and "Só Plano
        // 2" is True.
        r.UmPlano = true;
        r.Mancal1 = false;
        // The class is typed text with a comma, and the target text repeats it beside the working
        // RPM.
        r.ClasseISOG = QStringLiteral("6,3");
        // Plane 2's initial correction, 10 g at 30°, becomes "Correção 2".
        r.Fase.Inicial[2] = 30.0f;
        r.Gramas.Inicial[2] = 10.0f;
        TCertificado &c = r.Certificado;
        c.Numero = QStringLiteral("Bomba-01");
        c.Cliente = QStringLiteral("Usina");
        c.DataInicial = QDateTime(QDate(2026, 12, 13), QTime(9, 41));
        c.VibracaoAntes[1] = TVetor{7.25f, 121.0f};
        c.VibracaoDepois[1] = TVetor{0.31f, 300.0f};
        // The trial run's four texts; with 4 here, the expected split uses positions 90° apart
        // (360 / 4).
        c.Prova[1] = {QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("100"),
                      QStringLiteral("4")};
        QMap<QString, QString> t;
        // The additional field "Cliente" is empty, so the certificate's client fills it.
        for (const TVariavelRelatorio &v : VariaveisRelatorio(
                 r, {{QStringLiteral("Cliente"), QString()}}, TCasasResultado::FormataValor))
            t[v.Nome] =
                v.Tipo == TTipoVariavel::Booleano ? (v.Booleano ? "True" : "False") : v.Texto;
        // Split check: 10·sin 60°/sin 90° ≈ 8,66 g goes to 0°, and 10·sin 30°/sin 90° = 5 g goes
        // to 90°.
        const QMap<QString, QString> esperado = {
            {QStringLiteral("Número Relatório"), QStringLiteral("Bomba-01")},
            {QStringLiteral("Alvo"), QStringLiteral("ISO 1940-1 G 6,3 a 3000 rpm")},
            {QStringLiteral("Data Inicial"), QStringLiteral("13/12/2026 09:41")},
            {QStringLiteral("Data Final"), QStringLiteral("não registrada")},
            {QStringLiteral("Plano Usado"), QStringLiteral("2")},
            {QStringLiteral("Vibração Antes 2"), QStringLiteral("7,25 a 121°")},
            {QStringLiteral("Vibração Depois 2"), QStringLiteral("0,31 a 300°")},
            {QStringLiteral("Massa Prova 2"), QStringLiteral("10,00 g a 0°, raio 100,00 mm")},
            {QStringLiteral("Correção 2"), QStringLiteral("10,00 g a 30°")},
            // 10 g at 30° over positions every 90°: 8,66 g at 0° and 5 g at 90°.
            {QStringLiteral("Divisão Correção 2"),
             QStringLiteral("8,66 g na posição 0 (0°) e 5,00 g na posição 1 (90°)")},
            {QStringLiteral("Vibração Antes 1"), QString()},
            {QStringLiteral("Correção 1"), QString()},
            {QStringLiteral("Situação 1"), QString()},
            {QStringLiteral("Dois Planos"), QStringLiteral("False")},
            {QStringLiteral("Só Plano 1"), QStringLiteral("False")},
            {QStringLiteral("Só Plano 2"), QStringLiteral("True")},
            {QStringLiteral("Cliente"), QStringLiteral("Usina")},
        };
        // Only the listed names are checked; a missing name reads "(ausente)", so an absent
        // variable fails even where the expected text is empty.
        for (auto it = esperado.begin(); it != esperado.end(); ++it)
            QCOMPARE(t.value(it.key(), QStringLiteral("(ausente)")), it.value());
    }

    // A correction shared by the two weight positions around it; on a
    // position, all of it goes there; fewer than two positions, no split.
    void divisaoCorrecao_data()
    {
        QTest::addColumn<float>("massa");
        QTest::addColumn<float>("angulo");
        QTest::addColumn<int>("divisoes");
        QTest::addColumn<QString>("esperado");
        // 45° sits midway between 0° and 90°: 10·sin 45° ≈ 7,07 g goes to each position.
        QTest::newRow("entre 0 e 90")
            << 10.0f << 45.0f << 4 << "7,07 g na posição 0 (0°) e 7,07 g na posição 1 (90°)";
        QTest::newRow("sobre uma posição") << 5.0f << 120.0f << 3 << "5,00 g na posição 1 (120°)";
        // Twelve positions 30° apart put 350° between 330° and 0°: 2·sin 20°/sin 30° ≈ 1,37 g goes
        // to 0°, and 2·sin 10°/sin 30° ≈ 0,69 g goes to 330°, wrapping past 360 to position 0.
        QTest::newRow("volta completa")
            << 2.0f << 350.0f << 12 << "0,69 g na posição 11 (330°) e 1,37 g na posição 0 (0°)";
        // Zero positions, or a NaN mass in the next row, give empty text.
        QTest::newRow("sem divisões") << 2.0f << 10.0f << 0 << "";
        QTest::newRow("sem resultado")
            << std::numeric_limits<float>::quiet_NaN() << 10.0f << 8 << "";
    }
    void divisaoCorrecao()
    {
        QFETCH(float, massa);
        QFETCH(float, angulo);
        QFETCH(int, divisoes);
        QFETCH(QString, esperado);
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QCOMPARE(DivisaoCorrecao(massa, angulo, divisoes, QStringLiteral("g")), esperado);
    }

    void incerteza_data()
    {
        QTest::addColumn<std::optional<TIncertezaPlano>>("incerteza");
        QTest::addColumn<QStringList>("esperado");
        // Here 2,2 is expected as "3" and 0,025 as "0#03"; the limit "104" matches plane 2's
        // Gramas.Ideal of 103,5 under the screen rule.
        TIncertezaPlano conhecida{true, 0.05f, 2.2f, 0.12f, 0.025f};
        QTest::newRow("known") << std::optional(conhecida)
                               << QStringList{"0#05",
                                              "3",
                                              "0#12",
                                              "0#03",
                                              "Incerteza: ± 0#05 g, ± 3°",
                                              "Resíduo previsto: 0#12 g ± 0#03 g (limite 104 g)"};
        // A default TIncertezaPlano gives "desconhecida" and no residual line, while an empty
        // optional gives six empty texts.
        QTest::newRow("unknown") << std::optional(TIncertezaPlano{})
                                 << QStringList{"desconhecida",           "desconhecida",
                                                "desconhecida",           "desconhecida",
                                                "incerteza desconhecida", ""};
        QTest::newRow("not in the record")
            << std::optional<TIncertezaPlano>() << QStringList{"", "", "", "", "", ""};
    }
    void incerteza()
    {
        QFETCH(std::optional<TIncertezaPlano>, incerteza);
        QFETCH(QStringList, esperado);
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        TRelatorio r = Registro();
        r.Miligramas = false;
        // Index 1 of Incerteza feeds the variables whose names end in " 2", the only ones
        // collected below.
        r.Incerteza[1] = incerteza;
        QStringList obtido;
        for (const TVariavelRelatorio &v : VariaveisRelatorio(r, {}, TCasasResultado::Quatro))
            if (v.Nome.endsWith(u" 2") && (v.Nome.contains(QStringLiteral("Incerteza")) ||
                                           v.Nome.contains(QStringLiteral("Resíduo"))))
                obtido.append(v.Texto);
        QStringList comSeparador;
        for (const QString &e : esperado)
            comSeparador.append(ComSeparador(e));
        QCOMPARE(obtido, comSeparador);
    }

    // A verdict only where the record supports it: a valid residual under a
    // real limit, its mass and its g·mm saying the same (within the
    // rounding of the written texts). A damaged or hand-edited record gets
    // "—" and a reason, never "Aprovado".
    void veredito_data()
    {
        QTest::addColumn<float>("final");
        QTest::addColumn<float>("ideal");
        QTest::addColumn<float>("gmmFinal");
        QTest::addColumn<float>("gmmIdeal");
        QTest::addColumn<QString>("esperado");
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // Worked: 0,09/4,01 ≈ 0,022 and 9,25/401 ≈ 0,023 agree below 1; 5/4,01 and 500/401 are
        // both ≈ 1,247, so they agree above 1.
        QTest::newRow("aprovado") << 0.09f << 4.01f << 9.25f << 401.0f << "Aprovado";
        QTest::newRow("reprovado") << 5.0f << 4.01f << 500.0f << 401.0f << "Reprovado";
        // 1,58/1,59 falls just below 1 while 159/159 is exactly 1; the gap is within rounding, so
        // the verdict stays Aprovado.
        QTest::newRow("arredondado no limite") << 1.58f << 1.59f << 159.0f << 159.0f << "Aprovado";
        QTest::newRow("g·mm absurdo") << 0.09f << 4.01f << 1e14f << 401.0f << "—";
        QTest::newRow("limite em g·mm absurdo") << 5.0f << 4.01f << 500.0f << 1e14f << "—";
        // Mass says under the limit while 500/401 says over; the two disagree, so the verdict is
        // the dash.
        QTest::newRow("g·mm diz reprovado") << 0.09f << 4.01f << 500.0f << 401.0f << "—";
        QTest::newRow("g·mm sem resultado") << 0.09f << 4.01f << nan << 401.0f << "—";
        QTest::newRow("massa negativa") << -5.0f << 4.01f << 9.25f << 401.0f << "—";
        QTest::newRow("sem limite") << 0.09f << 0.0f << 9.25f << 401.0f << "—";
        // A zero g·mm limit does not block the verdict while the mass limit is real, whereas a
        // zero mass limit does.
        QTest::newRow("sem limite em g·mm") << 0.09f << 4.01f << 9.25f << 0.0f << "Aprovado";
    }
    void veredito()
    {
        QFETCH(float, final);
        QFETCH(float, ideal);
        QFETCH(float, gmmFinal);
        QFETCH(float, gmmIdeal);
        QFETCH(QString, esperado);
        TRelatorio r = Registro();
        // Only plane 1 is in use, so the rotor's verdict must equal the plane's.
        r.UmPlano = true;
        r.Mancal1 = true;
        r.Gramas.Final[1] = final;
        r.Gramas.Ideal[1] = ideal;
        r.gmm.Final[1] = gmmFinal;
        r.gmm.Ideal[1] = gmmIdeal;
        const TVereditoPlano v = VereditoPlano(r, 1);
        QCOMPARE(TextoVeredito(v.Veredito), esperado);
        QCOMPARE(TextoVeredito(VereditoRotor(r)), esperado);
        // A reason is given exactly when the verdict is the dash, and only then does the warning
        // list name the plane.
        QCOMPARE(v.Motivo.isEmpty(), esperado != QStringLiteral("—"));
        const bool avisa =
            AvisosRegistro(r).join(u' ').contains(QStringLiteral("Plano 1 sem veredito"));
        QCOMPARE(avisa, esperado == QStringLiteral("—"));
    }

    // The rotor's grade and the target need the rotor's data: without a
    // positive mass and speed, or with a class that is no number, a dash
    // and a word why, never "0,0 mm/s" or "G abc".
    void dadosDoRotor()
    {
        TRelatorio r = Registro();
        QVERIFY(std::isfinite(GrauRotor(r)));
        // Registro's data give a finite grade and no warnings.
        QVERIFY(AvisosRegistro(r).isEmpty());
        r.PesoRotor = 0.0f;
        // A zero mass, and below a negative working speed, each turn the grade into NaN.
        QVERIFY(std::isnan(GrauRotor(r)));
        r.PesoRotor = 12.5f;
        r.RPMTrabalho = -1.0f;
        QVERIFY(std::isnan(GrauRotor(r)));
        r.ClasseISOG = QStringLiteral("abc");
        QMap<QString, QString> v;
        for (const TVariavelRelatorio &x : VariaveisRelatorio(r, {}, TCasasResultado::FormataValor))
            v.insert(x.Nome, x.Texto);
        QCOMPARE(v.value(QStringLiteral("Total Atual ISOG")), QStringLiteral("—"));
        QCOMPARE(v.value(QStringLiteral("RPM Trabalho")), QStringLiteral("—"));
        QCOMPARE(v.value(QStringLiteral("Alvo")), QStringLiteral("—"));
        // Mass is restored while speed and class stay wrong, leaving exactly two warnings.
        QCOMPARE(AvisosRegistro(r).size(), 2);
    }

    // A one-plane job leaves the other plane's results empty: nothing to
    // warn about there.
    void avisosSoDoPlanoEmUso()
    {
        TRelatorio r = Registro();
        r.UmPlano = true;
        r.Mancal1 = false;
        const float nada = std::numeric_limits<float>::quiet_NaN();
        // Plane 1, unused here, holds NaN results; plane 2, in use, is intact.
        r.Gramas.Final[1] = r.gmm.Final[1] = r.Gramas.Ideal[1] = nada;
        QVERIFY2(AvisosRegistro(r).isEmpty(), qPrintable(AvisosRegistro(r).join(u'\n')));
        r.Gramas.Final[2] = nada;
        // With NaN in the plane in use, the warnings appear.
        QCOMPARE(AvisosRegistro(r).size(), 2); // the value, and plane 2's verdict
    }

    void semCamposAdicionais()
    {
        const QList<TVariavelRelatorio> v =
            VariaveisRelatorio(TRelatorio{}, {}, TCasasResultado::Quatro);
        // A default record with no fields still ends with the header, and nothing follows it.
        QCOMPARE(v.last().Nome, QStringLiteral(" Dados Adicionais"));
        QCOMPARE(v.last().Tipo, TTipoVariavel::Categoria);
    }

    void formatos_data()
    {
        QTest::addColumn<float>("valor");
        QTest::addColumn<int>("casas");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("largura minima") << 5.0f << 2 << QStringLiteral("5#00");
        QTest::newRow("arredonda") << 2.006f << 2 << QStringLiteral("2#01");
        QTest::newRow("negativo") << -1.5f << 4 << QStringLiteral("-1#5000");
        // Negative zero prints without a sign, and large values get no thousands separator, in
        // every locale.
        QTest::newRow("menos zero") << -0.0f << 2 << QStringLiteral("0#00");
        QTest::newRow("sem milhar") << 1234567.0f << 2 << QStringLiteral("1234567#00");
    }
    void formatos()
    {
        QFETCH(float, valor);
        QFETCH(int, casas);
        QFETCH(QString, esperado);
        for (const QLocale &locale : kLocales) {
            QLocale::setDefault(locale);
            QCOMPARE(FormataCasas(valor, casas), ComSeparador(esperado));
        }
    }

    void citado_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("simples") << QStringLiteral("Rotor") << QStringLiteral("'Rotor'");
        // Each quote is doubled and the whole text is wrapped in single quotes; an empty text
        // becomes two quotes.
        QTest::newRow("aspas") << QStringLiteral("d'água 'x'") << QStringLiteral("'d''água ''x'''");
        QTest::newRow("vazio") << QString() << QStringLiteral("''");
    }
    void citado()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(TextoCitado(texto), esperado);
    }

    void tituloPreview_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("extensao") << QStringLiteral("Modelo.fr3") << QStringLiteral("Modelo");
        // Every ".fr3" is removed, not only a final one.
        QTest::newRow("no meio") << QStringLiteral("a.fr3b.fr3") << QStringLiteral("ab");
        QTest::newRow("sem extensao") << QStringLiteral("Modelo") << QStringLiteral("Modelo");
    }
    void tituloPreview()
    {
        QFETCH(QString, nome);
        QFETCH(QString, esperado);
        QCOMPARE(TituloPreview(nome), esperado);
    }
};

QTEST_GUILESS_MAIN(TestRelatorioVariaveis)
#include "tst_RelatorioVariaveis.moc"
