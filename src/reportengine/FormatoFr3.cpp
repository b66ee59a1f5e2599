/*
 * Reads and writes report templates as XML with root element ModeloRelatorio. GravaModelo
 * serialises the title, the variables and each page through GravaPagina and GravaObjeto.
 * Attributes are written in a fixed order, and numbers use the shortest digits that read back to
 * the same double. LeModelo hands the bytes to a single-use TLeitor, which walks the elements in
 * order, range-checks each value and collects warnings for things it skips. Any XML error or
 * unsupported version discards the whole template. CarregaModelo adds file and size checks, and
 * SalvaModelo writes through GravaArquivoAtomico.
 */
#include "reportengine/FormatoFr3.h"

#include "common/ArquivoAtomico.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace {

// TLeitor::Le refuses any document whose first element has another name, and GravaModelo opens
// every file with it.
constexpr auto kRaiz = QLatin1StringView("ModeloRelatorio");
// Positions beyond this (about 26 m) are not a place on a sheet.
constexpr double kCoordenadaMaxima = 100000;
// Upper bound for a font size attribute. A size of zero or below is refused separately in
// LeAtributos.
constexpr double kFonteMaxima = 1000;
// Upper bound for a page's width and height in millimetres. Each margin may take at most half of
// it, 2500 mm.
constexpr double kPapelMaximoMm = 5000;

// ---- writing ----------------------------------------------------------------

QString Numero(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}
QString Booleano(bool v)
{
    // The reader treats only "1" as true; any other non-empty text reads as false.
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

QString Cor(const QColor &cor)
{
    // An invalid colour is written as an empty attribute, and the reader's Cor turns an empty
    // value back into an invalid QColor, so "no colour" survives a save and load.
    if (!cor.isValid())
        return {};
    // An opaque colour is written as #rrggbb; one with transparency is written as #aarrggbb so its
    // alpha is kept.
    return cor.alpha() == 255 ? cor.name(QColor::HexRgb) : cor.name(QColor::HexArgb);
}

// Characters XML 1.0 cannot carry would make the file unreadable: they are
// written as U+FFFD.
QString TextoXml(const QString &texto)
{
    QString limpo = texto;
    for (QChar &c : limpo) {
        const char16_t u = c.unicode();
        // Replaced are control characters below U+0020 other than tab, line feed and carriage
        // return, plus the two noncharacters U+FFFE and U+FFFF.
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF)
            c = QChar(0xFFFD);
    }
    return limpo;
}

// A4 is the fallback in both directions: the reader also maps an unknown papel name to A4.
const char *NomePapel(TPapel papel)
{
    switch (papel) {
    case TPapel::A3:
        return "A3";
    case TPapel::Carta:
        return "Carta";
    case TPapel::Personalizado:
        return "Personalizado";
    case TPapel::A4:
        break;
    }
    return "A4";
}

// Only one horizontal name can be stored, so the first matching flag wins in the order centre,
// right, justify. AlignLeft, or no horizontal flag, gives "esquerda", and LeAtributos maps the
// names back the same way.
QString Horizontal(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return QStringLiteral("centro");
    if (a & Qt::AlignRight)
        return QStringLiteral("direita");
    if (a & Qt::AlignJustify)
        return QStringLiteral("justificado");
    return QStringLiteral("esquerda");
}

// Only one vertical name is written: centre is checked before bottom, and AlignTop or no vertical
// flag gives "topo".
QString Vertical(Qt::Alignment a)
{
    if (a & Qt::AlignVCenter)
        return QStringLiteral("meio");
    if (a & Qt::AlignBottom)
        return QStringLiteral("base");
    return QStringLiteral("topo");
}

// The element names must match the ones LeObjeto recognises; any other name is skipped on reading
// as an unknown kind.
const char *NomeElemento(TTipoObjeto tipo)
{
    switch (tipo) {
    case TTipoObjeto::Figura:
        return "Figura";
    case TTipoObjeto::Linha:
        return "Linha";
    case TTipoObjeto::Retangulo:
        return "Retangulo";
    case TTipoObjeto::DiagramaPolar:
        return "DiagramaPolar";
    case TTipoObjeto::Texto:
        break;
    }
    return "Texto";
}

