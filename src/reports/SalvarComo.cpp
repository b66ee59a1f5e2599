/*
 * Runs the save dialog and the write-failure message for record files through IDialogos.
 * EscolheArquivoParaSalvar adds the default extension and asks about replacing a file only when
 * adding the extension changed the name. AvisaFalhaGravacao builds the message shown after a
 * failed write.
 */
#include "reports/SalvarComo.h"

#include "common/Dialogos.h"
#include "reports/ArquivoDados.h"

#include <QDir>
#include <QFileInfo>

QString EscolheArquivoParaSalvar(IDialogos &dialogos, QWidget *dono, const QString &caminhoInicial,
                                 const QString &filtro, const QString &extensao)
{
    const QString escolhido =
        dialogos.SalvarArquivo(dono, kTituloSalvarComo, caminhoInicial, filtro);
    if (escolhido.isEmpty())
        return {};
    const QString caminho = ComExtensaoPadrao(escolhido, extensao);
    // For example, "rotor" typed and completed to an existing "rotor.BalDados" is asked about
    // here; a name the dialog returned unchanged is not.
    if (caminho == escolhido || !QFileInfo::exists(caminho))
        return caminho;
    const QString pergunta = QStringLiteral("O arquivo \"%1\" já existe.\rDeseja substituí-lo?")
                                 .arg(QDir::toNativeSeparators(caminho));
    if (dialogos.Mensagem(dono, pergunta, QStringLiteral("Confirmação"), TIconeMensagem::Pergunta,
                          TBotoesMensagem::SimNao) != TRespostaMensagem::Sim)
        return {};
    return caminho;
}

void AvisaFalhaGravacao(IDialogos &dialogos, QWidget *dono, const QString &caminho,
                        const QString &erro)
{
    QString texto = QStringLiteral("Não foi possível gravar o arquivo \"%1\".")
                        .arg(QDir::toNativeSeparators(caminho));
    // The reason goes on its own line, and only when one was given.
    if (!erro.isEmpty())
        texto += u'\r' + erro;
    dialogos.Mensagem(dono, texto, QStringLiteral("Atenção"), TIconeMensagem::Erro);
}
