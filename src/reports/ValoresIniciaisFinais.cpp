/*
 * Carries out the two snapshots of a job. ValorInicial asks for confirmation, then
 * DefineValorInicial copies each in-use plane's Final entry to Inicial in the four result records.
 * ValorFinal proposes a name built from the certificate, runs the save dialog, writes the record
 * with SalvaDadosBalanceamento and reports the outcome. Both overloads of PlanoEmUso decide which
 * planes count: one works from the live mode and bearing, the other from a record read back.
 */
#include "reports/ValoresIniciaisFinais.h"

#include "common/Dialogos.h"
#include "common/NomeArquivo.h"
#include "reports/SalvarComo.h"

#include <QDir>
#include <QFileInfo>

namespace {

void CopiaFinalParaInicial(TValores &valores, int plano)
{
    // Values are indexed by the plane number, 1 or 2.
    valores.Inicial[plano] = valores.Final[plano];
}

// The name the save dialog proposes: from the part and the day of "Valor
// final", made unique in the folder; without a date, the bare "*.BalDados".
QString NomeInicial(const QString &pasta, const TCertificado &c)
{
    QString nome = kNomeInicialDadosBalanceamento;
    if (c.DataFinal.isValid()) {
        const QString base = NomeRegistroProposto(c.Peca, c.DataFinal.date());
        nome = base + kExtensaoDadosBalanceamento;
        // Numbering starts at 2. If "<base>.BalDados" exists, "<base>-2.BalDados" is tried, then
        // "-3", and so on. When no folder is given, nothing is checked.
        for (int n = 2; !pasta.isEmpty() && QFileInfo::exists(QDir(pasta).filePath(nome)); ++n)
            nome = QStringLiteral("%1-%2").arg(base).arg(n) + kExtensaoDadosBalanceamento;
    }
    return pasta.isEmpty() ? nome : QDir(pasta).filePath(nome);
}

} // namespace

QString NomeRegistroProposto(const QString &peca, const QDate &data)
{
    // What no file system of ours takes in a name becomes a hyphen; Windows
    // refuses a name ending in a dot or a space.
    QString parte;
    // simplified() first trims the ends and collapses each inner run of whitespace to one blank.
    for (const QChar c : peca.simplified())
        parte += CaractereProibidoEmNome(c) ? u'-' : c;
    // The cut to 60 characters comes before the trimming, so a cut that ends on a dot or a blank
    // is still cleaned.
    parte = parte.left(60);
    // Trailing hyphens are also dropped so the part does not run into the hyphen before the date.
    // For example, "Rotor?" becomes "Rotor-" and then "Rotor".
    while (parte.endsWith(u'.') || parte.endsWith(u' ') || parte.endsWith(u'-'))
        parte.chop(1);
    while (parte.startsWith(u'.') || parte.startsWith(u' ') || parte.startsWith(u'-'))
        parte.remove(0, 1);
    // A part made only of forbidden characters, dots or blanks ends up empty here.
    if (parte.isEmpty())
        parte = QStringLiteral("Registro");
    return parte + u'-' + data.toString(QStringLiteral("yyyy-MM-dd"));
}

bool PlanoEmUso(ModoPlanos modo, int mancal, int plano)
{
    // The bearing matters only in one-plane mode.
    return modo == ModoPlanos::DoisPlanos || plano == mancal;
}

bool PlanoEmUso(const TRelatorio &r, int plano)
{
    // Mancal1 false means plane 2.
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
    // On No, or on any answer other than Yes, nothing is changed.
    if (dialogos.Mensagem(dono, kPerguntaValorInicial, kTituloConfirmacao, TIconeMensagem::Pergunta,
                          TBotoesMensagem::SimNao) != TRespostaMensagem::Sim)
        return false;
    DefineValorInicial(gramas, fase, gmm, isog, modo, mancal);
    return true;
}

TResultadoValorFinal ValorFinal(IDialogos &dialogos, QWidget *dono, const QString &pasta,
                                const TDadosBalanceamento &dados, TCasasResultado casas,
                                const TOpcoesGravacao &opcoes)
{
    TResultadoValorFinal resultado;
    resultado.Caminho =
        EscolheArquivoParaSalvar(dialogos, dono, NomeInicial(pasta, dados.Certificado),
                                 kFiltroDadosBalanceamento, kExtensaoDadosBalanceamento);
    // When the dialog is cancelled, Desfecho keeps its default, Cancelado.
    if (resultado.Caminho.isEmpty())
        return resultado;
    QString erro;
    // On failure, Caminho still holds the path that was tried.
    if (!SalvaDadosBalanceamento(resultado.Caminho, dados, casas, &erro, opcoes)) {
        AvisaFalhaGravacao(dialogos, dono, resultado.Caminho, erro);
        resultado.Desfecho = TDesfechoValorFinal::Falhou;
        return resultado;
    }
    resultado.Desfecho = TDesfechoValorFinal::Gravado;
    return resultado;
}
