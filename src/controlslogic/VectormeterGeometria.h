#pragma once

// Pixel geometry of the dial, as pure functions returning plain structs:
// the widget caches the result and paints from it.

#include "controlslogic/VectormeterLogica.h"

#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

// dataToPixel of the polar plot: dial angle a (degrees, 0 at the top,
// clockwise) at radius r, computed in 32-bit float as the dial has it.
QPointF PontoDial(QPointF centro, float angulo, float raio);

// pixelToData: the dial angle (0..360) and radius of a screen point.
struct Polar
{
    float angulo = 0;
    float raio = 0;
};
Polar PolarDoPonto(QPointF centro, QPointF ponto);

inline constexpr QSize TamanhoMarca{16, 16};

struct GeometriaMarca
{
    QRect marca;        // bounding box of the round mark
    QPoint centroTexto; // where its label is centred
};

// PlaceMark: the mark at `angle` and `percent` of the full-scale radius,
// its label one mark size nearer the centre.
GeometriaMarca PlaceMark(QPoint centro, int larguraCirculo, int angle, int percent,
                         QSize marca = TamanhoMarca);

// A value as a percentage of the full-scale amplitude, truncated. A scale
// that is not above 0 holds nothing: any value other than 0 lies beyond it.
int PercentualDaEscala(float valor, float escala);

// UpdateTarget: square box of the target disc, capped at the circle width
// plus 5 % when the tolerance lies outside the scale.
QRect TargetRect(QPoint centro, int larguraCirculo, float targetValue, float scale);

struct RotuloDial
{
    QPoint centro;  // label centre
    QString texto;  // what is drawn
    QString medida; // text whose width centres it (the angle text)
    QRect caixa;    // where the text is drawn, in the labels' font
    bool operator==(const RotuloDial &) const = default;
};

struct GeometriaDial
{
    QPoint centro;
    int larguraCirculo = 0; // full-scale diameter
    std::vector<QRect> aneis;
    std::vector<QPoint> pontas; // outer ends of the radial lines
    std::vector<RotuloDial> rotulos;
    QFont fonteRotulos;
    bool operator==(const GeometriaDial &) const = default;
};

struct EntradaDial
{
    QSize tamanho;
    bool resultadoVisivel = true;
    int alturaResultado = 160;
    int borderOffset = 120;
    int circleDivisions = 5;
    std::vector<int> angulos;
    TUnitType unitType = TUnitType::utAngle;
    QFont fonteRotulos; // font of the line labels
    // What lies over the dial (its buttons and panels): the labels keep
    // clear of each one the circle can give way to by at most MaiorRecuoDial
    // of its width.
    std::vector<QRect> ocupados;
    bool operator==(const EntradaDial &) const = default;
};

// How far the circle shrinks to keep its labels clear of what lies over the
// dial; past that a smaller dial is the greater harm, and the label that
// would lie under the control is left out.
inline constexpr double MaiorRecuoDial = 1.0 / 6.0;

// The circle width the height allows (the dial's own rule).
int LarguraCirculo(const EntradaDial &e);
QPoint CentroDial(const EntradaDial &e);
// Where the line labels must stay: the control's width, and its height
// above the result panel when that is shown.
QRect AreaRotulos(const EntradaDial &e);
// Whether every line label lies inside AreaRotulos for this circle width
// (and, with `livres`, clear of everything in `ocupados`).
bool RotulosCabem(const EntradaDial &e, int larguraCirculo, bool livres = false);
// The dial at the circle width the height allows, or at the largest
// narrower one at which every label fits (a panel taller than wide would
// otherwise push the 90 and 270 degree labels past its sides), narrowed
// further, within MaiorRecuoDial, so no label lies under a button or panel.
// A control that would need more is left out of the reckoning, and the
// labels that would lie under it are not drawn.
GeometriaDial CalculaDial(const EntradaDial &e);
