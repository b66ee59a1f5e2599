#include "calibration/ArquivoCalibracao.h"

#include "balance/FormataValor.h"
#include "common/Ini.h"
#include "common/LocaleNumerico.h"

#include <QFileInfo>

#include <cmath>

namespace {

const QString kQualidade = QStringLiteral("Qualidade");
const QString kBalanceamento = QStringLiteral("Balanceamento");
const QString kCliente = QStringLiteral("Cliente");
const QString kResidual = QStringLiteral("Residual");
const QString kVetores = QStringLiteral("Vetores");
const QString kMassa = QStringLiteral("Massa");
const QString kRelatorio = QStringLiteral("Relatorio");

QString SecaoCampo(int n)
{
    return QStringLiteral("Campo%1").arg(n);
}

// The twelve vector keys with their fields, in the file's order.
struct TChaveTexto
{
    const char *Secao;
    const char *Chave;
    QString TRegistroCalibra::*Campo;
};

constexpr TChaveTexto kVetoresEMassas[] = {
    {"Vetores", "Plano1SM Amp", &TRegistroCalibra::A1SM},
    {"Vetores", "Plano1SM Fase", &TRegistroCalibra::F1SM},
    {"Vetores", "Plano2SM Amp", &TRegistroCalibra::A2SM},
    {"Vetores", "Plano2SM Fase", &TRegistroCalibra::F2SM},
    {"Vetores", "Plano1M1 Amp", &TRegistroCalibra::A1M1},
    {"Vetores", "Plano1M1 Fase", &TRegistroCalibra::F1M1},
    {"Vetores", "Plano2M1 Amp", &TRegistroCalibra::A2M1},
    {"Vetores", "Plano2M1 Fase", &TRegistroCalibra::F2M1},
    {"Vetores", "Plano1M2 Amp", &TRegistroCalibra::A1M2},
    {"Vetores", "Plano1M2 Fase", &TRegistroCalibra::F1M2},
    {"Vetores", "Plano2M2 Amp", &TRegistroCalibra::A2M2},
    {"Vetores", "Plano2M2 Fase", &TRegistroCalibra::F2M2},
    {"Massa", "PesoP1", &TRegistroCalibra::PesoM1},
    {"Massa", "AnguloP1", &TRegistroCalibra::AnguloM1},
    {"Massa", "RaioP1", &TRegistroCalibra::RaioM1},
    {"Massa", "DivP1", &TRegistroCalibra::DivM1},
    {"Massa", "PesoP2", &TRegistroCalibra::PesoM2},
    {"Massa", "AnguloP2", &TRegistroCalibra::AnguloM2},
    {"Massa", "RaioP2", &TRegistroCalibra::RaioM2},
    {"Massa", "DivP2", &TRegistroCalibra::DivM2},
};

constexpr TChaveTexto kResiduais[] = {
    {"Residual", "A1RI", &TRegistroCalibra::A1RI},
    {"Residual", "F1RI", &TRegistroCalibra::F1RI},
    {"Residual", "A2RI", &TRegistroCalibra::A2RI},
    {"Residual", "F2RI", &TRegistroCalibra::F2RI},
};

// A number written with this machine's decimal separator; the other
// separator makes the text unreadable.
std::optional<float> NumeroLocal(const QString &texto)
{
    QString t = texto.trimmed();
    const QChar sep = SeparadorDecimal();
    if (sep != u'.') {
        if (t.contains(u'.'))
            return std::nullopt;
        t.replace(sep, u'.');
    } else if (t.contains(u',')) {
        return std::nullopt;
    }
    bool ok = false;
    const float v = t.toFloat(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

QString EscapaLinhas(const QString &texto)
{
    QString t;
    t.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == u'\\') {
            t += QStringLiteral("\\\\");
        } else if (c == u'\r') {
            t += QStringLiteral("\\n");
            if (i + 1 < texto.size() && texto.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n') {
            t += QStringLiteral("\\n");
        } else {
            t += c;
        }
    }
    return t;
}

QString DesescapaLinhas(const QString &texto)
{
    QString t;
    t.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == u'\\' && i + 1 < texto.size()) {
            const QChar d = texto.at(i + 1);
            if (d == u'n') {
                t += u'\n';
                ++i;
                continue;
            }
            if (d == u'\\') {
                t += u'\\';
                ++i;
                continue;
            }
        }
        t += c;
    }
    return t;
}

int IndiceMediasDoArquivo(int indice)
{
    constexpr int kItensMedias = 15; // 1, 2, 3, 4, 5, 10, 20 ... 100
    return indice >= 0 && indice < kItensMedias ? indice : 0;
}

