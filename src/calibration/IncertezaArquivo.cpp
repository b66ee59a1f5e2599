/*
 * Reads and writes the Incerteza section of a calibration record. For each measured vector it
 * stores a semicolon-separated line that ties the saved statistics to the amplitude and phase
 * texts they came from; it also stores three model figures and the correction uncertainty per
 * plane. Reading parses each line with LeVetor, accepting the ten-part form or the older five-part
 * form. It drops any line that fails its range checks or no longer matches the record's texts, and
 * model figures out of range keep their defaults. Writing skips the section only for a record with
 * no measured vector, the default model and no existing section. Otherwise it rewrites every key
 * and computes the correction uncertainty afresh from the record.
 */
#include "calibration/IncertezaArquivo.h"

#include "balance/FormataValor.h"
#include "balance/ISO1940.h"
#include "balance/IncertezaCorrecao.h"
#include "calibration/CamposCalibra.h"
#include "common/Ini.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

using V = TIncertezasCalibracao;

// Links a file key to the two fields whose texts a stored vector must still match.
struct TChaveVetor
{
    const char *Chave;
    TCampoCalibra Amplitude;
    TCampoCalibra Fase;
};

// The six measured vectors in TIncertezasCalibracao's order.
constexpr TChaveVetor kVetores[] = {
    {"O1", TCampoCalibra::A1SM, TCampoCalibra::F1SM},
    {"O2", TCampoCalibra::A2SM, TCampoCalibra::F2SM},
    {"R11", TCampoCalibra::A1M1, TCampoCalibra::F1M1},
    {"R21", TCampoCalibra::A2M1, TCampoCalibra::F2M1},
    {"R12", TCampoCalibra::A1M2, TCampoCalibra::F1M2},
    {"R22", TCampoCalibra::A2M2, TCampoCalibra::F2M2},
};
// The initial residual of each plane is kept apart from kVetores because it is read into
// ResidualInicial, not Vetores.
constexpr TChaveVetor kResiduais[] = {
    {"RI1", TCampoCalibra::A1RI, TCampoCalibra::F1RI},
    {"RI2", TCampoCalibra::A2RI, TCampoCalibra::F2RI},
};

const QChar kSeparador = QLatin1Char(';');

