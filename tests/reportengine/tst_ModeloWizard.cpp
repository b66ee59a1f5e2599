/*
 * Checks that CreateFields turns wizard answers into a template with a fixed variable order, a
 * data page followed by a portrait report page, pictures placed or dropped, identifier-like unique
 * object names, and a layout that fits the page and survives saving and loading. The
 * anonymous-namespace helpers build the expected variable lists and look up objects by name. The
 * class's slots then compare CreateFields' output against them.
 */
#include "reportengine/FormatoFr3.h"
#include "reportengine/ModeloWizard.h"

#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// QTest columns and QFETCH need the answers struct registered as a metatype, or the data-driven
// slots do not compile.
Q_DECLARE_METATYPE(TRespostasWizard)

namespace {

// Names are collected in template order, so comparing the lists also checks the order, not just
// membership.
QStringList Nomes(const TModeloRelatorio &modelo)
{
    QStringList nomes;
    for (const TVariavelModelo &v : modelo.Variaveis)
        nomes.append(v.Nome);
    return nomes;
}

// Appends the plane number to each name: with plano 2, "Peso Inicial" becomes "Peso Inicial 2".
QStringList PorPlano(const QStringList &nomes, int plano)
{
    QStringList r;
    for (const QString &n : nomes)
        r.append(n + QStringLiteral(" %1").arg(plano));
    return r;
}

// What every wizard report ends its variables with: the record's number and
// dates, the date of issue and the verdicts of the planes and of the rotor.
QStringList Certificado(const QList<int> &planos)
{
    // The four record fields always come first, then one verdict per plane in the order given,
    // then the rotor's. Certificado({2}) ends "Data Emissão", "Situação 2", "Situação Rotor".
    QStringList r = {QStringLiteral("Número Relatório"), QStringLiteral("Data Inicial"),
                     QStringLiteral("Data Final"), QStringLiteral("Data Emissão")};
    for (int p : planos)
        r.append(QStringLiteral("Situação %1").arg(p));
    return r << QStringLiteral("Situação Rotor");
}

// The expected lists hold every mass name for plane 1, then every one for plane 2, before any gmm
// name; the template groups by quantity, not by plane.
const QStringList kMassas = {QStringLiteral("Ângulo Inicial"), QStringLiteral("Ângulo Final"),
                             QStringLiteral("Peso Inicial"),   QStringLiteral("Peso Final"),
                             QStringLiteral("Ideal Gramas"),   QStringLiteral("Atual Gramas")};
const QStringList kGmm = {QStringLiteral("gmm Inicial"), QStringLiteral("Ideal gmm"),
                          QStringLiteral("Atual gmm")};
const QStringList kIsoG = {QStringLiteral("ISOG Inicial"), QStringLiteral("Ideal ISOG"),
                           QStringLiteral("Atual ISOG")};

// Only the display and residual flags are set; Campos, plane and bearing keep their defaults. Rows
// that leave DoisPlanos alone expect both planes.
TRespostasWizard Tudo()
{
    TRespostasWizard r;
    r.MostrarRaio = r.MostrarRPMTrabalho = r.MostrarRPMBalanceamento = r.MostrarGMM =
        r.MostrarGramas = r.MostrarISOG = r.PesoRotor = r.ResidualRotor = r.ResidualPorPlano = true;
    return r;
}

// Searches every page in order and returns the first match. The pointer points into modelo and
// lives only as long as it does; it is nullptr when no object has that name.
const TObjetoRelatorio *Objeto(const TModeloRelatorio &modelo, const QString &nome)
{
    for (const TPaginaModelo &p : modelo.Paginas)
        for (const TObjetoRelatorio &o : p.Objetos)
            if (o.Nome == nome)
                return &o;
    return nullptr;
}

// QImage::save picks the format from the file suffix, so the ".png" name decides the encoding. The
// save result is not checked here.
QString Figura(const QTemporaryDir &pasta, const QString &nome, QSize tamanho)
{
    QImage imagem(tamanho, QImage::Format_RGB32);
    imagem.fill(Qt::darkCyan);
    const QString caminho = pasta.filePath(nome);
    imagem.save(caminho);
    return caminho;
}

} // namespace

