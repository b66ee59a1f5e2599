// The calibration branch of a stable reading: while the calibration window is
// open, readings are averaged into the fields of the page on show instead of
// reaching the main window's results.
#include "balance/FormataValor.h"
#include "link/LeituraRegras.h"
#include "link/Pipeline.h"

namespace {

// The page's fields hold the vector rounded: that rounding is part of what
// the calibration will compute with.
std::optional<TIncertezaVetor> ComArredondamento(std::optional<TIncertezaVetor> c, TVetor v)
{
    if (c)
        c->Fixa = c->Fixa + CovarianciaArredondamento(v);
    return c;
}

} // namespace

void TPipeline::RamoCalibracao()
{
    FCalibracao.PosicaoMedidor(ArredondaPar(FEstado.Rotacao));
    const bool dentro = ConfereRotacao();
    if (!FTrabalho.Lendo())
        return;

    const TPaginaCalibra pagina = FTrabalho.Pagina();
    const bool residual = FTrabalho.Calibracao().UsarResidual;
    const TPaginaCalibra referencia = FTrabalho.PaginaReferencia();
    if (pagina == referencia) {
        // A stopped rotor is no reference: RPMRef 0 would refuse every
        // later reading.
        if (!(FEstado.Rotacao > 0.0f))
            return;
        DefineReferencia();
    } else if (!dentro) {
        return;
    }

    // Every press of the read button restarts the average; should the button
    // be down with no cycle running, the sums do not match the count, so
    // start afresh.
    if (FEstado.Ocioso)
        ReiniciaContagem();
    TVetor a1, a2;
    AvancaMedia(a1, a2);
    if (FEstado.ContagemMedia >= FEstado.Medias)
        FTrabalho.TerminaLeitura();

    if (PaginaDeLeitura(pagina)) {
        std::optional<TIncertezaVetor> c1 = IncertezaDaMedia(FEstado.VetorMedioP1.Dispersao);
        std::optional<TIncertezaVetor> c2 = IncertezaDaMedia(FEstado.VetorMedioP2.Dispersao);
        if (pagina != TPaginaCalibra::ResidualInicial && residual) {
            a1 = SubtraiVetor(a1, FDados.Referencia.VetorRI1);
            a2 = SubtraiVetor(a2, FDados.Referencia.VetorRi2);
            // The residual's own error is kept apart (one error shared by
            // every vector); of unknown scatter, it leaves these unknown.
            if (!FDados.Referencia.IncertezaRI1)
                c1.reset();
            if (!FDados.Referencia.IncertezaRi2)
                c2.reset();
        }
        FTrabalho.RegistraVetorMedido(1, FormataValor(a1.Amp), TextoFase(a1.Fase),
                                      ComArredondamento(c1, a1));
        FTrabalho.RegistraVetorMedido(2, FormataValor(a2.Amp), TextoFase(a2.Fase),
                                      ComArredondamento(c2, a2));
        if (pagina == TPaginaCalibra::ResidualInicial) {
            FDados.Referencia.VetorRI1 = a1;
            FDados.Referencia.VetorRi2 = a2;
            FDados.Referencia.IncertezaRI1 = c1;
            FDados.Referencia.IncertezaRi2 = c2;
        }
    }
    MostraProgresso();
}
