/*
 * Builds the text sent out for an output template. MontaTextoSaida walks the template once,
 * copying characters and replacing variables through TTextosValores, which formats each value at
 * most once per call. Numbers come from CincoDigitos and FormataValor. On a failure the text is
 * emptied and the kind and position of the failure are recorded; Mensagem turns these into the
 * operator's message.
 */
#include "link/TextoSaida.h"

#include "balance/FormataValor.h"

#include <cmath>

namespace {

// Delphi's "00000": whole number, halves away from zero, at least five digits.
QString CincoDigitos(double x)
{
    if (!std::isfinite(x))
        return QString();
    // Example: -3.5 rounds to -4, whose magnitude pads to "00004", giving "-00004"; 123456 stays
    // "123456".
    const double inteiro = std::round(x);
    QString digitos = QString::number(std::fabs(inteiro), 'f', 0).rightJustified(5, u'0');
    return inteiro < 0 ? u'-' + digitos : digitos;
}

// Grams in whole milligrams; grams are first rounded to two decimals, as the
// equipment on the other end has always received them.
double MiligramasInteiros(float massa, bool miligramas)
{
    if (miligramas)
        return massa;
    // Rounding goes through the two-decimal text: 1.2345 g becomes "1.23", then 1230 mg, which
    // CincoDigitos prints as "01230".
    const double centesimos = QString::number(double(massa), 'f', 2).toDouble();
    return centesimos * 1000.0;
}

// Each value's text is made once per line, however often the template uses it.
class TTextosValores
{
public:
    explicit TTextosValores(const TValoresSaida &v) : FValores(v) {}

    const QString &Rotacao()
    {
        // Slot layout: 0 speed, 1 and 2 gmm, 3 and 4 ISO, 5 and 6 grams, for p 0 or 1.
        return Texto(0, [this] { return CincoDigitos(FValores.Rotacao); });
    }
    const QString &Gmm(int p)
    {
        return Texto(1 + p, [this, p] { return FormataValor(FValores.gmm[p]); });
    }
    const QString &Iso(int p)
    {
        return Texto(3 + p, [this, p] { return FormataValor(FValores.ISOG[p]); });
    }
    const QString &Grs(int p)
    {
        return Texto(5 + p, [this, p] {
            return CincoDigitos(MiligramasInteiros(FValores.Gramas[p], FValores.Miligramas));
        });
    }

private:
    template <typename F> const QString &Texto(int i, F faz)
    {
        if (!FFeito[i]) {
            FTextos[i] = faz();
            FFeito[i] = true;
        }
        return FTextos[i];
    }

    const TValoresSaida &FValores;
    std::array<QString, 7> FTextos;
    std::array<bool, 7> FFeito{};
};

bool Segue(const QString &modelo, qsizetype i, QLatin1StringView palavra)
{
    // mid clamps at the end of the template, so a variable cut short compares shorter and does not
    // match.
    return QStringView(modelo).mid(i, palavra.size()).compare(palavra, Qt::CaseInsensitive) == 0;
}

} // namespace

QString TTextoSaida::Mensagem() const
{
    switch (Falha) {
    case TFalhaTextoSaida::LongoDemais:
        return QStringLiteral("A Linha de Saída tem mais de %1 caracteres; nada foi enviado.")
            .arg(MaximoTextoSaida);
    case TFalhaTextoSaida::PlanoInvalido:
        return QStringLiteral("A variável na posição %1 da Linha de Saída deve terminar com o "
                              "plano \"1\" ou \"2\"; nada foi enviado.")
            .arg(Posicao);
    case TFalhaTextoSaida::Nenhuma:
        break;
    }
    return QString();
}

TTextoSaida MontaTextoSaida(const QString &modelo, const TValoresSaida &v)
{
    TTextoSaida r;
    // Checked before any output is built, so an overlong template yields only the failure.
    if (modelo.size() > MaximoTextoSaida) {
        r.Falha = TFalhaTextoSaida::LongoDemais;
        return r;
    }
    TTextosValores textos(v);
    QString &saida = r.Texto;
    saida.reserve(modelo.size() * 2);
    const qsizetype n = modelo.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = modelo.at(i);
        if (c == u'%') {
            if (Segue(modelo, i + 1, QLatin1StringView("ROT"))) {
                saida += textos.Rotacao();
                i += 4;
                continue;
            }
            const bool gmm = Segue(modelo, i + 1, QLatin1StringView("GMM"));
            const bool iso = !gmm && Segue(modelo, i + 1, QLatin1StringView("ISO"));
            const bool grs = !gmm && !iso && Segue(modelo, i + 1, QLatin1StringView("GRS"));
            if (gmm || iso || grs) {
                // The plane digit is the fifth character from "%"; a template that ends right
                // after "%GMM" reads a null QChar and fails.
                const QChar d = i + 4 < n ? modelo.at(i + 4) : QChar();
                if (d != u'1' && d != u'2') {
                    r.Falha = TFalhaTextoSaida::PlanoInvalido;
                    // Example: "ab%ISO3" fails with Posicao 3, the 1-based place of its "%".
                    r.Posicao = int(i + 1);
                    r.Texto.clear();
                    return r;
                }
                const int p = d == u'1' ? 0 : 1;
                saida += gmm ? textos.Gmm(p) : iso ? textos.Iso(p) : textos.Grs(p);
                i += 5;
                continue;
            }
            ++i; // a "%" that starts no variable is dropped
            continue;
        }
        if (c == u'\\') {
            // Lower-cased, so "\N" and "\R" also give a line feed and a carriage return; a
            // backslash that ends the template has no partner and adds nothing.
            const QChar e = i + 1 < n ? modelo.at(i + 1).toLower() : QChar();
            if (e == u'n')
                saida += QChar(10);
            else if (e == u'r')
                saida += QChar(13);
            i += 2;
            continue;
        }
        saida += c;
        ++i;
    }
    return r;
}
