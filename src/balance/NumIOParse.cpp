/*
 * Reads and writes the numeric field's text. ParseText drops leading spaces, chooses a format by
 * prefix when dynamic and runs one scanner, accepting only a fully consumed text. ScanFloat drives
 * the Proximo state machine to build a C-locale string, while the integer scanners wrap in 32
 * bits. ValorDoTexto, VerificaTexto and NumeroDigitado all sit on ParseText, and TextoDoValor
 * writes values back.
 */
#include "balance/NumIOParse.h"

#include "common/LocaleNumerico.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The scanner keeps only characters whose new state lies from Inicio to DigitosExp, so these six
// must stay contiguous, with Completo and Erro outside that span.
enum Estado
{
    Inicio = 1,
    Sinal,
    Inteiro,
    Separador,
    Fracao,
    LetraE,
    SinalExp,
    DigitosExp,
    Completo = 9,
    Erro = -1
};

enum class Classe
{
    Sep,
    Espaco,
    Sinal,
    Digito,
    E,
    Outro
};

bool EhSeparador(QChar c, TDecPSep sep)
{
    switch (sep) {
    case TDecPSep::dsDot:
        return c == u'.';
    case TDecPSep::dsComma:
        return c == u',';
    case TDecPSep::dsBoth:
        return c == u'.' || c == u',';
    }
    return false;
}

Classe ClasseDe(QChar c, TDecPSep sep)
{
    if (EhSeparador(c, sep))
        return Classe::Sep; // checked first: a separator is never "other"
    if (c == u' ')
        return Classe::Espaco;
    if (c == u'+' || c == u'-')
        return Classe::Sinal;
    if (c >= u'0' && c <= u'9')
        return Classe::Digito;
    if (c == u'E')
        return Classe::E;
    return Classe::Outro;
}

// One step of the float scanner. With expoente false, an E after the digits ends the number like
// any other character, so "2E3" stops after the 2 and ParseText refuses the leftover.
int Proximo(int estado, Classe k, bool expoente)
{
    const int aposE = expoente ? LetraE : Completo;
    switch (estado) {
    case Inicio:
        switch (k) {
        case Classe::Sep:
            return Separador;
        case Classe::Espaco:
            return Inicio;
        case Classe::Sinal:
            return Sinal;
        case Classe::Digito:
            return Inteiro;
        default:
            return Erro;
        }
    case Sinal:
        if (k == Classe::Sep)
            return Separador;
        if (k == Classe::Digito)
            return Inteiro;
        return Erro;
    case Inteiro:
        if (k == Classe::Sep)
            return Separador;
        if (k == Classe::Digito)
            return Inteiro;
        if (k == Classe::E)
            return aposE;
        return Completo;
    case Separador:
    case Fracao:
        // A second separator is an error rather than an end, so "1.2.3" is refused and never read
        // as 1.2.
        if (k == Classe::Sep)
            return Erro;
        if (k == Classe::Digito)
            return Fracao;
        if (k == Classe::E)
            return aposE;
        return Completo;
    case LetraE:
        if (k == Classe::Sinal)
            return SinalExp;
        if (k == Classe::Digito)
            return DigitosExp;
        return Erro;
    case SinalExp:
        return k == Classe::Digito ? DigitosExp : Erro;
    case DigitosExp:
        return k == Classe::Digito ? DigitosExp : Completo;
    }
    return Erro;
}

// Exponents are capped well below where the conversion could overflow
// its digit count; beyond +-308 the clamp below decides anyway.
constexpr int ExpoenteMaximo = 4200;

// NaN reads as 0 and anything beyond ±1.7e308 as the limit itself, so an overflowing text such as
// 1e400 comes back as NumIOLimite.
double Limita(double v)
{
    if (std::isnan(v))
        return 0.0;
    if (v > NumIOLimite)
        return NumIOLimite;
    if (v < -NumIOLimite)
        return -NumIOLimite;
    return v;
}

