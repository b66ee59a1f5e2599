/*
 * Reads a text file of bounded size and decodes it. A byte-order mark selects UTF-8, UTF-16LE or
 * UTF-16BE; bytes without one are read as Windows-1252. The result is refused when any character
 * below 0x20 is not one of the allowed controls. LeArquivoTexto checks the file's existence, kind
 * and size before opening it, then reads at most limite + 1 bytes, and returns a TArquivoTexto
 * whose Estado tells which case happened, with either the text or the reason. Two small helpers
 * build operator messages from lists of names.
 */
#include "common/ArquivoTexto.h"

#include "common/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

// Tab, line feed, vertical tab, form feed, carriage return, and the old
// end-of-file mark some Windows editors leave.
bool ControlePermitido(char16_t c)
{
    return c == 0x09 || c == 0x0A || c == 0x0B || c == 0x0C || c == 0x0D || c == 0x1A;
}

bool SoTexto(const QString &texto)
{
    for (const QChar c : texto) {
        // Only characters below 0x20 are checked; DEL and every character from 0x80 up pass.
        if (c.unicode() < 0x20 && !ControlePermitido(c.unicode()))
            return false;
    }
    return true;
}

std::optional<QString> DecodificaComMarca(const QByteArray &bytes,
                                          QStringConverter::Encoding codificacao,
                                          qsizetype tamanhoMarca)
{
    QStringDecoder decodificador(codificacao, QStringConverter::Flag::Stateless);
    // The mark is skipped before decoding; invalid bytes set the decoder's error flag, and the
    // whole text is then refused rather than patched.
    const QString texto = decodificador.decode(QByteArrayView(bytes).sliced(tamanhoMarca));
    if (decodificador.hasError())
        return std::nullopt;
    return texto;
}

QString MotivoTamanho(qint64 limite)
{
    // Integer division: a limit of 10485760 bytes reads "10 MB", while one of 1.5 MB would read "1
    // MB".
    return QStringLiteral("o arquivo tem mais de %1 MB").arg(limite / (1024 * 1024));
}

TArquivoTexto Recusa(TEstadoArquivo estado, const QString &motivo)
{
    TArquivoTexto r;
    r.Estado = estado;
    r.Motivo = motivo;
    return r;
}

} // namespace

std::optional<QString> DecodificaTexto(const QByteArray &bytes)
{
    std::optional<QString> texto;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        texto = DecodificaComMarca(bytes, QStringConverter::Utf8, 3);
    else if (bytes.startsWith("\xFF\xFE"))
        texto = DecodificaComMarca(bytes, QStringConverter::Utf16LE, 2);
    else if (bytes.startsWith("\xFE\xFF"))
        texto = DecodificaComMarca(bytes, QStringConverter::Utf16BE, 2);
    else
        texto = DecodificaWindows1252(bytes);
    if (!texto || !SoTexto(*texto))
        return std::nullopt;
    return texto;
}

TArquivoTexto LeArquivoTexto(const QString &caminho, qint64 limite)
{
    const QFileInfo info(caminho);
    if (!info.exists())
        return {};
    // Opening a pipe or a device could wait for ever; a folder has no text.
    if (info.isDir())
        return Recusa(TEstadoArquivo::Ilegivel, QStringLiteral("o nome é de uma pasta"));
    if (!info.isFile())
        return Recusa(TEstadoArquivo::Ilegivel, QStringLiteral("o nome não é de um arquivo comum"));
    if (info.size() > limite)
        return Recusa(TEstadoArquivo::GrandeDemais, MotivoTamanho(limite));

    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return Recusa(TEstadoArquivo::Ilegivel, arquivo.errorString());
    // Never more than the bound, even from a file that grows while read.
    const QByteArray bytes = arquivo.read(limite + 1);
    if (arquivo.error() != QFileDevice::NoError)
        return Recusa(TEstadoArquivo::Ilegivel, arquivo.errorString());
    // Reading limite + 1 bytes lets a file that grew past the bound since the size check be caught
    // here.
    if (bytes.size() > limite)
        return Recusa(TEstadoArquivo::GrandeDemais, MotivoTamanho(limite));

    std::optional<QString> texto = DecodificaTexto(bytes);
    if (!texto)
        return Recusa(TEstadoArquivo::NaoTexto, QStringLiteral("o conteúdo não é texto"));
    TArquivoTexto r;
    r.Estado = TEstadoArquivo::Lido;
    r.Texto = std::move(*texto);
    return r;
}

QString NomesResumidos(const QStringList &nomes, int quantos)
{
    // With quantos 3, four names are all listed, since "e mais 1" would save nothing; five become
    // "a, b, c, e mais 2".
    if (nomes.size() <= quantos + 1)
        return nomes.join(QStringLiteral(", "));
    return (nomes.mid(0, quantos) << QStringLiteral("e mais %1").arg(nomes.size() - quantos))
        .join(QStringLiteral(", "));
}

QString MensagemValoresInvalidos(const QStringList &chaves)
{
    return QStringLiteral("Valores inválidos no arquivo: ") + chaves.join(QStringLiteral(", "));
}
