#include "reports/DadosAdicionais.h"

#include "common/Ini.h"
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
