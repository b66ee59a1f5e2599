/*
 * Holds the job mutations that need more than a field write. These are: replacing the calibration
 * while keeping its scatter, storing and reading each measured vector's covariance by page and
 * plane, proposing correction radii, converting masses between units, and writing a measured
 * average into the record. VetorDaPagina maps the three vector pages onto six slots. The initial
 * residual page has its own pair, and any other page stores nothing. RegistraVetorMedido writes
 * the field texts, signals the window and only then stores the scatter.
 */
#include "job/Trabalho.h"

namespace {

// Where a page's plane vector sits among the calibration's six.
std::optional<TIncertezasCalibracao::Vetor> VetorDaPagina(TPaginaCalibra pagina, int plano)
{
    using V = TIncertezasCalibracao;
    switch (pagina) {
    case TPaginaCalibra::SemMassa:
        // Plane 1 takes the first slot of a pair; any other plane number lands on the plane-2
        // slot.
        return plano == 1 ? V::O1 : V::O2;
    case TPaginaCalibra::MassaPlano1:
        return plano == 1 ? V::R11 : V::R21;
    case TPaginaCalibra::MassaPlano2:
        return plano == 1 ? V::R12 : V::R22;
    // Pages without a vector slot; callers then check for the initial residual page themselves.
    default:
        return std::nullopt;
    }
}

} // namespace

void TTrabalho::DefineCalibracao(const TRegistroCalibra &registro)
{
    // Saved before the copy and restored after, so replacing the record never replaces the
    // scatter.
    const TIncertezasCalibracao incertezas = FCalibracao.Incertezas;
    FCalibracao = registro;
    FCalibracao.Incertezas = incertezas;
}

void TTrabalho::DefineIncertezas(const TIncertezasCalibracao &incertezas)
{
    FCalibracao.Incertezas = incertezas;
}

void TTrabalho::DefineIncertezaVetor(TPaginaCalibra pagina, int plano,
                                     const std::optional<TIncertezaVetor> &covariancia)
{
    TIncertezasCalibracao &i = FCalibracao.Incertezas;
    // Vector pages are tried first; on ResidualInicial only planes 1 and 2 are stored, and any
    // other page or plane is ignored.
    if (const auto vetor = VetorDaPagina(pagina, plano))
        i.Vetores[*vetor] = covariancia;
    else if (pagina == TPaginaCalibra::ResidualInicial && (plano == 1 || plano == 2))
        i.ResidualInicial[plano - 1] = covariancia;
}

std::optional<TIncertezaVetor> TTrabalho::IncertezaVetor(TPaginaCalibra pagina, int plano) const
{
    const TIncertezasCalibracao &i = FCalibracao.Incertezas;
    if (const auto vetor = VetorDaPagina(pagina, plano))
        return i.Vetores[*vetor];
    if (pagina == TPaginaCalibra::ResidualInicial && (plano == 1 || plano == 2))
        return i.ResidualInicial[plano - 1];
    return std::nullopt;
}

void TTrabalho::DefineModeloIncerteza(float repetibilidade, float desvioAngulo, float desvioPeso)
{
    TIncertezasCalibracao &i = FCalibracao.Incertezas;
    i.Repetibilidade = repetibilidade;
    i.DesvioAnguloProva = desvioAngulo;
    i.DesvioPesoProva = desvioPeso;
}

EntradasCalibracao TTrabalho::Entradas() const
{
    // RaioCorrecao is indexed by plane number (1 and 2), unlike FRaioProposto.
    return EntradasDoRegistro(FCalibracao, FDados.RaioCorrecao[1], FDados.RaioCorrecao[2]);
}

TDadosCorrecaoCalibra TTrabalho::DadosCorrecao() const
{
    TDadosCorrecaoCalibra d;
    // The standard weight is held as text in the record and converted here.
    d.PesoPadrao = static_cast<float>(ValorNumerico(FCalibracao.PesoPadrao));
    d.RaioProva = {FCalibracao.RaioM1, FCalibracao.RaioM2};
    return d;
}

bool TTrabalho::UsaPlano(int plano) const
{
    return PlanoEmUso(FCalibracao, plano);
}

void TTrabalho::PropoeRaioCorrecao(int plano, float raio)
{
    float &atual = FDados.RaioCorrecao[plano];
    // Indexed plane minus 1, so plane must be 1 or 2 for both references to be valid.
    float &proposto = FRaioProposto[static_cast<std::size_t>(plano - 1)];
    // Overwrites only a zero radius or one still equal to the last proposal. Proposed 50, operator
    // types 60: a later proposal of 55 returns here since 60 ≠ 50; had it stayed 50, both become
    // 55.
    if (atual != 0.0f && atual != proposto)
        return;
    atual = raio;
    proposto = raio;
}

void TTrabalho::MudaUnidadeMassa(bool miligramas)
{
    // Multiplying by 1000 goes to milligrams and 0.001 goes back: 2.5 g becomes 2500 mg, and 2500
    // mg becomes 2.5 g.
    const float fator = miligramas ? 1000.0f : 0.001f;
    // Grams and gmm, each with initial, final and ideal pairs for both planes: twelve values
    // rewritten.
    for (TValores *valores : {&FDados.Gramas, &FDados.gmm})
        for (TParPlanos *par : {&valores->Inicial, &valores->Final, &valores->Ideal})
            for (int plano = 1; plano <= 2; ++plano)
                (*par)[plano] *= fator;
    // Only planes with an uncertainty are touched; its four mass fields are scaled by the same
    // factor.
    for (std::optional<TIncertezaPlano> &incerteza : FDados.Incerteza)
        if (incerteza)
            for (float *massa : {&incerteza->Gramas, &incerteza->Residuo, &incerteza->DesvioResiduo,
                                 &incerteza->ResiduoMaximo})
                *massa *= fator;
}

TPaginaCalibra TTrabalho::PaginaReferencia() const
{
    return FCalibracao.UsarResidual ? TPaginaCalibra::ResidualInicial : TPaginaCalibra::SemMassa;
}

void TTrabalho::TerminaLeitura()
{
    // Cleared before the signal so listeners already see Lendo false.
    FLendo = false;
    Q_EMIT LeituraTerminada();
}

void TTrabalho::RegistraVetorMedido(int plano, const QString &amplitude, const QString &fase,
                                    const std::optional<TIncertezaVetor> &covariancia)
{
    const auto campoAmplitude = CampoDoVetor(FPagina, plano, TComponenteVetor::Amplitude);
    const auto campoFase = CampoDoVetor(FPagina, plano, TComponenteVetor::Fase);
    // A page with no fields for this plane writes nothing, emits nothing and keeps the old
    // scatter.
    if (!campoAmplitude || !campoFase)
        return;
    // DescricaoCampo gives a pointer to the record member behind the field.
    FCalibracao.*DescricaoCampo(*campoAmplitude).Membro = amplitude;
    FCalibracao.*DescricaoCampo(*campoFase).Membro = fase;
    // The window shows the new texts; a field's change forgets the scatter,
    // so it is set after.
    Q_EMIT VetorMedido(*campoAmplitude, *campoFase);
    DefineIncertezaVetor(FPagina, plano, covariancia);
}
