/*
 * Adds entries to a finished PDF's information dictionary without changing any existing byte. The
 * last trailer supplies the size, root, information object and ID. The old dictionary's body is
 * copied out of its object and the new entries are added after it. The new object, a one-entry
 * xref section and a trailer whose /Prev points at the previous xref are then appended. Valor
 * reads single values from the trailer text, and TextoPdf encodes each added text.
 */
#include "reportengine/InfoPdf.h"

#include <QRegularExpression>

namespace {

// The value of `/Chave` in a dictionary's text: the token(s) up to the next
// key or the end ("3 0 R", "14", "[<..> <..>]").
QByteArray Valor(const QByteArray &dicionario, const QByteArray &chave)
{
    // The key's name goes into the pattern as given, and the value runs up to the next '/' or '>',
    // where the next key or the dictionary's end begins.
    const QRegularExpression re(
        QStringLiteral("/%1[\\s]+([^/>]*(\\[[^\\]]*\\])?)").arg(QString::fromLatin1(chave)));
    const auto achado = re.match(QString::fromLatin1(dicionario));
    return achado.hasMatch() ? achado.captured(1).trimmed().toLatin1() : QByteArray();
}

} // namespace

QByteArray TextoPdf(const QString &texto)
{
    // The byte-order mark comes first, then each UTF-16 code unit, high byte before low: "é"
    // (U+00E9) gives <FEFF00E9>.
    QByteArray utf16("\xfe\xff", 2);
    for (QChar c : texto) {
        utf16.append(char(c.unicode() >> 8));
        utf16.append(char(c.unicode() & 0xff));
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

std::optional<QByteArray> AcrescentaInfoPdf(const QByteArray &pdf,
                                            const QList<QPair<QByteArray, QString>> &entradas)
{
    // The last startxref and the trailer before it are the newest ones, and an incremental update
    // must chain to those.
    const qsizetype inicioXref = pdf.lastIndexOf("startxref");
    const qsizetype inicioTrailer = pdf.lastIndexOf("trailer", inicioXref);
    if (inicioXref < 0 || inicioTrailer < 0)
        return std::nullopt;
    bool ok = false;
    const qint64 xrefAnterior =
        pdf.mid(inicioXref + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || xrefAnterior <= 0 || xrefAnterior >= pdf.size())
        return std::nullopt;
    const QByteArray trailer = pdf.mid(inicioTrailer, inicioXref - inicioTrailer);
    const QByteArray tamanho = Valor(trailer, "Size");
    const QByteArray raiz = Valor(trailer, "Root");
    const QByteArray info = Valor(trailer, "Info");
    const QByteArray id = Valor(trailer, "ID");
    const QList<QByteArray> partesInfo = info.split(' ');
    // /Info must be a three-token indirect reference such as "5 0 R", because its object is
    // located by those numbers.
    if (tamanho.isEmpty() || raiz.isEmpty() || partesInfo.size() != 3)
        return std::nullopt;
    const QByteArray numero = partesInfo[0];

    // The current information dictionary, found by its object header.
    QByteArray cabecalho = '\n' + numero + ' ' + partesInfo[1] + " obj";
    // The leading newline keeps "15 0 obj" from matching when the number is 5. Searching back from
    // the trailer finds the latest definition.
    qsizetype objeto = pdf.lastIndexOf(cabecalho, inicioTrailer);
    if (objeto < 0)
        return std::nullopt;
    const qsizetype fimObjeto = pdf.indexOf("endobj", objeto);
    const qsizetype abre = pdf.indexOf("<<", objeto);
    const qsizetype fecha = pdf.lastIndexOf(">>", fimObjeto);
    if (fimObjeto < 0 || abre < 0 || fecha < abre || abre > fimObjeto)
        return std::nullopt;
    // The old entries are kept as text and the new ones follow them, so a key already present
    // appears twice.
    QByteArray dicionario = pdf.mid(abre + 2, fecha - abre - 2).trimmed();
    for (const auto &[chave, texto] : entradas)
        dicionario += "\n/" + chave + ' ' + TextoPdf(texto);

    QByteArray saida = pdf;
    if (!saida.endsWith('\n'))
        saida += '\n';
    const qsizetype posicaoObjeto = saida.size();
    // The new object reuses the old number and generation, so /Info and /Size in the new trailer
    // keep their old values.
    saida += numero + ' ' + partesInfo[1] + " obj\n<<\n" + dicionario + "\n>>\nendobj\n";
    const qsizetype posicaoXref = saida.size();
    // One xref entry of 20 bytes: a 10-digit offset, a 5-digit generation, "n", then a space and a
    // newline. An object at byte 12345 with generation 0 gives "0000012345 00000 n \n".
    saida += "xref\n" + numero + " 1\n" +
             QByteArray::number(posicaoObjeto).rightJustified(10, '0') + ' ' +
             partesInfo[1].rightJustified(5, '0') + " n \n";
    saida += "trailer\n<<\n/Size " + tamanho + "\n/Root " + raiz + "\n/Info " + info + "\n/Prev " +
             QByteArray::number(xrefAnterior) + '\n';
    if (!id.isEmpty())
        saida += "/ID " + id + '\n';
    saida += ">>\nstartxref\n" + QByteArray::number(posicaoXref) + "\n%%EOF\n";
    return saida;
}
