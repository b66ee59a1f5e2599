/*
 * Keeps one constant table that links each TCampoCalibra to its record member, control name, page,
 * plane, vector component, file section, key and numeric rule, and answers lookups over it. A
 * compile-time check proves that row i describes enum value i. That lets DescricaoCampo and both
 * TextoCampo overloads index the table directly instead of searching it. CampoDoVetor is the only
 * lookup that scans the rows, matching page, plane and component. ValorCampo reads a field's text
 * through its member pointer and converts it with ValorNumerico.
 */
#include "calibration/CamposCalibra.h"

#include <cstddef>
#include <iterator>

namespace {

using C = TCampoCalibra;
using P = TPaginaCalibra;
using V = TComponenteVetor;
using S = TSecaoCalibra;
using R = TRegistroCalibra;

// The default rule is the dynamic format with both bounds at the float extremes, so TemFaixa
// reports no range for fields that use it.
constexpr TRegraNumero kNumero{};
// A plane's division count must be at least 1 and at most 360.
constexpr TRegraNumero kDivisoes{TInFormat::itDynamic, 1, 360};
// What a rotor and its trial runs can be, wide enough for any machine (a
// 1000 t rotor, a 1 000 000 rpm spindle, a 100 m radius): a value beyond
// is a slip of the keyboard ("1e40"), refused as it is typed.
constexpr TRegraNumero kMassaRotor{TInFormat::itDynamic, 0, 1e6};
constexpr TRegraNumero kRotacao{TInFormat::itDynamic, 0, 1e6};
// Trial weights use the float format rather than the dynamic one, with bounds 0 to 1e7.
constexpr TRegraNumero kPeso{TInFormat::itFloat, 0, 1e7};
constexpr TRegraNumero kRaio{TInFormat::itDynamic, 0, 1e5};
// Angles may be negative: -360 to 360 is the same span that FaltaDados accepts for a field checked
// as a phase.
constexpr TRegraNumero kAngulo{TInFormat::itDynamic, -360, 360};
// A plane's permissible residual, in g (mg) or g·mm (mg·mm).
constexpr TRegraNumero kLimite{TInFormat::itDynamic, 0, 1e12};
constexpr TRegraNumero kPesoPadrao{TInFormat::itDynamic, 0, 1e7};

// One line per field, in the order of TCampoCalibra (checked below).
constexpr TDescricaoCampo kCampos[] = {
    {C::PesoRotor, &R::PesoRotor, "NumIOPesoRotor", P::ISO, 0, V::Nenhum, S::Qualidade, "PesoRotor",
     kMassaRotor, true},
    {C::RPMTrabalho, &R::RPMTrabalho, "NumIORPMTrabalho", P::ISO, 0, V::Nenhum, S::Qualidade,
     "RPMRotor", kRotacao, true},
    {C::ClasseISO, &R::ClasseISOG, "ComboBoxISO", P::ISO, 0, V::Nenhum, S::Qualidade, "IsoG",
     kNumero, false},
    {C::Gramas1, &R::PesoGramaP1, "NumIOGramas1", P::ISO, 1, V::Nenhum, S::Qualidade, "PesoGramaP1",
     kLimite, true},
    {C::Gramas2, &R::PesoGramaP2, "NumIOGramas2", P::ISO, 2, V::Nenhum, S::Qualidade, "PesoGramaP2",
     kLimite, true},
    {C::PesoPadrao, &R::PesoPadrao, "NumIOPesoPadrao", P::ISO, 0, V::Nenhum, S::Balanceamento,
     "PesoPadrao", kPesoPadrao, true},

    {C::A1RI, &R::A1RI, "NumIOA1RI", P::ResidualInicial, 1, V::Amplitude, S::Residual, "A1RI",
     kNumero, true},
    {C::F1RI, &R::F1RI, "NumIOF1RI", P::ResidualInicial, 1, V::Fase, S::Residual, "F1RI", kNumero,
     true},
    {C::A2RI, &R::A2RI, "NumIOA2RI", P::ResidualInicial, 2, V::Amplitude, S::Residual, "A2RI",
     kNumero, true},
    {C::F2RI, &R::F2RI, "NumIOF2RI", P::ResidualInicial, 2, V::Fase, S::Residual, "F2RI", kNumero,
     true},

    {C::A1SM, &R::A1SM, "NumIOA1SM", P::SemMassa, 1, V::Amplitude, S::Vetores, "Plano1SM Amp",
     kNumero, true},
    {C::F1SM, &R::F1SM, "NumIOF1SM", P::SemMassa, 1, V::Fase, S::Vetores, "Plano1SM Fase", kNumero,
     true},
    {C::A2SM, &R::A2SM, "NumIOA2SM", P::SemMassa, 2, V::Amplitude, S::Vetores, "Plano2SM Amp",
     kNumero, true},
    {C::F2SM, &R::F2SM, "NumIOF2SM", P::SemMassa, 2, V::Fase, S::Vetores, "Plano2SM Fase", kNumero,
     true},
    {C::A1M1, &R::A1M1, "NumIOA1M1", P::MassaPlano1, 1, V::Amplitude, S::Vetores, "Plano1M1 Amp",
     kNumero, true},
    {C::F1M1, &R::F1M1, "NumIOF1M1", P::MassaPlano1, 1, V::Fase, S::Vetores, "Plano1M1 Fase",
     kNumero, true},
    {C::A2M1, &R::A2M1, "NumIOA2M1", P::MassaPlano1, 2, V::Amplitude, S::Vetores, "Plano2M1 Amp",
     kNumero, true},
    {C::F2M1, &R::F2M1, "NumIOF2M1", P::MassaPlano1, 2, V::Fase, S::Vetores, "Plano2M1 Fase",
     kNumero, true},
    {C::A1M2, &R::A1M2, "NumIOA1M2", P::MassaPlano2, 1, V::Amplitude, S::Vetores, "Plano1M2 Amp",
     kNumero, true},
    {C::F1M2, &R::F1M2, "NumIOF1M2", P::MassaPlano2, 1, V::Fase, S::Vetores, "Plano1M2 Fase",
     kNumero, true},
    {C::A2M2, &R::A2M2, "NumIOA2M2", P::MassaPlano2, 2, V::Amplitude, S::Vetores, "Plano2M2 Amp",
     kNumero, true},
    {C::F2M2, &R::F2M2, "NumIOF2M2", P::MassaPlano2, 2, V::Fase, S::Vetores, "Plano2M2 Fase",
     kNumero, true},

    {C::PesoM1, &R::PesoM1, "NumIOPesoM1", P::MassaPlano1, 1, V::Nenhum, S::Massa, "PesoP1", kPeso,
     true},
    {C::AnguloM1, &R::AnguloM1, "NumIOAnguloM1", P::MassaPlano1, 1, V::Nenhum, S::Massa, "AnguloP1",
     kAngulo, true},
    {C::RaioM1, &R::RaioM1, "NumIORaioM1", P::MassaPlano1, 1, V::Nenhum, S::Massa, "RaioP1", kRaio,
     true},
    {C::Div1, &R::DivM1, "NumIODiv1", P::MassaPlano1, 1, V::Nenhum, S::Massa, "DivP1", kDivisoes,
     true},
    {C::PesoM2, &R::PesoM2, "NumIOPesoM2", P::MassaPlano2, 2, V::Nenhum, S::Massa, "PesoP2", kPeso,
     true},
    {C::AnguloM2, &R::AnguloM2, "NumIOAnguloM2", P::MassaPlano2, 2, V::Nenhum, S::Massa, "AnguloP2",
     kAngulo, true},
    {C::RaioM2, &R::RaioM2, "NumIORaioM2", P::MassaPlano2, 2, V::Nenhum, S::Massa, "RaioP2", kRaio,
     true},
    {C::Div2, &R::DivM2, "NumIODiv2", P::MassaPlano2, 2, V::Nenhum, S::Massa, "DivP2", kDivisoes,
     true},
};

// Stops at the first row whose Campo, cast to its index, differs from the row's position. It then
// also requires exactly kNumeroCamposCalibra rows, so a missing last row or an extra row is caught
// as well.
constexpr bool EmOrdem()
{
    for (std::size_t i = 0; i < std::size(kCampos); ++i) {
        if (static_cast<std::size_t>(kCampos[i].Campo) != i)
            return false;
    }
    return kNumeroCamposCalibra == std::size(kCampos);
}
// If a row is moved, dropped or added out of order, the build fails here rather than letting
// DescricaoCampo return another field's description.
static_assert(EmOrdem(), "kCampos lists every TCampoCalibra once, in the enum's order");

} // namespace

