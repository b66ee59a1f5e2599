#pragma once

#include "common/ArquivoAtomico.h"
#include "common/ArquivoTexto.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct TArquivoIni;

// A Windows profile (INI) file held in memory as its lines, so that saving
// keeps every section, key, comment and blank line it did not change, as the
// Windows profile functions do. Section and key names are compared without
// regard to case; the first of duplicated sections or keys is the one used.
// The names are indexed once when the text is taken in, so a lookup costs the
// same in a file of ten lines as in one of a million.
// On disk: Windows-1252 text with CRLF line ends.
class TIniFile
{
public:
    TIniFile() = default;

    // The file at `caminho`, read within the size bound and checked to be
    // text; see TArquivoIni for what a refusal gives.
    static TArquivoIni Abre(const QString &caminho);
    // A missing or refused file gives an empty profile.
    static TIniFile Carrega(const QString &caminho);
    static TIniFile DeTexto(const QString &texto);

    // Updates the file at `caminho`: reads it, lets `grava` write its keys and
    // saves atomically. A file that exists but could not be read is not
    // replaced (what it holds would be lost): the result is false and `erro`
    // says why, as for a failed save.
    static bool AtualizaArquivo(const QString &caminho,
                                const std::function<void(TIniFile &)> &grava,
                                QString *erro = nullptr, const TOpcoesGravacao &opcoes = {});

    QString LeString(const QString &secao, const QString &chave, const QString &padrao) const;
    // Text that is not a whole decimal number (or "$"/"0x" hexadecimal) yields the default.
    int LeInteiro(const QString &secao, const QString &chave, int padrao) const;
    bool LeBooleano(const QString &secao, const QString &chave, bool padrao) const;
    bool TemChave(const QString &secao, const QString &chave) const;
    bool TemSecao(const QString &secao) const;

    // A line break in a name or value would split the line and leave a stray
    // line (or a forged key) in the file: it is written as a blank. A value
    // with blanks at either end, or inside a pair of quotes, is written
    // quoted, so that LeString gives it back as it was.
    void GravaString(const QString &secao, const QString &chave, const QString &valor);
    void GravaInteiro(const QString &secao, const QString &chave, int valor);
    void GravaBooleano(const QString &secao, const QString &chave, bool valor);

    QString Texto() const;    // lines joined with CRLF
    QByteArray Bytes() const; // Texto() in Windows-1252
    // Atomic: the old file stays whole when anything fails. A text larger
    // than the reader takes (kTamanhoMaximoArquivoTexto) is refused before
    // anything is written.
    bool Salva(const QString &caminho, QString *erro = nullptr,
               const TOpcoesGravacao &opcoes = {}) const;

private:
    // One section: its header line and the lines up to the next header. The
    // lines before the first header form a section without a header.
    struct TSecao
    {
        QString Cabecalho; // "[name]" as in the file; null for the lines before the first header
        QStringList Linhas;
        QHash<QString, int> Chaves; // folded key name -> its first line in Linhas
    };

    const QString *LocalizaLinha(const QString &secao, const QString &chave) const;
    void Acrescenta(const QString &linha);

    QList<TSecao> FSecoes;
    QHash<QString, int> FIndiceSecoes; // folded section name -> its first section
};

// A profile file as read from disk, with how the read went.
struct TArquivoIni
{
    TIniFile Ini; // empty unless the file was read
    TEstadoArquivo Estado = TEstadoArquivo::Ausente;
    QString Motivo; // why it was refused; empty when read or absent

    bool Utilizavel() const
    {
        return Estado == TEstadoArquivo::Lido || Estado == TEstadoArquivo::Ausente;
    }
};

// A whole decimal number (or "$"/"0x" hexadecimal, up to 32 bits) as the
// integer readers take it; nothing for any other text.
std::optional<int> TextoParaInteiro(const QString &texto);
