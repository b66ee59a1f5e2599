/*
 * Saves and reloads the texts of the report window's additional fields, and the part's picture
 * path, in a profile file through TIniFile. SalvaDadosAdicionais writes inside the callback of
 * TIniFile::AtualizaArquivo, so only the keys it sets change. LeDadosAdicionais looks up just the
 * captions it is asked for. The two Escolhe functions wrap these with the file dialogs and the
 * operator's messages. TextosDosCampos matches typed texts to a new list of captions the same way
 * a file read would.
 */
#include "reports/DadosAdicionais.h"

#include "common/Dialogos.h"
#include "common/Ini.h"
#include "reports/SalvarComo.h"
#include "reports/TextoIni.h"

#include <QDir>
#include <QHash>

namespace {

const QString kSecaoCampos = QStringLiteral("Dados Adicionais");
const QString kSecaoDados = QStringLiteral("Dados");
const QString kChaveImagem = QStringLiteral("ImagemPeca");

} // namespace

bool SalvaDadosAdicionais(const QString &caminho, const TDadosAdicionais &dados, QString *erro,
                          const TOpcoesGravacao &opcoes)
{
    return TIniFile::AtualizaArquivo(
        caminho,
        [&dados](TIniFile &ini) {
            // Both caption and text go through UmaLinha, and reading passes the caption through
            // UmaLinha too, so the key looked up is the key written.
            for (const TCampoAdicional &campo : dados.Campos) {
                // A key without a name could never be read back.
                if (!campo.Nome.trimmed().isEmpty())
                    ini.GravaString(kSecaoCampos, UmaLinha(campo.Nome), UmaLinha(campo.Texto));
            }
            // Written even when empty, so an empty path replaces a picture path an older save of
            // the same file held.
            ini.GravaString(kSecaoDados, kChaveImagem, UmaLinha(dados.ImagemPeca));
        },
        erro, opcoes);
}

TDadosAdicionais LeDadosAdicionais(const QString &caminho, const QStringList &nomes,
                                   QString *recusa)
{
    const TArquivoIni arquivo = TIniFile::Abre(caminho);
    // Motivo is passed on, but reading goes on either way; the caller decides from `recusa`
    // whether to use what was read.
    if (recusa)
        *recusa = arquivo.Motivo;
    TDadosAdicionais dados;
    // One entry per requested name, in the order given; a caption without a key reads as the empty
    // default.
    for (const QString &nome : nomes)
        dados.Campos.append({nome, arquivo.Ini.LeString(kSecaoCampos, UmaLinha(nome), QString())});
    dados.ImagemPeca = arquivo.Ini.LeString(kSecaoDados, kChaveImagem, QString());
    return dados;
}

bool EscolheESalvaDadosAdicionais(IDialogos &dialogos, QWidget *dono, const QString &pasta,
                                  const TDadosAdicionais &dados, const TOpcoesGravacao &opcoes)
{
    const QString caminho = EscolheArquivoParaSalvar(dialogos, dono, pasta, kFiltroDadosAdicionais,
                                                     kExtensaoDadosAdicionais);
    // An empty path is a cancelled dialog: nothing is written and no message is shown.
    if (caminho.isEmpty())
        return false;
    QString erro;
    if (!SalvaDadosAdicionais(caminho, dados, &erro, opcoes)) {
        AvisaFalhaGravacao(dialogos, dono, caminho, erro);
        return false;
    }
    return true;
}

std::optional<TDadosAdicionais> EscolheEAbreDadosAdicionais(IDialogos &dialogos, QWidget *dono,
                                                            const QString &pasta,
                                                            const QStringList &nomes)
{
    const QString caminho =
        dialogos.AbrirArquivo(dono, kTituloAbrir, pasta, kFiltroDadosAdicionais);
    if (caminho.isEmpty())
        return std::nullopt;
    QString recusa;
    TDadosAdicionais dados = LeDadosAdicionais(caminho, nomes, &recusa);
    if (!recusa.isEmpty()) {
        // Not emptied by a file that is not one: the fields stay as they are.
        dialogos.Mensagem(dono,
                          QStringLiteral("Não foi possível abrir o arquivo \"%1\":\r%2.")
                              .arg(QDir::toNativeSeparators(caminho), recusa),
                          QStringLiteral("Atenção"), TIconeMensagem::Atencao);
        return std::nullopt;
    }
    return dados;
}

QStringList TextosDosCampos(const QList<TCampoAdicional> &campos, const QStringList &nomes)
{
    // Captions compare without regard to case, as the file's keys do.
    QHash<QString, QString> porNome;
    // Checking before inserting keeps the first text of a repeated caption; keys are case-folded
    // so "Cliente" and "CLIENTE" meet.
    for (const TCampoAdicional &c : campos)
        if (!porNome.contains(c.Nome.toCaseFolded()))
            porNome.insert(c.Nome.toCaseFolded(), c.Texto);
    QStringList textos;
    // value() gives an empty string for a caption not among `campos`.
    for (const QString &nome : nomes)
        textos.append(porNome.value(nome.toCaseFolded()));
    return textos;
}
