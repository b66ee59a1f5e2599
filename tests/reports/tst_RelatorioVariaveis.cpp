#include "common/LocaleNumerico.h"
#include "reports/Locales.h"
#include "reports/RelatorioVariaveis.h"
#include "reports/TextoIni.h"

#include <QMap>
#include <QTest>
#include <limits>

Q_DECLARE_METATYPE(TCasasResultado)
Q_DECLARE_METATYPE(std::optional<TIncertezaPlano>)

namespace {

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
        const float d = p == 1 ? 0.0f : 100.0f; // plane 2 reads 1xx
        r.Fase.Inicial[p] = d + 45.25f;
        r.Fase.Final[p] = d + 46.25f;
        r.Gramas.Inicial[p] = d + 1.5f;
        r.Gramas.Final[p] = d + 2.5f;
        r.Gramas.Ideal[p] = d + 3.5f;
        r.gmm.Inicial[p] = d + 4.5f;
        r.gmm.Final[p] = d + 5.5f;
        r.gmm.Ideal[p] = d + 6.5f;
        r.ISOG.Inicial[p] = d + 7.5f;
        r.ISOG.Final[p] = d + 8.5f;
        r.ISOG.Ideal[p] = d + 9.5f;
    }
    r.Miligramas = true;
    return r;
}

} // namespace

