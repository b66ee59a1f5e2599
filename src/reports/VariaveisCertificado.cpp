/*
 * Turns a balancing record (TRelatorio) and today's date into the label and text pairs a
 * certificate prints, plus the plane check flags and the record's free fields. TextosCertificado
 * builds a fixed-order list of seventeen pairs: seven record-wide entries, then five for each of
 * planes 1 and 2. A plane not in use gets empty texts, so the list keeps its shape. Dates, vectors
 * and angles go through small helpers that write "não registrada" when data is missing.
 * DivisaoCorrecao splits a correction mass between the two nearest weight positions.
 */
#include "reports/VariaveisCertificado.h"

#include "balance/FormataValor.h"
#include "balance/Geral.h"
#include "common/LocaleNumerico.h"
#include "reports/TextoIni.h"
#include "reports/ValoresIniciaisFinais.h"
#include "reports/VereditoRegistro.h"

#include <QDate>
#include <cmath>

namespace {

const QString kNaoRegistrado = QStringLiteral("não registrado");
const QString kNaoRegistrada = QStringLiteral("não registrada");

// An invalid QDateTime, such as one never set, reads "não registrada" instead of an empty or
// garbled date.
QString Data(const QDateTime &data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : kNaoRegistrada;
}

// Whole degrees, as the result panels show an angle and the operator marks
// it on the rotor: "209°", never "61,00°".
QString TextoGraus(double angulo)
{
    return GrausInteiros(angulo) + u'\u00b0';
}

QString Vetor(const std::optional<TVetor> &v)
{
    // An empty optional prints as "não registrada"; otherwise the amplitude and the phase in whole
    // degrees, as in "2,5 a 209°".
    return v ? FormataValor(v->Amp) + QStringLiteral(" a ") + TextoGraus(v->Fase) : kNaoRegistrada;
}

} // namespace

QString DivisaoCorrecao(float massa, float angulo, int divisoes, const QString &unidade)
{
    // The `!(massa > 0)` form also rejects NaN. A zero or negative mass, or fewer than two
    // positions, gives an empty text.
    if (divisoes < 2 || !std::isfinite(massa) || !std::isfinite(angulo) || !(massa > 0.0f))
        return {};
    const double passo = 360.0 / divisoes;
    const double a = AnguloEmUmaVolta(angulo);
    // k is the weight position at or below the angle, and a1 and a2 are the two positions around
    // it. For example, with 4 divisions passo is 90, so an angle of 45 gives k 0, a1 0 and a2 90.
    const int k = int(std::floor(a / passo)) % divisoes;
    const double a1 = k * passo;
    const double a2 = a1 + passo;
    auto posicao = [&](double m, int indice) {
        return FormataValor(m) + u' ' + unidade +
               QStringLiteral(" na posição %1 (%2)").arg(indice).arg(TextoGraus(indice * passo));
    };
    // On a position (within what the display shows), all of it goes there.
    if (a - a1 < 0.005)
        return posicao(massa, k);
    // If the angle is just below the next position, for example 89.997 with passo 90, then a2 - a
    // is 0.003 and the whole mass goes to position k+1, wrapping to 0 after the last one.
    if (a2 - a < 0.005)
        return posicao(massa, (k + 1) % divisoes);
    // The two masses whose sum is the correction: the law of sines.
    const double seno = std::sin(Radianos(passo));
    // Each position gets the share facing the other one, so the nearer position gets more. With
    // massa 10 at 30° and passo 90: m1 = 10·sin60 = 8.66 at position 0, and m2 = 10·sin30 = 5 at
    // position 1.
    const double m1 = massa * std::sin(Radianos(a2 - a)) / seno;
    const double m2 = massa * std::sin(Radianos(a - a1)) / seno;
    return posicao(m1, k) + QStringLiteral(" e ") + posicao(m2, (k + 1) % divisoes);
}