// The wizard's fresh template: its variables, pictures and layout.
class TstModeloWizard : public QObject
{
    Q_OBJECT

private slots:
    void Variaveis_data()
    {
        QTest::addColumn<TRespostasWizard>("respostas");
        QTest::addColumn<QStringList>("esperado");
        const QString dados = QStringLiteral(" Dados Adicionais");
        const QString balanceamento = QStringLiteral(" Balanceamento");

        TRespostasWizard tudo = Tudo();
        tudo.Campos = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        QTest::newRow("dois planos, tudo, A B C")
            << tudo
            << QStringList{dados,
                           QStringLiteral("A"),
                           QStringLiteral("B"),
                           QStringLiteral("C"),
                           balanceamento,
                           QStringLiteral("Peso Rotor"),
                           QStringLiteral("Raio 1"),
                           QStringLiteral("Raio 2"),
                           QStringLiteral("Residual Rotor Kg"),
                           QStringLiteral("Residual por Plano")} +
                   PorPlano(kMassas, 1) + PorPlano(kMassas, 2) + PorPlano(kGmm, 1) +
                   PorPlano(kGmm, 2) + PorPlano(kIsoG, 1) + PorPlano(kIsoG, 2) +
                   QStringList{QStringLiteral("RPM Trabalho"),
                               QStringLiteral("RPM Balanceamento")} +
                   Certificado({1, 2});

        // One plane on bearing 2: only "Raio 2" and plane-2 names appear, and Certificado carries
        // a single plane verdict, "Situação 2".
        TRespostasWizard mancal2;
        mancal2.Campos = {QStringLiteral("Cliente")};
        mancal2.DoisPlanos = false;
        mancal2.QualMancal = 2;
        mancal2.MostrarRaio = mancal2.MostrarGramas = true;
        QTest::newRow("um plano, mancal 2")
            << mancal2
            << QStringList{dados, QStringLiteral("Cliente"), balanceamento,
                           QStringLiteral("Raio 2")} +
                   PorPlano(kMassas, 2) + Certificado({2});

        // With only ISO G shown, no mass, gmm, weight, radius or RPM variables are expected; both
        // planes still get ISO G names.
        TRespostasWizard isoG;
        isoG.Campos = {QStringLiteral("X")};
        isoG.MostrarISOG = true;
        QTest::newRow("só ISO G") << isoG
                                  << QStringList{dados, QStringLiteral("X"), balanceamento} +
                                         PorPlano(kIsoG, 1) + PorPlano(kIsoG, 2) +
                                         Certificado({1, 2});

        TRespostasWizard gramas;
        gramas.Campos = {QStringLiteral("X")};
        gramas.MostrarGramas = true;
        QTest::newRow("só gramas")
            << gramas
            << QStringList{dados, QStringLiteral("X"), balanceamento} + PorPlano(kMassas, 1) +
                   PorPlano(kMassas, 2) + Certificado({1, 2});

        TRespostasWizard vazio;
        // An empty name and a repeated name are kept as given, in place, neither dropped nor
        // merged.
        vazio.Campos = {QStringLiteral("A"), QString(), QStringLiteral("A")};
        QTest::newRow("nome vazio e repetido") << vazio
                                               << QStringList{dados, QStringLiteral("A"), QString(),
                                                              QStringLiteral("A"), balanceamento} +
                                                      Certificado({1, 2});
    }
    void Variaveis()
    {
        QFETCH(TRespostasWizard, respostas);
        QFETCH(QStringList, esperado);
        const TModeloRelatorio modelo = CreateFields(respostas);
        QCOMPARE(Nomes(modelo), esperado);
        for (const TVariavelModelo &v : modelo.Variaveis)
            QCOMPARE(v.Valor, EhCategoria(v) ? QString() : QStringLiteral("' '"));
        // The data page comes before the report page, and the report page is portrait.
        QCOMPARE(modelo.Paginas.first().Tipo, TTipoPagina::Dados);
        QCOMPARE(modelo.Paginas.at(1).Tipo, TTipoPagina::Relatorio);
        QVERIFY(!modelo.Paginas.at(1).Paisagem);
    }

