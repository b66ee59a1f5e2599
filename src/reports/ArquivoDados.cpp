#include "reports/ArquivoDados.h"

#include "balance/FormataValor.h"
#include "common/Ini.h"
#include "reports/TextoIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kDados = QStringLiteral("Dados");
const QString kGramas = QStringLiteral("Gramas");
const QString kFase = QStringLiteral("Fase");
const QString kGmm = QStringLiteral("gmm");
const QString kISOG = QStringLiteral("ISOG");

QString Chave(const char *etapa, int plano)
{
    return QLatin1String(etapa) + QString::number(plano);
}

class TEscritor
{
public:
    TEscritor(TIniFile &ini, TCasasResultado casas) : FIni(ini), FCasas(casas) {}

    void Texto(const QString &chave, const QString &valor) { FIni.GravaString(kDados, chave, UmaLinha(valor)); }
    void Numero(const QString &chave, float valor) { FIni.GravaString(kDados, chave, FormataValor(valor)); }
    void Resultado(const QString &secao, const char *etapa, int plano, float valor)
    {
        FIni.GravaString(secao, Chave(etapa, plano), FormataResultado(valor, FCasas));
    }
    void Booleano(const QString &chave, bool valor) { FIni.GravaBooleano(kDados, chave, valor); }

private:
    TIniFile &FIni;
    TCasasResultado FCasas;
};

// Reads one number into `campo`; anything unreadable leaves it as it was.
void LeCampo(const TIniFile &ini, const QString &secao, const QString &chave, float &campo)
{
    if (const auto valor = LeNumeroFloat(ini.LeString(secao, chave, QString())))
        campo = *valor;
}

} // namespace

QString FormataResultado(float valor, TCasasResultado casas)
{
    return casas == TCasasResultado::Quatro ? FormataCasas(valor, 4) : FormataValor(valor);
}

void GravaDadosBalanceamento(TIniFile &ini, const TDadosBalanceamento &d, TCasasResultado casas)
{
    TEscritor e(ini, casas);
    e.Texto(QStringLiteral("PesoRotor"), d.PesoRotor);
    e.Texto(QStringLiteral("ClasseISOG"), d.ClasseISOG);
    e.Texto(QStringLiteral("RPMTrabalho"), d.RPMTrabalho);
    e.Numero(QStringLiteral("RPMBalanceamento"), d.RPMBalanceamento);
    e.Texto(QStringLiteral("Raio1"), d.Raio1);
    e.Texto(QStringLiteral("Raio2"), d.Raio2);
    e.Numero(QStringLiteral("ResidualRotorKg"), d.ResidualRotorKg);
    e.Numero(QStringLiteral("ResidualPlano"), d.ResidualPlano);

    for (int p = 1; p <= 2; ++p) {
        e.Resultado(kGramas, "Inicial", p, d.Gramas.Inicial[p]);
        e.Resultado(kFase, "Inicial", p, d.Fase.Inicial[p]);
        e.Resultado(kGmm, "Inicial", p, d.gmm.Inicial[p]);
        e.Resultado(kISOG, "Inicial", p, d.ISOG.Inicial[p]);
        e.Resultado(kGramas, "Final", p, d.Gramas.Final[p]);
        e.Resultado(kFase, "Final", p, d.Fase.Final[p]);
        e.Resultado(kISOG, "Final", p, d.ISOG.Final[p]);
        e.Resultado(kGmm, "Final", p, d.gmm.Final[p]);
        e.Resultado(kGramas, "Ideal", p, d.Gramas.Ideal[p]);
        e.Resultado(kGmm, "Ideal", p, d.gmm.Ideal[p]);
        e.Resultado(kISOG, "Ideal", p, d.ISOG.Ideal[p]);
    }

    e.Booleano(QStringLiteral("UmPlano"), d.UmPlano);
    // Says which bearing a one-plane job measured; a two-plane job has none.
    e.Booleano(QStringLiteral("PlanoUsado"), d.UmPlano && d.Mancal1);
    e.Booleano(QStringLiteral("Miligramas"), d.Miligramas);
}

