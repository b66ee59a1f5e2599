#include "reports/RelatorioVariaveis.h"

#include "balance/FormataValor.h"
#include "reports/TextoIni.h"
#include "reports/ValoresIniciaisFinais.h"
#include "reports/VariaveisCertificado.h"
#include "reports/VereditoRegistro.h"

#include <QDate>
#include <cmath>

namespace {

// A value with no valid result (an incoherent or refused correction) reads
// as a dash, never as a number a customer could take for a good one.
// Four decimals when the option asks for them, otherwise as the screen
// shows values (FormataValor: "201", not "201,00").
QString TextoNumero(float valor, int casas)
{
    if (!std::isfinite(valor))
        return QStringLiteral("—");
    return casas == 4 ? FormataCasas(valor, casas) : FormataValor(valor);
}

class TLista
{
public:
    explicit TLista(TCasasResultado casas)
        : FCasasResultado(casas == TCasasResultado::Quatro ? 4 : 2)
    {
    }

    void Categoria(const QString &nome)
    {
        FLista.append({nome, TTipoVariavel::Categoria, {}, false});
    }
    void Texto(const QString &nome, const QString &texto)
    {
        FLista.append({nome, TTipoVariavel::Texto, texto, false});
    }
    // Rotor data: a mass, a speed, a radius or a limit that is not above 0
    // was never entered, and prints as a dash rather than as "0,0 kg".
    void Dado(const QString &nome, float valor)
    {
        Texto(nome, valor > 0.0f ? TextoNumero(valor, 2) : QStringLiteral("—"));
    }
    void Resultado(const QString &nome, float valor)
    {
        Texto(nome, TextoNumero(valor, FCasasResultado));
    }
    void PorPlano(const QString &prefixo, const TParPlanos &valores, bool resultado)
    {
        for (int p = 1; p <= 2; ++p) {
            const QString nome = prefixo + QString::number(p);
            resultado ? Resultado(nome, valores[p]) : Dado(nome, valores[p]);
        }
    }
    // Angles as the result panels show them, whole degrees 0..359; with
    // four decimals asked for, the stored value at that precision.
    void Angulos(const QString &prefixo, const TParPlanos &valores)
    {
        for (int p = 1; p <= 2; ++p) {
            const float a = valores[p];
            Texto(prefixo + QString::number(p), !std::isfinite(a)      ? QStringLiteral("—")
                                                : FCasasResultado == 4 ? FormataCasas(a, 4)
                                                                       : GrausInteiros(a));
        }
    }
    void Booleano(const QString &nome, bool valor)
    {
        FLista.append({nome, TTipoVariavel::Booleano, {}, valor});
    }
    // "Incerteza Peso p", "Incerteza Ângulo p", "Resíduo Previsto p",
    // "Desvio Resíduo p": numbers as the screen shows them (the 95 %
    // half-widths, the angle's in whole degrees; the expected residual and
    // its deviation); each reads
    // "desconhecida" when the record says the uncertainty was not known, and
    // is empty when the record says nothing. "Texto Incerteza p" and "Texto
    // Resíduo p" are the two lines the main window shows under the result
    // (masses at the trial radius, against the permissible residual).
    void Incerteza(int p, const std::optional<TIncertezaPlano> &i, float limite, bool miligramas)
    {
        const QString n = QString::number(p);
        auto texto = [&i](const QString &numero) {
            if (!i)
                return QString();
            return i->Conhecida ? numero : QStringLiteral("desconhecida");
        };
        auto valor = [&texto](float x) { return texto(FormataValor(x)); };
        Texto(QStringLiteral("Incerteza Peso ") + n, valor(i ? i->Gramas : 0.0f));
        Texto(QStringLiteral("Incerteza Ângulo ") + n,
              texto(i ? QString::number(GrausIncerteza(*i)) : QString()));
        Texto(QStringLiteral("Resíduo Previsto ") + n, valor(i ? i->Residuo : 0.0f));
        Texto(QStringLiteral("Desvio Resíduo ") + n, valor(i ? i->DesvioResiduo : 0.0f));
        const QStringList linhas =
            i ? TextoIncerteza(*i, 1.0f, limite, miligramas).split(QLatin1Char('\n'))
              : QStringList();
        Texto(QStringLiteral("Texto Incerteza ") + n, linhas.value(0));
        Texto(QStringLiteral("Texto Resíduo ") + n, linhas.value(1));
    }
    QList<TVariavelRelatorio> Lista() const { return FLista; }

private:
    int FCasasResultado;
    QList<TVariavelRelatorio> FLista;
};

} // namespace