// Decimal conversion independent of the process locale; out-of-range
// texts come back as infinity or zero, which the clamp handles.
double Converte(const QString &numero)
{
    // When the conversion fails, only infinity or zero is passed on; any other value returned on
    // failure becomes 0.
    bool ok = false;
    const double v = QLocale::c().toDouble(numero, &ok);
    if (ok)
        return v;
    if (!std::isinf(v) && v != 0.0)
        return 0.0;
    return v;
}

template <int Base> int DigitoNaBase(QChar c)
{
    int d = -1;
    if (c >= u'0' && c <= u'9')
        d = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f')
        d = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        d = c.unicode() - u'A' + 10;
    return d < Base ? d : -1;
}

// value x Base + digit in 32-bit arithmetic that wraps without error.
template <int Base> ResultadoScan ScanBase(const QString &texto)
{
    // Digits past 32 bits wrap and the result is read as signed: "FFFFFFFF" gives -1 and
    // "80000000" gives -2147483648.
    std::uint32_t v = 0;
    qsizetype i = 0;
    for (; i < texto.size(); ++i) {
        const int d = DigitoNaBase<Base>(texto[i]);
        if (d < 0)
            break;
        v = v * Base + static_cast<std::uint32_t>(d);
    }
    return {static_cast<double>(static_cast<std::int32_t>(v)), i};
}

QChar SeparadorEscrito(TDecPSep sep)
{
    switch (sep) {
    case TDecPSep::dsDot:
        return u'.';
    case TDecPSep::dsComma:
        return u',';
    case TDecPSep::dsBoth:
        return SeparadorDecimal();
    }
    return u'.';
}

// Lowest 32 bits of round(x), also for values far outside 32 bits.
std::uint32_t Baixos32(double x)
{
    if (!std::isfinite(x))
        return 0;
    // Rounds first, then wraps: 4294967297.4 gives 1, and -1 gives 4294967295 once the negative
    // remainder is shifted up.
    double r = std::fmod(std::nearbyint(x), 4294967296.0);
    if (r < 0)
        r += 4294967296.0;
    return static_cast<std::uint32_t>(r);
}

QString Digitos(std::uint32_t v, int base, int quantos)
{
    QString s(quantos, u'0');
    for (int i = quantos - 1; i >= 0; --i) {
        s[i] = QChar(u"0123456789ABCDEF"[v % base]);
        v /= base;
    }
    return s;
}

} // namespace

// Returns how many characters form the number even on failure; valor stays 0 unless the scan ended
// in Completo. "1.5" with dsDot passes Inteiro, Separador and Fracao, then the end moves Fracao to
// Completo, giving 1.5 with 3 consumed.
ResultadoScan ScanFloat(const QString &texto, TDecPSep sep, bool expoente)
{
    QString numero;
    QString expo;
    int estado = Inicio;
    qsizetype pos = 0;
    while (estado != Completo && estado != Erro) {
        // Past the end 'Z' is read, a character of class Outro, which finishes a number or makes
        // an error; toUpper lets a lowercase e match Classe::E.
        const QChar c = pos < texto.size() ? texto[pos].toUpper() : QChar(u'Z');
        ++pos;
        estado = Proximo(estado, ClasseDe(c, sep), expoente);
        if (estado < Inicio || estado > DigitosExp)
            continue;
        // A capped digit still counts as consumed, but neither the exponent nor the number gets
        // it, so "1E99999" keeps 1E999 and overflows to the limit.
        if (estado == DigitosExp) {
            // Further exponent digits are dropped once it passes the cap.
            if (std::abs((expo + c).toInt()) > ExpoenteMaximo)
                continue;
            expo += c;
        }
        numero += (c == u',') ? QChar(u'.') : c;
    }
    // The loop reads one character more than the number: the one that produced Completo or Erro.
    --pos; // the stopping character is not consumed

    ResultadoScan r;
    r.consumidos = pos;
    // Only a completed scan sets a value, and a trailing point is padded, so "1." becomes "1.0"
    // and "." becomes ".0", worth 0.
    if (estado == Completo) {
        if (numero.endsWith(u'.'))
            numero += u'0';
        r.valor = Limita(Converte(numero));
    }
    return r;
}