// True when either bound differs from its float-extreme default. Example: kNumero gives false,
// while kAngulo (-360..360) and kPeso (0..1e7) give true.
bool TRegraNumero::TemFaixa() const
{
    return Minimo > -std::numeric_limits<float>::max() ||
           Maximo < std::numeric_limits<float>::max();
}

// The span views the static array, so it stays valid for the life of the program.
std::span<const TDescricaoCampo> CamposCalibra()
{
    return kCampos;
}

// Relies on the static_assert above: the enum's value is used directly as the row index.
const TDescricaoCampo &DescricaoCampo(TCampoCalibra campo)
{
    return kCampos[static_cast<std::size_t>(campo)];
}

// Each section's name is its enumerator's spelling; a value outside the five enumerators falls
// through to an empty string.
QString NomeSecao(TSecaoCalibra secao)
{
    switch (secao) {
    case S::Qualidade:
        return QStringLiteral("Qualidade");
    case S::Balanceamento:
        return QStringLiteral("Balanceamento");
    case S::Residual:
        return QStringLiteral("Residual");
    case S::Vetores:
        return QStringLiteral("Vetores");
    case S::Massa:
        return QStringLiteral("Massa");
    }
    return {};
}

std::optional<TCampoCalibra> CampoDoVetor(TPaginaCalibra pagina, int plano,
                                          TComponenteVetor componente)
{
    // Without this early return, Nenhum would match the first row of the page and plane that has
    // no component, such as PesoM1 on MassaPlano1 plane 1.
    if (componente == V::Nenhum)
        return std::nullopt;
    // The first row that matches page, plane and component wins. Example: MassaPlano2, plane 1,
    // Fase gives F1M2. A page with no vector rows, like ISO, gives nothing.
    for (const TDescricaoCampo &d : kCampos) {
        if (d.Pagina == pagina && d.Plano == plano && d.Componente == componente)
            return d.Campo;
    }
    return std::nullopt;
}

// Reads through the row's pointer to member. The const and non-const overloads reach the same
// QString of the record; the non-const one lets callers write a field by its enum.
const QString &TextoCampo(const TRegistroCalibra &r, TCampoCalibra campo)
{
    return r.*DescricaoCampo(campo).Membro;
}

QString &TextoCampo(TRegistroCalibra &r, TCampoCalibra campo)
{
    return r.*DescricaoCampo(campo).Membro;
}

double ValorCampo(const TRegistroCalibra &r, TCampoCalibra campo)
{
    return ValorNumerico(TextoCampo(r, campo));
}

TPaginaCalibra PaginaDoCampo(TCampoCalibra campo)
{
    return DescricaoCampo(campo).Pagina;
}
