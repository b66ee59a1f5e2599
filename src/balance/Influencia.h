#pragma once

#include "balance/Geral.h"

#include <QString>
#include <array>
#include <optional>

class TISO1940;

// The influence-coefficient computations: one plane (one trial run, one
// coefficient) and two planes (two trial runs, a 2x2 complex matrix), and the
// corrections they give for later readings.

enum class ModoPlanos
{
    DoisPlanos,
    UmPlano
};

// Complex number of the two-plane arithmetic (64-bit parts).
struct TComplexo
{
    double Re = 0.0;
    double Im = 0.0;
};

// What is known of the calibration's own uncertainty: what each measured
// vector's uncertainty rests on (none when typed by hand or read from a file
// without it), that of the initial residual taken off them (one error shared
// by every vector, none when not used or when an older file folded it into
// the vectors), and the errors no scatter shows, with their defaults.
struct TIncertezasCalibracao
{
    enum Vetor
    {
        O1,
        O2,
        R11,
        R21,
        R12,
        R22,
        Quantos
    };
    std::array<std::optional<TIncertezaVetor>, Quantos> Vetores;
    std::array<std::optional<TIncertezaVetor>, 2> ResidualInicial; // [0] plane 1
    // Standard uncertainty of the trial masses' placement, degrees.
    float DesvioAnguloProva = 1.0f;
    // Standard uncertainty of the trial masses' weight, % of the stated one.
    float DesvioPesoProva = 1.0f;
    // Between-run repeatability: an error constant through a run, of this
    // standard deviation in each Cartesian part, % of the vector.
    float Repetibilidade = 1.0f;

    bool operator==(const TIncertezasCalibracao &) const = default;
};

// Inputs the computations read at every call: the calibration record as it
// stands in the calibration window, plus each vectormeter's correction radius.
struct EntradasCalibracao
{
    TVetor O1, O2;                                    // run without trial mass: plane 1, plane 2
    TVetor R11, R21;                                  // trial mass in plane 1: plane 1, plane 2
    TVetor R12, R22;                                  // trial mass in plane 2: plane 1, plane 2
    float Peso1 = 0.0f, Angulo1 = 0.0f, Raio1 = 0.0f; // trial mass, angle (deg), radius (mm)
    float Peso2 = 0.0f, Angulo2 = 0.0f, Raio2 = 0.0f;
    ModoPlanos Modo = ModoPlanos::DoisPlanos;
    int Mancal = 1;          // one plane: the plane balanced, 1 or 2
    bool Miligramas = false; // "mili gramas": masses are in mg
    // correction radius of plane 1 / 2 (mm); 0 or less means not set.
    float RaioCorrecao1 = 0.0f, RaioCorrecao2 = 0.0f;
    // Scatter of the measured vectors (none where typed) and of the trial
    // masses' placement.
    TIncertezasCalibracao Incertezas;
};

// State of the influence computation. Lives as long as the program, starts
// all zero, and is replaced only by the computations below.
struct EstadoInfluencia
{
    // Inverse of the two-plane influence matrix.
    TComplexo B11, B12, B21, B22;
    // Negated plane vectors of the last two-plane correction.
    TComplexo UltimaLeitura1, UltimaLeitura2;
    // One plane: reading without trial mass, trial effect, trial angle used.
    TVetor VetorInicial;
    float EfeitoAmp = 0.0f;
    float EfeitoFase = 0.0f; // degrees, not wrapped
    float AnguloProva = 0.0f;
    // The calibration inputs the coefficients above came from (vectors and
    // their scatter), for the uncertainty of later corrections.
    EntradasCalibracao Calibracao;
};

// Whether an influence has been computed since the start: a finished
// calibration, of one plane or two, leaves a non-zero state.
bool InfluenciaCalculada(const EstadoInfluencia &estado);
// Whether the two-plane matrix holds a calibration's coefficients.
bool MatrizCalculada(const EstadoInfluencia &estado);