// An element's text. A carriage return goes as a character reference: a
// literal one would be read back as a plain line feed.
void GravaTexto(QXmlStreamWriter &xml, const QString &texto)
{
    // Example: "a\r\nb" splits into "a" and "\nb" and is written as a, then &#13;, then the line
    // feed and b. The reader resolves the reference back to a carriage return.
    const QStringList partes = TextoXml(texto).split(u'\r');
    for (qsizetype i = 0; i < partes.size(); ++i) {
        if (i > 0)
            xml.writeEntityReference(QStringLiteral("#13"));
        // Empty pieces write nothing, so a leading carriage return or two in a row leave only the
        // references.
        if (!partes[i].isEmpty())
            xml.writeCharacters(partes[i]);
    }
}

// Every kind of object carries the three frame attributes, including lines, whose frame settings
// are their only style.
void GravaMoldura(QXmlStreamWriter &xml, const TObjetoRelatorio &o)
{
    xml.writeAttribute(QStringLiteral("moldura"), Booleano(o.Moldura));
    xml.writeAttribute(QStringLiteral("corMoldura"), Cor(o.CorMoldura));
    xml.writeAttribute(QStringLiteral("espessuraMoldura"), Numero(o.EspessuraMoldura));
}

void GravaObjeto(QXmlStreamWriter &xml, const TObjetoRelatorio &o)
{
    xml.writeStartElement(QLatin1StringView(NomeElemento(o.Tipo)));
    xml.writeAttribute(QStringLiteral("nome"), TextoXml(o.Nome));
    xml.writeAttribute(QStringLiteral("x"), Numero(o.X));
    xml.writeAttribute(QStringLiteral("y"), Numero(o.Y));
    xml.writeAttribute(QStringLiteral("largura"), Numero(o.Largura));
    xml.writeAttribute(QStringLiteral("altura"), Numero(o.Altura));
    // Only when set: templates without it keep their bytes.
    if (!o.Visivel.isEmpty())
        xml.writeAttribute(QStringLiteral("visivel"), TextoXml(o.Visivel));
    // Only the attributes of the object's kind are written. A Linha gets the frame alone, and only
    // Texto and Figura get element content.
    switch (o.Tipo) {
    case TTipoObjeto::Texto:
        xml.writeAttribute(QStringLiteral("fonte"), TextoXml(o.Fonte));
        xml.writeAttribute(QStringLiteral("tamanho"), Numero(o.TamanhoFonte));
        xml.writeAttribute(QStringLiteral("negrito"), Booleano(o.Negrito));
        xml.writeAttribute(QStringLiteral("italico"), Booleano(o.Italico));
        xml.writeAttribute(QStringLiteral("sublinhado"), Booleano(o.Sublinhado));
        xml.writeAttribute(QStringLiteral("cor"), Cor(o.Cor));
        xml.writeAttribute(QStringLiteral("fundo"), Cor(o.Fundo));
        xml.writeAttribute(QStringLiteral("alinhamento"), Horizontal(o.Alinhamento));
        xml.writeAttribute(QStringLiteral("vertical"), Vertical(o.Alinhamento));
        xml.writeAttribute(QStringLiteral("quebra"), Booleano(o.Quebra));
        xml.writeAttribute(QStringLiteral("marcacao"), Booleano(o.Marcacao));
        GravaMoldura(xml, o);
        GravaTexto(xml, o.Texto);
        break;
    case TTipoObjeto::Figura:
        xml.writeAttribute(QStringLiteral("ajuste"), o.Ajuste == TAjusteFigura::Esticar
                                                         ? QStringLiteral("esticar")
                                                         : QStringLiteral("proporcao"));
        xml.writeAttribute(QStringLiteral("automatico"), Booleano(o.TamanhoAutomatico));
        GravaMoldura(xml, o);
        // The picture bytes go as Base64 text content; on reading, blanks and line breaks are
        // stripped before decoding.
        xml.writeCharacters(QString::fromLatin1(o.Figura.toBase64()));
        break;
    case TTipoObjeto::Linha:
        GravaMoldura(xml, o);
        break;
    case TTipoObjeto::Retangulo:
        xml.writeAttribute(QStringLiteral("fundo"), Cor(o.Fundo));
        GravaMoldura(xml, o);
        break;
    case TTipoObjeto::DiagramaPolar:
        // Written as a plain integer; the reader turns "2" into 2 and any other value into 1.
        xml.writeAttribute(QStringLiteral("plano"), QString::number(o.Plano));
        xml.writeAttribute(QStringLiteral("fonte"), TextoXml(o.Fonte));
        xml.writeAttribute(QStringLiteral("tamanho"), Numero(o.TamanhoFonte));
        GravaMoldura(xml, o);
        break;
    }
    xml.writeEndElement();
}

