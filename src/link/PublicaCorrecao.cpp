/*
 * Maps a computed correction onto the reading view. It stores the result records, then shows the
 * phases, any warning and then the amplitudes, in that order, for each plane the job uses.
 */
#include "link/PublicaCorrecao.h"

#include "link/LeituraVistas.h"
#include "link/PipelineDados.h"

int PlanoDoMancal(const EntradasCalibracao &entradas)
{
    // Plane 2 only for a one-plane job on bearing 2; every other case, two-plane jobs included,
    // gives 1.
    return entradas.Modo == ModoPlanos::UmPlano && entradas.Mancal == 2 ? 2 : 1;
}

Desfecho PublicaCorrecao(IVistaLeitura &vista, TDadosCorrecao &dados,
                         const ResultadoCorrecao &resultado, const EntradasCalibracao &entradas)
{
    if (resultado.Tipo == Desfecho::Ignorado)
        return resultado.Tipo;
    if (resultado.Tipo == Desfecho::EfeitoNulo) {
        vista.ErroCorrecao(resultado.Mensagem);
        return resultado.Tipo;
    }
    AplicaResultado(resultado, dados.Gramas, dados.Fase, dados.gmm, dados.ISOG);

    const bool doisPlanos = entradas.Modo == ModoPlanos::DoisPlanos;
    // Planos is indexed p - 1: for a one-plane job on bearing 2, primeiro and ultimo are both 2,
    // so only Planos[1] is read.
    const int primeiro = doisPlanos ? 1 : PlanoDoMancal(entradas);
    const int ultimo = doisPlanos ? 2 : primeiro;
    for (int p = primeiro; p <= ultimo; ++p)
        if (resultado.Planos[p - 1].FasePublicada)
            vista.DefineFase(p, resultado.Planos[p - 1].Angulo);
    if (resultado.Tipo == Desfecho::Incoerente ||
        (resultado.Tipo == Desfecho::SemSolucao && !resultado.Mensagem.isEmpty()))
        vista.AvisoCorrecao(resultado.Titulo, resultado.Mensagem);
    for (int p = primeiro; p <= ultimo; ++p)
        if (resultado.Planos[p - 1].AmplitudePublicada)
            vista.DefineAmplitude(p, resultado.Planos[p - 1].MassaMostrada);
    return resultado.Tipo;
}
