/*
 * These are widget-free checks of the report designer's rules. They cover clamping an object's
 * corner onto the sheet, snapping to the millimetre grid, snapping to guides with a 5-unit
 * tolerance, names unique across all pages, stacking order, and the clipboard fragment's
 * write/read round trip and refusals. They also cover pasting with renaming and offset, renaming a
 * variable inside printed texts, and adding the balancing variables to a template. The `Objeto`
 * and `Nomes` helpers build plain rectangles and read a page's stacking order, so each test checks
 * one free function on a small model.
 */
#include "reportengine/EdicaoDesenho.h"
#include "reportengine/FormatoFr3.h"
#include "reportengine/FragmentoModelo.h"
#include "reportengine/PreencheVariaveis.h"

#include <QTest>

// What the designer decides without a widget: where objects may go, the
// grid, the guides, new names, the stacking order and the clipboard fragment.
class TstEdicaoDesenho : public QObject
{
    Q_OBJECT

    static TObjetoRelatorio Objeto(const QString &nome, double x, double y, double l = 10,
                                   double a = 10)
    {
        // Only the name and geometry are set; every other field keeps its default. The default
        // size is 10 × 10 units.
        TObjetoRelatorio o;
        o.Nome = nome;
        o.X = x, o.Y = y, o.Largura = l, o.Altura = a;
        return o;
    }
    // The names come in list order, which is the stacking order the tests compare.
    static QStringList Nomes(const TPaginaModelo &p)
    {
        QStringList nomes;
        for (const TObjetoRelatorio &o : p.Objetos)
            nomes.append(o.Nome);
        return nomes;
    }

private slots:
    // An A4 page with 10 mm margins: the sheet runs from -37.8 to 755.9 units
    // across and from -37.8 to 1084.7 down.
    void LimitaNaFolha_data()
    {
        QTest::addColumn<QRectF>("retangulo");
        QTest::addColumn<QPointF>("esperado");
        const double m = MmParaUnidades(10), l = MmParaUnidades(210), a = MmParaUnidades(297);
        // Worked values: m ≈ 37.8, l ≈ 793.7, a ≈ 1122.5. "fora abaixo" puts the top at 1122.5 −
        // 37.8 − 20 ≈ 1064.7, so the bottom edge meets the sheet's edge. A rectangle wider than
        // the sheet goes to the left edge, −m.
        QTest::newRow("dentro") << QRectF(5, 5, 20, 20) << QPointF(5, 5);
        QTest::newRow("na margem") << QRectF(-20, -30, 20, 20) << QPointF(-20, -30);
        QTest::newRow("fora à esquerda") << QRectF(-500, 5, 20, 20) << QPointF(-m, 5);
        QTest::newRow("fora abaixo") << QRectF(5, 5000, 20, 20) << QPointF(5, a - m - 20);
        QTest::newRow("fora à direita e acima")
            << QRectF(900, -900, 40, 20) << QPointF(l - m - 40, -m);
        QTest::newRow("maior que a folha") << QRectF(100, 100, 5000, 20) << QPointF(-m, 100);
    }
    void LimitaNaFolha()
    {
        QFETCH(QRectF, retangulo);
        QFETCH(QPointF, esperado);
        const QPointF canto = ::LimitaNaFolha(retangulo, NovaPagina());
        // Millimetre conversion gives fractional units, so the corner is compared within 1e-9. The
        // failure message prints the corner that was actually returned.
        QVERIFY2(qAbs(canto.x() - esperado.x()) < 1e-9 && qAbs(canto.y() - esperado.y()) < 1e-9,
                 qPrintable(QStringLiteral("%1,%2").arg(canto.x()).arg(canto.y())));
    }

    // `NaGrade` rounds to the nearest multiple of the step in both directions: 3.4 steps gives 3,
    // and −2.6 gives −3, not −2. A step of 0 returns the value unchanged. The mm↔unit conversions
    // must round-trip 25.4 mm to within a thousandth.
    void GradeDeUmMilimetro()
    {
        const double passo = MmParaUnidades(kPassoGradeMm);
        QCOMPARE(NaGrade(passo * 3.4, passo), passo * 3);
        QCOMPARE(NaGrade(-passo * 2.6, passo), -passo * 3);
        QCOMPARE(NaGrade(12.345, 0), 12.345); // grid off
        QCOMPARE(qRound(UnidadesParaMm(MmParaUnidades(25.4)) * 1000), 25400);
    }