// Sums and covariances are machine numbers, not shown values: the shortest
// text that reads back as the same double, with a point.
QString Numero(double x)
{
    // QString::number ignores the locale, so the decimal mark is always a point; the shortest
    // round-trip form writes 0.1 as "0.1".
    return QString::number(x, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> LeNumero(const QString &texto)
{
    // Written with a point; a value edited by hand may carry the comma of
    // the operator's locale.
    bool ok = false;
    // Trimming comes before the comma is replaced, so " 1,5" reads as 1.5. Text that is no number,
    // infinities and NaN are all refused.
    const double x = QString(texto.trimmed()).replace(u',', u'.').toDouble(&ok);
    if (!ok || !std::isfinite(x))
        return std::nullopt;
    return x;
}

// A covariance has no negative variance and a correlation within ±1.
std::optional<TCovariancia> LeCovariancia(const QString &xx, const QString &yy, const QString &xy)
{
    const auto a = LeNumero(xx);
    const auto b = LeNumero(yy);
    const auto c = LeNumero(xy);
    // The 1e-9 slack lets xy² exceed xx·yy by a rounding margin. Example: xx=4, yy=9, xy=6 is a
    // correlation of exactly 1 and passes, while a negative variance or |xy| clearly above 6
    // fails.
    if (!a || !b || !c || *a < 0.0 || *b < 0.0 || (*c) * (*c) > (*a) * (*b) * (1 + 1e-9))
        return std::nullopt;
    return TCovariancia{*a, *b, *c};
}

std::optional<TIncertezaVetor> LeVetor(const QString &valor, const QString &amplitude,
                                       const QString &fase)
{
    const QStringList partes = valor.split(kSeparador);
    // The first two parts must equal the fields' current texts exactly, so a vector retyped since
    // the save loses its stored statistics.
    if (partes.size() < 2 || partes[0] != amplitude || partes[1] != fase)
        return std::nullopt;
    if (partes.size() == 5) { // an older file: the widened covariance of the mean
        const auto c = LeCovariancia(partes[2], partes[3], partes[4]);
        return c ? std::optional(IncertezaFixa(*c)) : std::nullopt;
    }
    if (partes.size() != 10)
        return std::nullopt;
    const auto n = LeNumero(partes[2]);
    const auto m2 = LeCovariancia(partes[3], partes[4], partes[5]);
    const auto rho = LeNumero(partes[6]);
    const auto fixa = LeCovariancia(partes[7], partes[8], partes[9]);
    // N must be a whole number from 0 to 1e6 other than 1, and the autocorrelation must lie within
    // ±1. Any failing part drops the whole vector rather than keeping some of its parts.
    if (!n || *n != std::floor(*n) || *n < 0 || *n > 1e6 || *n == 1 || !m2 || !rho ||
        std::fabs(*rho) > 1.0 || !fixa)
        return std::nullopt;
    TIncertezaVetor v;
    v.N = static_cast<int>(*n);
    v.M2xx = m2->xx;
    v.M2yy = m2->yy;
    v.M2xy = m2->xy;
    v.Autocorrelacao = *rho;
    v.Fixa = *fixa;
    return v;
}

QString TextoVetor(const std::optional<TIncertezaVetor> &v, const TRegistroCalibra &r,
                   const TChaveVetor &k)
{
    if (!v)
        return QString();
    // The ten parts are written in the order LeVetor reads them, with the two field texts first so
    // a later read can check them.
    return QStringList{TextoCampo(r, k.Amplitude),
                       TextoCampo(r, k.Fase),
                       QString::number(v->N),
                       Numero(v->M2xx),
                       Numero(v->M2yy),
                       Numero(v->M2xy),
                       Numero(v->Autocorrelacao),
                       Numero(v->Fixa.xx),
                       Numero(v->Fixa.yy),
                       Numero(v->Fixa.xy)}
        .join(kSeparador);
}

// A model figure within [0, maximo], or the default.
void LeModelo(const TIniFile &ini, const char *chave, double maximo, float &valor)
{
    // Only a value inside [0, maximo] replaces the default already in valor; a missing key, bad
    // text or out-of-range figure leaves it unchanged.
    const auto x = LeNumero(ini.LeString(kSecaoIncerteza, QLatin1String(chave), QString()));
    if (x && *x >= 0.0 && *x <= maximo)
        valor = static_cast<float>(*x);
}

// The uncertainty of the calibration's own correction, from the record alone.
TIncertezaCorrecao IncertezaDoRegistro(const TRegistroCalibra &r)
{
    // Inputs come from the record with both float arguments at 0. The record's mode chooses
    // between the two-plane and one-plane influence calculations, and IncertezaCorrecao then uses
    // their state and result.
    const EntradasCalibracao e = EntradasDoRegistro(r, 0.0f, 0.0f);
    const TISO1940 iso;
    EstadoInfluencia estado;
    const ResultadoCorrecao resultado = e.Modo == ModoPlanos::DoisPlanos
                                            ? CalculaInfluencia2Planos(estado, e, iso)
                                            : CalculaInfluencia1Plano(estado, e, iso);
    return IncertezaCorrecao(estado, resultado, e, LeituraDaCalibracao);
}

} // namespace

TIncertezasCalibracao LeIncertezasCalibracao(const TIniFile &ini, const TRegistroCalibra &r)
{
    TIncertezasCalibracao incertezas;
    // Each vector is checked against the texts its two fields hold in r now.
    auto le = [&](const TChaveVetor &k) {
        return LeVetor(ini.LeString(kSecaoIncerteza, QLatin1String(k.Chave), QString()),
                       TextoCampo(r, k.Amplitude), TextoCampo(r, k.Fase));
    };
    for (int i = 0; i < V::Quantos; ++i)
        incertezas.Vetores[i] = le(kVetores[i]);
    for (int i = 0; i < 2; ++i)
        incertezas.ResidualInicial[i] = le(kResiduais[i]);
    // Accepted maxima: 180 for the angle deviation, and 100 for the weight deviation and the
    // repeatability.
    LeModelo(ini, "DesvioAnguloProva", 180.0, incertezas.DesvioAnguloProva);
    LeModelo(ini, "DesvioPesoProva", 100.0, incertezas.DesvioPesoProva);
    LeModelo(ini, "Repetibilidade", 100.0, incertezas.Repetibilidade);
    return incertezas;
}

void GravaIncertezasCalibracao(TIniFile &ini, const TRegistroCalibra &r)
{
    // A calibration typed by hand, with the model as it comes, writes the
    // file it always did.
    const auto &vetores = r.Incertezas.Vetores;
    const bool algumaMedida =
        std::any_of(vetores.begin(), vetores.end(), [](const auto &c) { return c.has_value(); });
    const TIncertezasCalibracao padrao;
    const bool modeloPadrao = r.Incertezas.DesvioAnguloProva == padrao.DesvioAnguloProva &&
                              r.Incertezas.DesvioPesoProva == padrao.DesvioPesoProva &&
                              r.Incertezas.Repetibilidade == padrao.Repetibilidade;
    // All three conditions must hold to skip the write. An existing section is always rewritten,
    // so stale vectors in it are cleared even when the record now has none.
    if (!algumaMedida && modeloPadrao && !ini.TemSecao(kSecaoIncerteza))
        return;
    for (int i = 0; i < V::Quantos; ++i)
        ini.GravaString(kSecaoIncerteza, QLatin1String(kVetores[i].Chave),
                        TextoVetor(vetores[i], r, kVetores[i]));
    for (int i = 0; i < 2; ++i)
        ini.GravaString(kSecaoIncerteza, QLatin1String(kResiduais[i].Chave),
                        TextoVetor(r.Incertezas.ResidualInicial[i], r, kResiduais[i]));
    ini.GravaString(kSecaoIncerteza, QStringLiteral("DesvioAnguloProva"),
                    Numero(r.Incertezas.DesvioAnguloProva));
    ini.GravaString(kSecaoIncerteza, QStringLiteral("DesvioPesoProva"),
                    Numero(r.Incertezas.DesvioPesoProva));
    ini.GravaString(kSecaoIncerteza, QStringLiteral("Repetibilidade"),
                    Numero(r.Incertezas.Repetibilidade));

    // Recomputed from the record on every save rather than taken from the file. Keys carry the
    // plane number (Peso1, Residuo2), and a plane whose uncertainty is unknown gets empty values.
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
        grava("ResiduoMaximo", p.ResiduoMaximo);
    }
}
