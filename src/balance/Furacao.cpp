/*
 * Plans and words the drill holes for a removal. PlanejaFuracao checks the drill with BrocaValida,
 * tries one, two and then three holes, and takes each hole's depth from ProfundidadeFuro, the
 * inverse of MassaFuro's cone-plus-cylinder volume. TextoFuracao turns the plan into one line per
 * hole. BrocaDe builds the TBroca from the settings' texts, so a text that is not a number reaches
 * BrocaValida as NaN and blocks every hole.
 */
#include "balance/Furacao.h"

#include "balance/FormataValor.h"
#include "balance/Geral.h"
#include "common/Configuracao.h"
#include "common/LocaleNumerico.h"

#include <QLocale>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
// Web left between holes side by side, as a fraction of the diameter.
constexpr double Alma = 0.2;

// Tangent of half the point angle: a 118° point gives tan 59° ≈ 1.664.
double TanMeioAngulo(const TBroca &b)
{
    return std::tan(Radianos(b.AnguloPonta / 2.0));
}

// Height of the drill's point cone, mm.
double AlturaPonta(const TBroca &b)
{
    // The point cone's height for a 10 mm drill at 118° is 5 / 1.664 ≈ 3.00 mm.
    return b.Diametro / 2.0 / TanMeioAngulo(b);
}

// g per mm³ from g/cm³.
double GramasPorMm3(const TBroca &b)
{
    // 1 cm³ is 1000 mm³.
    return b.Densidade / 1000.0;
}

// Fixed number of decimals with the system's separator, unlike FormataValor, whose decimals follow
// the value's size.
QString Decimal(double x, int casas)
{
    QString t = QString::number(x, 'f', casas);
    const QChar separador = SeparadorDecimal();
    if (separador != u'.')
        t.replace(u'.', separador);
    return t;
}

// A drill's size as it is sold: 10, 6,5, 3,25; no trailing zeros.
QString TextoDiametro(double d)
{
    QString t = QString::number(d, 'f', 2);
    // "6.50" becomes "6.5" and "10.00" becomes "10". The check for a dot keeps "100" whole.
    while (t.contains(u'.') && (t.endsWith(u'0') || t.endsWith(u'.')))
        t.chop(1);
    const QChar separador = SeparadorDecimal();
    if (separador != u'.')
        t.replace(u'.', separador);
    return t;
}

} // namespace

bool BrocaValida(const TBroca &b)
{
    return std::isfinite(b.Densidade) && b.Densidade > 0.0 && std::isfinite(b.Diametro) &&
           b.Diametro > 0.0 && std::isfinite(b.ProfundidadeMaxima) && b.ProfundidadeMaxima > 0.0 &&
           b.AnguloPonta >= 1.0 && b.AnguloPonta <= 179.0;
}

double MassaFuro(const TBroca &b, double t)
{
    if (!(t > 0.0))
        return 0.0;
    const double h = AlturaPonta(b);
    const double r = b.Diametro / 2.0;
    double volume = 0.0;
    if (t <= h) {
        const double raio = t * TanMeioAngulo(b);
        volume = Pi / 3.0 * raio * raio * t;
    } else {
        volume = Pi * r * r * (t - 2.0 * h / 3.0);
    }
    return volume * GramasPorMm3(b);
}

double ProfundidadeFuro(const TBroca &b, double massa)
{
    if (!(massa > 0.0))
        return 0.0;
    const double volume = massa / GramasPorMm3(b);
    const double h = AlturaPonta(b);
    const double r = b.Diametro / 2.0;
    const double cone = Pi * r * r * h / 3.0;
    // Solves the cone or the cylinder formula for the depth. With steel (0.00785 g/mm³), a 10 mm
    // drill and 2 g: the volume is 254.8 mm³, above the 78.6 mm³ cone, so the depth is 254.8 /
    // 78.54 + 2.00 ≈ 5.25 mm.
    if (volume <= cone) {
        const double k = TanMeioAngulo(b);
        return std::cbrt(3.0 * volume / (Pi * k * k));
    }
    return volume / (Pi * r * r) + 2.0 * h / 3.0;
}