    // Worked cases with tolerance 5. A left edge at 3 moves −3 onto the margin. A right edge at
    // 698 moves +2 to 700. A top at 402 moves −2 to the other object's top. A centre of 251
    // against 250 and a top of −4 give two lines and (−1, +4).
    void Guias_data()
    {
        QTest::addColumn<QRectF>("movel");
        QTest::addColumn<QPointF>("ajuste");
        QTest::addColumn<int>("linhas");
        // Printable area 0..700 x 0..1000; another object at 200..300 x 400..450.
        QTest::newRow("longe de tudo") << QRectF(100, 100, 30, 30) << QPointF(0, 0) << 0;
        QTest::newRow("quase na margem esquerda") << QRectF(3, 100, 30, 30) << QPointF(-3, 0) << 1;
        QTest::newRow("quase à direita da área") << QRectF(668, 100, 30, 30) << QPointF(2, 0) << 1;
        QTest::newRow("topo com o topo do outro")
            << QRectF(500, 402, 30, 30) << QPointF(0, -2) << 1;
        QTest::newRow("centro com o centro do outro e margem superior")
            << QRectF(236, -4, 30, 30) << QPointF(-1, 4) << 2;
    }
    void Guias()
    {
        QFETCH(QRectF, movel);
        QFETCH(QPointF, ajuste);
        QFETCH(int, linhas);
        const TGuias g =
            AlinhaGuias(movel, {QRectF(200, 400, 100, 50)}, QRectF(0, 0, 700, 1000), 5);
        QCOMPARE(g.Ajuste, ajuste);
        QCOMPARE(g.Linhas.size(), linhas);
    }

    // `NomeUnico` looks at every page. Texto1 on page 0 and Texto2 on page 1 make the next name
    // Texto3, and an unused prefix starts at 1. `NovoObjeto` takes that name, the given point and
    // text, and a positive default size.
    void NomesUnicosEmTodasAsPaginas()
    {
        TModeloRelatorio m;
        m.Paginas = {NovaPagina(), NovaPagina()};
        m.Paginas[0].Objetos = {Objeto(QStringLiteral("Texto1"), 0, 0)};
        m.Paginas[1].Objetos = {Objeto(QStringLiteral("Texto2"), 0, 0)};
        QCOMPARE(NomeUnico(m, QStringLiteral("Texto")), QStringLiteral("Texto3"));
        QCOMPARE(NomeUnico(m, QStringLiteral("Linha")), QStringLiteral("Linha1"));
        const TObjetoRelatorio v = NovoObjeto(m, TTipoObjeto::Texto, {5, 6}, QStringLiteral("[A]"));
        QCOMPARE(v.Nome, QStringLiteral("Texto3"));
        QCOMPARE(v.Texto, QStringLiteral("[A]"));
        QCOMPARE(QPointF(v.X, v.Y), QPointF(5, 6));
        QVERIFY(v.Largura > 0 && v.Altura > 0);
    }

    // Start a b c d e. Bringing {3, 1} to the front moves b then d to the end in their list order,
    // giving a c e b d at indices 3 and 4. Sending {4, 2, 2} back moves e then d to the start. The
    // duplicate 2 counts once, so the result is e d a c b.
    void OrdemDeEmpilhamento()
    {
        TPaginaModelo p = NovaPagina();
        for (const char *n : {"a", "b", "c", "d", "e"})
            p.Objetos.append(Objeto(QString::fromLatin1(n), 0, 0));
        QCOMPARE(TrazParaFrente(p, {3, 1}), QList<int>({3, 4}));
        QCOMPARE(Nomes(p), QStringList({"a", "c", "e", "b", "d"}));
        QCOMPARE(EnviaParaTras(p, {4, 2, 2}), QList<int>({0, 1}));
        QCOMPARE(Nomes(p), QStringList({"e", "d", "a", "c", "b"}));
    }

