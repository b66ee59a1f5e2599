#include "calibration/IncertezaArquivo.h"

#include "balance/FormataValor.h"
#include "balance/ISO1940.h"
#include "balance/IncertezaCorrecao.h"
#include "calibration/CamposCalibra.h"
#include "common/Ini.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

using V = TIncertezasCalibracao;

struct TChaveVetor
{
    V::Vetor Vetor;
    const char *Chave;
    TCampoCalibra Amplitude;
    TCampoCalibra Fase;
};

constexpr TChaveVetor kVetores[] = {
    {V::O1, "O1", TCampoCalibra::A1SM, TCampoCalibra::F1SM},
    {V::O2, "O2", TCampoCalibra::A2SM, TCampoCalibra::F2SM},
    {V::R11, "R11", TCampoCalibra::A1M1, TCampoCalibra::F1M1},
    {V::R21, "R21", TCampoCalibra::A2M1, TCampoCalibra::F2M1},
    {V::R12, "R12", TCampoCalibra::A1M2, TCampoCalibra::F1M2},
    {V::R22, "R22", TCampoCalibra::A2M2, TCampoCalibra::F2M2},
};

const QChar kSeparador = QLatin1Char(';');

// Covariances are machine numbers, not shown values: full precision, point.
QString Numero(double x)
{
    return QString::number(x, 'g', 10);
}

std::optional<double> LeNumero(const QString &texto)
{
    // Written with a point; a value edited by hand may carry the comma of
    // the operator's locale.
    bool ok = false;
    const double x = QString(texto.trimmed()).replace(u',', u'.').toDouble(&ok);
    if (!ok || !std::isfinite(x))
        return std::nullopt;
    return x;
}

std::optional<TCovariancia> LeVetor(const QString &valor, const QString &amplitude,
                                    const QString &fase)
{
    const QStringList partes = valor.split(kSeparador);
    if (partes.size() != 5 || partes[0] != amplitude || partes[1] != fase)
        return std::nullopt;
    const auto xx = LeNumero(partes[2]);
    const auto yy = LeNumero(partes[3]);
    const auto xy = LeNumero(partes[4]);
    // A covariance has no negative variance and a correlation within ±1.
    if (!xx || !yy || !xy || *xx < 0.0 || *yy < 0.0 || (*xy) * (*xy) > (*xx) * (*yy) * (1 + 1e-9))
        return std::nullopt;
    return TCovariancia{*xx, *yy, *xy};
}

// The uncertainty of the calibration's own correction, from the record alone.
TIncertezaCorrecao IncertezaDoRegistro(const TRegistroCalibra &r)
{
    const EntradasCalibracao e = EntradasDoRegistro(r, 0.0f, 0.0f);
    const TISO1940 iso;
    EstadoInfluencia estado;
    const ResultadoCorrecao resultado = e.Modo == ModoPlanos::DoisPlanos
                                            ? CalculaInfluencia2Planos(estado, e, iso)
                                            : CalculaInfluencia1Plano(estado, e, iso);
    return IncertezaCorrecao(estado, resultado, e, {true, {}, {}});
}

} // namespace

TIncertezasCalibracao LeIncertezasCalibracao(const TIniFile &ini, const TRegistroCalibra &r)
{
    TIncertezasCalibracao incertezas;
    for (const TChaveVetor &k : kVetores) {
        const QString valor = ini.LeString(kSecaoIncerteza, QLatin1String(k.Chave), QString());
        incertezas.Vetores[k.Vetor] =
            LeVetor(valor, TextoCampo(r, k.Amplitude), TextoCampo(r, k.Fase));
    }
    const auto desvio =
        LeNumero(ini.LeString(kSecaoIncerteza, QStringLiteral("DesvioAnguloProva"), QString()));
    if (desvio && *desvio >= 0.0 && *desvio <= 180.0)
        incertezas.DesvioAnguloProva = static_cast<float>(*desvio);
    return incertezas;
}

void GravaIncertezasCalibracao(TIniFile &ini, const TRegistroCalibra &r)
{
    // A calibration typed by hand writes the file it always did.
    const auto &vetores = r.Incertezas.Vetores;
    const bool algumaMedida =
        std::any_of(vetores.begin(), vetores.end(), [](const auto &c) { return c.has_value(); });
    if (!algumaMedida && !ini.TemSecao(kSecaoIncerteza))
        return;
    for (const TChaveVetor &k : kVetores) {
        const std::optional<TCovariancia> &c = r.Incertezas.Vetores[k.Vetor];
        const QString valor = c ? QStringList{TextoCampo(r, k.Amplitude), TextoCampo(r, k.Fase),
                                              Numero(c->xx), Numero(c->yy), Numero(c->xy)}
                                      .join(kSeparador)
                                : QString();
        ini.GravaString(kSecaoIncerteza, QLatin1String(k.Chave), valor);
    }
    ini.GravaString(kSecaoIncerteza, QStringLiteral("DesvioAnguloProva"),
                    Numero(r.Incertezas.DesvioAnguloProva));

    const TIncertezaCorrecao correcao = IncertezaDoRegistro(r);
    for (int plano = 1; plano <= 2; ++plano) {
        const TIncertezaPlano &p = correcao[plano - 1];
        auto grava = [&](const char *chave, float valor) {
            ini.GravaString(kSecaoIncerteza, QLatin1String(chave) + QString::number(plano),
                            p.Conhecida ? FormataValor(valor) : QString());
        };
        grava("Peso", p.Gramas);
        grava("Angulo", p.Graus);
        grava("Residuo", p.Residuo);
        grava("DesvioResiduo", p.DesvioResiduo);
    }
}