void GravaPagina(QXmlStreamWriter &xml, const TPaginaModelo &p)
{
    xml.writeStartElement(QStringLiteral("Pagina"));
    xml.writeAttribute(QStringLiteral("tipo"), p.Tipo == TTipoPagina::Dados
                                                   ? QStringLiteral("dados")
                                                   : QStringLiteral("relatorio"));
    // The width and height are written for every paper, not only Personalizado, so a custom size
    // survives and a named paper keeps its stored dimensions.
    xml.writeAttribute(QStringLiteral("papel"), QLatin1StringView(NomePapel(p.Papel)));
    xml.writeAttribute(QStringLiteral("largura"), Numero(p.LarguraMm));
    xml.writeAttribute(QStringLiteral("altura"), Numero(p.AlturaMm));
    xml.writeAttribute(QStringLiteral("paisagem"), Booleano(p.Paisagem));
    xml.writeAttribute(QStringLiteral("margemEsquerda"), Numero(p.MargemEsquerda));
    xml.writeAttribute(QStringLiteral("margemSuperior"), Numero(p.MargemSuperior));
    xml.writeAttribute(QStringLiteral("margemDireita"), Numero(p.MargemDireita));
    xml.writeAttribute(QStringLiteral("margemInferior"), Numero(p.MargemInferior));
    xml.writeAttribute(QStringLiteral("fundo"), Cor(p.Fundo));
    // Objects are written in list order, and LeObjeto appends them in file order, so the order
    // survives a round trip.
    for (const TObjetoRelatorio &o : p.Objetos)
        GravaObjeto(xml, o);
    xml.writeEndElement();
}

// ---- reading ----------------------------------------------------------------

class TLeitor
{
public:
    // FSaida refers to the caller's result and is filled as reading goes on. Each reader wraps one
    // byte array and is meant for a single Le call.
    TLeitor(const QByteArray &bytes, TLeituraModelo &saida) : FXml(bytes), FSaida(saida) {}

    // The steps run in this order: root name, version, title, then each child. The template is
    // moved into FSaida only if the whole document parsed without an XML error.
    void Le()
    {
        // readNextStartElement fails both for input with no element and for malformed input, and
        // Falha tells these cases apart.
        if (!FXml.readNextStartElement()) {
            Falha();
            return;
        }
        if (FXml.name() != kRaiz) {
            FSaida.Erro = QStringLiteral("O arquivo não é um modelo de relatório deste programa.");
            return;
        }
        bool ok = false;
        // The version must parse as an integer of at least 1; a missing attribute fails the parse.
        const int versao = FXml.attributes().value(QLatin1StringView("versao")).toInt(&ok);
        if (!ok || versao < 1) {
            FSaida.Erro = QStringLiteral("O modelo de relatório não informa uma versão válida.");
            return;
        }
        // A newer format version is refused as a whole instead of being read in part.
        if (versao > kVersaoFormatoModelo) {
            FSaida.Erro =
                QStringLiteral(
                    "O modelo de relatório está na versão %1 do formato; este programa lê "
                    "até a versão %2.")
                    .arg(versao)
                    .arg(kVersaoFormatoModelo);
            return;
        }
        FModelo.Titulo = FXml.attributes().value(QLatin1StringView("titulo")).toString();
        // Top-level elements other than Variaveis and Pagina are skipped with all their content,
        // and no warning is given.
        while (FXml.readNextStartElement()) {
            if (FXml.name() == QLatin1StringView("Variaveis"))
                LeVariaveis();
            else if (FXml.name() == QLatin1StringView("Pagina"))
                LePagina();
            else
                FXml.skipCurrentElement();
        }
        // An XML error found anywhere, even inside a skipped element, discards everything read so
        // far.
        if (FXml.hasError()) {
            Falha();
            return;
        }
        FSaida.Modelo = std::move(FModelo);
    }

private:
    void Falha()
    {
        // A premature end, or a failure without a recorded error, counts as empty or incomplete.
        // Any other error reports the line where the reader stopped.
        FSaida.Erro =
            FXml.error() == QXmlStreamReader::PrematureEndOfDocumentError || !FXml.hasError()
                ? QStringLiteral("O modelo de relatório está vazio ou incompleto.")
                : QStringLiteral(
                      "O modelo de relatório está danificado (linha %1) e não pode ser lido.")
                      .arg(FXml.lineNumber());
    }