TRegistroCalibra LeArquivoCalibracao(const TIniFile &ini)
{
    TRegistroCalibra r;
    r.Iso = ini.LeBooleano(kQualidade, QStringLiteral("Iso"), true);
    r.Gramas = ini.LeBooleano(kQualidade, QStringLiteral("Gramas"), false);
    r.Gmm = ini.LeBooleano(kQualidade, QStringLiteral("Gmm"), false);
    r.Mg = ini.LeBooleano(kQualidade, QStringLiteral("mg"), false);
    r.PesoRotor = ini.LeString(kQualidade, QStringLiteral("PesoRotor"), QString());
    r.RPMRotor = ini.LeString(kQualidade, QStringLiteral("RPMRotor"), QString());
    r.IsoG = ini.LeString(kQualidade, QStringLiteral("IsoG"), QStringLiteral("6,3"));
    r.PesoGramaP1 = ini.LeString(kQualidade, QStringLiteral("PesoGramaP1"), QString());
    r.PesoGramaP2 = ini.LeString(kQualidade, QStringLiteral("PesoGramaP2"), QString());

    r.Medias = ini.LeInteiro(kBalanceamento, QStringLiteral("Medias"), 1);
    r.DoisPlanos = ini.LeBooleano(kBalanceamento, QStringLiteral("Planos"), true);
    r.Mancal1 = ini.LeBooleano(kBalanceamento, QStringLiteral("Mancal1"), true);
    r.PesoPadrao = ini.LeString(kBalanceamento, QStringLiteral("PesoPadrao"), QStringLiteral("0"));
    r.RPMRef = NumeroLocal(ini.LeString(kBalanceamento, QStringLiteral("RPMRef"), QStringLiteral("0")));

    r.Nome = ini.LeString(kCliente, QStringLiteral("Nome"), QString());
    r.Peca = ini.LeString(kCliente, QStringLiteral("Peça"), QString());
    r.Operador = ini.LeString(kCliente, QStringLiteral("Operador"), QString());
    r.Obs = DesescapaLinhas(ini.LeString(kCliente, QStringLiteral("Obs"), QString()));
    r.Figura = ini.LeString(kCliente, QStringLiteral("Figura"), QString());

    for (int n = 1; n <= 8; ++n) {
        r.Campos[n - 1].Texto = ini.LeString(SecaoCampo(n), QStringLiteral("Texto"), QString());
        r.Campos[n - 1].Titulo = ini.LeString(SecaoCampo(n), QStringLiteral("Titulo"), QString());
    }

    r.UsarResidual = ini.LeBooleano(kResidual, QStringLiteral("Usar"), false);
    for (const TChaveTexto &k : kResiduais)
        r.*k.Campo = ini.LeString(QLatin1String(k.Secao), QLatin1String(k.Chave), QStringLiteral("0"));
    for (const TChaveTexto &k : kVetoresEMassas)
        r.*k.Campo = ini.LeString(QLatin1String(k.Secao), QLatin1String(k.Chave), QString());

    r.Relatorio = ini.LeString(kRelatorio, QStringLiteral("Nome"), QString());
    return r;
}

TRegistroCalibra CarregaArquivoCalibracao(const QString &caminho)
{
    return LeArquivoCalibracao(TIniFile::Carrega(caminho));
}

void GravaArquivoCalibracao(TIniFile &ini, const TRegistroCalibra &r)
{
    ini.GravaBooleano(kQualidade, QStringLiteral("Iso"), r.Iso);
    ini.GravaBooleano(kQualidade, QStringLiteral("Gramas"), r.Gramas);
    ini.GravaBooleano(kQualidade, QStringLiteral("Gmm"), r.Gmm);
    ini.GravaBooleano(kQualidade, QStringLiteral("mg"), r.Mg);
    ini.GravaString(kQualidade, QStringLiteral("PesoRotor"), r.PesoRotor);
    ini.GravaString(kQualidade, QStringLiteral("RPMRotor"), r.RPMRotor);
    ini.GravaString(kQualidade, QStringLiteral("IsoG"), r.IsoG);
    ini.GravaString(kQualidade, QStringLiteral("PesoGramaP1"), r.PesoGramaP1);
    ini.GravaString(kQualidade, QStringLiteral("PesoGramaP2"), r.PesoGramaP2);

    ini.GravaInteiro(kBalanceamento, QStringLiteral("Medias"), r.Medias);
    ini.GravaBooleano(kBalanceamento, QStringLiteral("Planos"), r.DoisPlanos);
    ini.GravaBooleano(kBalanceamento, QStringLiteral("Mancal1"), r.Mancal1);
    ini.GravaString(kBalanceamento, QStringLiteral("PesoPadrao"), r.PesoPadrao);
    ini.GravaString(kBalanceamento, QStringLiteral("RPMRef"), FormataValor(r.RPMRef.value_or(0.0f)));

    ini.GravaString(kCliente, QStringLiteral("Nome"), r.Nome);
    ini.GravaString(kCliente, QStringLiteral("Peça"), r.Peca);
    ini.GravaString(kCliente, QStringLiteral("Operador"), r.Operador);
    ini.GravaString(kCliente, QStringLiteral("Obs"), EscapaLinhas(r.Obs));
    ini.GravaString(kCliente, QStringLiteral("Figura"), r.Figura);

    for (int n = 1; n <= 8; ++n) {
        ini.GravaString(SecaoCampo(n), QStringLiteral("Texto"), r.Campos[n - 1].Texto);
        ini.GravaString(SecaoCampo(n), QStringLiteral("Titulo"), r.Campos[n - 1].Titulo);
    }

    ini.GravaBooleano(kResidual, QStringLiteral("Usar"), r.UsarResidual);
    for (const TChaveTexto &k : kResiduais)
        ini.GravaString(QLatin1String(k.Secao), QLatin1String(k.Chave), r.*k.Campo);
    for (const TChaveTexto &k : kVetoresEMassas)
        ini.GravaString(QLatin1String(k.Secao), QLatin1String(k.Chave), r.*k.Campo);
}

bool SalvaArquivoCalibracao(const QString &caminho, const TRegistroCalibra &r, QString *erro)
{
    TIniFile ini = TIniFile::Carrega(caminho);
    GravaArquivoCalibracao(ini, r);
    return ini.Salva(caminho, erro);
}

QStringList ArquivosCalibracaoDosArgumentos(const QStringList &argumentos)
{
    QStringList arquivos;
    for (const QString &a : argumentos) {
        const QFileInfo info(a);
        if (info.isFile() && info.suffix().compare(QLatin1String(kExtensaoCalibracao), Qt::CaseInsensitive) == 0)
            arquivos.append(a);
    }
    return arquivos;
}