QList<TVariavelRelatorio>
VariaveisRelatorio(const TRelatorio &r, const QList<TCampoAdicional> &campos, TCasasResultado casas)
{
    TLista v(casas);
    v.Categoria(QStringLiteral(" Balanceamento"));
    v.Dado(QStringLiteral("RPM Trabalho"), r.RPMTrabalho);
    v.Dado(QStringLiteral("RPM Balanceamento"), r.RPMBalanceamento);
    v.Dado(QStringLiteral("Peso Rotor"), r.PesoRotor);
    v.Dado(QStringLiteral("Raio 1"), r.Raio1);
    v.Dado(QStringLiteral("Raio 2"), r.Raio2);
    v.Dado(QStringLiteral("Residual por Plano"), r.ResidualporPlano);
    v.Dado(QStringLiteral("Residual Rotor Kg"), r.ResidualRotorKg);
    v.Angulos(QStringLiteral("Ângulo Inicial "), r.Fase.Inicial);
    v.Angulos(QStringLiteral("Ângulo Final "), r.Fase.Final);
    v.Resultado(QStringLiteral("Peso Inicial 1"), r.Gramas.Inicial[1]);
    v.PorPlano(QStringLiteral("gmm Inicial "), r.gmm.Inicial, true);
    v.PorPlano(QStringLiteral("ISOG Inicial "), r.ISOG.Inicial, true);
    v.Resultado(QStringLiteral("Peso Inicial 2"), r.Gramas.Inicial[2]);
    v.PorPlano(QStringLiteral("Peso Final "), r.Gramas.Final, true);
    v.PorPlano(QStringLiteral("Ideal Gramas "), r.Gramas.Ideal, true);
    v.PorPlano(QStringLiteral("Atual Gramas "), r.Gramas.Final, true);
    v.PorPlano(QStringLiteral("Ideal ISOG "), r.ISOG.Ideal, true);
    v.PorPlano(QStringLiteral("Atual ISOG "), r.ISOG.Final, true);
    v.Resultado(QStringLiteral("Total Atual ISOG"), GrauRotor(r));
    v.PorPlano(QStringLiteral("Ideal gmm "), r.gmm.Ideal, true);
    v.PorPlano(QStringLiteral("Atual gmm "), r.gmm.Final, true);
    for (int p = 1; p <= 2; ++p)
        v.Incerteza(p, r.Incerteza[p - 1], r.Gramas.Ideal[p], r.Miligramas);
    for (int p = 1; p <= 2; ++p)
        v.Texto(QStringLiteral("Situação ") + QString::number(p),
                PlanoEmUso(r, p) ? TextoVeredito(VereditoPlano(r, p).Veredito) : QString());
    v.Texto(QStringLiteral("Situação Rotor"), TextoVeredito(VereditoRotor(r)));
    // As the main window showed them; empty when it showed none.
    v.Texto(QStringLiteral("Estático"), r.Detalhes.Estatico);
    v.Texto(QStringLiteral("Binário"), r.Detalhes.Binario);
    for (int p = 1; p <= 2; ++p)
        v.Texto(QStringLiteral("Furação ") + QString::number(p),
                r.Detalhes.Furacao[p - 1].join(QLatin1Char('\n')));
    // Which of them the certificate has, so a template prints no heading or
    // label over nothing; holes of a plane the job did not use are not told.
    const bool estaticoBinario = !r.Detalhes.Estatico.isEmpty() || !r.Detalhes.Binario.isEmpty();
    const bool furacao[] = {PlanoEmUso(r, 1) && !r.Detalhes.Furacao[0].isEmpty(),
                            PlanoEmUso(r, 2) && !r.Detalhes.Furacao[1].isEmpty()};
    v.Booleano(QStringLiteral("Com Detalhes"), estaticoBinario || furacao[0] || furacao[1]);
    v.Booleano(QStringLiteral("Com Estático e Binário"), estaticoBinario);
    for (int p = 1; p <= 2; ++p)
        v.Booleano(QStringLiteral("Com Furação ") + QString::number(p), furacao[p - 1]);
    // The certificate: identification, target, measured, done, which planes.
    for (const auto &[nome, texto] : TextosCertificado(r, QDate::currentDate()))
        v.Texto(nome, texto);
    for (const auto &[nome, valor] : PlanosCertificado(r))
        v.Booleano(nome, valor);
    v.Booleano(QStringLiteral("Miligramas"), r.Miligramas);
    v.Categoria(QStringLiteral(" Dados Adicionais"));
    // A field left empty prints what the calibration recorded under its name.
    for (const TCampoAdicional &campo : campos)
        v.Texto(campo.Nome,
                campo.Texto.trimmed().isEmpty() ? CampoDoRegistro(r, campo.Nome) : campo.Texto);
    return v.Lista();
}

QString TextoCitado(const QString &texto)
{
    QString citado = texto;
    citado.replace(u'\'', QStringLiteral("''"));
    return u'\'' + citado + u'\'';
}

QString TituloPreview(const QString &nomeModelo)
{
    return QString(nomeModelo).remove(QStringLiteral(".fr3"));
}
