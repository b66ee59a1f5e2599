#pragma once

#include <QString>
#include <QStringList>

// A Windows profile (INI) file held in memory as its lines, so that saving
// keeps every section, key, comment and blank line it did not change, as the
// Windows profile functions do. Section and key names are compared without
// regard to case; the first of duplicated sections or keys is the one used.
// On disk: Windows-1252 text with CRLF line ends.
class TIniFile
{
public:
    TIniFile() = default;

    // A missing or unreadable file gives an empty profile.
    static TIniFile Carrega(const QString &caminho);
    static TIniFile DeTexto(const QString &texto);

    QString LeString(const QString &secao, const QString &chave, const QString &padrao) const;
    // Text that is not a whole decimal number (or "$"/"0x" hexadecimal) yields the default.
    int LeInteiro(const QString &secao, const QString &chave, int padrao) const;
    bool LeBooleano(const QString &secao, const QString &chave, bool padrao) const;
    bool TemChave(const QString &secao, const QString &chave) const;
    bool TemSecao(const QString &secao) const;

    void GravaString(const QString &secao, const QString &chave, const QString &valor);
    void GravaInteiro(const QString &secao, const QString &chave, int valor);
    void GravaBooleano(const QString &secao, const QString &chave, bool valor);

    QString Texto() const;        // lines joined with CRLF
    QByteArray Bytes() const;     // Texto() in Windows-1252
    // Atomic: the old file stays whole when anything fails.
    bool Salva(const QString &caminho, QString *erro = nullptr) const;

private:
    struct Faixa
    {
        int cabecalho = -1; // line of "[secao]", -1 when absent
        int fim = 0;        // one past the last line of the section
    };

    Faixa LocalizaSecao(const QString &secao) const;
    int LocalizaChave(const Faixa &faixa, const QString &chave) const;

    QStringList FLinhas;
};
