/*
 * Turns the calibration record into each plane's permissible residual under the chosen quality
 * criterion, and supplies small text rules for the window. CalculaQualidade loads the TISO1940
 * calculator's inputs from the record. It then fills the Ideal entries of the three TValores
 * records in grams, g·mm and grade, deriving the other two from the one the criterion fixes. The
 * text helpers read numbers with ValorNumerico and format them with FormataValor.
 */
#include "calibration/QualidadeCalibra.h"

#include "balance/FormataValor.h"
#include "balance/ISO1940.h"
#include "calibration/CamposCalibra.h"

#include <cfenv>
#include <cmath>

namespace {

float Raio(const TRegistroCalibra &r, int plano)
{
    return static_cast<float>(
        ValorCampo(r, plano == 1 ? TCampoCalibra::RaioM1 : TCampoCalibra::RaioM2));
}

float Residual(const TRegistroCalibra &r, int plano)
{
    return static_cast<float>(
        ValorCampo(r, plano == 1 ? TCampoCalibra::Gramas1 : TCampoCalibra::Gramas2));
}

// Masses in milligrams give a thousand times the grade.
float GradeDaMassa(const TISO1940 &iso, float massa, float raio, bool miligramas)
{
    // The grade is computed with the calculator's one-plane setting.
    const float g = iso.CalcularISOPlano(massa, raio, iso.UmPlano());
    return miligramas ? g / 1000.0f : g;
}

} // namespace

float GradeDoTexto(const QString &texto)
{
    // Example: " 6,3 " reads as 6.3; "abc" gives 0, and so does any non-finite result.
    QString t = texto.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const float g = t.toFloat(&ok);
    return ok && std::isfinite(g) ? g : 0.0f;
}

void CalculaQualidade(const TRegistroCalibra &r, TISO1940 &iso, TRegistrosIdeais ideais)
{
    // All inputs are set before the criterion is chosen: the one-plane flag, speed, rotor mass,
    // unit and both radii.
    iso.setUmPlano(!r.DoisPlanos);
    iso.setRPM(static_cast<float>(ValorCampo(r, TCampoCalibra::RPMTrabalho)));
    iso.setPeso(static_cast<float>(ValorCampo(r, TCampoCalibra::PesoRotor)));
    iso.setMiligramas(r.Mg);
    iso.setRaio1(Raio(r, 1));
    iso.setRaio2(Raio(r, 2));
    // In one-plane mode both radii are made equal, copied from plane 1's radius when Mancal1 is
    // set and from plane 2's otherwise.
    if (!r.DoisPlanos) {
        if (r.Mancal1)
            iso.setRaio2(iso.Raio1());
        else
            iso.setRaio1(iso.Raio2());
    }

    switch (Criterio(r)) {
    case TCriterioQualidade::ClasseISO: {
        const float g = GradeDoTexto(r.ClasseISOG);
        if (!(g > 0.0f)) {
            // Without a grade nothing is permissible: stale limits of an
            // earlier rotor must not approve this one.
            for (int p = 1; p <= 2; ++p)
                ideais.Gramas.Ideal[p] = ideais.Gmm.Ideal[p] = ideais.ISOG.Ideal[p] = 0.0f;
            return;
        }
        iso.setISOG(g);
        iso.CalcularQualidade();
        // The grams limit differs per plane and comes from the calculator, while the same g·mm
        // value is written to both planes.
        ideais.Gramas.Ideal[1] = iso.ResidualPlano1();
        ideais.Gramas.Ideal[2] = iso.ResidualPlano2();
        for (int p = 1; p <= 2; ++p) {
            ideais.Gmm.Ideal[p] = iso.ResidualPlanoPorPlanoGmm();
            ideais.ISOG.Ideal[p] = g;
        }
        return;
    }
    case TCriterioQualidade::Gramas:
        // Under the grams criterion the typed value is the limit, and g·mm is that value times the
        // trial radius. Example: 0.5 at radius 100 gives 50.
        for (int p = 1; p <= 2; ++p) {
            const float m = Residual(r, p);
            ideais.Gramas.Ideal[p] = m;
            ideais.Gmm.Ideal[p] = m * Raio(r, p);
            ideais.ISOG.Ideal[p] = GradeDaMassa(iso, m, Raio(r, p), r.Mg);
        }
        return;
    case TCriterioQualidade::Gmm:
        for (int p = 1; p <= 2; ++p) {
            ideais.Gmm.Ideal[p] = Residual(r, p);
            const float raio = Raio(r, p);
            // A radius of 0 leaves the grams and grade entries untouched, so there is no division
            // by zero; those entries keep whatever they held before.
            if (raio > 0.0f) {
                ideais.Gramas.Ideal[p] = ideais.Gmm.Ideal[p] / raio;
                ideais.ISOG.Ideal[p] = GradeDaMassa(iso, ideais.Gramas.Ideal[p], raio, r.Mg);
            }
        }
        return;
    }
}

QString TextoPesoSugerido(float raio, float residualPermitido, bool miligramas)
{
    QString t = QStringLiteral("Peso Sugerido: ");
    // Say what the suggestion still needs rather than leave a blank.
    if (!(raio > 0.0f))
        return t + QStringLiteral("informe o raio do peso de prova");
    if (!(residualPermitido > 0.0f))
        return t + QStringLiteral("informe a qualidade e os dados do rotor (página ISO 1940)");
    // Example: a permissible residual of 0.2 gives the FormataValor texts of 1 and 2, joined by "
    // a ", then the unit.
    t += FormataValor(5.0 * residualPermitido) + QStringLiteral(" a ") +
         FormataValor(10.0 * residualPermitido);
    if (miligramas)
        t += QStringLiteral(" mili");
    t += QStringLiteral(" gramas");
    return t;
}

QString ConverteMiligramas(const QString &texto, bool ligado)
{
    const double v = ValorNumerico(texto);
    // Zero, negative or non-numeric text is returned unchanged, so an empty field stays empty.
    if (!(v > 0.0))
        return texto;
    return FormataValor(ligado ? v * 1000.0 : v / 1000.0);
}

QString DivisoesAoSair(const QString &texto)
{
    // Example: "2" or "0" becomes "3", while "4" stays as it is.
    return ValorNumerico(texto) < 3.0 ? QStringLiteral("3") : texto;
}

std::pair<int, int> FaixaVelocimetro(float rpmRef)
{
    // Only the two bounds of FaixaReferencia's result are passed on.
    const LimitesMedidor f = FaixaReferencia(rpmRef);
    return {f.Minimo, f.Maximo};
}