    void Aviso(const QString &texto)
    {
        // At most 100 warnings are kept; later ones are dropped without notice.
        if (FSaida.Avisos.size() < 100)
            FSaida.Avisos.append(texto);
    }

    QString Atributo(const char *nome) const
    {
        return FXml.attributes().value(QLatin1StringView(nome)).toString();
    }

    bool Booleano(const char *nome, bool padrao) const
    {
        const QStringView v = FXml.attributes().value(QLatin1StringView(nome));
        // A missing or empty attribute yields the default. Otherwise only "1" is true, so "true"
        // or "0" both read as false.
        return v.isEmpty() ? padrao : v == u"1";
    }

    // A number within [minimo, maximo]; nothing when absent, not a number or outside.
    std::optional<double> Numero(const char *nome, double minimo, double maximo) const
    {
        bool ok = false;
        const double v = FXml.attributes().value(QLatin1StringView(nome)).toDouble(&ok);
        if (!ok || !std::isfinite(v) || v < minimo || v > maximo)
            return std::nullopt;
        return v;
    }

    QColor Cor(const char *nome, const QColor &padrao) const
    {
        // Three cases: an absent attribute keeps the default, an empty one means no colour, and
        // unparseable text falls back to the default.
        if (!FXml.attributes().hasAttribute(QLatin1StringView(nome)))
            return padrao;
        const QString texto = Atributo(nome);
        if (texto.isEmpty())
            return {};
        const QColor cor = QColor::fromString(texto);
        return cor.isValid() ? cor : padrao;
    }

    // At most kMaximoVariaveis variables are kept. The size stays at the limit afterwards, so the
    // warning is added only for the first surplus variable. Children other than Variavel are
    // skipped silently.
    void LeVariaveis()
    {
        while (FXml.readNextStartElement()) {
            if (FXml.name() == QLatin1StringView("Variavel")) {
                if (FModelo.Variaveis.size() < kMaximoVariaveis)
                    FModelo.Variaveis.append({Atributo("nome"), Atributo("valor")});
                else if (FModelo.Variaveis.size() == kMaximoVariaveis)
                    Aviso(QStringLiteral("Variáveis além de %1 ignoradas.").arg(kMaximoVariaveis));
            }
            // Called for every child, kept or not, so the reader moves past the element's end tag
            // and any nested content.
            FXml.skipCurrentElement();
        }
    }

    void LePagina()
    {
        // Each surplus page is skipped whole and adds its own warning, up to the cap of 100
        // warnings.
        if (FModelo.Paginas.size() >= kMaximoPaginas) {
            Aviso(QStringLiteral("Páginas além de %1 ignoradas.").arg(kMaximoPaginas));
            FXml.skipCurrentElement();
            return;
        }
        TPaginaModelo p;
        const QString papel = Atributo("papel");
        p.Papel = papel == u"A3"              ? TPapel::A3
                  : papel == u"Carta"         ? TPapel::Carta
                  : papel == u"Personalizado" ? TPapel::Personalizado
                                              : TPapel::A4;
        p.Paisagem = Booleano("paisagem", false);
        // p is rebuilt from NovaPagina using the paper and orientation read so far; every field
        // set after this line overrides what NovaPagina gave.
        p = NovaPagina(p.Papel, p.Paisagem);
        p.Tipo = Atributo("tipo") == u"dados" ? TTipoPagina::Dados : TTipoPagina::Relatorio;
        // The stored size is used only when both width and height are in [1, 5000] mm. Example:
        // largura="0" with a valid altura keeps the paper's size and adds a warning.
        const auto largura = Numero("largura", 1, kPapelMaximoMm);
        const auto altura = Numero("altura", 1, kPapelMaximoMm);
        const bool temTamanho = FXml.attributes().hasAttribute(QLatin1StringView("largura")) ||
                                FXml.attributes().hasAttribute(QLatin1StringView("altura"));
        if (largura && altura) {
            p.LarguraMm = *largura;
            p.AlturaMm = *altura;
        } else if (temTamanho) {
            Aviso(QStringLiteral("Página %1: tamanho inválido, usado o do papel.")
                      .arg(FModelo.Paginas.size() + 1));
        }
        double *margens[] = {&p.MargemEsquerda, &p.MargemSuperior, &p.MargemDireita,
                             &p.MargemInferior};
        const char *nomes[] = {"margemEsquerda", "margemSuperior", "margemDireita",
                               "margemInferior"};
        // Each margin is checked on its own, within 0 to 2500 mm. A missing or invalid margin
        // keeps the value from NovaPagina without a warning.
        for (int i = 0; i < 4; ++i) {
            if (const auto m = Numero(nomes[i], 0, kPapelMaximoMm / 2))
                *margens[i] = *m;
        }
        p.Fundo = Cor("fundo", Qt::white);
        // A data page keeps its settings, but every child element is skipped, so its objects are
        // not kept.
        while (FXml.readNextStartElement()) {
            if (p.Tipo == TTipoPagina::Relatorio)
                LeObjeto(p);
            else
                FXml.skipCurrentElement(); // a data page is kept, its contents are not ours
        }
        FModelo.Paginas.append(std::move(p));
    }

