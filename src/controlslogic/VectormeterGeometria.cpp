#include "controlslogic/VectormeterGeometria.h"

#include "balance/Geral.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float DoisPi = 2.0f * std::numbers::pi_v<float>;

float Theta(float angulo)
{
    return (angulo + 270.0f) / 360.0f * DoisPi;
}

// Direction from a dial point back toward the centre.
float Phi(float angulo)
{
    return (angulo + 90.0f) / 360.0f * DoisPi;
}

} // namespace

QPointF PontoDial(QPointF centro, float angulo, float raio)
{
    const float t = Theta(angulo);
    return {centro.x() + std::cos(t) * raio, centro.y() + std::sin(t) * raio};
}

Polar PolarDoPonto(QPointF centro, QPointF ponto)
{
    const double dx = ponto.x() - centro.x();
    const double dy = ponto.y() - centro.y();
    double graus = std::atan2(dy, dx) * 180.0 / std::numbers::pi - 270.0;
    while (graus < 0)
        graus += 360.0;
    return {static_cast<float>(std::fmod(graus, 360.0)), static_cast<float>(std::hypot(dx, dy))};
}

GeometriaMarca PlaceMark(QPoint centro, int larguraCirculo, int angle, int percent, QSize marca)
{
    const float r = static_cast<float>(larguraCirculo) / 200.0f * static_cast<float>(percent);
    const float t = Theta(static_cast<float>(angle));
    const int x = centro.x() + TruncSeguro(std::cos(t) * r);
    const int y = centro.y() + TruncSeguro(std::sin(t) * r);
    const float p = Phi(static_cast<float>(angle));
    GeometriaMarca g;
    g.marca = QRect(x - marca.width() / 2, y - marca.height() / 2, marca.width(), marca.height());
    g.centroTexto = QPoint(x + TruncSeguro(std::cos(p) * static_cast<float>(marca.width())),
                           y + TruncSeguro(std::sin(p) * static_cast<float>(marca.height())));
    return g;
}

int PercentualDaEscala(float valor, float escala)
{
    if (!(escala > 0.0f)) {
        if (std::isnan(valor) || valor == 0.0f)
            return 0;
        return TruncSeguro(valor > 0.0f ? HUGE_VAL : -HUGE_VAL);
    }
    return TruncSeguro(valor * 100.0f / escala);
}

QRect TargetRect(QPoint centro, int larguraCirculo, float targetValue, float scale)
{
    const float cw = static_cast<float>(larguraCirculo);
    int d = 0;
    if (scale > 0.0f)
        d = TruncSeguro(targetValue * 100.0f / scale * (cw / 100.0f));
    else if (targetValue > 0.0f)
        d = larguraCirculo + 1; // beyond a scale that holds nothing
    if (d > larguraCirculo)
        d = larguraCirculo + static_cast<int>(InteiroPar(cw * 0.05f));
    if (d < 0)
        d = 0;
    return QRect(centro.x() - d / 2, centro.y() - d / 2, d, d);
}

int LarguraCirculo(const EntradaDial &e)
{
    const int h = e.tamanho.height();
    const int w = e.resultadoVisivel ? h - e.alturaResultado - e.borderOffset / 2 + 25
                                     : h - e.borderOffset / 2;
    return std::max(w, 0);
}

QPoint CentroDial(const EntradaDial &e)
{
    const int h = e.tamanho.height();
    return {e.tamanho.width() / 2, e.resultadoVisivel ? (h - e.alturaResultado) / 2 : h / 2};
}