bool SalvaDadosBalanceamento(const QString &caminho, const TDadosBalanceamento &dados,
                             TCasasResultado casas, QString *erro)
{
    TIniFile ini = TIniFile::Carrega(caminho);
    GravaDadosBalanceamento(ini, dados, casas);
    return ini.Salva(caminho, erro);
}

void LeDadosBalanceamento(const TIniFile &ini, TRelatorio &r)
{
    LeCampo(ini, kDados, QStringLiteral("PesoRotor"), r.PesoRotor);
    LeCampo(ini, kDados, QStringLiteral("RPMTrabalho"), r.RPMTrabalho);
    LeCampo(ini, kDados, QStringLiteral("RPMBalanceamento"), r.RPMBalanceamento);
    LeCampo(ini, kDados, QStringLiteral("Raio1"), r.Raio1);
    LeCampo(ini, kDados, QStringLiteral("Raio2"), r.Raio2);
    LeCampo(ini, kDados, QStringLiteral("ResidualRotorKg"), r.ResidualRotorKg);
    LeCampo(ini, kDados, QStringLiteral("ResidualPlano"), r.ResidualporPlano);

    for (int p = 1; p <= 2; ++p) {
        LeCampo(ini, kGramas, Chave("Inicial", p), r.Gramas.Inicial[p]);
        LeCampo(ini, kFase, Chave("Inicial", p), r.Fase.Inicial[p]);
        LeCampo(ini, kGmm, Chave("Inicial", p), r.gmm.Inicial[p]);
        LeCampo(ini, kISOG, Chave("Inicial", p), r.ISOG.Inicial[p]);
        LeCampo(ini, kGramas, Chave("Ideal", p), r.Gramas.Ideal[p]);
        LeCampo(ini, kGmm, Chave("Ideal", p), r.gmm.Ideal[p]);
        LeCampo(ini, kISOG, Chave("Ideal", p), r.ISOG.Ideal[p]);
        LeCampo(ini, kGramas, Chave("Final", p), r.Gramas.Final[p]);
        LeCampo(ini, kFase, Chave("Final", p), r.Fase.Final[p]);
        LeCampo(ini, kGmm, Chave("Final", p), r.gmm.Final[p]);
        LeCampo(ini, kISOG, Chave("Final", p), r.ISOG.Final[p]);
    }

    r.Miligramas = ini.LeBooleano(kDados, QStringLiteral("Miligramas"), false);
}

namespace {

// Why a record could not be opened, in the operator's words where we can.
QString MotivoFalhaAbertura(const QString &caminho, const QFile &arquivo)
{
    const QFileInfo info(caminho);
    if (!info.exists())
        return QStringLiteral("O arquivo não foi encontrado.");
    if (info.isDir())
        return QStringLiteral("O nome é de uma pasta.");
    return arquivo.errorString();
}

} // namespace

bool CarregaDados(const QString &caminho, TRelatorio &relatorio, QString *erro)
{
    // The file may have gone since the list was filled: say so and keep
    // the record as it is.
    QFile arquivo(caminho);
    if (QFileInfo(caminho).isDir() || !arquivo.open(QIODevice::ReadOnly)) {
        if (erro)
            *erro = QStringLiteral("Não foi possível abrir o arquivo \"%1\".\r%2")
                        .arg(QDir::toNativeSeparators(caminho), MotivoFalhaAbertura(caminho, arquivo));
        return false;
    }
    arquivo.close();
    LeDadosBalanceamento(TIniFile::Carrega(caminho), relatorio);
    return true;
}

QString ComExtensaoPadrao(const QString &caminho, const QString &extensao)
{
    if (caminho.isEmpty() || caminho.endsWith(extensao, Qt::CaseInsensitive))
        return caminho;
    return caminho + extensao;
}
