/*
 * Draws one balancing plane's polar diagram on a report: the initial and final correction vectors
 * as arrows, a green disc for the permissible residual, four rings and spokes every 30°, and a
 * magnified detail circle when the final vector is small. DadosPolar reads the plane's values from
 * the evaluator's variables. GeometriaPolar turns them into a rounded scale and the lines to draw.
 * DesenhaDiagramaPolar paints them, using LugarDoRotulo to put each vector's label where it covers
 * the least of what is already drawn. A value that is not a finite number draws no arrow and shows
 * as a dash.
 */
#include "reportengine/DiagramaPolar.h"

#include "balance/FormataValor.h"
#include "common/LocaleNumerico.h"
#include "reportengine/Expressao.h"
#include "reportengine/ModeloRelatorio.h"
#include "reports/TextoIni.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Angles are in degrees, clockwise from straight up, because screen y grows downwards: from centre
// (0,0), angle 90 and radius 10 give (10,0), and angle 0 gives (0,-10).
QPointF Ponto(QPointF centro, double angulo, double raio)
{
    const double rad = angulo * std::numbers::pi / 180.0;
    return {centro.x() + raio * std::sin(rad), centro.y() - raio * std::cos(rad)};
}

// The smallest of 1, 2, 2.5, 5 × 10^k not below `valor`.
double EscalaRedonda(double valor)
{
    // The negated comparison also catches NaN; with 1 as the fallback, the scale is never zero, so
    // callers can divide by it.
    if (!(valor > 0) || !std::isfinite(valor))
        return 1;
    // Example: 3.2 gives potencia 1, and 1, 2 and 2.5 fall short, so the result is 5; 0.021 gives
    // potencia 0.01, so the result is 0.025.
    const double potencia = std::pow(10.0, std::floor(std::log10(valor)));
    for (double passo : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (passo * potencia >= valor)
            return passo * potencia;
    }
    return 10 * potencia;
}

// A value that is missing or no number ("—": no valid result) is not a
// number here either: its vector is not drawn and its text is a dash.
double Numero(const TAvaliador &avaliador, const QString &nome)
{
    constexpr double nada = std::numeric_limits<double>::quiet_NaN();
    const auto valor = avaliador.ValorVariavel(nome);
    // An absent variable and an unparsable text such as "—" both become NaN, which Valido rejects
    // downstream.
    if (!valor)
        return nada;
    if (valor->Tipo == TValorExpressao::TTipo::Numero)
        return std::isfinite(valor->Numero) ? valor->Numero : nada;
    const auto numero = LeNumeroFloat(valor->ComoTexto().trimmed());
    return numero && std::isfinite(*numero) ? *numero : nada;
}

// A vector is usable only when both its mass and its angle are finite.
bool Valido(const TVetorPolar &v)
{
    return std::isfinite(v.Massa) && std::isfinite(v.Angulo);
}

// A non-finite value counts as zero, so a missing permissible value neither enlarges the scale nor
// draws a disc.
double Tamanho(double massa)
{
    return std::isfinite(massa) ? std::abs(massa) : 0.0;
}

// How long a vector is drawn: nothing for one with no valid value.
double TamanhoVetor(const TVetorPolar &v)
{
    return Valido(v) ? Tamanho(v.Massa) : 0.0;
}

