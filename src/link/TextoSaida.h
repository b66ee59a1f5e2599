#pragma once

#include <QString>
#include <array>

// What the output template reads of the main window: the current speed and,
// per plane, the current correction mass, unbalance and grade G.
struct TValoresSaida
{
    float Rotacao = 0;
    std::array<float, 2> Gramas{}; // grams, or milligrams when Miligramas
    std::array<float, 2> gmm{};
    std::array<float, 2> ISOG{};
    bool Miligramas = false; // the calibration's "mili gramas" box
};

// Why a template gave no text.
enum class TFalhaTextoSaida
{
    Nenhuma,
    LongoDemais,  // more than MaximoTextoSaida characters
    PlanoInvalido // "%GMM", "%ISO" or "%GRS" not followed by "1" or "2"
};

inline constexpr int MaximoTextoSaida = 254;

struct TTextoSaida
{
    QString Texto;
    TFalhaTextoSaida Falha = TFalhaTextoSaida::Nenhuma;
    int Posicao = 0; // 1-based position of the bad variable's "%"

    bool Ok() const { return Falha == TFalhaTextoSaida::Nenhuma; }
    // For the operator: why nothing was sent (empty when Ok).
    QString Mensagem() const;
};

// The output line of a template: "%ROT", "%GMMd", "%ISOd" and "%GRSd" (any
// letter case, d the plane 1 or 2) become the values, "\n" and "\r" a line
// feed and a carriage return, any other backslash pair nothing, a "%" that
// starts no variable is dropped, every other character is copied. Speed and
// masses as whole numbers of at least five digits (halves away from zero),
// the others with FormataValor and the system's decimal separator.
TTextoSaida MontaTextoSaida(const QString &modelo, const TValoresSaida &valores);
