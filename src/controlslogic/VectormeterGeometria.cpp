#include "controlslogic/VectormeterGeometria.h"

#include "balance/Geral.h"
#include "controlslogic/MaiorQueCabe.h"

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

// The labels' text sizes do not depend on the circle: measured once for
// all the widths a fit tries.
struct MedidasRotulos
{
    std::vector<int> medida;     // width of each angle text (what centres the label)
    std::vector<int> texto;      // width of each text shown
    std::vector<int> caracteres; // characters of each angle text
    int altura = 0;
};

MedidasRotulos Mede(const EntradaDial &e)
{
    MedidasRotulos m;
    const QFontMetrics fm(e.fonteRotulos);
    m.altura = fm.height();
    for (std::size_t i = 0; i < e.angulos.size(); ++i) {
        const QString medida = QString::number(e.angulos[i]);
        m.medida.push_back(fm.horizontalAdvance(medida));
        m.texto.push_back(e.unitType == TUnitType::utArc ? fm.horizontalAdvance(QString::number(i))
                                                         : m.medida.back());
        m.caracteres.push_back(static_cast<int>(medida.size()));
    }
    return m;
}

// Where the line of label `i` ends and where its label goes, for a circle
// of radius `raio` around `centro`.
struct PosicaoRotulo
{
    QPoint ponta;
    QPoint centro;
    QRect caixa;
};

PosicaoRotulo Posiciona(const EntradaDial &e, const MedidasRotulos &m, std::size_t i,
                        const QPoint &centro, float raio)
{
    const float a = static_cast<float>(e.angulos[i]);
    const float t = Theta(a);
    const QPoint p(centro.x() + TruncSeguro(std::cos(t) * raio + 0.5f),
                   centro.y() + TruncSeguro(std::sin(t) * raio + 0.5f));
    const float f = Phi(a);
    const QPoint c(TruncSeguro(p.x() - std::cos(f) * (8.0f * m.caracteres[i]) + 0.5f),
                   TruncSeguro(p.y() - std::sin(f) * 8.0f + 0.5f));
    // Centred by the width of the angle text, whichever text is shown.
    return {p, c, QRect(c.x() - m.medida[i] / 2, c.y() - m.altura / 2, m.texto[i], m.altura)};
}

// Whether any two of the labels kept (every `passo`-th) touch.
bool SeTocam(const std::vector<RotuloDial> &rotulos, std::size_t passo)
{
    for (std::size_t i = 0; i < rotulos.size(); i += passo) {
        const QRect a = rotulos[i].caixa.adjusted(-2, -1, 2, 1);
        for (std::size_t j = i + passo; j < rotulos.size(); j += passo)
            if (a.intersects(rotulos[j].caixa))
                return true;
    }
    return false;
}

// Many divisions put more labels round the circle than it has room for:
// every `passo`-th is kept, the smallest step at which none touches, so the
// figures stay readable and evenly spread (every line is still drawn).
void RalaRotulos(std::vector<RotuloDial> &rotulos)
{
    std::size_t passo = 1;
    while (passo < rotulos.size() && SeTocam(rotulos, passo))
        ++passo;
    if (passo == 1)
        return;
    std::vector<RotuloDial> mantidos;
    for (std::size_t i = 0; i < rotulos.size(); i += passo)
        mantidos.push_back(std::move(rotulos[i]));
    rotulos = std::move(mantidos);
}

GeometriaDial MontaDial(const EntradaDial &e, int larguraCirculo, const MedidasRotulos &m)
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

    const float raio = static_cast<float>(cw / 2.0);
    for (std::size_t i = 0; i < e.angulos.size(); ++i) {
        const PosicaoRotulo r = Posiciona(e, m, i, g.centro, raio);
        g.pontas.push_back(r.ponta);
        const QString medida = QString::number(e.angulos[i]);
        const QString texto = e.unitType == TUnitType::utArc ? QString::number(i) : medida;
        g.rotulos.push_back({r.centro, texto, medida, r.caixa});
    }
    RalaRotulos(g.rotulos);
    return g;
}

bool SobAlgum(const QRect &caixa, const std::vector<QRect> &ocupados)
{
    return std::any_of(ocupados.begin(), ocupados.end(),
                       [&caixa](const QRect &o) { return o.intersects(caixa); });
}

// Whether every label of a circle this wide lies inside AreaRotulos and
// clear of everything in `ocupados`: the label boxes alone.
bool Cabem(const EntradaDial &e, int larguraCirculo, const MedidasRotulos &m,
           const std::vector<QRect> &ocupados)
{
    const QRect area = AreaRotulos(e);
    const QPoint centro = CentroDial(e);
    const float raio = static_cast<float>(larguraCirculo / 2.0);
    for (std::size_t i = 0; i < e.angulos.size(); ++i) {
        const QRect caixa = Posiciona(e, m, i, centro, raio).caixa;
        if (!area.contains(caixa) || SobAlgum(caixa, ocupados))
            return false;
    }
    return true;
}

// The largest circle width up to `maxima` at which the labels fit: a label
// moves in with the circle, so a narrower circle never fits worse.
int MaiorLarguraQueCabe(const EntradaDial &e, int maxima, const MedidasRotulos &m,
                        const std::vector<QRect> &ocupados)
{
    return MaiorQueCabe(0, maxima, [&](int largura) { return Cabem(e, largura, m, ocupados); });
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
    return Cabem(e, larguraCirculo, Mede(e), livres ? e.ocupados : std::vector<QRect>());
}

GeometriaDial CalculaDial(const EntradaDial &e)
{
    const MedidasRotulos m = Mede(e);
    const int dentro = MaiorLarguraQueCabe(e, LarguraCirculo(e), m, {});
    if (e.ocupados.empty() || dentro == 0)
        return MontaDial(e, dentro, m);
    // Each control the labels would need to shrink the circle too far for
    // is left out; the labels keep clear of the others.
    const int minimo = static_cast<int>(std::ceil(dentro * (1.0 - MaiorRecuoDial)));
    std::vector<QRect> respeitados;
    std::vector<QRect> cedidos;
    for (const QRect &o : e.ocupados)
        (MaiorLarguraQueCabe(e, dentro, m, {o}) >= minimo ? respeitados : cedidos).push_back(o);
    const int livre = MaiorLarguraQueCabe(e, dentro, m, respeitados);
    const bool cabe = livre >= minimo;
    GeometriaDial g = MontaDial(e, cabe ? livre : dentro, m);
    // A label under a control is hidden or garbled by it: left out instead
    // (a small window may lose a diagonal's figure, never show it mangled).
    const std::vector<QRect> &sobrepostos = cabe ? cedidos : e.ocupados;
    std::erase_if(g.rotulos,
                  [&sobrepostos](const RotuloDial &r) { return SobAlgum(r.caixa, sobrepostos); });
    return g;
}
