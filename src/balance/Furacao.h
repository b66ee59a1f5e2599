#pragma once

#include <QString>
#include <QStringList>
#include <array>

// Correction by drilling: the holes that take a removal's mass out of the
// rotor. Depths count from the drill's point, as a technician marks them on
// the bit, so the cone of the point is part of every hole: a hole of depth t
// with point height h = (D/2) / tan(angle/2) removes
//   t <= h: the cone of height t, π/3 · (t·tan(angle/2))² · t
//   t >  h: π·(D/2)² · (t − 2h/3)  (a cylinder of t − h plus the full cone).
// A hole deeper than allowed becomes two or three equal holes side by side,
// a web of 0.2·D between them on the correction radius, each a little
// heavier so that their vector sum is the mass asked, at the angle asked.

struct TBroca
{
    double Densidade = 7.85;          // g/cm³ of the rotor's material
    double Diametro = 10.0;           // mm
    double AnguloPonta = 118.0;       // degrees, the drill's point angle
    double ProfundidadeMaxima = 20.0; // mm, the deepest hole allowed
};

// The materials the options offer, with their densities in g/cm³; the last
// item of the list is a density typed by the operator.
struct TMaterialFuracao
{
    const char16_t *Nome;
    double Densidade;
};
inline constexpr std::array<TMaterialFuracao, 4> MateriaisFuracao = {{
    {u"Aço", 7.85},
    {u"Ferro fundido", 7.2},
    {u"Alumínio", 2.70},
    {u"Latão", 8.5},
}};

// Whether the drill can make a hole at all (finite and positive density,
// diameter and largest depth; a point angle between 1 and 179 degrees).
bool BrocaValida(const TBroca &broca);

// Mass in grams removed by one hole of the given depth (mm from the point).
double MassaFuro(const TBroca &broca, double profundidade);
// The depth (mm from the point) that removes `massa` grams; 0 for no mass.
double ProfundidadeFuro(const TBroca &broca, double massa);

struct TFuro
{
    double Profundidade = 0.0; // mm from the point
    double Angulo = 0.0;       // degrees, 0 to below 360
    double Massa = 0.0;        // g removed by this hole
};

struct TFuracao
{
    bool Valida = false; // a drill and a finite mass, angle and radius > 0
    int Quantidade = 0;  // holes in use, 1 to 3 (0 when not Valida or no mass)
    std::array<TFuro, 3> Furos{};
    // Even three holes are deeper than allowed (or the radius is too small
    // for holes side by side): the operator needs a larger drill.
    bool AlemDoPermitido = false;
};

// The holes for removing `massa` grams at `angulo` degrees on a circle of
// `raio` mm.
TFuracao PlanejaFuracao(const TBroca &broca, double massa, double angulo, double raio);

// One line per hole, like "Furar Ø 10 mm, 6,3 mm de profundidade a 236 graus"
// (depth to the tenth of a millimetre, whole degrees); a last line warns when
// the holes are deeper than allowed. Nothing for no holes; only
// TextoBrocaInvalida when the drill of the options cannot drill.
QStringList TextoFuracao(const TFuracao &furacao, const TBroca &broca);
inline const QString TextoBrocaInvalida =
    QStringLiteral("Sem furação: confira a broca em Opções → Furação (diâmetro, ponta, "
                   "profundidade e densidade acima de 0)");

struct TConfigFuracao;
// The drill of the settings (texts with either decimal mark); a text that is
// no number leaves the drill invalid (BrocaValida false), so no hole is shown.
TBroca BrocaDe(const TConfigFuracao &config);