// What a computation writes for one plane.
struct PublicacaoPlano
{
    // Gramas.Final, Fase.Final and the vectormeter's phase are written.
    bool FasePublicada = false;
    // The vectormeter's amplitude, gmm.Final and ISOG.Final are written.
    bool AmplitudePublicada = false;
    // No valid result (an incoherent correction): nothing reaches the
    // vectormeter, and the four Final values become NaN, which no verdict
    // approves and no text shows.
    bool Invalido = false;
    float Gramas = 0.0f;        // correction mass at the trial radius
    float Angulo = 0.0f;        // its angle, degrees
    float MassaMostrada = 0.0f; // the same unbalance at the correction radius
    float Gmm = 0.0f;           // trial radius × mass
    float ISOG = 0.0f;          // achieved grade, mm/s
};

enum class Desfecho
{
    Publicado,  // the planes' results are published
    Incoerente, // warning: both planes invalid, nothing shown as current; caller shows Mensagem
    Ignorado,   // one-plane trial data out of range: reading ignored silently
    EfeitoNulo, // zero trial effect: nothing published, an error for the caller
    // No correction can be had: a calibration refused at its finish (caller
    // shows Mensagem with caption Titulo and stops), or two planes with no
    // coefficients (no message). The planes in use are Invalido: no verdict.
    SemSolucao,
};

// Whether the planes are to be shown after this outcome: a result, an
// incoherent one, or none at all (no mass, no verdict).
constexpr bool ResultadoMostravel(Desfecho d)
{
    return d == Desfecho::Publicado || d == Desfecho::Incoerente || d == Desfecho::SemSolucao;
}

struct ResultadoCorrecao
{
    Desfecho Tipo = Desfecho::Publicado;
    // For Incoerente: caption "Informação" with a warning icon. For
    // EfeitoNulo: the error report's text; the caller's later steps (display
    // refresh, closing the calibration window) do not run.
    QString Titulo;
    QString Mensagem;
    std::array<PublicacaoPlano, 2> Planos; // [0] plane 1, [1] plane 2
};

inline constexpr float LimiteCoerencia = 1e10f;

// Two planes, at calibration finish: builds the inverse matrix and returns
// the correction for the run without trial mass. A calibration that cannot
// be solved (MotivoSemSolucao) clears every coefficient and returns
// SemSolucao.
ResultadoCorrecao CalculaInfluencia2Planos(EstadoInfluencia &estado,
                                           const EntradasCalibracao &entradas, const TISO1940 &iso);
// Two planes, for a reading or a typed vector of each plane.
ResultadoCorrecao Corrige2Planos(EstadoInfluencia &estado, TVetor v1, TVetor v2,
                                 const EntradasCalibracao &entradas, const TISO1940 &iso);
// Two planes: the last correction again (after a change of trial data or of
// the correction radius).
ResultadoCorrecao CalculaCorrecao2Planos(const EstadoInfluencia &estado,
                                         const EntradasCalibracao &entradas, const TISO1940 &iso);

// One plane, at calibration finish or a change of correction radius: stores
// the trial effect of the bearing's plane and returns the correction for the
// run without trial mass; refused (SemSolucao, coefficients cleared) by the
// same rule as two planes.
ResultadoCorrecao CalculaInfluencia1Plano(EstadoInfluencia &estado,
                                          const EntradasCalibracao &entradas, const TISO1940 &iso);
// One plane, for a reading or a typed vector of the bearing's plane.
ResultadoCorrecao Corrige1Plano(const EstadoInfluencia &estado, TVetor v,
                                const EntradasCalibracao &entradas, const TISO1940 &iso);

// Writes a result's published entries into the four records of the main
// window (their Final pairs); an invalid plane gets NaN in all four.
void AplicaResultado(const ResultadoCorrecao &resultado, TValores &gramas, TValores &fase,
                     TValores &gmm, TValores &isog);