void Seta(QPainter &painter, const QLineF &linha, const QColor &cor, double espessura)
{
    // A zero-length line, which GeometriaPolar gives an invalid vector, draws nothing.
    if (linha.length() < 0.5)
        return;
    painter.setPen(QPen(cor, espessura, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(linha);
    const double ponta = std::min(10.0, linha.length() * 0.4);
    QLineF a(linha.p2(), linha.p1());
    a.setLength(ponta);
    QLineF b = a;
    a.setAngle(a.angle() + 22);
    b.setAngle(b.angle() - 22);
    QPainterPath seta;
    seta.moveTo(linha.p2());
    seta.lineTo(a.p2());
    seta.lineTo(b.p2());
    seta.closeSubpath();
    painter.setBrush(cor);
    painter.setPen(Qt::NoPen);
    painter.drawPath(seta);
}

bool Cruza(const QLineF &linha, const QRectF &r)
{
    // The endpoint test also covers a segment lying wholly inside the box, which crosses no side.
    if (r.contains(linha.p1()) || r.contains(linha.p2()))
        return true;
    const QLineF lados[] = {{r.topLeft(), r.topRight()},
                            {r.topRight(), r.bottomRight()},
                            {r.bottomRight(), r.bottomLeft()},
                            {r.bottomLeft(), r.topLeft()}};
    for (const QLineF &lado : lados)
        if (linha.intersects(lado, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// How much a label there would hide: the area it covers of what is drawn,
// a line crossed as a whole label's worth, leaving the box as more.
double Encobre(const QRectF &r, const std::vector<QRectF> &ocupados,
               const std::vector<QLineF> &linhas, const QRectF &caixa)
{
    // Overlaps are summed per occupied box, so an area shared by two boxes counts twice. Example:
    // a 40×12 label (area 480) crossing one vector and overlapping 50 of an angle label costs 530,
    // and a label poking out of the frame adds 1920.
    const double area = r.width() * r.height();
    double custo = 0;
    for (const QRectF &o : ocupados) {
        const QRectF comum = r.intersected(o);
        custo += comum.width() * comum.height();
    }
    for (const QLineF &l : linhas)
        custo += Cruza(l, r) ? area : 0;
    if (!caixa.contains(r))
        custo += 4 * area;
    return custo;
}

} // namespace

QString TextoEscalaPolar(double valor)
{
    // Four significant digits below 1000, whole numbers above: never an
    // exponent ("5e+04 mg" on a certificate).
    int casas = 0;
    // Decimals are 3 minus the power of ten, kept within 0 to 6: 0.025 gets 5 ("0.02500", trimmed
    // to "0.025"), 250 gets 1 ("250.0", trimmed to "250"), and 5000 or any value not above 0 gets
    // 0.
    if (valor > 0.0 && valor < 1000.0)
        casas = std::clamp(3 - static_cast<int>(std::floor(std::log10(valor))), 0, 6);
    QString texto = QString::number(valor, 'f', casas);
    // Zeros are trimmed only after a decimal point, so "5000" keeps its zeros.
    if (texto.contains(u'.')) {
        while (texto.endsWith(u'0'))
            texto.chop(1);
        if (texto.endsWith(u'.'))
            texto.chop(1);
    }
    return texto.replace(u'.', SeparadorDecimal());
}

TGeometriaPolar GeometriaPolar(const QRectF &caixa, const TDadosPolar &dados, double margemRotulo)
{
    TGeometriaPolar g;
    g.Centro = caixa.center();
    // The margin keeps room outside the circle for the angle labels; a box too small for it gives
    // radius 0.
    g.Raio = std::max(0.0, std::min(caixa.width(), caixa.height()) / 2 - margemRotulo);
    const double maior = std::max(
        {TamanhoVetor(dados.Inicial), TamanhoVetor(dados.Final), Tamanho(dados.Permissivel)});
    // The largest magnitude plus 5% headroom, rounded up: a largest value of 3.2 gives 3.36, so
    // the scale is 5 and the rings stand for 1.25, 2.5, 3.75 and 5.
    g.Escala = EscalaRedonda(maior * 1.05);
    for (int i = 1; i <= 4; ++i)
        g.Aneis.push_back(g.Raio * i / 4);
    for (int a = 0; a < 360; a += 30) {
        g.Raios.emplace_back(g.Centro, Ponto(g.Centro, a, g.Raio));
        // The angle labels sit halfway into the margin outside the outer circle.
        g.Angulos.push_back(
            {Ponto(g.Centro, a, g.Raio + margemRotulo / 2), QString::number(a) + u'°'});
    }
    auto vetor = [&](const TVetorPolar &v) {
        if (!Valido(v))
            return QLineF(g.Centro, g.Centro);
        // A negative mass (a mass to remove) points the other way.
        const double raio = std::min(std::abs(v.Massa) / g.Escala, 1.0) * g.Raio;
        const double angulo = v.Massa < 0 ? v.Angulo + 180 : v.Angulo;
        return QLineF(g.Centro, Ponto(g.Centro, angulo, raio));
    };
    g.VetorInicial = vetor(dados.Inicial);
    g.VetorFinal = vetor(dados.Final);
    g.RaioPermissivel = std::min(Tamanho(dados.Permissivel) / g.Escala, 1.0) * g.Raio;

    const double final = TamanhoVetor(dados.Final);
    // The detail is shown only for a nonzero final vector under a tenth of the scale, and only
    // when the circle has a radius.
    if (final > 0 && final < g.Escala * 0.1 && g.Raio > 0) {
        // In the corner beside the circle, as wide as the room there allows.
        const double livre = (caixa.width() - 2 * (g.Raio + margemRotulo)) / 2;
        g.Detalhe = true;
        // The detail radius is kept between 22% and 40% of the main radius, whatever room there
        // is, and its centre sits 2 units in from the bottom right corner of the box.
        g.RaioDetalhe = std::clamp(livre / 2 - 2, g.Raio * 0.22, g.Raio * 0.4);
        g.CentroDetalhe =
            QPointF(caixa.right() - g.RaioDetalhe - 2, caixa.bottom() - g.RaioDetalhe - 2);
        // The permissible disc shows in it too when it is of the same order.
        g.EscalaDetalhe = EscalaRedonda(
            std::max(final, std::min(Tamanho(dados.Permissivel), final * 1.5)) * 1.05);
        // The same flip for a negative mass as in the main circle.
        const double angulo = dados.Final.Massa < 0 ? dados.Final.Angulo + 180 : dados.Final.Angulo;
        g.VetorFinalDetalhe =
            QLineF(g.CentroDetalhe, Ponto(g.CentroDetalhe, angulo,
                                          std::min(final / g.EscalaDetalhe, 1.0) * g.RaioDetalhe));
        g.RaioPermissivelDetalhe =
            std::min(Tamanho(dados.Permissivel) / g.EscalaDetalhe, 1.0) * g.RaioDetalhe;
    }
    return g;
}

QRectF LugarDoRotulo(const QLineF &vetor, const QSizeF &tamanho, double folga,
                     const std::vector<QRectF> &ocupados, const std::vector<QLineF> &linhas,
                     const QRectF &caixa)
{
    // An empty rectangle tells the caller to draw no label.
    if (vetor.length() < 0.5)
        return {};
    const QPointF u = (vetor.p2() - vetor.p1()) / vetor.length();
    // A unit normal to the vector, for the candidates placed beside it.
    const QPointF n(-u.y(), u.x());
    const double w = tamanho.width(), h = tamanho.height();
    std::vector<QRectF> lugares;
    // Beyond the tip, on the tip's side of the centre: where a reader looks first.
    const QPointF alem = vetor.p2() + u * folga;
    // The label lies to the right of the tip when the vector points right and to the left of it
    // otherwise, centred vertically on the tip.
    lugares.emplace_back(u.x() >= 0 ? alem.x() : alem.x() - w, alem.y() - h / 2, w, h);
    // Beside the vector, at its tip and further in, on either side.
    const double lado = std::abs(n.x()) * w / 2 + std::abs(n.y()) * h / 2 + folga / 2;
    for (double t : {1.0, 0.7, 0.45}) {
        const QPointF ponto = vetor.pointAt(t);
        for (double sinal : {1.0, -1.0}) {
            QRectF r(0, 0, w, h);
            r.moveCenter(ponto + n * (sinal * lado));
            lugares.push_back(r);
        }
    }
    // Earlier candidates win ties, and the first one that covers nothing ends the search, so the
    // spot beyond the tip is preferred.
    QRectF melhor = lugares.front();
    double menor = std::numeric_limits<double>::max();
    for (const QRectF &r : lugares) {
        const double custo = Encobre(r, ocupados, linhas, caixa);
        if (custo < menor) {
            menor = custo;
            melhor = r;
        }
        if (custo <= 0)
            break;
    }
    return melhor;
}

QString TextoVetorPolar(const TVetorPolar &v, bool miligramas)
{
    if (!Valido(v))
        return QStringLiteral("—");
    // FormataValor formats the mass and GrausInteiros the angle.
    return FormataValor(v.Massa) +
           (miligramas ? QStringLiteral(" mg a ") : QStringLiteral(" g a ")) +
           GrausInteiros(v.Angulo) + u'\u00b0';
}

TDadosPolar DadosPolar(const TAvaliador &avaliador, int plano)
{
    // For example, plane 2 reads "Peso Final 2" and "Ideal Gramas 2".
    const QString p = QString::number(plano);
    TDadosPolar d;
    d.Plano = plano;
    d.Inicial = {Numero(avaliador, QStringLiteral("Ângulo Inicial ") + p),
                 Numero(avaliador, QStringLiteral("Peso Inicial ") + p)};
    d.Final = {Numero(avaliador, QStringLiteral("Ângulo Final ") + p),
               Numero(avaliador, QStringLiteral("Peso Final ") + p)};
    d.Permissivel = Numero(avaliador, QStringLiteral("Ideal Gramas ") + p);
    const auto mg = avaliador.ValorVariavel(QStringLiteral("Miligramas"));
    // The unit is milligrams only if the variable exists and its condition holds.
    d.Miligramas = mg && mg->ComoCondicao();
    return d;
}

void DesenhaDiagramaPolar(QPainter &painter, const TObjetoRelatorio &o, const TDadosPolar &dados,
                          double pontosFonte)
{
    const QRectF caixa(o.X, o.Y, o.Largura, o.Altura);
    QFont fonte(o.Fonte);
    fonte.setPointSizeF(pontosFonte);
    painter.setFont(fonte);
    const double linha = painter.fontMetrics().height();
    // Room for the title above and the legend below.
    const QRectF area = caixa.adjusted(0, linha * 1.4, 0, -linha * 2.6);
    const TGeometriaPolar g = GeometriaPolar(area, dados, linha * 1.6);
    const QString unidade = dados.Miligramas ? QStringLiteral("mg") : QStringLiteral("g");

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    QFont titulo = fonte;
    titulo.setBold(true);
    painter.setFont(titulo);
    painter.drawText(QRectF(caixa.left(), caixa.top(), caixa.width(), linha * 1.4), Qt::AlignCenter,
                     QStringLiteral("Plano %1").arg(dados.Plano));
    painter.setFont(fonte);

    // The disc is painted before the grid so that the spokes and rings show over it.
    painter.setBrush(QColor(0xd8, 0xf0, 0xd8));
    painter.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 0.8));
    painter.drawEllipse(g.Centro, g.RaioPermissivel, g.RaioPermissivel);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 0.5));
    for (const QLineF &r : g.Raios)
        painter.drawLine(r);
    for (double a : g.Aneis)
        painter.drawEllipse(g.Centro, a, a);
    painter.setPen(QPen(Qt::black, 0.8));
    painter.drawEllipse(g.Centro, g.Raio, g.Raio);
    // What a vector's label must not cover: the angle labels, the detail
    // circle with its caption, and the vectors themselves.
    std::vector<QRectF> ocupados;
    for (const TRotuloPolar &r : g.Angulos) {
        painter.drawText(
            QRectF(r.Centro.x() - linha * 2, r.Centro.y() - linha / 2, linha * 4, linha),
            Qt::AlignCenter, r.Texto);
        // The measured text width, not the 4-line drawing box, marks what the angle label covers.
        const double largura = painter.fontMetrics().horizontalAdvance(r.Texto) + 2;
        ocupados.emplace_back(r.Centro.x() - largura / 2, r.Centro.y() - linha / 2, largura, linha);
    }
    // The reserved box reaches 3 detail radii left of the detail's centre, to cover the
    // right-aligned caption that is 3 radii wide, and rises a caption line above the circle.
    if (g.Detalhe)
        ocupados.emplace_back(g.CentroDetalhe.x() - g.RaioDetalhe * 3,
                              g.CentroDetalhe.y() - g.RaioDetalhe - linha * 1.2, g.RaioDetalhe * 4,
                              g.RaioDetalhe * 2 + linha * 1.2);
    // Both arrows count as lines to avoid, so neither label lands across either vector.
    const std::vector<QLineF> vetores = {g.VetorInicial, g.VetorFinal};

    const QColor corInicial(0xc6, 0x28, 0x28), corFinal(0x15, 0x65, 0xc0);
    Seta(painter, g.VetorInicial, corInicial, 1.6);
    Seta(painter, g.VetorFinal, corFinal, 1.6);
    // Each vector's value by its tip, clear of everything else drawn.
    auto rotulo = [&](const QLineF &vetor, const TVetorPolar &v, const QColor &cor) {
        const QString texto = TextoVetorPolar(v, dados.Miligramas);
        const QSizeF tamanho(painter.fontMetrics().horizontalAdvance(texto) + 4, linha);
        const QRectF onde = LugarDoRotulo(vetor, tamanho, linha * 0.8, ocupados, vetores, caixa);
        if (onde.isEmpty())
            return;
        // Each placed label joins the occupied boxes, so the final vector's label avoids the
        // initial one's.
        ocupados.push_back(onde);
        // A veil over the grid lines under it, so the value reads cleanly.
        painter.fillRect(onde, QColor(255, 255, 255, 200));
        painter.setPen(cor);
        painter.drawText(onde, Qt::AlignCenter, texto);
    };
    rotulo(g.VetorInicial, dados.Inicial, corInicial);
    // With the detail shown, the final arrow in the main circle is too short to label, and the
    // legend gives its value.
    if (!g.Detalhe)
        rotulo(g.VetorFinal, dados.Final, corFinal);
    if (g.Detalhe) {
        // The final vector's own scale: the residual a customer checks.
        painter.setBrush(Qt::white);
        painter.setPen(QPen(Qt::black, 0.6));
        painter.drawEllipse(g.CentroDetalhe, g.RaioDetalhe, g.RaioDetalhe);
        painter.setBrush(QColor(0xd8, 0xf0, 0xd8));
        painter.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 0.6));
        painter.drawEllipse(g.CentroDetalhe, g.RaioPermissivelDetalhe, g.RaioPermissivelDetalhe);
        painter.setBrush(Qt::NoBrush);
        Seta(painter, g.VetorFinalDetalhe, corFinal, 1.4);
        painter.setPen(Qt::black);
        // Above the detail circle, kept inside the diagram's frame.
        QRectF legenda(0, g.CentroDetalhe.y() - g.RaioDetalhe - linha * 1.1, g.RaioDetalhe * 3,
                       linha);
        // Right-aligning at the frame keeps a caption wider than the room beside the detail inside
        // the diagram.
        legenda.moveRight(caixa.right() - 2);
        painter.drawText(
            legenda, Qt::AlignRight | Qt::AlignVCenter,
            QStringLiteral("Detalhe: %1 %2").arg(TextoEscalaPolar(g.EscalaDetalhe), unidade));
    }

    // Legend: one line for the vectors, one for the circle and the scale.
    painter.setBrush(Qt::NoBrush);
    // The two legend rows fill the 2.6 lines kept below the diagram.
    const double y1 = caixa.bottom() - linha * 2.2, y2 = caixa.bottom() - linha * 1.1;
    const double x0 = caixa.left() + linha * 0.5, meio = caixa.center().x();
    // Each sample is a coloured stroke 1.2 lines long, followed by its text from 1.5 lines in.
    auto amostra = [&](double x, double y, const QColor &cor, const QString &texto) {
        painter.setPen(QPen(cor, 1.6));
        painter.drawLine(QPointF(x, y + linha / 2), QPointF(x + linha * 1.2, y + linha / 2));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x + linha * 1.5, y, caixa.right() - x - linha * 1.5, linha),
                         Qt::AlignLeft | Qt::AlignVCenter, texto);
    };
    amostra(x0, y1, corInicial,
            QStringLiteral("Inicial: ") + TextoVetorPolar(dados.Inicial, dados.Miligramas));
    // The final vector's entry starts at the horizontal centre of the frame.
    amostra(meio, y1, corFinal,
            QStringLiteral("Final: ") + TextoVetorPolar(dados.Final, dados.Miligramas));
    painter.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 0.8));
    painter.setBrush(QColor(0xd8, 0xf0, 0xd8));
    // A small green disc stands for the permissible residual in the legend row.
    painter.drawEllipse(QPointF(x0 + linha * 0.6, y2 + linha / 2), linha * 0.4, linha * 0.4);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(x0 + linha * 1.5, y2, caixa.right() - x0, linha),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Residual permissível    Escala: %1 %2")
                         .arg(TextoEscalaPolar(g.Escala), unidade));
    painter.restore();
}