namespace {

GeometriaDial MontaDial(const EntradaDial &e, int larguraCirculo)
{
    GeometriaDial g;
    g.centro = CentroDial(e);
    g.larguraCirculo = larguraCirculo;
    g.fonteRotulos = e.fonteRotulos;
    const int cx = g.centro.x();
    const int cy = g.centro.y();
    const double cw = g.larguraCirculo;

    if (e.circleDivisions > 0) {
        const double passo = cw / (e.circleDivisions * 2.25);
        for (int w = 1; w <= e.circleDivisions; ++w) {
            const int r = TruncSeguro(w * passo + 0.5);
            const QPoint a(cx - cx / 32 - r, cy - cy / 32 - r);
            const QPoint b(cx + cx / 32 + r, cy + cy / 32 + r);
            g.aneis.emplace_back(a, QSize(b.x() - a.x(), b.y() - a.y()));
        }
    }

    const QFontMetrics fm(e.fonteRotulos);
    const float raio = static_cast<float>(cw / 2.0);
    for (std::size_t i = 0; i < e.angulos.size(); ++i) {
        const float a = static_cast<float>(e.angulos[i]);
        const float t = Theta(a);
        const QPoint p(cx + TruncSeguro(std::cos(t) * raio + 0.5f),
                       cy + TruncSeguro(std::sin(t) * raio + 0.5f));
        g.pontas.push_back(p);

        const QString medida = QString::number(e.angulos[i]);
        const float f = Phi(a);
        const QPoint c(TruncSeguro(p.x() - std::cos(f) * (8.0f * medida.size()) + 0.5f),
                       TruncSeguro(p.y() - std::sin(f) * 8.0f + 0.5f));
        const QString texto = e.unitType == TUnitType::utArc ? QString::number(i) : medida;
        // Centred by the width of the angle text, whichever text is shown.
        const QRect caixa(c.x() - fm.horizontalAdvance(medida) / 2, c.y() - fm.height() / 2,
                          fm.horizontalAdvance(texto), fm.height());
        g.rotulos.push_back({c, texto, medida, caixa});
    }
    return g;
}

bool Cabem(const GeometriaDial &g, const QRect &area, const std::vector<QRect> &ocupados)
{
    return std::all_of(g.rotulos.begin(), g.rotulos.end(), [&](const RotuloDial &r) {
        return area.contains(r.caixa) &&
               std::none_of(ocupados.begin(), ocupados.end(),
                            [&r](const QRect &o) { return o.intersects(r.caixa); });
    });
}

// The largest circle width up to `maxima` at which the labels fit: a label
// moves in with the circle, so a narrower circle never fits worse.
int MaiorLarguraQueCabe(const EntradaDial &e, int maxima, bool livres)
{
    if (RotulosCabem(e, maxima, livres))
        return maxima;
    int cabe = 0;
    int naoCabe = maxima;
    while (naoCabe - cabe > 1) {
        const int meio = (cabe + naoCabe) / 2;
        if (RotulosCabem(e, meio, livres))
            cabe = meio;
        else
            naoCabe = meio;
    }
    return cabe;
}

} // namespace

QRect AreaRotulos(const EntradaDial &e)
{
    const int h = e.tamanho.height();
    const int baixo = e.resultadoVisivel ? h - e.alturaResultado - 4 : h;
    return QRect(0, 0, e.tamanho.width(), std::max(baixo, 0));
}

bool RotulosCabem(const EntradaDial &e, int larguraCirculo, bool livres)
{
    static const std::vector<QRect> nenhum;
    return Cabem(MontaDial(e, larguraCirculo), AreaRotulos(e), livres ? e.ocupados : nenhum);
}

GeometriaDial CalculaDial(const EntradaDial &e)
{
    const int dentro = MaiorLarguraQueCabe(e, LarguraCirculo(e), false);
    if (e.ocupados.empty() || dentro == 0)
        return MontaDial(e, dentro);
    // Each control the labels would need to shrink the circle too far for
    // is left out; the labels keep clear of the others.
    const int minimo = static_cast<int>(std::ceil(dentro * (1.0 - MaiorRecuoDial)));
    EntradaDial respeitados = e;
    respeitados.ocupados.clear();
    for (const QRect &o : e.ocupados) {
        EntradaDial so = e;
        so.ocupados = {o};
        if (MaiorLarguraQueCabe(so, dentro, true) >= minimo)
            respeitados.ocupados.push_back(o);
    }
    const int livre = MaiorLarguraQueCabe(respeitados, dentro, true);
    return MontaDial(e, livre >= minimo ? livre : dentro);
}
