/*
 * Finds the first required calibration value that is missing. It builds an ordered list of
 * requirements from the quality criterion, the result unit, the planes in use and the two-plane
 * mode, then tests each field's text with FaltaDados. The first failing entry becomes a
 * TFaltaDados carrying the field, its page from the field table, and the message. An empty grade
 * box is reported before any list is tested. The list's order therefore decides which field the
 * operator is sent to.
 */
#include "calibration/ConfereCalibra.h"

#include <QList>

namespace {

// One requirement: the field to test, whether it is tested as a phase or as a positive value, and
// the message text that follows "Informe ".
struct TExigencia
{
    TCampoCalibra Campo;
    bool Fase;
    QString Mss;
};

const QString kSemPeso = QStringLiteral("\rsem peso de prova");
const QString kComPeso = QStringLiteral("\rcom peso de prova");

// Steps 4 to 12 for one plane (13 to 20 for plane 2).
QList<TExigencia> ExigenciasDoPlano(int plano, bool exigeGramas)
{
    using C = TCampoCalibra;
    const bool p1 = plano == 1;
    QList<TExigencia> lista;
    // The grams fields are required only under the grams criterion; under the other criteria a
    // plane's list starts with the run without trial mass.
    if (exigeGramas)
        lista.append({p1 ? C::Gramas1 : C::Gramas2, false,
                      QStringLiteral("a Qualidade de\rBalanceamento em Gramas")});
    lista.append({p1 ? C::A1SM : C::A2SM, false, QStringLiteral("a Amplitude") + kSemPeso});
    lista.append({p1 ? C::F1SM : C::F2SM, true, QStringLiteral("a Fase") + kSemPeso});
    // Plane 1 is paired with run M1 and plane 2 with run M2, so each plane requires its own
    // reading under its own trial mass; the cross readings are added only in two-plane mode.
    lista.append({p1 ? C::A1M1 : C::A2M2, false, QStringLiteral("a Amplitude") + kComPeso});
    lista.append({p1 ? C::F1M1 : C::F2M2, true, QStringLiteral("a Fase") + kComPeso});
    lista.append({p1 ? C::PesoM1 : C::PesoM2, false, QStringLiteral("o Peso de Prova")});
    lista.append(
        {p1 ? C::AnguloM1 : C::AnguloM2, true, QStringLiteral("o ângulo do Peso de Prova")});
    lista.append({p1 ? C::Div1 : C::Div2, false, QStringLiteral("quantas divisões tem o Plano")});
    lista.append({p1 ? C::RaioM1 : C::RaioM2, false, QStringLiteral("o Raio do Peso de Prova")});
    return lista;
}

} // namespace

bool FaltaDados(const QString &texto, bool fase)
{
    if (texto.isEmpty())
        return true;
    // A phase may be zero or negative. Any other field must be strictly above 0. Example: "-90"
    // passes as a phase but fails otherwise, and "400" fails as a phase.
    const double v = ValorNumerico(texto);
    if (fase)
        return v < -360.0 || v > 360.0;
    return !(v > 0.0);
}

std::optional<TFaltaDados> ConfereDadosPlanos(const TRegistroCalibra &r, UnidadeResultado unidade)
{
    using C = TCampoCalibra;
    const TCriterioQualidade criterio = Criterio(r);
    // The grade and rotor data are required both under the grade criterion and when results are
    // shown in ISO G.
    const bool exigeISO =
        criterio == TCriterioQualidade::ClasseISO || unidade == UnidadeResultado::ISOG;
    const bool exigeGramas = criterio == TCriterioQualidade::Gramas;

    QList<TExigencia> exigencias;
    if (exigeISO) {
        // A blank grade returns at once, before the rotor and plane checks, and is marked to be
        // shown always.
        if (r.ClasseISOG.trimmed().isEmpty()) {
            TFaltaDados f;
            f.Campo = C::ClasseISO;
            f.Pagina = TPaginaCalibra::ISO;
            f.Mensagem = QStringLiteral("Informe a Qualidade de\rBalanceamento");
            f.SempreMostra = true;
            return f;
        }
        exigencias.append({C::PesoRotor, false, QStringLiteral("o Peso do Rotor")});
        exigencias.append(
            {C::RPMTrabalho, false, QStringLiteral("a Rotação de\rTrabalho do Rotor")});
    }
    if (PlanoEmUso(r, 1))
        exigencias += ExigenciasDoPlano(1, exigeGramas);
    if (PlanoEmUso(r, 2))
        exigencias += ExigenciasDoPlano(2, exigeGramas);
    if (r.DoisPlanos) {
        exigencias.append({C::A1M2, false, QStringLiteral("a Amplitude do\rPlano 1")});
        exigencias.append({C::F1M2, true, QStringLiteral("a Fase do\rPlano 1")});
        exigencias.append({C::A2M1, false, QStringLiteral("a Amplitude do\rPlano 2")});
        exigencias.append({C::F2M1, true, QStringLiteral("a Fase do\rPlano 2")});
    }

    // Order of the questions: ISO data, plane 1, plane 2, then the cross readings; only the first
    // gap is returned.
    for (const TExigencia &e : exigencias) {
        if (!FaltaDados(TextoCampo(r, e.Campo), e.Fase))
            continue;
        TFaltaDados f;
        f.Campo = e.Campo;
        f.Pagina = PaginaDoCampo(e.Campo);
        f.Mensagem = QStringLiteral("Informe ") + e.Mss;
        if (e.Fase)
            f.Mensagem += QStringLiteral(" (-360º até 360º)");
        return f;
    }
    return std::nullopt;
}