    // Objects are read into the given page. Skipped objects add a warning and are left out of the
    // page.
    void LeObjeto(TPaginaModelo &pagina)
    {
        const QStringView elemento = FXml.name();
        TObjetoRelatorio o;
        if (elemento == u"Texto")
            o.Tipo = TTipoObjeto::Texto;
        else if (elemento == u"Figura")
            o.Tipo = TTipoObjeto::Figura;
        else if (elemento == u"Linha")
            o.Tipo = TTipoObjeto::Linha;
        else if (elemento == u"Retangulo")
            o.Tipo = TTipoObjeto::Retangulo;
        else if (elemento == u"DiagramaPolar")
            o.Tipo = TTipoObjeto::DiagramaPolar;
        else {
            // A kind this program does not draw (from a newer program or
            // another report tool): the operator learns it is missing.
            const QString tipo = elemento.toString();
            // FTiposDesconhecidos spans the whole file, so each unknown element name warns once,
            // even when it appears on several pages.
            if (!FTiposDesconhecidos.contains(tipo)) {
                FTiposDesconhecidos.insert(tipo);
                Aviso(QStringLiteral("Objeto \"%1\" ignorado: tipo \"%2\" desconhecido.")
                          .arg(Atributo("nome"), tipo));
            }
            FXml.skipCurrentElement();
            return;
        }
        // FObjetos counts kept objects across all pages. Past the limit the post-increment keeps
        // growing, so only the first surplus object equals kMaximoObjetos and triggers the single
        // warning.
        if (FObjetos >= kMaximoObjetos) {
            if (FObjetos++ == kMaximoObjetos)
                Aviso(QStringLiteral("Objetos além de %1 ignorados.").arg(kMaximoObjetos));
            FXml.skipCurrentElement();
            return;
        }
        o.Nome = Atributo("nome");
        // Attributes are checked first, but a failure is applied only after the element's content
        // has been consumed, so the reader always ends at this element's end tag.
        const QString motivo = LeAtributos(o);
        if (o.Tipo == TTipoObjeto::Texto) {
            o.Texto = FXml.readElementText(QXmlStreamReader::SkipChildElements);
            // The length is reported only when the attributes were fine, so each skipped object
            // gets a single warning.
            if (o.Texto.size() > kTamanhoMaximoTexto && motivo.isEmpty()) {
                Ignora(o, QStringLiteral("texto longo demais"));
                return;
            }
        } else if (o.Tipo == TTipoObjeto::Figura) {
            // Line breaks and blanks in a hand-edited file are no error.
            QByteArray base64 =
                FXml.readElementText(QXmlStreamReader::SkipChildElements).toLatin1();
            // After blanks are removed, AbortOnBase64DecodingErrors turns any other stray
            // character into a failed decode instead of partial bytes.
            base64.replace(' ', "").replace('\n', "").replace('\r', "").replace('\t', "");
            auto figura =
                QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
            if (!figura) {
                // An attribute problem takes precedence over the bad picture data as the reason
                // given.
                Ignora(o, motivo.isEmpty() ? QStringLiteral("figura com dados inválidos") : motivo);
                return;
            }
            o.Figura = std::move(*figura);
        } else {
            // Lines, rectangles and polar diagrams have no content, so anything inside them is
            // passed over up to the end tag.
            FXml.skipCurrentElement();
        }
        if (!motivo.isEmpty()) {
            Ignora(o, motivo);
            return;
        }
        // Only objects that are actually kept count toward kMaximoObjetos.
        ++FObjetos;
        pagina.Objetos.append(std::move(o));
    }