    void Figuras()
    {
        QTemporaryDir pasta;
        TRespostasWizard r = Tudo();
        r.Logotipo = Figura(pasta, QStringLiteral("logo.png"), {120, 40});
        r.Desenho = Figura(pasta, QStringLiteral("desenho.png"), {200, 150});
        const TModeloRelatorio modelo = CreateFields(r);
        const TObjetoRelatorio *logo = Objeto(modelo, QStringLiteral("Logotipo"));
        const TObjetoRelatorio *desenho = Objeto(modelo, QStringLiteral("Desenho"));
        QVERIFY(logo && desenho);
        QCOMPARE(logo->Tipo, TTipoObjeto::Figura);
        // Each picture keeps its pixel size as its frame. The logo sits at (10, 250) and the
        // drawing 100 units lower, at (10, 350).
        QCOMPARE(QRectF(logo->X, logo->Y, logo->Largura, logo->Altura), QRectF(10, 250, 120, 40));
        QCOMPARE(QRectF(desenho->X, desenho->Y, desenho->Largura, desenho->Altura),
                 QRectF(10, 350, 200, 150));
        QVERIFY(!logo->Figura.isEmpty());

        // One path names no file and the other names a text file. In both cases the picture object
        // is left out rather than drawn as an empty frame.
        r.Logotipo = pasta.filePath(QStringLiteral("não existe.png"));
        r.Desenho = pasta.filePath(QStringLiteral("logo.png.txt"));
        QFile texto(r.Desenho);
        QVERIFY(texto.open(QIODevice::WriteOnly));
        texto.write("não é figura");
        texto.close();
        const TModeloRelatorio semFiguras = CreateFields(r);
        QVERIFY(!Objeto(semFiguras, QStringLiteral("Logotipo")));
        QVERIFY(!Objeto(semFiguras, QStringLiteral("Desenho")));
    }

