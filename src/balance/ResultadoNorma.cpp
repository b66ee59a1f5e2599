/*
 * Turns CompareNorma's verdict for one plane into display values: an approved plane gets green
 * residual text and the above-quality colour on a plain panel; a failed one gets red text and the
 * below-quality colour on a gradient panel.
 */
#include "balance/ResultadoNorma.h"

ExibicaoNorma ExibeNorma(const EntradasNorma &entradas, const TValores &gramas,
                         const TValores &isog, const TValores &gmm, const CoresNorma &cores)
{
    const ResultadoNorma r = CompareNorma(entradas, gramas, isog, gmm);
    ExibicaoNorma x;
    x.Atualiza = r.Atualiza;
    // Nothing else is filled in, so the vectormeter keeps its old texts and colours.
    if (!r.Atualiza)
        return x;
    x.TargetValue = r.TargetValue;
    x.PanelResidual = r.PanelResidual;
    x.PanelInfo1 = r.PanelInfo1;
    x.Aprovado = r.Aprovado;
    if (r.Aprovado) {
        x.CorPanelResidual = CorVerde;
        x.TargetLineColor = cores.AcimaQuali;
        x.CorPanelInfo1 = cores.AcimaQuali;
        x.EstiloPanelInfo1 = EstiloPainel::Classico;
    } else {
        x.CorPanelResidual = CorVermelha;
        x.TargetLineColor = cores.AbaixoQuali;
        x.CorPanelInfo1.reset();
        x.EstiloPanelInfo1 = EstiloPainel::Gradiente;
    }
    return x;
}