    void Ignora(const TObjetoRelatorio &o, const QString &motivo)
    {
        Aviso(QStringLiteral("Objeto \"%1\" ignorado: %2.").arg(o.Nome, motivo));
    }

    // Reads the attributes of `o`'s kind; the reason to skip it, or empty.
    QString LeAtributos(TObjetoRelatorio &o) const
    {
        // A line runs from (x, y) by (largura, altura) and may point up or left.
        const double minimoExtensao = o.Tipo == TTipoObjeto::Linha ? -kCoordenadaMaxima : 0;
        // Positions must lie within ±100000. Width and height must be non-negative except on
        // lines: a Linha with largura="-50" is kept, while a Retangulo with the same value is
        // refused.
        const auto x = Numero("x", -kCoordenadaMaxima, kCoordenadaMaxima);
        const auto y = Numero("y", -kCoordenadaMaxima, kCoordenadaMaxima);
        const auto largura = Numero("largura", minimoExtensao, kCoordenadaMaxima);
        const auto altura = Numero("altura", minimoExtensao, kCoordenadaMaxima);
        if (!x || !y || !largura || !altura)
            return QStringLiteral("posição ou tamanho inválido");
        o.X = *x, o.Y = *y, o.Largura = *largura, o.Altura = *altura;
        // When the attribute is absent, the frame flag and colour keep the object's default
        // values.
        o.Moldura = Booleano("moldura", o.Moldura);
        o.CorMoldura = Cor("corMoldura", o.CorMoldura);
        // Stored as written, and empty when absent, which matches the writer leaving it out when
        // empty.
        o.Visivel = Atributo("visivel");
        // The thickness is checked only when present; a value outside 0 to 100 rejects the whole
        // object.
        if (FXml.attributes().hasAttribute(QLatin1StringView("espessuraMoldura"))) {
            const auto espessura = Numero("espessuraMoldura", 0, 100);
            if (!espessura)
                return QStringLiteral("espessura de linha inválida");
            o.EspessuraMoldura = *espessura;
        }
        if (o.Tipo == TTipoObjeto::Texto || o.Tipo == TTipoObjeto::DiagramaPolar) {
            if (FXml.attributes().hasAttribute(QLatin1StringView("fonte")))
                o.Fonte = Atributo("fonte");
            if (FXml.attributes().hasAttribute(QLatin1StringView("tamanho"))) {
                const auto tamanho = Numero("tamanho", 0, kFonteMaxima);
                // Numero accepts 0 because its lower bound is 0, so a size of zero is refused here
                // as well.
                if (!tamanho || *tamanho <= 0)
                    return QStringLiteral("tamanho de fonte inválido");
                o.TamanhoFonte = *tamanho;
            }
        }
        switch (o.Tipo) {
        case TTipoObjeto::Texto: {
            o.Negrito = Booleano("negrito", false);
            o.Italico = Booleano("italico", false);
            o.Sublinhado = Booleano("sublinhado", false);
            o.Cor = Cor("cor", Qt::black);
            o.Fundo = Cor("fundo", QColor());
            const QString h = Atributo("alinhamento");
            const QString v = Atributo("vertical");
            // This reverses Horizontal and Vertical; unknown names fall back to left and top.
            o.Alinhamento = (h == u"centro"        ? Qt::AlignHCenter
                             : h == u"direita"     ? Qt::AlignRight
                             : h == u"justificado" ? Qt::AlignJustify
                                                   : Qt::AlignLeft) |
                            (v == u"meio"   ? Qt::AlignVCenter
                             : v == u"base" ? Qt::AlignBottom
                                            : Qt::AlignTop);
            // Word wrap is on unless the attribute says otherwise; the other flags default to off.
            o.Quebra = Booleano("quebra", true);
            o.Marcacao = Booleano("marcacao", false);
            break;
        }
        case TTipoObjeto::Figura:
            // Any value other than "esticar", including a missing one, keeps the aspect ratio.
            o.Ajuste = Atributo("ajuste") == u"esticar" ? TAjusteFigura::Esticar
                                                        : TAjusteFigura::ManterProporcao;
            o.TamanhoAutomatico = Booleano("automatico", false);
            break;
        case TTipoObjeto::Retangulo:
            o.Fundo = Cor("fundo", QColor());
            break;
        case TTipoObjeto::DiagramaPolar:
            o.Plano = Atributo("plano") == u"2" ? 2 : 1;
            break;
        case TTipoObjeto::Linha:
            break;
        }
        return {};
    }

