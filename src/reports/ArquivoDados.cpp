#include "reports/ArquivoDados.h"

#include "balance/FormataValor.h"
#include "common/Ini.h"
#include "reports/RegistroCertificado.h"
#include "reports/RegistroDetalhes.h"
#include "reports/TextoIni.h"
#include "reports/ValoresIniciaisFinais.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <limits>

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

    void Texto(const QString &chave, const QString &valor)
    {
        FIni.GravaString(kDados, chave, UmaLinha(valor));
    }
    void Numero(const QString &chave, float valor)
    {
        FIni.GravaString(kDados, chave, FormataValor(valor));
    }
    void Resultado(const QString &secao, const char *etapa, int plano, float valor)
    {
        FIni.GravaString(secao, Chave(etapa, plano), FormataResultado(valor, FCasas));
    }
    void Booleano(const QString &chave, bool valor) { FIni.GravaBooleano(kDados, chave, valor); }

private:
    TIniFile &FIni;
    TCasasResultado FCasas;
};

// Reads one number into `campo`, which starts from its default. A value that
// is there but is not a number leaves the default and is named (a missing
// or empty one is simply absent).
class TLeitorRegistro
{
public:
    explicit TLeitorRegistro(const TIniFile &ini) : FIni(ini) {}

    void Campo(const QString &secao, const QString &chave, float &campo)
    {
        const QString texto = FIni.LeString(secao, chave, QString());
        if (texto.trimmed().isEmpty())
            return;
        Numero(secao, chave, texto, campo);
    }

    // A result written empty was no valid result (an incoherent or refused
    // correction): it reads as not a number, never as a perfect 0. Every
    // result key is always written, so a missing one reads the same way.
    // Masses, unbalances and grades are sizes: a negative one is invalid.
    void Resultado(const QString &secao, const QString &chave, float &campo)
    {
        const QString texto = FIni.LeString(secao, chave, QString());
        if (texto.trimmed().isEmpty()) {
            campo = std::numeric_limits<float>::quiet_NaN();
            return;
        }
        // One that cannot be read prints as a dash too, never as 0.
        if (!Numero(secao, chave, texto, campo)) {
            campo = std::numeric_limits<float>::quiet_NaN();
        } else if (secao != kFase && campo < 0.0f) {
            campo = std::numeric_limits<float>::quiet_NaN();
            FInvalidos.append(secao + u' ' + chave);
        }
    }

    const QStringList &Invalidos() const { return FInvalidos; }

private:
    // No value this program writes comes near these sizes: beyond them a
    // number is damage (or a hand's slip), not a measurement.
    static constexpr float kMaiorValor = 1.0e15f;
    static constexpr float kMaiorAngulo = 1.0e5f;

    bool Numero(const QString &secao, const QString &chave, const QString &texto, float &campo)
    {
        const float limite = secao == kFase ? kMaiorAngulo : kMaiorValor;
        if (const auto valor = LeNumeroFloat(texto); valor && std::abs(*valor) <= limite) {
            campo = *valor;
            return true;
        }
        FInvalidos.append(secao == kDados ? chave : secao + u' ' + chave);
        return false;
    }

    const TIniFile &FIni;
    QStringList FInvalidos;
};

// Beside the keys above, never instead of them: readers that do not know it keep it.
const QString kIncerteza = QStringLiteral("Incerteza");
// No interval this program shows comes near a million grams or degrees.
constexpr float kMaiorIncerteza = 1.0e6f;
constexpr const char *kChavesIncerteza[] = {"Peso", "Angulo", "Residuo", "DesvioResiduo"};

// Section "Incerteza": four numbers per plane (masses at the trial radius,
// the angle in degrees); all empty when the correction's uncertainty was
// not known. Written only where there is something to say, or to clear what
// an older save of the same file said.
void GravaIncerteza(TIniFile &ini, const std::array<std::optional<TIncertezaPlano>, 2> &incerteza)
{
    if (!incerteza[0] && !incerteza[1] && !ini.TemSecao(kIncerteza))
        return;
    for (int p = 1; p <= 2; ++p) {
        const std::optional<TIncertezaPlano> &i = incerteza[p - 1];
        const bool conhecida = i && i->Conhecida;
        // The angle as the screen showed it, whole degrees rounded up: above
        // 100 FormataValor would round it down, and the report read one
        // degree less than the operator saw.
        const QString textos[] = {conhecida ? FormataValor(i->Gramas) : QString(),
                                  conhecida ? QString::number(GrausIncerteza(*i)) : QString(),
                                  conhecida ? FormataValor(i->Residuo) : QString(),
                                  conhecida ? FormataValor(i->DesvioResiduo) : QString()};
        for (int k = 0; k < 4; ++k)
            ini.GravaString(kIncerteza, Chave(kChavesIncerteza[k], p), textos[k]);
        // What the screen said beside them: the 95 % bound of the residual
        // and how many readings were behind it, so the report prints the
        // lines the operator saw. Records without them read as before.
        ini.GravaString(kIncerteza, Chave("ResiduoMaximo", p),
                        conhecida ? FormataValor(i->ResiduoMaximo) : QString());
        ini.GravaString(kIncerteza, Chave("Larga", p),
                        conhecida ? QString::number(int(i->Larga)) : QString());
        ini.GravaString(kIncerteza, Chave("Leituras", p),
                        conhecida ? QString::number(i->Leituras) : QString());
    }
}

