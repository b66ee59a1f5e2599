/*
 * Writes and reads the certificate part of a balancing record as three profile sections:
 * identification, vibration vectors and trial data. GravaCertificado writes nothing while the
 * certificate is empty and no such section exists yet. Otherwise it writes every key, empty ones
 * included, so a later save clears what an earlier one said. LeCertificado trims each text and
 * rebuilds vectors and extra fields only from complete pairs. Numbers go out through FormataValor
 * and come back through LeNumeroFloat; dates travel as ISO text.
 */
#include "reports/RegistroCertificado.h"

#include "balance/FormataValor.h"
#include "common/Ini.h"
#include "reports/TextoIni.h"

namespace {

const QString kIdentificacao = QStringLiteral("Identificacao");
const QString kVibracao = QStringLiteral("Vibracao");
const QString kProva = QStringLiteral("Prova");
// As many as the calibration's customer page has.
constexpr int kMaximoCampos = 8;

QString Chave(const char *nome, int plano)
{
    return QLatin1String(nome) + QString::number(plano);
}

// An unset date is written empty; reading it back through QDateTime::fromString gives an invalid
// date again.
QString Data(const QDateTime &data)
{
    return data.isValid() ? data.toString(Qt::ISODate) : QString();
}

void GravaVetor(TIniFile &ini, const char *amplitude, const char *fase, int p,
                const std::optional<TVetor> &v)
{
    // A missing vector writes both keys empty, clearing values a previous save left.
    ini.GravaString(kVibracao, Chave(amplitude, p), v ? FormataValor(v->Amp) : QString());
    ini.GravaString(kVibracao, Chave(fase, p), v ? FormataValor(v->Fase) : QString());
}

// Both numbers or nothing: half a vector is no measurement.
std::optional<TVetor> LeVetor(const TIniFile &ini, const char *amplitude, const char *fase, int p)
{
    const auto a = LeNumeroFloat(ini.LeString(kVibracao, Chave(amplitude, p), QString()));
    const auto f = LeNumeroFloat(ini.LeString(kVibracao, Chave(fase, p), QString()));
    // An absent, empty or non-numeric key on either side drops the pair: amplitude "0.5" with an
    // empty phase gives no vector.
    if (!a || !f)
        return std::nullopt;
    return TVetor{*a, *f};
}

bool Vazio(const TCertificado &c)
{
    // True only when every text is empty and both dates are invalid; the loop then also requires
    // that neither plane has a vector or any trial text.
    bool vazio = c.Campos.isEmpty() && c.Numero.isEmpty() && c.Cliente.isEmpty() &&
                 c.Peca.isEmpty() && c.Operador.isEmpty() && c.Obs.isEmpty() &&
                 !c.DataInicial.isValid() && !c.DataFinal.isValid();
    for (int p = 0; p < 2; ++p)
        vazio = vazio && !c.VibracaoAntes[p] && !c.VibracaoDepois[p] &&
                c.Prova[p].Massa.isEmpty() && c.Prova[p].Angulo.isEmpty() &&
                c.Prova[p].Raio.isEmpty() && c.Prova[p].Divisoes.isEmpty();
    return vazio;
}

} // namespace

