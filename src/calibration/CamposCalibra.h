#pragma once

#include "balance/NumIOParse.h"
#include "calibration/RegistroCalibra.h"

#include <QString>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>

// The calibration field table: every typed value of the calibration record
// (the numeric fields and the grade box) with its member of the record, the
// control that shows it, its page and plane, its key in the calibration file
// and what the field takes. Reading the record from the window, writing it
// back, the data check, the file and the reading path all go through it.

// The fields, in the order of the calibration file.
enum class TCampoCalibra
{
    PesoRotor,
    RPMTrabalho,
    ClasseISO,
    Gramas1,
    Gramas2,
    PesoPadrao,
    A1RI,
    F1RI,
    A2RI,
    F2RI,
    A1SM,
    F1SM,
    A2SM,
    F2SM,
    A1M1,
    F1M1,
    A2M1,
    F2M1,
    A1M2,
    F1M2,
    A2M2,
    F2M2,
    PesoM1,
    AnguloM1,
    RaioM1,
    Div1,
    PesoM2,
    AnguloM2,
    RaioM2,
    Div2,
};
inline constexpr std::size_t kNumeroCamposCalibra =
    static_cast<std::size_t>(TCampoCalibra::Div2) + 1;

// Sections of the calibration file that hold fields of the table.
enum class TSecaoCalibra
{
    Qualidade,
    Balanceamento,
    Residual,
    Vetores,
    Massa
};

// Which part of a measured vector a field holds.
enum class TComponenteVetor
{
    Nenhum,
    Amplitude,
    Fase
};

// What a numeric field takes: its format and its range.
struct TRegraNumero
{
    TInFormat Formato = TInFormat::itDynamic;
    double Minimo = -std::numeric_limits<float>::max();
    double Maximo = std::numeric_limits<float>::max();

    bool TemFaixa() const;
};

struct TDescricaoCampo
{
    TCampoCalibra Campo;
    QString TRegistroCalibra::*Membro;
    const char *Nome; // objectName of the control
    TPaginaCalibra Pagina;
    int Plano; // 1 or 2 for a plane's value, 0 for the rotor's
    TComponenteVetor Componente;
    TSecaoCalibra Secao;
    const char *Chave; // key in the calibration file
    TRegraNumero Regra;
    bool Numerico; // a numeric field (TNumIO); the grade is a combo box
};

// The whole table, in the order of TCampoCalibra.
std::span<const TDescricaoCampo> CamposCalibra();
const TDescricaoCampo &DescricaoCampo(TCampoCalibra campo);
QString NomeSecao(TSecaoCalibra secao);

// The field of a measured vector on a reading page; none on a page that
// takes no readings.
std::optional<TCampoCalibra> CampoDoVetor(TPaginaCalibra pagina, int plano,
                                          TComponenteVetor componente);

// The text of a field and its value as the numeric field reads it (0 when
// the text is not a number; comma or point as decimal separator).
const QString &TextoCampo(const TRegistroCalibra &r, TCampoCalibra campo);
QString &TextoCampo(TRegistroCalibra &r, TCampoCalibra campo);
double ValorCampo(const TRegistroCalibra &r, TCampoCalibra campo);

// The page a field sits on.
TPaginaCalibra PaginaDoCampo(TCampoCalibra campo);
