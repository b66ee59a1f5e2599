/*
 * Builds the final-value data from a job taken as const: the vibration before balancing of each
 * plane, and the balancing data and certificate, which combine the job's results, the calibration
 * record, the ISO residuals and the moment of the final reading.
 */
#include "job/DadosValorFinal.h"

#include "job/Trabalho.h"

std::array<std::optional<TVetor>, 2>
VibracaoValorInicial(const TTrabalho &trabalho, const std::array<std::optional<TVetor>, 2> &medida)
{
    std::array<std::optional<TVetor>, 2> v = medida;
    const EntradasCalibracao e = trabalho.Entradas();
    // Planes are numbered 1 and 2 and index v by p − 1.
    for (int p = 1; p <= 2; ++p) {
        const TVetor &semMassa = p == 1 ? e.O1 : e.O2;
        // After the finish the average still holds the last trial run: the
        // correction shown, and so the vibration before, is the run without.
        const bool daCalibracao = trabalho.CorrecaoDaCalibracao() || !v[p - 1];
        // The run without mass replaces the measurement only for a plane in use whose vibration is
        // present; otherwise the measured value, possibly empty, stays.
        if (daCalibracao && trabalho.UsaPlano(p) && VibracaoPresente(semMassa))
            v[p - 1] = semMassa;
    }
    return v;
}

TDadosBalanceamento DadosValorFinal(const TTrabalho &trabalho, const TMomentoFinal &agora)
{
    const TRegistroCalibra &r = trabalho.Calibracao();
    TDadosBalanceamento d;
    // The job's result fields are copied first, then the fields below overwrite them from the
    // calibration record.
    static_cast<TResultadosTrabalho &>(d) = trabalho.Dados();
    d.PesoRotor = r.PesoRotor;
    d.ClasseISOG = r.ClasseISOG;
    d.RPMTrabalho = r.RPMTrabalho;
    d.Raio1 = r.RaioM1;
    d.Raio2 = r.RaioM2;
    d.UmPlano = !r.DoisPlanos;
    d.Mancal1 = r.Mancal1;
    d.Miligramas = r.Mg;
    d.RPMBalanceamento = agora.RPMRef;
    d.ResidualRotorKg = trabalho.Iso().ResidualRotorGmmKg();
    d.ResidualporPlano = trabalho.Iso().ResidualPlanoPorPlanoGmm();

    TCertificado &c = d.Certificado;
    c.Cliente = r.Nome;
    c.Peca = r.Peca;
    c.Operador = r.Operador;
    c.Obs = r.Obs;
    // "Deixar vazio para não aparecer no relatório": only those filled in.
    for (const TCampoPersonalizado &campo : r.Campos)
        if (!campo.Titulo.trimmed().isEmpty() && !campo.Texto.trimmed().isEmpty())
            c.Campos.append({campo.Titulo.trimmed(), campo.Texto.trimmed()});
    // The before values come from the initial value taken, the after values from agora.
    c.DataInicial = trabalho.ValorInicialTomado().Data;
    c.VibracaoAntes = trabalho.ValorInicialTomado().Vibracao;
    c.DataFinal = agora.Data;
    c.VibracaoDepois = agora.Vibracao;
    c.Prova = {TCertificado::TProva{r.PesoM1, r.AnguloM1, r.RaioM1, r.DivM1},
               TCertificado::TProva{r.PesoM2, r.AnguloM2, r.RaioM2, r.DivM2}};
    return d;
}
