/*
 * Tests the expression evaluator TAvaliador against one shared list of named value expressions.
 * Avalia is checked on single expressions for validity and printed text. Expande is checked on
 * texts with "[...]" parts, for escaping and size limits, and it reports the parts it printed as
 * written. The list operations of TModeloRelatorio are covered too. Before each test, init
 * rebuilds the variables and remembers the default locale, and cleanup restores that locale,
 * because several tests call QLocale::setDefault.
 */
#include "reportengine/Expressao.h"
#include "reportengine/ModeloRelatorio.h"

#include <QLocale>
#include <QTest>

// Values of variables and of the "[...]" in texts.
class TstExpressao : public QObject
{
    Q_OBJECT

    QList<TVariavelModelo> FVariaveis;
    // Default locale taken in init, so that cleanup can undo any QLocale::setDefault a row makes.
    QLocale FLocaleAnterior;

private slots:
    void init()
    {
        FLocaleAnterior = QLocale();
        // Each pair is a name and the expression text that gives its value. The set holds a
        // leading-space name, doubled quotes, a self reference, an unterminated quote, an empty
        // value, a repeated name, a name ending in "]" and a name shaped like markup.
        FVariaveis = {
            {QStringLiteral(" Balanceamento"), QString()},
            {QStringLiteral("Peso Inicial 1"), QStringLiteral("'12,50'")},
            {QStringLiteral("Miligramas"), QStringLiteral("True")},
            {QStringLiteral("Gramas"), QStringLiteral("False")},
            {QStringLiteral("Cliente"), QStringLiteral("'O''Brien'")},
            {QStringLiteral("Dois"), QStringLiteral("2")},
            {QStringLiteral("Soma"), QStringLiteral("Dois + 3.5")},
            {QStringLiteral("Ciclo"), QStringLiteral("Ciclo")},
            {QStringLiteral("Quebrada"), QStringLiteral("'sem fim")},
            {QStringLiteral("Vazia"), QString()},
            {QStringLiteral("Duplicada"), QStringLiteral("'primeira'")},
            {QStringLiteral("Duplicada"), QStringLiteral("'segunda'")},
            {QStringLiteral("Cliente]"), QStringLiteral("'x'")},
            {QStringLiteral("<b>"), QStringLiteral("'a < b & c'")},
        };
        // v0 = v1 + v1 + v1 + v1, v1 = v2 + ...: 4^14 terms if nothing stops it.
        for (int i = 0; i < 14; ++i)
            FVariaveis.append(
                {QStringLiteral("v%1").arg(i), QStringLiteral("v%1 + v%1 + v%1 + v%1").arg(i + 1)});
        // The chain ends in a literal, so v0 can only fail through its growth and never through a
        // cycle.
        FVariaveis.append({QStringLiteral("v14"), QStringLiteral("1")});
        // w0 = (1 + 1) + (1 + 1) = 4. This is the same repeated-use shape as the v chain but
        // short, so it must still evaluate and print "4".
        FVariaveis.append({QStringLiteral("w0"), QStringLiteral("w1 + w1")});
        FVariaveis.append({QStringLiteral("w1"), QStringLiteral("w2 + w2")});
        FVariaveis.append({QStringLiteral("w2"), QStringLiteral("1")});
    }
    // Restores the locale even when a row fails midway, so later tests do not inherit pt-BR or
    // English.
    void cleanup() { QLocale::setDefault(FLocaleAnterior); }