void GravaCertificado(TIniFile &ini, const TCertificado &c)
{
    // Only where there is something to say, or to clear what an older save
    // of the same file said.
    if (Vazio(c) && !ini.TemSecao(kIdentificacao) && !ini.TemSecao(kVibracao) &&
        !ini.TemSecao(kProva))
        return;
    // Each key is written even when its text is empty, so clearing a field on screen clears it in
    // the file.
    ini.GravaString(kIdentificacao, QStringLiteral("Numero"), UmaLinha(c.Numero));
    ini.GravaString(kIdentificacao, QStringLiteral("Cliente"), UmaLinha(c.Cliente));
    ini.GravaString(kIdentificacao, QStringLiteral("Peca"), UmaLinha(c.Peca));
    ini.GravaString(kIdentificacao, QStringLiteral("Operador"), UmaLinha(c.Operador));
    ini.GravaString(kIdentificacao, QStringLiteral("Obs"), UmaLinha(c.Obs));
    ini.GravaString(kIdentificacao, QStringLiteral("DataInicial"), Data(c.DataInicial));
    ini.GravaString(kIdentificacao, QStringLiteral("DataFinal"), Data(c.DataFinal));
    // Numbered from 1; the slots after the last are cleared, so a record
    // saved again over an older one keeps no field it no longer has.
    for (int i = 1; i <= kMaximoCampos; ++i) {
        // With three fields, slots 1 to 3 get them and slots 4 to 8 are written empty; fields
        // after the eighth are not written.
        const bool tem = i <= c.Campos.size();
        ini.GravaString(kIdentificacao, Chave("CampoTitulo", i),
                        tem ? UmaLinha(c.Campos[i - 1].first) : QString());
        ini.GravaString(kIdentificacao, Chave("CampoTexto", i),
                        tem ? UmaLinha(c.Campos[i - 1].second) : QString());
    }
    for (int p = 1; p <= 2; ++p) {
        // Plane p in the file is index p - 1 in the arrays.
        GravaVetor(ini, "AmplitudeAntes", "FaseAntes", p, c.VibracaoAntes[p - 1]);
        GravaVetor(ini, "AmplitudeDepois", "FaseDepois", p, c.VibracaoDepois[p - 1]);
    }
    for (int p = 1; p <= 2; ++p) {
        const TCertificado::TProva &prova = c.Prova[p - 1];
        ini.GravaString(kProva, Chave("Massa", p), UmaLinha(prova.Massa));
        ini.GravaString(kProva, Chave("Angulo", p), UmaLinha(prova.Angulo));
        ini.GravaString(kProva, Chave("Raio", p), UmaLinha(prova.Raio));
        ini.GravaString(kProva, Chave("Divisoes", p), UmaLinha(prova.Divisoes));
    }
}

TCertificado LeCertificado(const TIniFile &ini)
{
    TCertificado c;
    // Set from the section's presence alone, whatever its keys hold.
    c.Registrado = ini.TemSecao(kIdentificacao);
    auto texto = [&ini](const QString &secao, const QString &chave) {
        // A missing key reads as empty; surrounding spaces are dropped from every text.
        return ini.LeString(secao, chave, QString()).trimmed();
    };
    c.Numero = texto(kIdentificacao, QStringLiteral("Numero"));
    c.Cliente = texto(kIdentificacao, QStringLiteral("Cliente"));
    c.Peca = texto(kIdentificacao, QStringLiteral("Peca"));
    c.Operador = texto(kIdentificacao, QStringLiteral("Operador"));
    c.Obs = texto(kIdentificacao, QStringLiteral("Obs"));
    // Text that is not an ISO date, or an empty key, leaves an invalid QDateTime.
    c.DataInicial =
        QDateTime::fromString(texto(kIdentificacao, QStringLiteral("DataInicial")), Qt::ISODate);
    c.DataFinal =
        QDateTime::fromString(texto(kIdentificacao, QStringLiteral("DataFinal")), Qt::ISODate);
    for (int i = 1; i <= kMaximoCampos; ++i) {
        const QString titulo = texto(kIdentificacao, Chave("CampoTitulo", i));
        const QString conteudo = texto(kIdentificacao, Chave("CampoTexto", i));
        // A slot counts only with both title and text non-empty, so cleared and half-filled slots
        // drop out; the rest close up in slot order, e.g. slots 1 and 3 filled give two fields.
        if (!titulo.isEmpty() && !conteudo.isEmpty())
            c.Campos.append({titulo, conteudo});
    }
    for (int p = 1; p <= 2; ++p) {
        // Same key names as GravaVetor uses, so a written pair reads back into the same plane.
        c.VibracaoAntes[p - 1] = LeVetor(ini, "AmplitudeAntes", "FaseAntes", p);
        c.VibracaoDepois[p - 1] = LeVetor(ini, "AmplitudeDepois", "FaseDepois", p);
        TCertificado::TProva &prova = c.Prova[p - 1];
        prova.Massa = texto(kProva, Chave("Massa", p));
        prova.Angulo = texto(kProva, Chave("Angulo", p));
        prova.Raio = texto(kProva, Chave("Raio", p));
        prova.Divisoes = texto(kProva, Chave("Divisoes", p));
    }
    return c;
}
