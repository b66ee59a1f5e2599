#include "reports/ValoresIniciaisFinais.h"

#include "balance/ISO1940.h"
#include "common/Dialogos.h"
#include "reports/SalvarComo.h"

#include <QDir>

namespace {

void CopiaFinalParaInicial(TValores &valores, int plano)
{
    valores.Inicial[plano] = valores.Final[plano];
}

QString NomeInicial(const QString &pasta)
{
    if (pasta.isEmpty())
        return kNomeInicialDadosBalanceamento;
    return QDir(pasta).filePath(kNomeInicialDadosBalanceamento);
}

} // namespace

bool PlanoEmUso(ModoPlanos modo, int mancal, int plano)
{
    return modo == ModoPlanos::DoisPlanos || plano == mancal;
}

bool PlanoEmUso(const TRelatorio &r, int plano)
{
    return PlanoEmUso(r.UmPlano ? ModoPlanos::UmPlano : ModoPlanos::DoisPlanos, r.Mancal1 ? 1 : 2,
                      plano);
}

void DefineValorInicial(TValores &gramas, TValores &fase, TValores &gmm, TValores &isog,
                        ModoPlanos modo, int mancal)
{
    for (int p = 1; p <= 2; ++p) {
        if (!PlanoEmUso(modo, mancal, p))
            continue;
        CopiaFinalParaInicial(gramas, p);
        CopiaFinalParaInicial(fase, p);
        CopiaFinalParaInicial(gmm, p);
        CopiaFinalParaInicial(isog, p);
    }
}

bool ValorInicial(IDialogos &dialogos, QWidget *dono, TValores &gramas, TValores &fase,
                  TValores &gmm, TValores &isog, ModoPlanos modo, int mancal)
{
    if (dialogos.Mensagem(dono, kPerguntaValorInicial, kTituloConfirmacao, TIconeMensagem::Pergunta,
                          TBotoesMensagem::SimNao) != TRespostaMensagem::Sim)
        return false;
    DefineValorInicial(gramas, fase, gmm, isog, modo, mancal);
    return true;
}

TDadosBalanceamento DadosValorFinal(const TCamposCalibracao &campos, float rpmRef,
                                    const TISO1940 &iso, const TValores &gramas,
                                    const TValores &fase, const TValores &gmm, const TValores &isog)
{
    TDadosBalanceamento d;
    d.PesoRotor = campos.PesoRotor;
    d.ClasseISOG = campos.ClasseISOG;
    d.RPMTrabalho = campos.RPMTrabalho;
    d.Raio1 = campos.Raio1;
    d.Raio2 = campos.Raio2;
    d.RPMBalanceamento = rpmRef;
    d.ResidualRotorKg = iso.ResidualRotorGmmKg();
    d.ResidualPlano = iso.ResidualPlanoPorPlanoGmm();
    d.Gramas = gramas;
    d.Fase = fase;
    d.gmm = gmm;
    d.ISOG = isog;
    d.UmPlano = campos.UmPlano;
    d.Mancal1 = campos.Mancal1;
    d.Miligramas = campos.Miligramas;
    return d;
}

TResultadoValorFinal ValorFinal(IDialogos &dialogos, QWidget *dono, const QString &pasta,
                                const TDadosBalanceamento &dados, TCasasResultado casas)
{
    TResultadoValorFinal resultado;
    resultado.Caminho = EscolheArquivoParaSalvar(
        dialogos, dono, NomeInicial(pasta), kFiltroDadosBalanceamento, kExtensaoDadosBalanceamento);
    if (resultado.Caminho.isEmpty())
        return resultado;
    QString erro;
    if (!SalvaDadosBalanceamento(resultado.Caminho, dados, casas, &erro)) {
        AvisaFalhaGravacao(dialogos, dono, resultado.Caminho, erro);
        resultado.Desfecho = TDesfechoValorFinal::Falhou;
        return resultado;
    }
    resultado.Desfecho = TDesfechoValorFinal::Gravado;
    return resultado;
}
