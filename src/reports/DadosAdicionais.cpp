#include "reports/DadosAdicionais.h"

#include "common/Dialogos.h"
#include "common/Ini.h"
#include "reports/SalvarComo.h"
#include "reports/TextoIni.h"

namespace {

const QString kSecaoCampos = QStringLiteral("Dados Adicionais");
const QString kSecaoDados = QStringLiteral("Dados");
const QString kChaveImagem = QStringLiteral("ImagemPeca");

} // namespace

bool SalvaDadosAdicionais(const QString &caminho, const TDadosAdicionais &dados, QString *erro)
{
    TIniFile ini = TIniFile::Carrega(caminho);
    for (const TCampoAdicional &campo : dados.Campos) {
        // A key without a name could never be read back.
        if (!campo.Nome.trimmed().isEmpty())
            ini.GravaString(kSecaoCampos, UmaLinha(campo.Nome), UmaLinha(campo.Texto));
    }
    ini.GravaString(kSecaoDados, kChaveImagem, UmaLinha(dados.ImagemPeca));
    return ini.Salva(caminho, erro);
}

TDadosAdicionais LeDadosAdicionais(const QString &caminho, const QStringList &nomes)
{
    const TIniFile ini = TIniFile::Carrega(caminho);
    TDadosAdicionais dados;
    for (const QString &nome : nomes)
        dados.Campos.append({nome, ini.LeString(kSecaoCampos, UmaLinha(nome), QString())});
    dados.ImagemPeca = ini.LeString(kSecaoDados, kChaveImagem, QString());
    return dados;
}

bool SalvarDadosAdicionais(IDialogos &dialogos, QWidget *dono, const QString &pasta,
                           const TDadosAdicionais &dados)
{
    const QString caminho = EscolheArquivoParaSalvar(dialogos, dono, pasta, kFiltroDadosAdicionais,
                                                     kExtensaoDadosAdicionais);
    if (caminho.isEmpty())
        return false;
    QString erro;
    if (!SalvaDadosAdicionais(caminho, dados, &erro)) {
        AvisaFalhaGravacao(dialogos, dono, caminho, erro);
        return false;
    }
    return true;
}

std::optional<TDadosAdicionais> AbrirDadosAdicionais(IDialogos &dialogos, QWidget *dono,
                                                     const QString &pasta, const QStringList &nomes)
{
    const QString caminho = dialogos.AbrirArquivo(dono, kTituloAbrir, pasta, kFiltroDadosAdicionais);
    if (caminho.isEmpty())
        return std::nullopt;
    return LeDadosAdicionais(caminho, nomes);
}
