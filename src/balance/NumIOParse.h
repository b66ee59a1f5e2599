#pragma once

// Number parsing and writing rules of the numeric input field, free of
// widgets so they can be checked as plain tables.

#include <QString>
#include <cstdint>
#include <optional>

enum class TInFormat
{
    itExp,
    itFloat,
    itInt,
    itHex,
    itOct,
    itBin,
    itDynamic
};
enum class TDecPSep
{
    dsDot,
    dsComma,
    dsBoth
};

// Largest magnitude the field holds; floats beyond it read as this.
inline constexpr double NumIOLimite = 1.7e308;

struct ResultadoParse
{
    bool valido = false;
    double valor = 0.0;
};

// Result of one scanner: the value and how many characters it consumed.
struct ResultadoScan
{
    double valor = 0.0;
    qsizetype consumidos = 0;
};

ResultadoScan ScanFloat(const QString &texto, TDecPSep sep, bool expoente);
ResultadoScan ScanInt(const QString &texto);
ResultadoScan ScanHex(const QString &texto);
ResultadoScan ScanOct(const QString &texto);
ResultadoScan ScanBin(const QString &texto);

// Whole-text check: valid only when the scanner of the working format
// consumed every character.
ResultadoParse ParseText(const QString &texto, TInFormat formato, TDecPSep sep);

// Value of a text as the field reports it: 0 when the text is not valid.
double ValorDoTexto(const QString &texto, TInFormat formato, TDecPSep sep);

// A number the operator typed, for a computation: unlike the field's own
// value, a text still being typed ("", "-", ",") or beyond a 32-bit float is
// no number at all rather than 0.
std::optional<float> NumeroDigitado(const QString &texto, TInFormat formato, TDecPSep sep);

// Whether the field takes a text: a whole text of its format within
// [minimo, maximo]. A leading minus where nothing is negative is refused at
// once, as no digit after it could make it fit. A refused text comes with
// the reason in the operator's words: the range when it is a number outside
// it (or that sign), else what the field takes.
struct TVerificacaoTexto
{
    bool Aceito = false;
    double Valor = 0.0;
    QString Motivo; // empty when accepted
};
TVerificacaoTexto VerificaTexto(const QString &texto, TInFormat formato, TDecPSep sep,
                                double minimo, double maximo);

// Text the field writes for a value in its format.
QString TextoDoValor(double x, TInFormat formato, TDecPSep sep);
