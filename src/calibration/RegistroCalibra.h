#pragma once

#include "balance/Influencia.h"

#include <QString>
#include <array>
#include <optional>

// The calibration record as plain data: every field of the calibration
// window that travels through a calibration file, as the texts the fields
// show. The window gathers it from its controls whenever a computation or a
// save needs it, so logic and file code never touch a widget.

// Pages of the calibration window, in their order on the page control.
enum class TPaginaCalibra
{
    Cliente,
    ISO,
    ResidualInicial,
    SemMassa,
    MassaPlano1,
    MassaPlano2
};

// The pages that receive readings: "Residual Inicial", "Sem Massa", "Massa
// no Plano 1" and "Massa no Plano 2".
bool PaginaDeLeitura(TPaginaCalibra pagina);

enum class TCriterioQualidade
{
    ClasseISO,
    Gramas,
    Gmm
};

struct TCampoPersonalizado
{
    QString Titulo; // the label
    QString Texto;  // the content

    bool operator==(const TCampoPersonalizado &) const = default;
};

// Defaults are those a calibration file gives for a missing key.
struct TRegistroCalibra
{
    // "Qualidade": the criterion as three flags, as stored; see Criterio().
    bool Iso = true;
    bool Gramas = false;
    bool Gmm = false;
    bool Mg = false;                            // "mili gramas": masses in milligrams
    QString PesoRotor, RPMTrabalho;             // keys "PesoRotor", "RPMRotor"
    QString ClasseISOG = QStringLiteral("6,3"); // key "IsoG"
    QString PesoGramaP1, PesoGramaP2;
    // "Balanceamento"
    int Medias = 1; // item index of the main window's averaging selector
    bool DoisPlanos = true;
    bool Mancal1 = true; // one plane: bearing 1, else bearing 2
    QString PesoPadrao = QStringLiteral("0");
    float RPMRef = 0.0f;
    // "Cliente"
    QString Nome, Peca, Operador, Obs, Figura;
    std::array<TCampoPersonalizado, 8> Campos;
    // "Residual"
    bool UsarResidual = false;
    QString A1RI = QStringLiteral("0"), F1RI = QStringLiteral("0");
    QString A2RI = QStringLiteral("0"), F2RI = QStringLiteral("0");
    // "Vetores"
    QString A1SM, F1SM, A2SM, F2SM;
    QString A1M1, F1M1, A2M1, F2M1;
    QString A1M2, F1M2, A2M2, F2M2;
    // "Massa"
    QString PesoM1, AnguloM1, RaioM1, DivM1;
    QString PesoM2, AnguloM2, RaioM2, DivM2;
    // "Relatorio"/"Nome": read and kept, never written.
    QString Relatorio;
    // The scatter of the measured vectors ("Incerteza"); none where typed.
    TIncertezasCalibracao Incertezas;

    bool operator==(const TRegistroCalibra &) const = default;
};

// The criterion the flags choose; a later flag wins, as the file sets the
// radio buttons in the order Iso, Gramas, Gmm. No flag set means ISO G.
TCriterioQualidade Criterio(const TRegistroCalibra &r);
void DefineCriterio(TRegistroCalibra &r, TCriterioQualidade c);

// Whether plane 1 / plane 2 is balanced: both in two-plane mode, else the bearing's.
bool PlanoEmUso(const TRegistroCalibra &r, int plano);

// Whether the calibration `agora` differs from the one last opened or saved.
// The averaging count is the main window's everyday setting, not a change of
// the rotor's calibration.
bool CalibracaoMudou(const TRegistroCalibra &agora, const TRegistroCalibra &guardado);

// A typed number as the numeric fields read it: 0 when the text is not a
// number; a comma or a point as decimal separator.
double ValorNumerico(const QString &texto);

// The calibration record in the form the influence computations read it,
// with each vectormeter's correction radius.
EntradasCalibracao EntradasDoRegistro(const TRegistroCalibra &r, float raioCorrecao1,
                                      float raioCorrecao2);

// What the correction path reads from the calibration besides the record:
// the mass of one standard weight and, per plane, the trial radius as typed,
// which is proposed as the correction radius until the operator picks one.
struct TDadosCorrecaoCalibra
{
    float PesoPadrao = 1.0f;          // "NumIOPesoPadrao", as the field reads it
    std::array<QString, 2> RaioProva; // "NumIORaioM1", "NumIORaioM2"
};
