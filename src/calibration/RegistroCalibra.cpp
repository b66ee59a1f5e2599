/*
 * Turns the record's stored texts and flags into what the logic reads: one quality criterion from
 * three flags and back, which planes are balanced, whether a calibration changed, and the inputs
 * of the influence computations. Numbers are read from the field texts through ValorCampo and
 * narrowed to float, and each vector pairs an amplitude field with its phase field.
 */
#include "calibration/RegistroCalibra.h"

#include "balance/NumIOParse.h"
#include "calibration/CamposCalibra.h"

namespace {

float Valor(const TRegistroCalibra &r, TCampoCalibra campo)
{
    return static_cast<float>(ValorCampo(r, campo));
}

TVetor Vetor(const TRegistroCalibra &r, TCampoCalibra amp, TCampoCalibra fase)
{
    return {Valor(r, amp), Valor(r, fase)};
}

} // namespace

bool PaginaDeLeitura(TPaginaCalibra pagina)
{
    switch (pagina) {
    case TPaginaCalibra::ResidualInicial:
    case TPaginaCalibra::SemMassa:
    case TPaginaCalibra::MassaPlano1:
    case TPaginaCalibra::MassaPlano2:
        return true;
    case TPaginaCalibra::Cliente:
    case TPaginaCalibra::ISO:
        break;
    }
    return false;
}

TCriterioQualidade Criterio(const TRegistroCalibra &r)
{
    // Checked from Gmm back to Iso. Example: Iso and Gramas both true give Gramas; all three false
    // give ClasseISO.
    if (r.Gmm)
        return TCriterioQualidade::Gmm;
    if (r.Gramas)
        return TCriterioQualidade::Gramas;
    return TCriterioQualidade::ClasseISO;
}

void DefineCriterio(TRegistroCalibra &r, TCriterioQualidade c)
{
    // Exactly one flag ends true, so Criterio(r) then returns c.
    r.Iso = c == TCriterioQualidade::ClasseISO;
    r.Gramas = c == TCriterioQualidade::Gramas;
    r.Gmm = c == TCriterioQualidade::Gmm;
}

bool PlanoEmUso(const TRegistroCalibra &r, int plano)
{
    // Example: one plane on bearing 2 (Mancal1 false): plane 1 gives (true == false), so it is not
    // used; plane 2 gives (false == false), so it is used.
    return r.DoisPlanos || (plano == 1) == r.Mancal1;
}

bool CalibracaoMudou(const TRegistroCalibra &agora, const TRegistroCalibra &guardado)
{
    // The copy takes the stored averaging index, so the defaulted equality compares every other
    // field, the uncertainties included.
    TRegistroCalibra comparado = agora;
    comparado.Medias = guardado.Medias;
    return !(comparado == guardado);
}

double ValorNumerico(const QString &texto)
{
    QString t = texto;
    // A comma becomes a point first, so "6,3" and "6.3" both read as 6.3.
    t.replace(u',', u'.');
    return ValorDoTexto(t, TInFormat::itDynamic, TDecPSep::dsBoth);
}

EntradasCalibracao EntradasDoRegistro(const TRegistroCalibra &r, float raioCorrecao1,
                                      float raioCorrecao2)
{
    using C = TCampoCalibra;
    EntradasCalibracao e;
    e.O1 = Vetor(r, C::A1SM, C::F1SM);
    e.O2 = Vetor(r, C::A2SM, C::F2SM);
    e.R11 = Vetor(r, C::A1M1, C::F1M1);
    e.R21 = Vetor(r, C::A2M1, C::F2M1);
    e.R12 = Vetor(r, C::A1M2, C::F1M2);
    e.R22 = Vetor(r, C::A2M2, C::F2M2);
    e.Peso1 = Valor(r, C::PesoM1);
    e.Angulo1 = Valor(r, C::AnguloM1);
    e.Raio1 = Valor(r, C::RaioM1);
    e.Peso2 = Valor(r, C::PesoM2);
    e.Angulo2 = Valor(r, C::AnguloM2);
    e.Raio2 = Valor(r, C::RaioM2);
    e.Modo = r.DoisPlanos ? ModoPlanos::DoisPlanos : ModoPlanos::UmPlano;
    e.Mancal = r.Mancal1 ? 1 : 2;
    e.Miligramas = r.Mg;
    e.RaioCorrecao1 = raioCorrecao1;
    e.RaioCorrecao2 = raioCorrecao2;
    e.Incertezas = r.Incertezas;
    // Not taken off the vectors, the initial residual adds no error to them.
    if (!r.UsarResidual)
        e.Incertezas.ResidualInicial = {};
    return e;
}
