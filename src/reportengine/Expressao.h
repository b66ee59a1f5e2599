#pragma once

#include "reportengine/ModeloRelatorio.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// The expressions of variable values and of the "[...]" in texts: a quoted
// string ('it''s'), True/False, a number (point decimals), a variable name,
// "+" (sum of numbers, otherwise joined texts), parentheses and
// IIF(condition, then, else). A variable's value is itself an expression.

// No value, and no text with its "[...]" filled in, is longer than this many
// characters: a long field added to itself cannot grow without end.
inline constexpr qsizetype kTamanhoMaximoValor = 1 << 20;

struct TValorExpressao
{
    enum class TTipo
    {
        Vazio, // an unknown name
        Texto,
        Numero,
        Booleano
    };
    TTipo Tipo = TTipo::Vazio;
    QString Texto;
    double Numero = 0;
    bool Booleano = false;

    // How the value prints: numbers with the system's decimal separator,
    // Booleans as True/False, nothing for an unknown name.
    QString ComoTexto() const;
    // As an IIF condition: a Boolean, a number other than 0, the text "True".
    bool ComoCondicao() const;
    bool operator==(const TValorExpressao &) const = default;
};

class TAvaliador
{
public:
    explicit TAvaliador(const QList<TVariavelModelo> &variaveis);

    // The value of `expressao`, or nothing when it is malformed.
    std::optional<TValorExpressao> Avalia(const QString &expressao) const;
    // The value of the variable `nome` (exact name), or nothing when there
    // is none or its value is malformed.
    std::optional<TValorExpressao> ValorVariavel(const QString &nome) const;
    bool Existe(const QString &nome) const { return FValores.contains(nome); }

    // `texto` with every "[...]" replaced by its value: an exact variable
    // name first, otherwise an expression; a malformed one stays as written.
    // With `marcacao` the values are escaped for rich text and the rest is
    // left as markup. A text that would pass kTamanhoMaximoValor ends at the
    // value that passes it, and `cortado` says so.
    // `soltos` gets each "[...]" that was neither a variable nor an
    // expression (printed as written), or whose names are no variable
    // (printed as nothing): a misspelling the author should know of.
    QString Expande(const QString &texto, bool marcacao = false, bool *cortado = nullptr,
                    QStringList *soltos = nullptr) const;

private:
    friend class TAnalisador;
    std::optional<TValorExpressao> Avalia(const QString &expressao, int profundidade) const;
    std::optional<TValorExpressao> ValorVariavel(const QString &nome, int profundidade) const;

    QHash<QString, QString> FValores; // first entry of each name; headers left out
    // Terms read since the last public call: variables that use each other
    // twice at every level would otherwise take exponential time.
    mutable int FPassos = 0;
    // Characters read and joined since the last public call: a long field
    // read in many terms costs its length each time.
    mutable qint64 FCaracteres = 0;
};