ResultadoScan ScanInt(const QString &texto)
{
    qsizetype i = 0;
    bool negativo = false;
    // One optional sign, then decimal digits with 32-bit wrap as in ScanBase; a lone sign consumes
    // 1 character and gives 0.
    if (i < texto.size() && (texto[i] == u'+' || texto[i] == u'-')) {
        negativo = texto[i] == u'-';
        ++i;
    }
    std::uint32_t v = 0;
    for (; i < texto.size() && texto[i] >= u'0' && texto[i] <= u'9'; ++i)
        v = v * 10u + static_cast<std::uint32_t>(texto[i].unicode() - u'0');
    if (negativo)
        v = 0u - v;
    return {static_cast<double>(static_cast<std::int32_t>(v)), i};
}

ResultadoScan ScanHex(const QString &texto)
{
    return ScanBase<16>(texto);
}
ResultadoScan ScanOct(const QString &texto)
{
    return ScanBase<8>(texto);
}
ResultadoScan ScanBin(const QString &texto)
{
    return ScanBase<2>(texto);
}

ResultadoParse ParseText(const QString &entrada, TInFormat formato, TDecPSep sep)
{
    qsizetype inicio = 0;
    while (inicio < entrada.size() && entrada[inicio] == u' ')
        ++inicio;
    QString texto = entrada.mid(inicio);
    // Only leading spaces are dropped, so a space inside or after the number refuses the whole
    // text.
    if (texto.contains(u' '))
        return {false, 0.0};
    texto = texto.toLower();
    if (texto.isEmpty())
        return {true, 0.0};

    if (formato == TInFormat::itDynamic) {
        // Dynamic picks by prefix: "$1f" is hex, "%101" binary, "&17" octal, and anything else a
        // float with exponent; the prefix itself is removed below.
        switch (texto.front().unicode()) {
        case u'$':
            formato = TInFormat::itHex;
            break;
        case u'%':
            formato = TInFormat::itBin;
            break;
        case u'&':
            formato = TInFormat::itOct;
            break;
        default:
            formato = TInFormat::itExp;
            break;
        }
    }

    ResultadoScan r;
    switch (formato) {
    case TInFormat::itExp:
        // A trailing "e", "e+" or "e-" is still being typed.
        if (texto.endsWith(u'e'))
            texto.chop(1);
        else if (texto.endsWith(u"e+") || texto.endsWith(u"e-"))
            texto.chop(2);
        r = ScanFloat(texto, sep, true);
        break;
    case TInFormat::itFloat:
        r = ScanFloat(texto, sep, false);
        break;
    case TInFormat::itInt:
        r = ScanInt(texto);
        break;
    case TInFormat::itHex:
        if (texto.startsWith(u'$'))
            texto.remove(0, 1);
        r = ScanHex(texto);
        break;
    case TInFormat::itOct:
        if (texto.startsWith(u'&'))
            texto.remove(0, 1);
        r = ScanOct(texto);
        break;
    case TInFormat::itBin:
        if (texto.startsWith(u'%'))
            texto.remove(0, 1);
        r = ScanBin(texto);
        break;
    case TInFormat::itDynamic:
        break;
    }
    // A partial scan such as "12x" (2 of 3 consumed) is refused with value 0.
    if (r.consumidos != texto.size())
        return {false, 0.0};
    return {true, r.valor};
}

double ValorDoTexto(const QString &texto, TInFormat formato, TDecPSep sep)
{
    // The scanner already reads the accepted separators as a decimal
    // point, so the text is read with the field's own rule: a comma-only
    // field reads 1,5 as 1.5 instead of 0.
    QString t = texto;
    // Only the field's own separators count as trailing, so with dsComma a final '.' is left alone
    // and refused.
    if (!t.isEmpty() && EhSeparador(t.back(), sep))
        t += u'0';
    const ResultadoParse r = ParseText(t, formato, sep);
    return r.valido ? r.valor : 0.0;
}