// A plane whose four keys are all numbers is known; keys present but empty
// (or not numbers) say it was unknown; no keys, nothing.
std::optional<TIncertezaPlano> LeIncerteza(const TIniFile &ini, int p)
{
    TIncertezaPlano i;
    float *campos[] = {&i.Gramas, &i.Graus, &i.Residuo, &i.DesvioResiduo};
    bool alguma = false;
    bool todas = true;
    for (int k = 0; k < 4; ++k) {
        const QString chave = Chave(kChavesIncerteza[k], p);
        alguma = alguma || ini.TemChave(kIncerteza, chave);
        const auto valor = LeNumeroFloat(ini.LeString(kIncerteza, chave, QString()));
        if (valor && *valor >= 0.0f && *valor <= kMaiorIncerteza)
            *campos[k] = *valor;
        else
            todas = false;
    }
    if (!alguma)
        return std::nullopt;
    if (!todas)
        return TIncertezaPlano{};
    i.Conhecida = true;
    if (const auto maximo = LeNumeroFloat(ini.LeString(kIncerteza, Chave("ResiduoMaximo", p), {}));
        maximo && *maximo >= i.Residuo && *maximo <= kMaiorIncerteza)
        i.ResiduoMaximo = *maximo;
    i.Larga = ini.LeString(kIncerteza, Chave("Larga", p), {}).trimmed() == QStringLiteral("1");
    if (const auto leituras = LeNumeroFloat(ini.LeString(kIncerteza, Chave("Leituras", p), {}));
        leituras && *leituras >= 0.0f && *leituras < kMaiorIncerteza)
        i.Leituras = int(*leituras);
    return i;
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
    e.Numero(QStringLiteral("ResidualPlano"), d.ResidualporPlano);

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
    GravaIncerteza(ini, d.Incerteza);
    GravaDetalhesCorrecao(ini, d.Detalhes);
    GravaCertificado(ini, d.Certificado);
}

bool SalvaDadosBalanceamento(const QString &caminho, const TDadosBalanceamento &dados,
                             TCasasResultado casas, QString *erro, const TOpcoesGravacao &opcoes)
{
    return TIniFile::AtualizaArquivo(
        caminho, [&](TIniFile &ini) { GravaDadosBalanceamento(ini, dados, casas); }, erro, opcoes);
}

QStringList LeDadosBalanceamento(const TIniFile &ini, TRelatorio &r)
{
    // Nothing of the record read before may stay: a report must never show
    // one job's values beside another's.
    r = TRelatorio();
    TLeitorRegistro l(ini);
    l.Campo(kDados, QStringLiteral("PesoRotor"), r.PesoRotor);
    l.Campo(kDados, QStringLiteral("RPMTrabalho"), r.RPMTrabalho);
    l.Campo(kDados, QStringLiteral("RPMBalanceamento"), r.RPMBalanceamento);
    l.Campo(kDados, QStringLiteral("Raio1"), r.Raio1);
    l.Campo(kDados, QStringLiteral("Raio2"), r.Raio2);
    l.Campo(kDados, QStringLiteral("ResidualRotorKg"), r.ResidualRotorKg);
    l.Campo(kDados, QStringLiteral("ResidualPlano"), r.ResidualporPlano);

    for (int p = 1; p <= 2; ++p) {
        l.Resultado(kGramas, Chave("Inicial", p), r.Gramas.Inicial[p]);
        l.Resultado(kFase, Chave("Inicial", p), r.Fase.Inicial[p]);
        l.Resultado(kGmm, Chave("Inicial", p), r.gmm.Inicial[p]);
        l.Resultado(kISOG, Chave("Inicial", p), r.ISOG.Inicial[p]);
        l.Resultado(kGramas, Chave("Ideal", p), r.Gramas.Ideal[p]);
        l.Resultado(kGmm, Chave("Ideal", p), r.gmm.Ideal[p]);
        l.Resultado(kISOG, Chave("Ideal", p), r.ISOG.Ideal[p]);
        l.Resultado(kGramas, Chave("Final", p), r.Gramas.Final[p]);
        l.Resultado(kFase, Chave("Final", p), r.Fase.Final[p]);
        l.Resultado(kGmm, Chave("Final", p), r.gmm.Final[p]);
        l.Resultado(kISOG, Chave("Final", p), r.ISOG.Final[p]);
    }

    r.Miligramas = ini.LeBooleano(kDados, QStringLiteral("Miligramas"), false);
    r.UmPlano = ini.LeBooleano(kDados, QStringLiteral("UmPlano"), false);
    r.Mancal1 = ini.LeBooleano(kDados, QStringLiteral("PlanoUsado"), false);
    r.Incerteza = {LeIncerteza(ini, 1), LeIncerteza(ini, 2)};
    r.Detalhes = LeDetalhesCorrecao(ini);
    r.ClasseISOG = ini.LeString(kDados, QStringLiteral("ClasseISOG"), QString()).trimmed();
    r.Certificado = LeCertificado(ini);
    return l.Invalidos();
}