    // Raw picture bytes, markup characters, '&', CR LF and bold must all survive writing and
    // reading a fragment. The objects are compared field by field.
    void FragmentoIdaEVolta()
    {
        TObjetoRelatorio figura = Objeto(QStringLiteral("Logotipo"), 10, 20, 30, 40);
        figura.Tipo = TTipoObjeto::Figura;
        figura.Figura = QByteArray("\x89PNG qualquer", 13);
        TObjetoRelatorio texto = Objeto(QStringLiteral("Texto1"), 1.5, 2.25);
        texto.Texto = QStringLiteral("[Peso Inicial 1] <b>&</b>\r\nlinha");
        texto.Negrito = true;
        const TLeituraFragmento lido = LeFragmento(GravaFragmento({figura, texto}));
        QVERIFY2(lido.Erro.isEmpty(), qPrintable(lido.Erro));
        QCOMPARE(lido.Objetos, QList<TObjetoRelatorio>({figura, texto}));
    }

    // Each of these inputs must be refused with an error and no objects: nothing, plain text,
    // HTML, a whole template, a fragment holding zero objects, and one byte past
    // `kTamanhoMaximoFragmento`.
    void FragmentoRecusado_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        TModeloRelatorio modelo;
        modelo.Paginas.append(NovaPagina());
        modelo.Paginas[0].Objetos.append(Objeto(QStringLiteral("x"), 0, 0));
        QTest::newRow("vazio") << QByteArray();
        QTest::newRow("texto comum") << QByteArray("Cliente: Usina X");
        QTest::newRow("html") << QByteArray("<html><body>oi</body></html>");
        QTest::newRow("modelo inteiro, não um fragmento") << GravaModelo(modelo);
        QTest::newRow("fragmento sem objetos") << GravaFragmento({});
        // Even harmless spaces are refused once the size limit is passed.
        QTest::newRow("grande demais") << QByteArray(kTamanhoMaximoFragmento + 1, ' ');
    }
    void FragmentoRecusado()
    {
        QFETCH(QByteArray, bytes);
        const TLeituraFragmento lido = LeFragmento(bytes);
        QVERIFY(!lido.Erro.isEmpty());
        QVERIFY(lido.Objetos.isEmpty());
    }

    // Pasting onto its own page moves Texto1 by 19 units, from 10 to 29. It is renamed Texto3
    // because Texto1 and Texto2 exist, while the unused name "Novo" is kept. On an empty page the
    // position stays, but Texto2 is still renamed, since names are checked against the whole
    // model.
    void ColagemRenomeiaEDesloca()
    {
        TModeloRelatorio m;
        m.Paginas = {NovaPagina()};
        m.Paginas[0].Objetos = {Objeto(QStringLiteral("Texto1"), 10, 10),
                                Objeto(QStringLiteral("Texto2"), 50, 50)};
        // A copy of Texto1 onto its own page: moved and renamed.
        QList<TObjetoRelatorio> colados = PreparaColagem(
            {m.Paginas[0].Objetos[0], Objeto(QStringLiteral("Novo"), 0, 0)}, m, m.Paginas[0], 19);
        QCOMPARE(colados[0].Nome, QStringLiteral("Texto3"));
        QCOMPARE(QPointF(colados[0].X, colados[0].Y), QPointF(29, 29));
        QCOMPARE(colados[1].Nome, QStringLiteral("Novo"));
        // Onto an empty page: where they were.
        colados = PreparaColagem({m.Paginas[0].Objetos[1]}, m, NovaPagina(), 19);
        QCOMPARE(QPointF(colados[0].X, colados[0].Y), QPointF(50, 50));
        QCOMPARE(colados[0].Nome, QStringLiteral("Texto3"));
    }

    // The names come from the report window's own list, in its order; those
    // the template has keep their value and place, the rest go to the end of
    // the category, before the next one.
    // A renamed variable's "[Nome]" is rewritten in the texts of every page,
    // exactly there: a longer name, the name outside brackets and other
    // objects' fields stay.
    void RenomeiaNosTextos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("só a variável") << "[Cliente]"
                                       << "[Empresa]";
        QTest::newRow("duas vezes, com rótulo") << "Cliente: [Cliente] / [Cliente]"
                                                << "Cliente: [Empresa] / [Empresa]";
        QTest::newRow("outro nome que começa igual") << "[Cliente 2] [Clientes]"
                                                     << "[Cliente 2] [Clientes]";
        QTest::newRow("dentro de uma expressão") << "[IIF(True,[Cliente],'')]"
                                                 << "[IIF(True,[Empresa],'')]";
        QTest::newRow("letras de outro tamanho") << "[cliente]"
                                                 << "[cliente]";
    }
    // `TextosQueUsam` counts the printed text objects that contain "[Cliente]". The polar
    // diagram's text is neither counted nor changed, and `RenomeiaNosTextos` must return the same
    // count it rewrote.
    void RenomeiaNosTextos()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        TModeloRelatorio m;
        m.Paginas = {NovaPagina(), NovaPagina()};
        TObjetoRelatorio t = Objeto(QStringLiteral("Texto1"), 0, 0);
        t.Texto = texto;
        TObjetoRelatorio diagrama = Objeto(QStringLiteral("Diagrama1"), 0, 0);
        diagrama.Tipo = TTipoObjeto::DiagramaPolar;
        diagrama.Texto = QStringLiteral("[Cliente]"); // not printed: left alone
        m.Paginas[0].Objetos = {diagrama};
        m.Paginas[1].Objetos = {t};
        const int usam = TextosQueUsam(m, QStringLiteral("Cliente"));
        // Objects are counted, not occurrences: the row with two occurrences still expects 1. Rows
        // whose text stays the same expect 0, including the case-sensitive "[cliente]".
        QCOMPARE(usam, texto == esperado ? 0 : 1);
        QCOMPARE(::RenomeiaNosTextos(m, QStringLiteral("Cliente"), QStringLiteral("Empresa")),
                 usam);
        QCOMPARE(m.Paginas[1].Objetos[0].Texto, esperado);
        QCOMPARE(m.Paginas[0].Objetos[0].Texto, QStringLiteral("[Cliente]"));
    }

    // The expected list is every variable name before the first category other than "
    // Balanceamento" (note its leading space). Added to an empty template, all of them land in
    // "Balanceamento" in that order with the value "' '", and a second call adds none.
    void VariaveisDoBalanceamento()
    {
        QStringList esperados;
        for (const TVariavelRelatorio &v :
             VariaveisRelatorio(TRelatorio(), {}, TCasasResultado::FormataValor)) {
            // The list stops at the next category, so the names from later categories stay out of
            // the expected list.
            if (v.Tipo == TTipoVariavel::Categoria && v.Nome != u" Balanceamento")
                break;
            if (v.Tipo != TTipoVariavel::Categoria)
                esperados.append(v.Nome);
        }
        QVERIFY(esperados.contains(QStringLiteral("Peso Inicial 1")));

        TModeloRelatorio vazio;
        QCOMPARE(AdicionaVariaveisBalanceamento(vazio), esperados.size());
        QCOMPARE(vazio.NomesCategoria(QStringLiteral("Balanceamento")), esperados);
        QCOMPARE(vazio.Variavel(QStringLiteral("RPM Trabalho"))->Valor, QStringLiteral("' '"));
        QCOMPARE(AdicionaVariaveisBalanceamento(vazio), 0);

        TModeloRelatorio m;
        m.AdicionaCategoria(QStringLiteral("Balanceamento"));
        m.DefineVariavel(QStringLiteral("Peso Rotor"), QStringLiteral("'12'"));
        m.AdicionaCategoria(QStringLiteral("Dados Adicionais"));
        m.DefineVariavel(QStringLiteral("Cliente"), QStringLiteral("' '"));
        // "Peso Rotor" already exists, so one fewer is added and its value '12' stays. The new
        // names go into "Balanceamento", and "Dados Adicionais" keeps only "Cliente".
        QCOMPARE(AdicionaVariaveisBalanceamento(m), esperados.size() - 1);
        QCOMPARE(m.Variavel(QStringLiteral("Peso Rotor"))->Valor, QStringLiteral("'12'"));
        QCOMPARE(m.NomesCategoria(QStringLiteral("Balanceamento")).size(), esperados.size());
        QCOMPARE(m.NomesCategoria(QStringLiteral("Dados Adicionais")),
                 QStringList({QStringLiteral("Cliente")}));
    }
};

// The designer's rules need no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(TstEdicaoDesenho)
#include "tst_EdicaoDesenho.moc"
