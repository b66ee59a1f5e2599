#pragma once

// Pixel geometry of the dial, as pure functions returning plain structs:
// the widget caches the result and paints from it.

#include "controls/VectormeterLogica.h"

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
    bool operator==(const RotuloDial&) const = default;
};

struct GeometriaDial
{
    QPoint centro;
    int larguraCirculo = 0;  // full-scale diameter
    std::vector<QRect> aneis;
    std::vector<QPoint> pontas;  // outer ends of the radial lines
    std::vector<RotuloDial> rotulos;
    bool operator==(const GeometriaDial&) const = default;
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
};

int LarguraCirculo(const EntradaDial& e);
QPoint CentroDial(const EntradaDial& e);
GeometriaDial CalculaDial(const EntradaDial& e);
