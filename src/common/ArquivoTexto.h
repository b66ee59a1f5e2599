#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Reading the program's text files (settings, calibrations, records) with a
// bound on what is read and a check that the bytes are text, so that a huge
// or binary file is refused with a reason instead of freezing the program or
// loading as garbage.

// The real files are a few kilobytes; anything past this is not one of them.
inline constexpr qint64 kTamanhoMaximoArquivoTexto = 4 * 1024 * 1024;

enum class TEstadoArquivo
{
    Lido,         // the text is in `Texto`
    Ausente,      // no file of that name: an empty text, as the profile functions give
    Ilegivel,     // a folder, a device, or a file the system would not let us read
    GrandeDemais, // larger than the bound
    NaoTexto,     // binary bytes, or a text that does not decode
};

struct TArquivoTexto
{
    TEstadoArquivo Estado = TEstadoArquivo::Ausente;
    QString Texto;
    QString Motivo; // why it was refused, in the operator's words; empty when read or absent

    // Read, or absent (which reads as empty).
    bool Utilizavel() const
    {
        return Estado == TEstadoArquivo::Lido || Estado == TEstadoArquivo::Ausente;
    }
};

TArquivoTexto LeArquivoTexto(const QString &caminho, qint64 limite = kTamanhoMaximoArquivoTexto);

// The text of a file's bytes: UTF-8 or UTF-16 (either byte order) when it
// starts with a byte-order mark, otherwise Windows-1252. Nothing when the
// bytes are not text: control characters other than tab, line and page
// breaks, or a sequence the encoding does not allow.
std::optional<QString> DecodificaTexto(const QByteArray &bytes);

// "Valores inválidos no arquivo: " and the keys, comma-separated.
QString MensagemValoresInvalidos(const QStringList &chaves);

// Names for a message, comma-separated: past `quantos` + 1 of them, the
// first `quantos` and "e mais N" (a file missing whole sections would
// otherwise name twenty keys).
QString NomesResumidos(const QStringList &nomes, int quantos);
