/*
 * Prepares a finished reading's two plane averages for the one- or two-plane correction. It
 * subtracts any adjustment vectors, then, when asked, the stored initial residuals. CorrigeLeitura
 * writes into the reference vectors and influence state it is given. CorrecaoDaLeitura runs the
 * same path on copies, and CapturaAjuste supplies the texts for the adjustment fields.
 */
#include "balance/CaminhoCorrecao.h"

#include "common/LocaleNumerico.h"

TVetor SubtraiAjuste(TVetor p, const std::optional<TVetor> &ajuste)
{
    return ajuste ? SubtraiVetor(p, *ajuste) : p;
}

TextosAjuste CapturaAjuste(TVetor media, float ultimaAmplitude, const QString &amplitudeSemMassa,
                           const QString &faseSemMassa)
{
    if (ultimaAmplitude == 0.0f)
        return {amplitudeSemMassa, faseSemMassa};
    // The field's own decimal mark; seven digits are all a stored float holds.
    auto comSeparador = [](QString texto) { return texto.replace(u'.', SeparadorDecimal()); };
    // Amplitude 1.234 becomes "1.23", with a comma where that is the field's mark; phase 123.4567
    // keeps its seven significant digits and drops trailing zeros.
    return {comSeparador(QString::number(media.Amp, 'f', 2)),
            comSeparador(QString::number(static_cast<double>(media.Fase), 'g', 7))};
}

ResultadoCorrecao CorrigeLeitura(EstadoInfluencia &estado, VetoresReferencia &referencia,
                                 const OpcoesCorrecao &opcoes, TVetor p1, TVetor p2,
                                 const EntradasCalibracao &entradas, const TISO1940 &iso)
{
    // The adjustment is stored before it is subtracted; with no adjustment the previously stored
    // vector stays.
    if (opcoes.Ajuste1)
        referencia.VetorAjuste1 = *opcoes.Ajuste1;
    if (opcoes.Ajuste2)
        referencia.VetorAjuste2 = *opcoes.Ajuste2;
    p1 = SubtraiAjuste(p1, opcoes.Ajuste1);
    p2 = SubtraiAjuste(p2, opcoes.Ajuste2);

    const bool residual = opcoes.UsarResidualInicial;
    if (entradas.Modo == ModoPlanos::DoisPlanos) {
        if (residual) {
            p1 = SubtraiVetor(p1, referencia.VetorRI1);
            p2 = SubtraiVetor(p2, referencia.VetorRi2);
        }
        return Corrige2Planos(estado, p1, p2, entradas, iso);
    }
    // One plane on bearing 2 corrects plane 2's average alone and ignores p1; any other bearing
    // value uses plane 1.
    if (entradas.Mancal == 2) {
        if (residual)
            p2 = SubtraiVetor(p2, referencia.VetorRi2);
        return Corrige1Plano(estado, p2, entradas, iso);
    }
    if (residual)
        p1 = SubtraiVetor(p1, referencia.VetorRI1);
    return Corrige1Plano(estado, p1, entradas, iso);
}

ResultadoCorrecao CorrecaoDaLeitura(EstadoInfluencia estado, VetoresReferencia referencia,
                                    const OpcoesCorrecao &opcoes, TVetor p1, TVetor p2,
                                    const EntradasCalibracao &entradas, const TISO1940 &iso)
{
    // estado and referencia are copies, so whatever CorrigeLeitura writes into them is discarded
    // on return.
    return CorrigeLeitura(estado, referencia, opcoes, p1, p2, entradas, iso);
}
