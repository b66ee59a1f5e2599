#pragma once

// Balance quality after ISO 1940: from a grade G (mm/s), the rotor mass (kg)
// and the service speed (RPM), the permissible residual unbalance of the
// rotor and of each correction plane, in g·mm and as a mass at a radius; and
// the grade that a residual mass at a radius amounts to.
class TISO1940
{
public:
    // Inputs. Each float setter stores the value only when it differs.
    float ISOG() const { return FISOG; }
    void setISOG(float valor);
    float Peso() const { return FPeso; }
    void setPeso(float valor);
    float RPM() const { return FRPM; }
    void setRPM(float valor);
    float Raio1() const { return FRaio1; }
    void setRaio1(float valor);
    float Raio2() const { return FRaio2; }
    void setRaio2(float valor);
    bool Miligramas() const { return FMiligramas; }
    void setMiligramas(bool valor) { FMiligramas = valor; }
    bool UmPlano() const { return FUmPlano; }
    void setUmPlano(bool valor) { FUmPlano = valor; }

    // Recomputes every permissible value; does nothing unless ISOG, Peso and
    // RPM are all above 0.
    void CalcularQualidade();

    // Grade reached by a residual mass (g) at a radius (mm) on this rotor;
    // 0 while the rotor mass or speed is not above 0.
    float CalcularISO(float gramas, float raio) const;
    // Grade of one correction plane: its residual against the plane's share
    // of the rotor, the same share its permissible unbalance gets (half the
    // rotor in two planes, all of it in one). A plane within its g·mm
    // allowance is thus always within its grade, and the reverse.
    float CalcularISOPlano(float gramas, float raio, bool umPlano) const;
    // Grade of the whole rotor from the residual unbalances of its planes
    // (g·mm, their sizes added: the phases of two planes never cancel in
    // the rotor's allowance), against the rotor's mass; a plane not in use
    // is given as 0.
    float CalcularISORotor(float gmm1, float gmm2) const;

    // Permissible residual mass of plane 1 / 2 at its radius (recomputed and
    // stored on every read), in mg when Miligramas, 0 while the radius is not
    // above 0.
    float ResidualPlano1();
    float ResidualPlano2();
    // Stored permissible unbalances, in mg·mm (mg·mm/kg) when Miligramas.
    float ResidualRotorGmm() const { return EmMassa(FResidualRotorGmm); }
    float ResidualRotorGmmKg() const { return EmMassa(FResidualRotorGmmKg); }
    float ResidualPlanoPorPlanoGmm() const { return EmMassa(FResidualPorPlanoGmm); }

    // Intermediate values, read by the report and the tests.
    float E() const { return FE; }
    float Omega() const { return FOmega; }
    float GramaMM() const { return FGramaMM; }

private:
    float CalcularResidual(float g, float m, float n);
    float MassaNoRaio(float r);
    float EmMassa(float valor) const { return FMiligramas ? valor * 1000.0f : valor; }

    float FISOG = 0.0f;
    float FE = 0.0f;
    float FOmega = 0.0f;
    float FRPM = 0.0f;
    float FPeso = 0.0f;
    float FGramaMM = 0.0f;
    float FMassa = 0.0f;
    float FResidualPlano1 = 0.0f;
    float FResidualPlano2 = 0.0f;
    float FResidualRotorGmm = 0.0f;
    float FResidualRotorGmmKg = 0.0f;
    float FResidualPorPlanoGmm = 0.0f;
    float FRaio1 = 0.0f;
    float FRaio2 = 0.0f;
    bool FMiligramas = false;
    bool FUmPlano = false;
};