QStringList ValoresSemResultado(const TRelatorio &r)
{
    QStringList nomes;
    const std::pair<const QString &, const TValores &> registros[] = {
        {kGramas, r.Gramas}, {kFase, r.Fase}, {kGmm, r.gmm}, {kISOG, r.ISOG}};
    for (const auto &[secao, valores] : registros)
        for (int p = 1; p <= 2; ++p)
            if (PlanoEmUso(r, p))
                for (const auto &[etapa, par] : {std::pair{"Inicial", &valores.Inicial},
                                                 {"Final", &valores.Final},
                                                 {"Ideal", &valores.Ideal}})
                    if (std::isnan((*par)[p]))
                        nomes.append(secao + u' ' + Chave(etapa, p));
    return nomes;
}

bool PareceRegistro(const TIniFile &ini)
{
    // A section's name alone is not enough: a file whose lines did not come
    // apart, or another program's "[Dados]", would print a job of zeros.
    for (const QString &secao : {kGramas, kFase, kGmm, kISOG})
        for (const char *etapa : {"Inicial", "Final", "Ideal"})
            for (int p = 1; p <= 2; ++p)
                if (ini.TemChave(secao, Chave(etapa, p)))
                    return true;
    for (const char *chave : {"PesoRotor", "ClasseISOG", "RPMTrabalho", "RPMBalanceamento", "Raio1",
                              "Raio2", "ResidualRotorKg", "ResidualPlano"})
        if (ini.TemChave(kDados, QLatin1String(chave)))
            return true;
    return false;
}

namespace {

// A reason as a sentence of its own in the message.
QString Frase(const QString &motivo)
{
    if (motivo.isEmpty())
        return motivo;
    return motivo.front().toUpper() + motivo.mid(1) + u'.';
}

// Why a record could not be opened, in the operator's words where we can.
QString MotivoRecusa(const TArquivoIni &arquivo)
{
    switch (arquivo.Estado) {
    case TEstadoArquivo::Ausente:
        return QStringLiteral("O arquivo não foi encontrado.");
    case TEstadoArquivo::Lido:
        return PareceRegistro(arquivo.Ini)
                   ? QString()
                   : QStringLiteral("O arquivo não é um registro de balanceamento.");
    default:
        return Frase(arquivo.Motivo);
    }
}

} // namespace

bool CarregaDados(const QString &caminho, TRelatorio &relatorio, QString *erro,
                  QStringList *invalidos)
{
    // The file may have gone since the list was filled, or not be a record
    // at all: say so and keep the record as it is.
    const TArquivoIni arquivo = TIniFile::Abre(caminho);
    const QString motivo = MotivoRecusa(arquivo);
    if (!motivo.isEmpty()) {
        if (erro)
            *erro = QStringLiteral("Não foi possível abrir o arquivo \"%1\".\r%2")
                        .arg(QDir::toNativeSeparators(caminho), motivo);
        return false;
    }
    const QStringList lidos = LeDadosBalanceamento(arquivo.Ini, relatorio);
    if (relatorio.Certificado.Numero.isEmpty())
        relatorio.Certificado.Numero = QFileInfo(caminho).completeBaseName();
    if (invalidos)
        *invalidos = lidos;
    return true;
}

QString ComExtensaoPadrao(const QString &caminho, const QString &extensao)
{
    if (caminho.isEmpty() || caminho.endsWith(extensao, Qt::CaseInsensitive))
        return caminho;
    return caminho + extensao;
}