namespace {

// `foraDaFaixa`: a number (or a sign) the range does not hold; otherwise a
// text that is no number of the format at all.
QString MotivoRecusa(bool foraDaFaixa, double minimo, double maximo, TInFormat formato,
                     TDecPSep sep)
{
    const auto numero = [sep](double x) {
        return QString::number(x, 'g', 10).replace(u'.', SeparadorEscrito(sep));
    };
    if (foraDaFaixa) {
        // Open limits at ±NumIOLimite change the wording: with both open only overflow can be out
        // of range, and with one open only the other bound is named.
        if (minimo <= -NumIOLimite && maximo >= NumIOLimite)
            return QStringLiteral("Valor não aceito: número grande demais.");
        if (minimo <= -NumIOLimite)
            return QStringLiteral("Valor não aceito: até %1.").arg(numero(maximo));
        if (maximo >= NumIOLimite)
            return QStringLiteral("Valor não aceito: a partir de %1.").arg(numero(minimo));
        return QStringLiteral("Valor não aceito: de %1 a %2.").arg(numero(minimo), numero(maximo));
    }
    switch (formato) {
    case TInFormat::itInt:
        return QStringLiteral("Valor não aceito: digite um número inteiro.");
    case TInFormat::itHex:
    case TInFormat::itOct:
    case TInFormat::itBin:
        return QStringLiteral("Valor não aceito: digite só algarismos.");
    case TInFormat::itFloat:
    case TInFormat::itExp:
    case TInFormat::itDynamic:
        break;
    }
    return sep == TDecPSep::dsDot ? QStringLiteral("Valor não aceito: digite só o número (ponto "
                                                   "decimal).")
           : sep == TDecPSep::dsComma
               ? QStringLiteral("Valor não aceito: digite só o número (vírgula decimal).")
               : QStringLiteral("Valor não aceito: digite só o número.");
}

} // namespace

TVerificacaoTexto VerificaTexto(const QString &texto, TInFormat formato, TDecPSep sep,
                                double minimo, double maximo)
{
    const ResultadoParse r = ParseText(texto, formato, sep);
    // The sign test looks at the raw text, so with minimo 0 even "-0" or a lone "-" is refused as
    // out of range.
    const bool sinalForaDaFaixa = minimo >= 0 && texto.trimmed().startsWith(u'-');
    if (r.valido && minimo <= r.valor && r.valor <= maximo && !sinalForaDaFaixa)
        return {true, r.valor, {}};
    return {false, r.valor,
            MotivoRecusa(r.valido || sinalForaDaFaixa, minimo, maximo, formato, sep)};
}

QString TextoDoValor(double x, TInFormat formato, TDecPSep sep)
{
    const QChar ponto = SeparadorEscrito(sep);
    QString s;
    switch (formato) {
    case TInFormat::itFloat:
        s = QString::number(x, 'f', 8);
        break;
    case TInFormat::itInt:
        s = QString::number(std::nearbyint(x), 'f', 0);
        break;
    case TInFormat::itExp:
    case TInFormat::itDynamic:
        // Scientific form with a two-digit exponent where it fits; larger
        // exponents keep their digits so the value is never lost.
        s = QString::asprintf("%.5E", x);
        break;
    case TInFormat::itHex:
        // Integer formats write the low 32 bits of the rounded value as exactly eight digits.
        // Octal masks to 24 bits and binary to 8, the most eight digits hold, so 255.6 rounds to
        // 256 and writes 00000000 in binary.
        return Digitos(Baixos32(x), 16, 8);
    case TInFormat::itOct:
        return Digitos(Baixos32(x) & 0xFFFFFFu, 8, 8);
    case TInFormat::itBin:
        return Digitos(Baixos32(x) & 0xFFu, 2, 8);
    }
    if (!std::isfinite(x))
        return QString();
    s.replace(u'.', ponto);
    return s;
}

std::optional<float> NumeroDigitado(const QString &texto, TInFormat formato, TDecPSep sep)
{
    const ResultadoParse r = ParseText(texto, formato, sep);
    // Narrowing to float turns values past the float range into infinity, which the check below
    // treats as no number. A text with no digit at all, such as "-" or ",", is also rejected,
    // though ParseText accepts it.
    const float valor = static_cast<float>(r.valor);
    const bool temDigito =
        std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
    if (!r.valido || !temDigito || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}