TFuracao PlanejaFuracao(const TBroca &b, double massa, double angulo, double raio)
{
    TFuracao f;
    if (!BrocaValida(b) || !std::isfinite(massa) || !std::isfinite(angulo) ||
        !std::isfinite(raio) || !(raio > 0.0) || massa < 0.0)
        return f;
    f.Valida = true;
    // No mass gives a valid plan with Quantidade 0, so TextoFuracao prints no lines.
    if (massa == 0.0)
        return f;

    // Angle between neighbouring holes: centres (1 + web)·D apart on the circle.
    const double meiaCorda = (1.0 + Alma) * b.Diametro / 2.0 / raio;
    // meiaCorda is the sine of half the step between holes. At 1 or above, two holes cannot fit on
    // the circle, and only the single hole is planned.
    const bool cabeLado = meiaCorda < 1.0;
    const double passo = cabeLado ? Graus(2.0 * std::asin(meiaCorda)) : 0.0;

    for (int n = 1; n <= 3; ++n) {
        // The one-hole layout stays in f, flagged too deep.
        if (n > 1 && !cabeLado) {
            f.AlemDoPermitido = true;
            break;
        }
        // Offsets centred on the angle asked; each hole's mass is along its
        // own direction, so the sum along the asked one is m·Σcos(offset).
        double soma = 0.0;
        for (int k = 0; k < n; ++k)
            soma += std::cos(Radianos((k - (n - 1) / 2.0) * passo));
        // With D 10 mm on a 100 mm radius the step is 2·asin(0.06) ≈ 6.88°. Two holes sum to 2·cos
        // 3.44° ≈ 1.996, and three to 1 + 2·cos 6.88° ≈ 2.986, so each hole is slightly heavier
        // than an equal share.
        const double cada = massa / soma;
        const double profundidade = ProfundidadeFuro(b, cada);
        f.Quantidade = n;
        for (int k = 0; k < n; ++k)
            f.Furos[static_cast<std::size_t>(k)] = {
                profundidade, AnguloEmUmaVolta(angulo + (k - (n - 1) / 2.0) * passo), cada};
        if (profundidade <= b.ProfundidadeMaxima)
            return f;
    }
    // Even three holes are too deep. The three-hole layout is kept so that it can still be shown,
    // with the warning.
    f.AlemDoPermitido = true;
    return f;
}

QStringList TextoFuracao(const TFuracao &f, const TBroca &b)
{
    QStringList linhas;
    // A removal with a drill that cannot drill says so: the holes must not
    // vanish without a word.
    if (!BrocaValida(b))
        return {TextoBrocaInvalida};
    if (!f.Valida)
        return linhas;
    const QString diametro = TextoDiametro(b.Diametro);
    for (int k = 0; k < f.Quantidade; ++k) {
        const TFuro &furo = f.Furos[static_cast<std::size_t>(k)];
        linhas << QStringLiteral("Furar Ø %1 mm, %2 mm de profundidade a %3 graus")
                      .arg(diametro, Decimal(furo.Profundidade, 1), GrausInteiros(furo.Angulo));
    }
    if (f.AlemDoPermitido)
        linhas << QStringLiteral("Furos mais fundos que %1 mm: use uma broca maior")
                      .arg(Decimal(b.ProfundidadeMaxima, 1));
    return linhas;
}

TBroca BrocaDe(const TConfigFuracao &c)
{
    auto numero = [](QString texto) {
        texto = texto.trimmed();
        texto.replace(u',', u'.');
        bool ok = false;
        const double x = QLocale::c().toDouble(texto, &ok);
        // NaN makes BrocaValida false.
        return ok ? x : std::nan("");
    };
    TBroca b;
    const std::size_t material = static_cast<std::size_t>(c.Material);
    // An index inside the list takes that material's density. Any other index means the typed
    // density.
    b.Densidade = material < MateriaisFuracao.size() ? MateriaisFuracao[material].Densidade
                                                     : numero(c.Densidade);
    b.Diametro = numero(c.Diametro);
    b.AnguloPonta = numero(c.AnguloPonta);
    b.ProfundidadeMaxima = numero(c.ProfundidadeMaxima);
    return b;
}