    QXmlStreamReader FXml;
    TLeituraModelo &FSaida;
    // The template is built up while reading and reaches FSaida only at the end of a successful
    // Le.
    TModeloRelatorio FModelo;
    int FObjetos = 0;
    QSet<QString> FTiposDesconhecidos; // each told once
};

} // namespace

// Input that is only whitespace gets its own message before any parsing. Clearing Modelo whenever
// Erro is set means a caller never receives a partly read template.
TLeituraModelo LeModelo(const QByteArray &bytes)
{
    TLeituraModelo leitura;
    if (bytes.trimmed().isEmpty()) {
        leitura.Erro = QStringLiteral("O modelo de relatório está vazio.");
        return leitura;
    }
    TLeitor(bytes, leitura).Le();
    if (!leitura.Ok())
        leitura.Modelo = {};
    return leitura;
}

// The attribute order is fixed by the order of the calls below. The Variaveis element is written
// even when there are no variables.
QByteArray GravaModelo(const TModeloRelatorio &modelo)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    // Indentation is one space per level, which changes only the whitespace between elements, not
    // the text inside them.
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(kRaiz);
    xml.writeAttribute(QStringLiteral("versao"), QString::number(kVersaoFormatoModelo));
    xml.writeAttribute(QStringLiteral("titulo"), TextoXml(modelo.Titulo));
    xml.writeStartElement(QStringLiteral("Variaveis"));
    for (const TVariavelModelo &v : modelo.Variaveis) {
        xml.writeEmptyElement(QStringLiteral("Variavel"));
        xml.writeAttribute(QStringLiteral("nome"), TextoXml(v.Nome));
        xml.writeAttribute(QStringLiteral("valor"), TextoXml(v.Valor));
    }
    xml.writeEndElement();
    for (const TPaginaModelo &p : modelo.Paginas)
        GravaPagina(xml, p);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

TLeituraModelo CarregaModelo(const QString &caminho)
{
    TLeituraModelo leitura;
    QFile arquivo(caminho);
    const QFileInfo info(caminho);
    // isFile makes a directory or a missing path fail with the same "cannot open" message as an
    // unreadable file.
    if (!info.isFile() || !arquivo.open(QIODevice::ReadOnly)) {
        leitura.Erro =
            QStringLiteral("Não foi possível abrir o modelo de relatório \"%1\".").arg(caminho);
        return leitura;
    }
    // Sizes in the message are whole megabytes rounded down: a 40 MB file shows "40 MB; máximo 32
    // MB".
    if (arquivo.size() > kTamanhoMaximoModelo) {
        leitura.Erro =
            QStringLiteral("O arquivo \"%1\" é grande demais para um modelo de relatório (%2 MB; "
                           "máximo %3 MB).")
                .arg(caminho)
                .arg(arquivo.size() / (1024 * 1024))
                .arg(kTamanhoMaximoModelo / (1024 * 1024));
        return leitura;
    }
    // The read is capped at kTamanhoMaximoModelo bytes even though the size was checked just
    // above.
    return LeModelo(arquivo.read(kTamanhoMaximoModelo));
}

bool SalvaModelo(const QString &caminho, const TModeloRelatorio &modelo, QString *erro)
{
    // The whole template is serialised in memory first, so GravaArquivoAtomico receives complete
    // bytes to write.
    return GravaArquivoAtomico(caminho, GravaModelo(modelo), erro);
}