QString CampoDoRegistro(const TRelatorio &r, const QString &nome)
{
    const TCertificado &c = r.Certificado;
    // The four fixed names are compared exactly and take the certificate's own members. Any other
    // name is looked up in c.Campos, trimmed and ignoring case, and the first matching title wins.
    if (nome == QStringLiteral("Cliente"))
        return c.Cliente;
    if (nome == QStringLiteral("Peça"))
        return c.Peca;
    if (nome == QStringLiteral("Operador"))
        return c.Operador;
    if (nome == QStringLiteral("Observações"))
        return c.Obs;
    for (const auto &[titulo, texto] : c.Campos)
        if (titulo.compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
            return texto;
    return {};
}

QList<QPair<QString, bool>> PlanosCertificado(const TRelatorio &r)
{
    // Exactly one of the three flags is true: two planes when UmPlano is false, otherwise Mancal1
    // chooses plane 1 or plane 2.
    return {{QStringLiteral("Dois Planos"), !r.UmPlano},
            {QStringLiteral("Só Plano 1"), r.UmPlano && r.Mancal1},
            {QStringLiteral("Só Plano 2"), r.UmPlano && !r.Mancal1}};
}

QList<QPair<QString, QString>> TextosCertificado(const TRelatorio &r, const QDate &hoje)
{
    const TCertificado &c = r.Certificado;
    // Every mass on the certificate (test mass, correction, divisions) carries this one unit.
    const QString unidade = r.Miligramas ? QStringLiteral("mg") : QStringLiteral("g");
    QList<QPair<QString, QString>> t;
    t.append({QStringLiteral("Número Relatório"), c.Numero.isEmpty() ? kNaoRegistrado : c.Numero});
    t.append({QStringLiteral("Data Inicial"), Data(c.DataInicial)});
    t.append({QStringLiteral("Data Final"), Data(c.DataFinal)});
    t.append({QStringLiteral("Data Emissão"), hoje.toString(QStringLiteral("dd/MM/yyyy"))});
    QString alvo = QStringLiteral("—");
    if (ClasseISO(r)) {
        // As typed ("6,3"), with this machine's decimal separator.
        QString classe = r.ClasseISOG;
        // Both ',' and '.' become the local separator, so "6.3" and "6,3" print the same on any
        // machine.
        classe.replace(u',', SeparadorDecimal()).replace(u'.', SeparadorDecimal());
        alvo = QStringLiteral("ISO 1940-1 G ") + classe;
        if (r.RPMTrabalho > 0.0f)
            alvo += QStringLiteral(" a ") + FormataValor(r.RPMTrabalho) + QStringLiteral(" rpm");
    }
    t.append({QStringLiteral("Alvo"), alvo});
    // The product is shown only when positive. A NaN or zero factor gives "—".
    const float rotor = r.ResidualRotorKg * r.PesoRotor;
    t.append({QStringLiteral("Permissível Rotor"),
              rotor > 0.0f ? FormataValor(rotor) : QStringLiteral("—")});
    t.append({QStringLiteral("Plano Usado"), !r.UmPlano  ? QStringLiteral("1 e 2")
                                             : r.Mancal1 ? QStringLiteral("1")
                                                         : QStringLiteral("2")});
    // Certificate arrays (VibracaoAntes, Prova) are indexed from 0 as p - 1, while the record's
    // Gramas and Fase arrays are indexed by the plane number p itself.
    for (int p = 1; p <= 2; ++p) {
        const QString n = QString::number(p);
        const bool uso = PlanoEmUso(r, p);
        t.append({QStringLiteral("Vibração Antes ") + n,
                  uso ? Vetor(c.VibracaoAntes[p - 1]) : QString()});
        t.append({QStringLiteral("Vibração Depois ") + n,
                  uso ? Vetor(c.VibracaoDepois[p - 1]) : QString()});
        const TCertificado::TProva &prova = c.Prova[p - 1];
        QString teste = kNaoRegistrada;
        // The test mass is printed only when its text parses to a positive number. Its angle and
        // radius are each added only if they parse, and the radius only if positive.
        if (const auto m = LeNumeroFloat(prova.Massa); m && *m > 0.0f) {
            teste = FormataValor(*m) + u' ' + unidade;
            if (const auto a = LeNumeroFloat(prova.Angulo))
                teste += QStringLiteral(" a ") + TextoGraus(*a);
            if (const auto raio = LeNumeroFloat(prova.Raio); raio && *raio > 0.0f)
                teste += QStringLiteral(", raio ") + FormataValor(*raio) + QStringLiteral(" mm");
        }
        t.append({QStringLiteral("Massa Prova ") + n, uso ? teste : QString()});
        const float massa = r.Gramas.Inicial[p];
        const float angulo = r.Fase.Inicial[p];
        // A NaN or infinite mass or angle prints "—" instead of a number.
        const bool valida = std::isfinite(massa) && std::isfinite(angulo);
        t.append({QStringLiteral("Correção ") + n, !uso     ? QString()
                                                   : valida ? FormataValor(massa) + u' ' + unidade +
                                                                  QStringLiteral(" a ") +
                                                                  TextoGraus(angulo)
                                                            : QStringLiteral("—")});
        // The divisions text is truncated to an int, so "8.7" gives 8 positions. A text that
        // doesn't parse leaves the entry empty.
        const auto divisoes = LeNumeroFloat(prova.Divisoes);
        t.append({QStringLiteral("Divisão Correção ") + n,
                  uso && divisoes ? DivisaoCorrecao(massa, angulo, int(*divisoes), unidade)
                                  : QString()});
    }
    return t;
}
