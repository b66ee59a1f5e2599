#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class QPainter;
class TAvaliador;
struct TObjetoRelatorio;

// The polar diagram of one plane: the initial and the final correction as
// vectors, the permissible residual as a circle around the centre and the
// angle scale (0° at the top, clockwise, as on the vectormeter).

struct TVetorPolar
{
    double Angulo = 0; // degrees
    double Massa = 0;  // g (or mg)
};

struct TDadosPolar
{
    int Plano = 1;
    TVetorPolar Inicial;
    TVetorPolar Final;
    double Permissivel = 0; // permissible residual mass in the plane
    bool Miligramas = false;
};

struct TRotuloPolar
{
    QPointF Centro;
    QString Texto;
};

struct TGeometriaPolar
{
    QPointF Centro;
    double Raio = 0;           // of the full scale
    double Escala = 1;         // mass at the full radius
    std::vector<double> Aneis; // radii of the rings
    std::vector<QLineF> Raios; // every 30°
    std::vector<TRotuloPolar> Angulos;
    QLineF VetorInicial, VetorFinal;
    double RaioPermissivel = 0;
    // A final vector too short to see beside the initial one (under a tenth
    // of the scale) is drawn again in a detail circle of its own scale.
    bool Detalhe = false;
    QPointF CentroDetalhe;
    double RaioDetalhe = 0;
    double EscalaDetalhe = 1;
    QLineF VetorFinalDetalhe;
    double RaioPermissivelDetalhe = 0;
};

// Geometry in the box `caixa`, leaving `margemRotulo` around the circle for
// the angle labels. The scale is a round number above every value shown.
TGeometriaPolar GeometriaPolar(const QRectF &caixa, const TDadosPolar &dados, double margemRotulo);

// Where a vector's value goes, `tamanho` large: the first of a few places
// beyond its tip, beside it and beside the vector further in that covers no
// rectangle of `ocupados`, crosses no line of `linhas` and stays inside
// `caixa`; when none is free, the one that covers least. A vector too short
// to point anywhere gives an empty rectangle.
QRectF LugarDoRotulo(const QLineF &vetor, const QSizeF &tamanho, double folga,
                     const std::vector<QRectF> &ocupados, const std::vector<QLineF> &linhas,
                     const QRectF &caixa);

// "12,5 g a 45°": a vector as the legend and the labels print it.
QString TextoVetorPolar(const TVetorPolar &vetor, bool miligramas);

// A scale's mass as the legend prints it: "0,25", "12,5", "50000".
QString TextoEscalaPolar(double valor);

// The plane's values from the report variables ("Ângulo Inicial 1", "Peso
// Inicial 1", "Ângulo Final 1", "Peso Final 1", "Ideal Gramas 1", "Miligramas");
// a value that is missing or not a number ("—") stays not a number: its
// vector is not drawn and its legend reads "—".
TDadosPolar DadosPolar(const TAvaliador &avaliador, int plano);

// Draws the diagram of `objeto` in report units.
void DesenhaDiagramaPolar(QPainter &painter, const TObjetoRelatorio &objeto,
                          const TDadosPolar &dados, double pontosFonte);