    // The objects are named after what they show, so the designer's report
    // tree reads as the page does: plain identifiers, unique, the pictures
    // keeping their own names, whatever the operator called the fields.
    void NomesDosObjetos_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("texto");
        // Each row pairs an object name with its expected text. Names lose accents and symbols
        // ("Peça" gives "Peca"), a repeat gains "_2", and a name with no letters becomes "Campo".
        QTest::newRow("título") << "TituloRelatorio"
                                << "Relatório de Balanceamento";
        QTest::newRow("seção") << "TituloDadosAdicionais"
                               << "Dados adicionais";
        QTest::newRow("rótulo de campo") << "RotuloCliente"
                                         << "Cliente:";
        QTest::newRow("valor de campo") << "ValorCliente"
                                        << "[Cliente]";
        QTest::newRow("acentos") << "ValorPeca"
                                 << "[Peça]";
        QTest::newRow("símbolos e espaços") << "ValorNoDeSerie"
                                            << "[Nº de série]";
        QTest::newRow("campo repetido") << "ValorCliente_2"
                                        << "[Cliente]";
        QTest::newRow("campo sem letras") << "ValorCampo"
                                          << "[???]";
        QTest::newRow("dado do rotor") << "ValorRPMTrabalho"
                                       << "[RPM Trabalho] rpm";
        QTest::newRow("veredito do rotor") << "ValorSituacaoRotor"
                                           << "Resultado do rotor: [Situação Rotor]";
        QTest::newRow("assinatura") << "Data"
                                    << "Data: [Data Emissão]";
        QTest::newRow("linha da tabela") << "RotuloPesoInicial"
                                         << "Massa inicial ([IIF(Miligramas,'mg','g')])";
        QTest::newRow("célula do plano 2") << "ValorPesoInicial2"
                                           << "[Peso Inicial 2]";
        QTest::newRow("cabeçalho") << "CabecalhoPlano1"
                                   << "Plano 1";
        QTest::newRow("diagrama") << "DiagramaPlano2"
                                  << "";
        QTest::newRow("logotipo") << "Logotipo"
                                  << "";
        QTest::newRow("desenho") << "Desenho"
                                 << "";
    }
    void NomesDosObjetos()
    {
        QFETCH(QString, nome);
        QFETCH(QString, texto);
        QTemporaryDir pasta;
        TRespostasWizard r = Tudo();
        r.Campos = {QStringLiteral("Cliente"), QStringLiteral("Peça"),
                    QStringLiteral("Nº de série"), QStringLiteral("Cliente"),
                    QStringLiteral("???")};
        r.Logotipo = Figura(pasta, QStringLiteral("logo.png"), {120, 40});
        r.Desenho = Figura(pasta, QStringLiteral("desenho.png"), {200, 150});
        const TModeloRelatorio modelo = CreateFields(r);

        const TObjetoRelatorio *objeto = Objeto(modelo, nome);
        QVERIFY2(objeto, qPrintable(nome));
        QCOMPARE(objeto->Texto, texto);
        const QRegularExpression identificador(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
        QSet<QString> vistos;
        for (const TPaginaModelo &p : modelo.Paginas)
            for (const TObjetoRelatorio &o : p.Objetos) {
                QVERIFY2(identificador.match(o.Nome).hasMatch(), qPrintable(o.Nome));
                // Uniqueness is checked across all pages together, not page by page.
                QVERIFY2(!vistos.contains(o.Nome), qPrintable(o.Nome));
                vistos.insert(o.Nome);
            }
    }

    // Every chosen variable is printed, labelled, inside the printable area,
    // below the pictures and overlapping nothing, even with a huge drawing;
    // the template goes through the file and back unchanged.
    void LeiauteLegivel()
    {
        QTemporaryDir pasta;
        TRespostasWizard r = Tudo();
        // Assigning by index requires the default Campos to hold at least eight entries; QList's
        // operator[] does not grow the list.
        for (int i = 0; i < 8; ++i)
            r.Campos[i] = QStringLiteral("Campo número %1").arg(i + 1);
        // Both pictures are far larger than the sheet, so they must be scaled down to fit the
        // printable area.
        r.Logotipo = Figura(pasta, QStringLiteral("logo.png"), {2000, 900});
        r.Desenho = Figura(pasta, QStringLiteral("desenho.png"), {1500, 1400});
        const TModeloRelatorio modelo = CreateFields(r);

        QStringList impressos;
        for (const TPaginaModelo &p : modelo.Paginas) {
            // Report units are 1/96 inch. With A4's 210 mm less two 10 mm margins, 190 / 25.4 × 96
            // ≈ 718 units.
            const double largura =
                (p.LarguraMm - p.MargemEsquerda - p.MargemDireita) / kMmPorPolegada * 96;
            const double altura =
                (p.AlturaMm - p.MargemSuperior - p.MargemInferior) / kMmPorPolegada * 96;
            QList<QRectF> ocupados;
            for (const TObjetoRelatorio &o : p.Objetos) {
                const QRectF area(o.X, o.Y, o.Largura, o.Altura);
                // The 0.01 slack absorbs rounding in the millimetre-to-unit conversion.
                QVERIFY2(area.left() >= 0 && area.top() >= 0 && area.right() <= largura + 0.01 &&
                             area.bottom() <= altura + 0.01,
                         qPrintable(o.Nome));
                // Lines are left out of the overlap check because they may run along or between
                // other boxes.
                if (o.Tipo == TTipoObjeto::Linha)
                    continue;
                for (const QRectF &outro : ocupados)
                    QVERIFY2(!outro.intersects(area.adjusted(0.5, 0.5, -0.5, -0.5)),
                             qPrintable(o.Nome));
                ocupados.append(area);
                // The capture excludes brackets, so the innermost pair wins. "Massa inicial
                // ([IIF(Miligramas,'mg','g')])" yields IIF(Miligramas,'mg','g').
                const QRegularExpression colchetes(QStringLiteral("\\[([^\\]\\[]+)\\]"));
                for (auto it = colchetes.globalMatch(o.Texto); it.hasNext();)
                    impressos.append(it.next().captured(1));
            }
        }
        // Every non-category variable must appear inside some bracket on some page, so no chosen
        // variable is silently left off.
        for (const TVariavelModelo &v : modelo.Variaveis)
            if (!EhCategoria(v))
                QVERIFY2(impressos.contains(v.Nome), qPrintable(v.Nome));
        QVERIFY(Objeto(modelo, QStringLiteral("DiagramaPlano1")));
        QVERIFY(Objeto(modelo, QStringLiteral("DiagramaPlano2")));

        const TObjetoRelatorio *desenho = Objeto(modelo, QStringLiteral("Desenho"));
        QVERIFY(desenho);
        for (const TObjetoRelatorio &o : modelo.Paginas.at(1).Objetos)
            if (o.Texto.contains(u'[') && !o.Texto.startsWith(QStringLiteral("[Campo")))
                QVERIFY2(o.Y >= desenho->Y + desenho->Altura, qPrintable(o.Texto));

        QTemporaryDir saida;
        const QString arquivo = saida.filePath(QStringLiteral("modelo.fr3"));
        QString erro;
        QVERIFY2(SalvaModelo(arquivo, modelo, &erro), qPrintable(erro));
        // Equality of the reloaded template relies on TModeloRelatorio's operator==. A field that
        // the file format drops would fail here.
        QVERIFY(CarregaModelo(arquivo).Modelo == modelo);
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TstModeloWizard)
#include "tst_ModeloWizard.moc"