class TestRelatorioVariaveis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // Names, order and formats of every variable; only the result values
    // follow the four-decimal option.
    void variaveis_data()
    {
        QTest::addColumn<TCasasResultado>("casas");
        QTest::addColumn<QStringList>("esperado");
        const QStringList comum = {
            QStringLiteral(" Balanceamento="),
            QStringLiteral("RPM Trabalho=3000#00"),
            QStringLiteral("RPM Balanceamento=1500#00"),
            QStringLiteral("Peso Rotor=12#50"),
            QStringLiteral("Raio 1=150#00"),
            QStringLiteral("Raio 2=120#50"),
            QStringLiteral("Residual por Plano=0#00"),
            QStringLiteral("Residual Rotor Kg=20#05"),
            QStringLiteral("Ângulo Inicial 1=45#25"),
            QStringLiteral("Ângulo Inicial 2=145#25"),
            QStringLiteral("Ângulo Final 1=46#25"),
            QStringLiteral("Ângulo Final 2=146#25"),
        };
        const QStringList resultados = {
            QStringLiteral("Peso Inicial 1=1#5"),   QStringLiteral("gmm Inicial 1=4#5"),
            QStringLiteral("gmm Inicial 2=104#5"),  QStringLiteral("ISOG Inicial 1=7#5"),
            QStringLiteral("ISOG Inicial 2=107#5"), QStringLiteral("Peso Inicial 2=101#5"),
            QStringLiteral("Peso Final 1=2#5"),     QStringLiteral("Peso Final 2=102#5"),
            QStringLiteral("Ideal Gramas 1=3#5"),   QStringLiteral("Ideal Gramas 2=103#5"),
            QStringLiteral("Atual Gramas 1=2#5"),   QStringLiteral("Atual Gramas 2=102#5"),
            QStringLiteral("Ideal ISOG 1=9#5"),     QStringLiteral("Ideal ISOG 2=109#5"),
            QStringLiteral("Atual ISOG 1=8#5"),     QStringLiteral("Atual ISOG 2=108#5"),
            QStringLiteral("Total Atual ISOG="),    QStringLiteral("Ideal gmm 1=6#5"),
            QStringLiteral("Ideal gmm 2=106#5"),    QStringLiteral("Atual gmm 1=5#5"),
            QStringLiteral("Atual gmm 2=105#5"),
        };
        const QStringList fim = {QStringLiteral("Miligramas=True"),
                                 QStringLiteral(" Dados Adicionais="),
                                 QStringLiteral("Cliente=Açúcar"), QStringLiteral("Obs=d'água")};
        // A record without the section "Incerteza" says nothing of it.
        QStringList incerteza;
        for (const char *p : {"1", "2"})
            for (const char *nome : {"Incerteza Peso ", "Incerteza Ângulo ", "Resíduo Previsto ",
                                     "Desvio Resíduo ", "Texto Incerteza ", "Texto Resíduo "})
                incerteza.append(QString::fromUtf8(nome) + QLatin1String(p) + u'=');
        // Both planes below their permissible mass.
        const QStringList situacao = {QStringLiteral("Situação 1=Aprovado"),
                                      QStringLiteral("Situação 2=Aprovado"),
                                      QStringLiteral("Situação Rotor=Aprovado")};
        // The rotor's grade: (5,5 + 105,5) mg·mm at 3000 RPM on 12,5 kg.
        auto completa = [&](const QString &zeros, const QString &grauRotor) {
            QStringList r = comum;
            for (QString v : resultados)
                r.append(v.endsWith(u'=')   ? v + grauRotor
                         : v.endsWith(u'#') ? v + u'0' + zeros
                                            : v + zeros);
            return r + incerteza + situacao + fim;
        };
        QTest::newRow("duas casas") << TCasasResultado::FormataValor
                                    << completa(QStringLiteral("0"), QStringLiteral("0#00"));
        QTest::newRow("quatro casas")
            << TCasasResultado::Quatro << completa(QStringLiteral("000"), QStringLiteral("0#0028"));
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
            for (const TVariavelRelatorio &v : VariaveisRelatorio(Registro(), campos, casas)) {
                const bool categoria = v.Tipo == TTipoVariavel::Categoria;
                QCOMPARE(categoria, v.Nome.startsWith(u' '));
                const QString valor =
                    v.Tipo == TTipoVariavel::Booleano
                        ? (v.Booleano ? QStringLiteral("True") : QStringLiteral("False"))
                        : v.Texto;
                obtido.append(v.Nome + u'=' + valor);
            }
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
        r.Gramas.Final[2] = r.Fase.Final[2] = r.gmm.Final[2] = r.ISOG.Final[2] = nada;
        QMap<QString, QString> v;
        for (const TVariavelRelatorio &x : VariaveisRelatorio(r, {}, TCasasResultado::Quatro))
            v.insert(x.Nome, x.Texto);
        for (const char *nome :
             {"Peso Final 2", "Atual Gramas 2", "Atual ISOG 2", "Atual gmm 2", "Ângulo Final 2",
              "Total Atual ISOG", "Situação 2", "Situação Rotor"})
            QCOMPARE(v.value(QString::fromUtf8(nome)), QStringLiteral("—"));
        QCOMPARE(v.value(QStringLiteral("Situação 1")), QStringLiteral("Aprovado"));

        r.UmPlano = true;
        r.Mancal1 = true;
        r.Gramas.Final[1] = 4.0f; // above 3,5
        v.clear();
        for (const TVariavelRelatorio &x : VariaveisRelatorio(r, {}, TCasasResultado::Quatro))
            v.insert(x.Nome, x.Texto);
        QCOMPARE(v.value(QStringLiteral("Situação 1")), QStringLiteral("Reprovado"));
        QCOMPARE(v.value(QStringLiteral("Situação 2")), QString());
        QCOMPARE(v.value(QStringLiteral("Situação Rotor")), QStringLiteral("Reprovado"));
        // 5,5 g·mm at 3000 RPM on 12,5 kg, the unused plane left out.
        QCOMPARE(
            v.value(QStringLiteral("Total Atual ISOG")),
            QString::number(5.5 * 3000 / (12.5 * 9549), 'f', 4).replace(u'.', SeparadorDecimal()));
    }

    // The uncertainty of each plane's final correction: numbers, the word
    // "desconhecida", or nothing, and the lines the main window showed.
    void incerteza_data()
    {
        QTest::addColumn<std::optional<TIncertezaPlano>>("incerteza");
        QTest::addColumn<QStringList>("esperado");
        TIncertezaPlano conhecida{true, 0.05f, 2.2f, 0.12f, 0.025f};
        QTest::newRow("known") << std::optional(conhecida)
                               << QStringList{"0#05",
                                              "2#20",
                                              "0#12",
                                              "0#03",
                                              "Incerteza: ± 0#05 g, ± 3°",
                                              "Resíduo previsto: 0#12 g ± 0#03 g (limite 104 g)"};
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

    void semCamposAdicionais()
    {
        const QList<TVariavelRelatorio> v =
            VariaveisRelatorio(TRelatorio{}, {}, TCasasResultado::Quatro);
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
