/*
 * Turns a complete calibration into the job's correction. AtualizaQualidade fills each zero
 * correction radius from its trial radius and recomputes the permissible values.
 * FinalizaCalibracao then computes influence coefficients for one or two planes and branches on
 * the outcome. A refusal publishes the result and empties each used plane's uncertainty. A null
 * effect returns an error without publishing anything. Any other outcome writes the result, its
 * uncertainty and each used plane's initial grade and gmm, and marks the job as holding the
 * calibration's correction.
 */
#include "job/FinalizaCalibracao.h"

#include "balance/IncertezaCorrecao.h"
#include "balance/QualidadeProva.h"
#include "calibration/QualidadeCalibra.h"
#include "job/Trabalho.h"

namespace {

float RaioProva(const TRegistroCalibra &r, int plano)
{
    // Plane 1 reads RaioM1; any other number reads RaioM2.
    return static_cast<float>(ValorNumerico(plano == 1 ? r.RaioM1 : r.RaioM2));
}

void Publica(TDadosCorrecao &d, const ResultadoCorrecao &r)
{
    AplicaResultado(r, d.Gramas, d.Fase, d.gmm, d.ISOG);
}

} // namespace

void AtualizaQualidade(TTrabalho &trabalho)
{
    const TRegistroCalibra &r = trabalho.Calibracao();
    TDadosCorrecao &d = trabalho.Dados();
    for (int p = 1; p <= 2; ++p)
        if (d.RaioCorrecao[p] == 0.0f)
            trabalho.PropoeRaioCorrecao(p, RaioProva(r, p));
    CalculaQualidade(r, trabalho.Iso(), {d.Gramas, d.gmm, d.ISOG});
}

TFinalizacao FinalizaCalibracao(TTrabalho &trabalho)
{
    // Must run before Entradas, which reads each plane's correction radius set here.
    AtualizaQualidade(trabalho);
    const TRegistroCalibra &registro = trabalho.Calibracao();
    TDadosCorrecao &d = trabalho.Dados();
    const EntradasCalibracao entradas = trabalho.Entradas();

    TFinalizacao f;
    f.Resultado = registro.DoisPlanos
                      ? CalculaInfluencia2Planos(d.Influencia, entradas, trabalho.Iso())
                      : CalculaInfluencia1Plano(d.Influencia, entradas, trabalho.Iso());
    const ResultadoCorrecao &r = f.Resultado;
    if (r.Tipo == Desfecho::SemSolucao) {
        f.Fim = TFimCalibracao::Recusada;
        Publica(d, r);
        // A refusal leaves used planes with an empty uncertainty; an unused plane keeps what it
        // held.
        for (int k = 1; k <= 2; ++k)
            if (trabalho.UsaPlano(k))
                d.Incerteza[k - 1] = TIncertezaPlano{};
        f.Mensagem = TMensagemFim{r.Titulo, r.Mensagem, false};
        return f;
    }
    // Computed only past the refusal, so a refused finish carries no trial-run advice.
    f.AvisosProva = AvaliaProva(entradas).Avisos;
    if (r.Tipo == Desfecho::EfeitoNulo) {
        f.Fim = TFimCalibracao::SemEfeito;
        // An empty title becomes "Erro"; the flag marks the message as an error, and nothing was
        // published for this outcome.
        f.Mensagem =
            TMensagemFim{r.Titulo.isEmpty() ? QStringLiteral("Erro") : r.Titulo, r.Mensagem, true};
        return f;
    }
    Publica(d, r);
    const TIncertezaCorrecao incerteza =
        IncertezaCorrecao(d.Influencia, r, entradas, LeituraDaCalibracao);
    // Only planes in use take the new uncertainty; the other slot keeps its value.
    for (int k = 1; k <= 2; ++k)
        if (trabalho.UsaPlano(k))
            d.Incerteza[k - 1] = incerteza[k - 1];
    // An incoherent result is still published and completes, but carries a warning.
    if (r.Tipo == Desfecho::Incoerente)
        f.Mensagem = TMensagemFim{r.Titulo, r.Mensagem, false};

    for (int k = 1; k <= 2; ++k) {
        if (!trabalho.UsaPlano(k))
            continue;
        const float raio = RaioProva(registro, k);
        const float gramas = d.Gramas.Final[k];
        const float g = trabalho.Iso().CalcularISOPlano(gramas, raio, !registro.DoisPlanos);
        // With Mg set the grade is divided by 1000, e.g. 2500 becomes 2.5; gmm below is left in
        // the mass unit as held.
        d.ISOG.Inicial[k] = registro.Mg ? g / 1000.0f : g;
        // Radius times final mass: radius 50 with 2 grams gives 100.
        d.gmm.Inicial[k] = raio * gramas;
    }
    // The reading path clears this flag when it shows a reading of its own.
    trabalho.DefineCorrecaoDaCalibracao(true);
    return f;
}