    // Rows give the expression, whether Avalia returns a value, and the printed text, where '#'
    // stands for the current locale's decimal point.
    void avalia_data()
    {
        QTest::addColumn<QString>("expressao");
        QTest::addColumn<bool>("valida");
        QTest::addColumn<QString>("impressa");
        QTest::newRow("texto") << "'abc'" << true << "abc";
        QTest::newRow("aspas dobradas") << "'d''água'" << true << "d'água";
        QTest::newRow("texto vazio") << "''" << true << "";
        QTest::newRow("verdadeiro") << "True" << true << "True";
        QTest::newRow("falso minúsculo") << "false" << true << "False";
        QTest::newRow("inteiro") << "42" << true << "42";
        // Input always uses '.', while output follows the locale: pt-BR prints "2,5" and English
        // prints "2.5".
        QTest::newRow("decimal com ponto") << "2.5" << true << "2#5";
        QTest::newRow("negativo") << "-3" << true << "-3";
        QTest::newRow("soma de números") << "1 + 2.25" << true << "3#25";
        // A text plus a number concatenates, with the number printed as text: 'n=' + 2 gives
        // "n=2".
        QTest::newRow("texto mais número") << "'n=' + 2" << true << "n=2";
        QTest::newRow("variável") << "Cliente" << true << "O'Brien";
        // Soma is "Dois + 3.5", which gives 2 + 3.5 = 5.5 and prints as "5#5".
        QTest::newRow("variável que soma") << "Soma" << true << "5#5";
        // An unknown single name is still valid and prints empty.
        QTest::newRow("nome desconhecido") << "Inexistente" << true << "";
        QTest::newRow("nome entre sinais") << "<Peso Inicial 1>" << true << "12,50";
        QTest::newRow("IIF verdadeiro") << "IIF(Miligramas,'mg','g')" << true << "mg";
        QTest::newRow("IIF falso") << "IIF(Gramas, 'mg', 'g')" << true << "g";
        // The name matches in lower case, and 0 counts as false.
        QTest::newRow("IIF com número") << "iif(0,'s','n')" << true << "n";
        QTest::newRow("IIF aninhado") << "IIF(Gramas,'a',IIF(Miligramas,'b','c'))" << true << "b";
        QTest::newRow("parênteses") << "('a' + ('b'))" << true << "ab";
        QTest::newRow("ciclo") << "Ciclo" << false << "";
        // A variable whose own value is malformed makes the reference invalid.
        QTest::newRow("valor malformado") << "Quebrada" << false << "";
        QTest::newRow("aspas sem fim") << "'abc" << false << "";
        QTest::newRow("soma sem termo") << "1 +" << false << "";
        QTest::newRow("IIF incompleto") << "IIF(True,'a')" << false << "";
        QTest::newRow("parêntese aberto") << "(1" << false << "";
        QTest::newRow("lixo no fim") << "1 2" << false << "";
        QTest::newRow("operador estranho") << "1 * 2" << false << "";
        QTest::newRow("vazio") << "" << false << "";
        // Expected invalid: the 4^14-term expansion must be stopped, not computed.
        QTest::newRow("uso dobrado em cadeia: limitado") << "v0" << false << "";
        QTest::newRow("uso dobrado curto") << "w0" << true << "4";
        // 5000 levels of nesting around a plain 1; the test expects Avalia to refuse it.
        QTest::newRow("muitos parênteses")
            << QString(5000, u'(') + u'1' + QString(5000, u')') << false << "";
    }
    // Runs every row under a comma locale and a dot locale. Only the decimal point of the expected
    // text is adjusted, so nothing else may depend on the locale.
    void avalia()
    {
        QFETCH(QString, expressao);
        QFETCH(bool, valida);
        QFETCH(QString, impressa);
        for (const QLocale &locale :
             {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::English)}) {
            QLocale::setDefault(locale);
            // Built after setDefault, so anything it reads from the locale at construction matches
            // the locale being tested.
            const TAvaliador avaliador(FVariaveis);
            const auto valor = avaliador.Avalia(expressao);
            QCOMPARE(valor.has_value(), valida);
            // The expected text is checked only for valid rows; for invalid ones it is unused.
            if (valor)
                QCOMPARE(valor->ComoTexto(),
                         QString(impressa).replace(u'#', locale.decimalPoint()));
        }
    }

    // Rows give the text, whether values are escaped as markup, and the expected result.
    void expande_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("marcacao");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("sem colchetes") << "Relatório" << false << "Relatório";
        QTest::newRow("nome exato com espaços")
            << "Massa: [Peso Inicial 1] g" << false << "Massa: 12,50 g";
        QTest::newRow("IIF da unidade")
            << "[Peso Inicial 1] [IIF(Miligramas,'mg','g')]" << false << "12,50 mg";
        QTest::newRow("desconhecido vazio") << "<[Nada]>" << false << "<>";
        // A malformed part is kept as written, brackets included.
        QTest::newRow("malformado como escrito") << "a [1 +] b" << false << "a [1 +] b";
        QTest::newRow("sem fechar") << "a [Cliente" << false << "a [Cliente";
        // A "]" inside a quoted string does not close the part.
        QTest::newRow("colchete dentro de texto") << "[IIF(True,'[x]','y')]" << false << "[x]";
        // The first "]" closes the part, so "Cliente" is read and the trailing "]" stays. The
        // variable named "Cliente]" is not used.
        QTest::newRow("nome exato antes da expressão") << "[Cliente]]" << false << "O'Brien]";
        QTest::newRow("variável vazia") << "<[Vazia]>" << false << "<>";
        // The referenced value itself is malformed, so its text "'sem fim" is printed as it
        // stands.
        QTest::newRow("valor malformado como escrito") << "[Quebrada]" << false << "'sem fim";
        // With a repeated name, the first entry's value is used.
        QTest::newRow("duplicada: a primeira") << "[Duplicada]" << false << "primeira";
        // Only the value is escaped ("<" to "&lt;", "&" to "&amp;"); the surrounding text is kept
        // as it is.
        QTest::newRow("marcação: valor escapado")
            << "<b>[<b>]</b>" << true << "<b>a &lt; b &amp; c</b>";
        QTest::newRow("sem marcação: valor cru") << "[<b>]" << false << "a < b & c";
        QTest::newRow("dois valores") << "[Dois]/[Dois]" << false << "2/2";
    }
    void expande()
    {
        QFETCH(QString, texto);
        QFETCH(bool, marcacao);
        QFETCH(QString, esperado);
        // Fixed to pt-BR, so "12,50" and similar values print the same in every row.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QCOMPARE(TAvaliador(FVariaveis).Expande(texto, marcacao), esperado);
    }

    // What printed as written is named once, so the author hears of a
    // misspelt variable; what resolved is not.
    void soltos()
    {
        QStringList soltos;
        const QString texto =
            QStringLiteral("a [1 +] [Cliente Inexistente] [Dois] [1 +] [Clinete] [Dois + 1]");
        // "[Cliente Inexistente]" is two words, so it is malformed and printed as written.
        // "[Clinete]" is one unknown name, so it prints empty, which leaves two spaces before the
        // "3".
        QCOMPARE(TAvaliador(FVariaveis).Expande(texto, false, nullptr, &soltos),
                 QStringLiteral("a [1 +] [Cliente Inexistente] 2 [1 +]  3"));
        // The list keeps the order of first appearance, holds the repeated "1 +" once, and also
        // names the unknown "Clinete" even though it printed empty.
        QCOMPARE(soltos, QStringList({QStringLiteral("1 +"), QStringLiteral("Cliente Inexistente"),
                                      QStringLiteral("Clinete")}));
    }

    // A long field used many times: neither one value nor one filled-in text
    // grows past kTamanhoMaximoValor, and reading the field again and again
    // stops too; a field used a few times still prints whole.
    void limitaTamanho_data()
    {
        // Rows give the text and whether the output must be exactly two copies of the long value.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("inteiro");
        auto repete = [](const QString &termo, int vezes, const QString &entre) {
            return QStringList(vezes, termo).join(entre);
        };
        // 2 × 100,000 = 200,000 characters, and the test expects this whole. So
        // kTamanhoMaximoValor is at least 200,000.
        QTest::newRow("soma curta") << "[Longo + Longo]" << true;
        // 20 × 100,000 = 2,000,000 characters inside one value.
        QTest::newRow("soma de 20") << '[' + repete("Longo", 20, "+") + ']' << false;
        // Each IIF yields 1 but still reads Longo, giving 200 reads of a 100,000-character value.
        QTest::newRow("200 leituras") << '[' + repete("IIF(Longo,1,1)", 200, "+") + ']' << false;
        // Each part fits alone, but 20 of them make 2,000,000 characters in one filled-in text.
        QTest::newRow("20 valores num texto") << repete("[Longo]", 20, "") << false;
    }
    void limitaTamanho()
    {
        QFETCH(QString, texto);
        QFETCH(bool, inteiro);
        const QString longo(100'000, u'x');
        // Added inside the test, because init rebuilds FVariaveis before each row, so Longo is
        // never duplicated across rows.
        FVariaveis.append({QStringLiteral("Longo"), u'\'' + longo + u'\''});
        const TAvaliador avaliador(FVariaveis);
        // Starts true, so the "soma curta" row proves that Expande writes false.
        bool cortado = true;
        const QString saida = avaliador.Expande(texto, false, &cortado);
        QVERIFY(saida.size() <= kTamanhoMaximoValor);
        if (inteiro) {
            QVERIFY(!cortado);
            QCOMPARE(saida, longo + longo);
        } else {
            // Malformed, so printed as written, or cut.
            QVERIFY(cortado || saida == texto);
        }
    }

    // Headers are no variables: a text naming one prints empty, and the list
    // operations keep names exactly as given.
    void listaDeVariaveis()
    {
        // Headers count as entries of Variaveis: two categories, four defined names and one
        // appended name make the 7 checked below.
        TModeloRelatorio m;
        m.AdicionaCategoria(QStringLiteral("Balanceamento"));
        m.DefineVariavel(QStringLiteral("Peso Rotor"), QStringLiteral("'1'"));
        // The lookups below find a category whether the leading space is on the stored name or on
        // the queried one.
        m.AdicionaCategoria(QStringLiteral(" Dados Adicionais"));
        m.DefineVariavel(QStringLiteral(" Cliente "), QStringLiteral("'c'"));
        m.DefineVariavel(QString(), QStringLiteral("'vazio'"));
        m.DefineVariavel(QStringLiteral("Peça \"x\""), QStringLiteral("'p'"));
        // DefineVariavel replaces the value of an existing name, so the entry count does not
        // change.
        m.DefineVariavel(QStringLiteral("Peso Rotor"), QStringLiteral("'2'")); // set, not added
        // A direct append skips DefineVariavel, so the duplicate " Cliente " is kept.
        m.Variaveis.append({QStringLiteral(" Cliente "), QStringLiteral("'outro'")});
        QCOMPARE(m.Variaveis.size(), 7);
        QCOMPARE(m.Variavel(QStringLiteral("Peso Rotor"))->Valor, QStringLiteral("'2'"));
        // A category lists every entry after its header up to the next header, in order. The empty
        // name, the quotes and the spaces are all kept unchanged.
        QCOMPARE(m.NomesCategoria(QStringLiteral("Dados Adicionais")),
                 QStringList({QStringLiteral(" Cliente "), QString(), QStringLiteral("Peça \"x\""),
                              QStringLiteral(" Cliente ")}));
        QCOMPARE(m.NomesCategoria(QStringLiteral(" Balanceamento")),
                 QStringList{QStringLiteral("Peso Rotor")});
        QCOMPARE(m.NomesCategoria(QStringLiteral("Outra")), QStringList());
        // " Cliente " matches only with its spaces, and the first of the two entries, 'c', wins.
        QCOMPARE(TAvaliador(m.Variaveis).Expande(QStringLiteral("[ Balanceamento]|[ Cliente ]")),
                 QStringLiteral("|c"));
        m.RemoveVariaveis();
        QVERIFY(m.Variaveis.isEmpty());
    }
};

// Runs the slots without a GUI application.
QTEST_GUILESS_MAIN(TstExpressao)
#include "tst_Expressao.moc"
