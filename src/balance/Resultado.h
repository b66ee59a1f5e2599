#pragma once

#include <QString>
#include <QtGlobal>

// The texts of a plane's two result panels (what to add or remove, where,
// and the split over two weight positions), as a pure function of the
// vectormeter's buttons and values. The main window's MostraResultado reads
// those into EntradasResultado, calls MontaTextosResultado and applies
// the result to the vectormeter; nothing here touches a widget.

// Colours as 0xRRGGBB (QColor(QRgb) takes them as opaque).
inline constexpr quint32 CorPreta = 0x000000;
inline constexpr quint32 CorVermelha = 0xFF0000;

struct EntradasResultado
{
    bool Remover = false;         // ButtonInvertAngle down
    bool Arco = false;            // ButtonArc down: positions instead of degrees
    bool DivisaoMassa = false;    // the vectormeter's MassDivider
    bool PesoPadrao = false;      // ButtonDown down: count in standard weights
    bool Miligramas = false;      // "mili gramas" of the calibration window
    float ValorPesoPadrao = 0.0f; // the vectormeter's PesoPadrao (mass of one weight)
    float Amplitude = 0.0f;       // mass at the correction radius
    float Phase = 0.0f;           // degrees, already turned by 180 when removing
    float Arc = 0.0f;             // FArc: fractional position
    float RaioC = 0.0f;           // correction radius, mm
    // The split over two weight positions (FMass1/2, FAngle1/2, FArc1/2).
    float Mass1 = 0.0f, Mass2 = 0.0f;
    float Angle1 = 0.0f, Angle2 = 0.0f;
    int Arc1 = 0, Arc2 = 0;
    // The plane has no valid result (its last correction was incoherent).
    bool Invalido = false;
};

enum class TipoUnidade
{
    Angulo, // utAngle
    Arco,   // utArc
};

// What MostraResultado applies to the vectormeter, in this order:
// InvertAngle and MarkColor, UnitType and FUnit, the font colour of both
// panels, then the two texts; then, when PedePesoPadrao, the message box
// MensagemPesoPadrao with caption "Informação" and a warning icon.
struct TextosResultado
{
    bool InvertAngle = false;
    quint32 MarkColor = CorPreta; // red for a removal, also the panels' font colour
    TipoUnidade UnitType = TipoUnidade::Angulo;
    QString FUnit;          // " graus" or " arco"
    QString PanelDivisor;   // empty unless the mass is split; two lines otherwise
    QString PanelResultado; // three lines
    // Standard weights chosen while the weight's mass is 0 or less: the
    // amount is left out of the texts and the operator is told.
    bool PedePesoPadrao = false;
    // The dial shows the correction's marks with their masses; not while
    // there is no valid result, so no old mass reads as current.
    bool MostraMarcas = true;
};

// What the result panel says of a plane without a valid result: the
// incoherence warning, on lines that fit the panel.
inline const QString TextoResultadoInvalido =
    QStringLiteral("Verifique se os valores\ndos vetores estão\ncoerentes!");

inline const QString MensagemPesoPadrao =
    QStringLiteral("Informe o peso da arruela na calibração!");
inline const QString TituloPesoPadrao = QStringLiteral("Informação");

TextosResultado MontaTextosResultado(const EntradasResultado &e);
