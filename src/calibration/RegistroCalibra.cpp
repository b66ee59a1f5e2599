#include "calibration/RegistroCalibra.h"

#include "balance/NumIOParse.h"

namespace {

template <typename R> auto &Texto(R &r, TCampoCalibra campo)
{
    switch (campo) {
    case TCampoCalibra::ComboBoxISO: return r.IsoG;
    case TCampoCalibra::PesoRotor: return r.PesoRotor;
    case TCampoCalibra::RPMTrabalho: return r.RPMRotor;
    case TCampoCalibra::Gramas1: return r.PesoGramaP1;
    case TCampoCalibra::Gramas2: return r.PesoGramaP2;
    case TCampoCalibra::A1SM: return r.A1SM;
    case TCampoCalibra::F1SM: return r.F1SM;
    case TCampoCalibra::A2SM: return r.A2SM;
    case TCampoCalibra::F2SM: return r.F2SM;
    case TCampoCalibra::A1M1: return r.A1M1;
    case TCampoCalibra::F1M1: return r.F1M1;
    case TCampoCalibra::A2M1: return r.A2M1;
    case TCampoCalibra::F2M1: return r.F2M1;
    case TCampoCalibra::A1M2: return r.A1M2;
    case TCampoCalibra::F1M2: return r.F1M2;
    case TCampoCalibra::A2M2: return r.A2M2;
    case TCampoCalibra::F2M2: return r.F2M2;
    case TCampoCalibra::PesoM1: return r.PesoM1;
    case TCampoCalibra::AnguloM1: return r.AnguloM1;
    case TCampoCalibra::Div1: return r.DivM1;
    case TCampoCalibra::RaioM1: return r.RaioM1;
    case TCampoCalibra::PesoM2: return r.PesoM2;
    case TCampoCalibra::AnguloM2: return r.AnguloM2;
    case TCampoCalibra::Div2: return r.DivM2;
    case TCampoCalibra::RaioM2: return r.RaioM2;
    }
    return r.IsoG;
}

float Valor(const TRegistroCalibra &r, TCampoCalibra campo)
{
    return static_cast<float>(ValorCampo(r, campo));
}

TVetor Vetor(const TRegistroCalibra &r, TCampoCalibra amp, TCampoCalibra fase)
{
    return {Valor(r, amp), Valor(r, fase)};
}

} // namespace

TCriterioQualidade Criterio(const TRegistroCalibra &r)
{
    if (r.Gmm)
        return TCriterioQualidade::Gmm;
    if (r.Gramas)
        return TCriterioQualidade::Gramas;
    return TCriterioQualidade::ClasseISO;
}

void DefineCriterio(TRegistroCalibra &r, TCriterioQualidade c)
{
    r.Iso = c == TCriterioQualidade::ClasseISO;
    r.Gramas = c == TCriterioQualidade::Gramas;
    r.Gmm = c == TCriterioQualidade::Gmm;
}

bool PlanoEmUso(const TRegistroCalibra &r, int plano)
{
    return r.DoisPlanos || (plano == 1) == r.Mancal1;
}

const QString &TextoCampo(const TRegistroCalibra &r, TCampoCalibra campo)
{
    return Texto(r, campo);
}

QString &TextoCampo(TRegistroCalibra &r, TCampoCalibra campo)
{
    return Texto(r, campo);
}

double ValorNumerico(const QString &texto)
{
    QString t = texto;
    t.replace(u',', u'.');
    return ValorDoTexto(t, TInFormat::itDynamic, TDecPSep::dsBoth);
}

double ValorCampo(const TRegistroCalibra &r, TCampoCalibra campo)
{
    return ValorNumerico(TextoCampo(r, campo));
}

TPaginaCalibra PaginaDoCampo(TCampoCalibra campo)
{
    switch (campo) {
    case TCampoCalibra::ComboBoxISO:
    case TCampoCalibra::PesoRotor:
    case TCampoCalibra::RPMTrabalho:
    case TCampoCalibra::Gramas1:
    case TCampoCalibra::Gramas2:
        return TPaginaCalibra::ISO;
    case TCampoCalibra::A1SM:
    case TCampoCalibra::F1SM:
    case TCampoCalibra::A2SM:
    case TCampoCalibra::F2SM:
        return TPaginaCalibra::SemMassa;
    case TCampoCalibra::A1M1:
    case TCampoCalibra::F1M1:
    case TCampoCalibra::A2M1:
    case TCampoCalibra::F2M1:
    case TCampoCalibra::PesoM1:
    case TCampoCalibra::AnguloM1:
    case TCampoCalibra::Div1:
    case TCampoCalibra::RaioM1:
        return TPaginaCalibra::MassaPlano1;
    default:
        return TPaginaCalibra::MassaPlano2;
    }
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
    return e;
}
