/*
 * Computes the influence coefficients of a balancing calibration and the corrections they give,
 * then publishes them per plane. Two planes: CalculaInfluencia2Planos stores the inverse matrix B
 * in the state. Corrige2Planos stores the negated new readings, and both then go through
 * CalculaCorrecao2Planos, which computes W = B·(−V). One plane: CalculaInfluencia1Plano stores the
 * trial effect, initial vector and trial angle, which Corrige1Plano reads later. The state is
 * shared and persists between calls, and AplicaResultado copies a result into the window's Final
 * values.
 */
#include "balance/Influencia.h"

#include "balance/ISO1940.h"
#include "balance/SolucaoCalibracao.h"

#include <cmath>
#include <limits>

namespace {

const QString TextoIncoerente =
    QStringLiteral("Verifique se os valores dos vetores estão coerentes!");
const QString TextoEfeitoNulo =
    QStringLiteral("O efeito da massa de prova é nulo: não é possível calcular a correção.\n"
                   "Finalize a calibração com leituras com e sem massa de prova diferentes.");

// ---- complex arithmetic of the two-plane method, in 64-bit floats ----

TComplexo Cartesiano(TVetor v)
{
    // The float amplitude is promoted to double, so the parts are computed in 64-bit.
    const double rad = Radianos(v.Fase);
    return {v.Amp * std::cos(rad), v.Amp * std::sin(rad)};
}

TComplexo operator-(TComplexo a, TComplexo b)
{
    return {a.Re - b.Re, a.Im - b.Im};
}
TComplexo operator+(TComplexo a, TComplexo b)
{
    return {a.Re + b.Re, a.Im + b.Im};
}
TComplexo operator-(TComplexo a)
{
    return {-a.Re, -a.Im};
}
TComplexo operator*(TComplexo a, TComplexo b)
{
    return {a.Re * b.Re - a.Im * b.Im, a.Re * b.Im + b.Re * a.Im};
}

bool Finito(TComplexo c)
{
    return std::isfinite(c.Re) && std::isfinite(c.Im);
}

// Angle of W in degrees. A zero W (no calibration yet) gives 0, so the
// correction points at the trial angle.
double AnguloCorrecao(TComplexo w)
{
    if (w.Re == 0.0 && w.Im == 0.0)
        return 0.0;
    return AnguloVetor(w.Re, w.Im);
}

// ---- publication ----

float MassaMostrada(float gramas, float raioProva, float raioCorrecao)
{
    // Keeps mass×radius constant when moving to the correction radius. For example, 10 g at trial
    // radius 100 mm becomes 20 g at 50 mm. A correction radius of 0 or less leaves the mass
    // unchanged.
    return raioCorrecao > 0.0f ? gramas * raioProva / raioCorrecao : gramas;
}

float RaioProva(const EntradasCalibracao &e, int plano)
{
    // Any plane other than 1 reads plane 2's values.
    return plano == 1 ? e.Raio1 : e.Raio2;
}

float RaioCorrecao(const EntradasCalibracao &e, int plano)
{
    return plano == 1 ? e.RaioCorrecao1 : e.RaioCorrecao2;
}

// The achieved grade of a plane, against its share of the rotor, always in
// mm/s: a mass in mg gives 1000 times it.
float GrauAtingido(const TISO1940 &iso, float gramas, float raio, const EntradasCalibracao &e)
{
    const float g = iso.CalcularISOPlano(gramas, raio, e.Modo == ModoPlanos::UmPlano);
    return e.Miligramas ? g / 1000.0f : g;
}

void PublicaAmplitude(PublicacaoPlano &p, int plano, const EntradasCalibracao &e,
                      const TISO1940 &iso)
{
    const float raio = RaioProva(e, plano);
    p.AmplitudePublicada = true;
    // Gmm and the grade use the trial radius, not the correction radius.
    p.Gmm = raio * p.Gramas;
    p.ISOG = GrauAtingido(iso, p.Gramas, raio, e);
}

ResultadoCorrecao PublicaUmPlano(int plano, float massa, float angulo, const EntradasCalibracao &e,
                                 const TISO1940 &iso)
{
    ResultadoCorrecao r;
    // The plane is 1-based here. The other plane keeps default flags, neither published nor
    // Invalido, so AplicaResultado leaves its Final values as they were.
    PublicacaoPlano &p = r.Planos[plano - 1];
    p.FasePublicada = true;
    p.Gramas = massa;
    p.Angulo = angulo;
    p.MassaMostrada = MassaMostrada(massa, RaioProva(e, plano), RaioCorrecao(e, plano));
    PublicaAmplitude(p, plano, e, iso);
    return r;
}

ResultadoCorrecao EfeitoNulo()
{
    // No plane flag is set, so nothing is written.
    ResultadoCorrecao r;
    r.Tipo = Desfecho::EfeitoNulo;
    r.Titulo = QStringLiteral("Atenção");
    r.Mensagem = TextoEfeitoNulo;
    return r;
}

// Both planes without a result: no mass, no angle, no verdict.
ResultadoCorrecao SemSolucao(const QString &mensagem)
{
    ResultadoCorrecao r;
    r.Tipo = Desfecho::SemSolucao;
    // A caption is given only with a message. The empty message is the no-coefficients case, which
    // shows nothing.
    if (!mensagem.isEmpty())
        r.Titulo = QStringLiteral("Atenção");
    r.Mensagem = mensagem;
    for (PublicacaoPlano &p : r.Planos)
        p.Invalido = true;
    return r;
}

// A refused calibration leaves nothing of an earlier one in force.
ResultadoCorrecao Recusa(EstadoInfluencia &estado, const QString &motivo)
{
    // Zeroing the whole state clears B and EfeitoAmp, so MatrizCalculada and InfluenciaCalculada
    // both turn false after a refusal.
    estado = EstadoInfluencia{};
    return SemSolucao(motivo);
}

// The bearing's own plane in one-plane mode.
struct DadosUmPlano
{
    int Plano;
    TVetor O, T;
    float Peso, Angulo;
};

DadosUmPlano UmPlano(const EntradasCalibracao &e)
{
    if (e.Mancal == 2)
        return {2, e.O2, e.R22, e.Peso2, e.Angulo2};
    return {1, e.O1, e.R11, e.Peso1, e.Angulo1};
}

} // namespace

ResultadoCorrecao CalculaInfluencia2Planos(EstadoInfluencia &estado, const EntradasCalibracao &e,
                                           const TISO1940 &iso)
{
    if (const auto motivo = MotivoSemSolucao(e))
        return Recusa(estado, *motivo);
    const TComplexo o1 = Cartesiano(e.O1);
    const TComplexo o2 = Cartesiano(e.O2);
    // Reading change per trial mass: a_ij is plane i with the mass in plane j.
    const TComplexo a11 = Cartesiano(e.R11) - o1;
    const TComplexo a21 = Cartesiano(e.R21) - o2;
    const TComplexo a12 = Cartesiano(e.R12) - o1;
    const TComplexo a22 = Cartesiano(e.R22) - o2;

    // The run without trial mass becomes the current reading, so the first correction is W =
    // −A⁻¹·O. The values are set before the solvability checks, but Recusa wipes them on failure.
    estado.UltimaLeitura1 = -o1;
    estado.UltimaLeitura2 = -o2;

    // The determinant of the influence matrix. Zero means the two trial runs do not separate the
    // planes.
    const TComplexo d = a11 * a22 - a12 * a21;
    const double norma = d.Re * d.Re + d.Im * d.Im;
    // Readings the rule passed may still overflow the products.
    if (!(norma > 0.0) || !std::isfinite(norma))
        return Recusa(estado, TextoIncoerente);
    // 1/d = conj(d)/|d|². For example, d = 2i gives norma 4 and inversoD = −0.5i.
    const TComplexo inversoD{d.Re / norma, -d.Im / norma};
    // The 2×2 inverse: [[a22, −a12], [−a21, a11]]/d.
    const TComplexo b11 = a22 * inversoD;
    const TComplexo b12 = -(a12 * inversoD);
    const TComplexo b21 = -(a21 * inversoD);
    const TComplexo b22 = a11 * inversoD;
    if (!Finito(b11) || !Finito(b12) || !Finito(b21) || !Finito(b22))
        return Recusa(estado, TextoIncoerente);
    // The calibration inputs are stored only once B is finite, so the uncertainty models always
    // read the inputs B came from.
    estado.Calibracao = e;
    estado.B11 = b11;
    estado.B12 = b12;
    estado.B21 = b21;
    estado.B22 = b22;
    return CalculaCorrecao2Planos(estado, e, iso);
}

ResultadoCorrecao Corrige2Planos(EstadoInfluencia &estado, TVetor v1, TVetor v2,
                                 const EntradasCalibracao &e, const TISO1940 &iso)
{
    // Stored negated, as at calibration, so CalculaCorrecao2Planos computes B·(−V) the same way
    // for both.
    estado.UltimaLeitura1 = -Cartesiano(v1);
    estado.UltimaLeitura2 = -Cartesiano(v2);
    return CalculaCorrecao2Planos(estado, e, iso);
}

ResultadoCorrecao CalculaCorrecao2Planos(const EstadoInfluencia &estado,
                                         const EntradasCalibracao &e, const TISO1940 &iso)
{
    // Without coefficients the product is zero, which would read as a
    // perfect rotor and switch the relay on.
    if (!MatrizCalculada(estado))
        return SemSolucao(QString());
    // W_k: the correction in units of trial mass k placed at trial angle k.
    const TComplexo w[2] = {
        estado.B11 * estado.UltimaLeitura1 + estado.B12 * estado.UltimaLeitura2,
        estado.B21 * estado.UltimaLeitura1 + estado.B22 * estado.UltimaLeitura2,
    };
    // Trial data is read from the current inputs, so a changed mass or angle rescales or turns the
    // stored W without a new calibration.
    const float peso[2] = {e.Peso1, e.Peso2};
    const float angulo[2] = {e.Angulo1, e.Angulo2};

    ResultadoCorrecao r;
    bool coerente = true;
    for (int k = 0; k < 2; ++k) {
        PublicacaoPlano &p = r.Planos[k];
        // Mass = trial weight × |W|, angle = angle of W + trial angle. For example, W = 0.5 at 90°
        // with 10 g at 30° gives 5 g at 120°.
        const double modulo = std::sqrt(w[k].Re * w[k].Re + w[k].Im * w[k].Im);
        p.FasePublicada = true;
        p.Gramas = static_cast<float>(peso[k] * modulo);
        p.Angulo = static_cast<float>(NormalizaAngulo(AnguloCorrecao(w[k]) + angulo[k]));
        p.MassaMostrada = MassaMostrada(p.Gramas, RaioProva(e, k + 1), RaioCorrecao(e, k + 1));
        // Written so that a NaN counts as incoherent too.
        if (!(p.MassaMostrada <= LimiteCoerencia))
            coerente = false;
    }
    // One plane above the limit invalidates both planes, since they come from the same matrix
    // solve.
    if (!coerente) {
        // Neither the mass nor the angle of one plane alone means anything:
        // publishing either would mix it with the other plane's old values.
        for (PublicacaoPlano &p : r.Planos) {
            p = PublicacaoPlano{};
            p.Invalido = true;
        }
        r.Tipo = Desfecho::Incoerente;
        r.Titulo = QStringLiteral("Informação");
        r.Mensagem = TextoIncoerente;
        return r;
    }
    // Amplitudes and grades are published only for a coherent result.
    PublicaAmplitude(r.Planos[0], 1, e, iso);
    PublicaAmplitude(r.Planos[1], 2, e, iso);
    return r;
}

ResultadoCorrecao CalculaInfluencia1Plano(EstadoInfluencia &estado, const EntradasCalibracao &e,
                                          const TISO1940 &iso)
{
    if (const auto motivo = MotivoSemSolucao(e))
        return Recusa(estado, *motivo);
    const DadosUmPlano u = UmPlano(e);
    estado.Calibracao = e;
    // Kept for Corrige1Plano, which shows this correction again when a reading has zero amplitude.
    estado.VetorInicial = u.O;

    // The trial effect is T − O in Cartesian parts. Its size and angle are stored, and the angle
    // is left unwrapped.
    const double ro = Radianos(u.O.Fase);
    const double rt = Radianos(u.T.Fase);
    const float dx =
        u.T.Amp * static_cast<float>(std::cos(rt)) - u.O.Amp * static_cast<float>(std::cos(ro));
    const float dy =
        u.T.Amp * static_cast<float>(std::sin(rt)) - u.O.Amp * static_cast<float>(std::sin(ro));
    estado.EfeitoAmp = static_cast<float>(std::sqrt(double(dx) * dx + double(dy) * dy));
    estado.EfeitoFase = static_cast<float>(AnguloVetor(dx, dy));

    // An angle outside 0..360 is stored as 0. Corrige1Plano checks a wider range, −360..360.
    float theta = u.Angulo;
    if (theta < 0.0f || theta > 360.0f)
        theta = 0.0f;
    estado.AnguloProva = theta;

    // Written so that a NaN amplitude also counts as no effect. The state written above stays,
    // with EfeitoAmp not positive.
    if (!(estado.EfeitoAmp > 0.0f))
        return EfeitoNulo();
    // The correction must cancel O: angle = O's phase + 180° − effect phase + trial angle, mass =
    // weight·|O|/|effect|. For example, O = 4 at 30°, effect 2 at 60° and 10 g at 0° give 20 g at
    // 150°.
    const float angulo = static_cast<float>(
        NormalizaAngulo(double(u.O.Fase) + 180.0 - estado.EfeitoFase + estado.AnguloProva));
    const float massa = u.Peso * u.O.Amp / estado.EfeitoAmp;
    if (!std::isfinite(massa))
        return EfeitoNulo();
    return PublicaUmPlano(u.Plano, massa, angulo, e, iso);
}

ResultadoCorrecao Corrige1Plano(const EstadoInfluencia &estado, TVetor v,
                                const EntradasCalibracao &e, const TISO1940 &iso)
{
    const DadosUmPlano u = UmPlano(e);
    // Trial data as it stands now; out of range, the reading is dropped.
    if (!(u.Peso > 0.0f) || !(u.Angulo >= -360.0f && u.Angulo <= 360.0f)) {
        ResultadoCorrecao r;
        r.Tipo = Desfecho::Ignorado;
        return r;
    }
    // How far the effect lags the trial angle, added to each reading's phase.
    const float deslocamento = estado.AnguloProva - estado.EfeitoFase;
    // Uses the current trial weight. Changing it after calibration rescales every later mass.
    const float alfa = estado.EfeitoAmp / u.Peso; // effect per unit of trial mass

    float massa;
    float angulo;
    if (v.Amp > 0.0f) {
        if (!(alfa > 0.0f))
            return EfeitoNulo();
        // The mass that produces an effect of |v|, placed opposite the reading shifted by the
        // effect's lag.
        massa = v.Amp / alfa;
        angulo = static_cast<float>(NormalizaAngulo(double(deslocamento) + v.Fase + 180.0));
    } else {
        // Nothing measured: show again the correction of the calibration run.
        if (!(estado.EfeitoAmp > 0.0f))
            return EfeitoNulo();
        // Same formula as at calibration finish, with the current trial weight.
        massa = u.Peso * estado.VetorInicial.Amp / estado.EfeitoAmp;
        angulo = static_cast<float>(NormalizaAngulo(double(estado.VetorInicial.Fase) + 180.0 -
                                                    estado.EfeitoFase + estado.AnguloProva));
    }
    if (!std::isfinite(massa))
        return EfeitoNulo();
    return PublicaUmPlano(u.Plano, massa, angulo, e, iso);
}

void AplicaResultado(const ResultadoCorrecao &resultado, TValores &gramas, TValores &fase,
                     TValores &gmm, TValores &isog)
{
    // NaN is what an invalid plane shows: no verdict approves it and no text displays it.
    constexpr float Nada = std::numeric_limits<float>::quiet_NaN();
    for (int plano = 1; plano <= 2; ++plano) {
        const PublicacaoPlano &p = resultado.Planos[plano - 1];
        if (p.Invalido) {
            gramas.Final[plano] = fase.Final[plano] = gmm.Final[plano] = isog.Final[plano] = Nada;
            continue;
        }
        // Only published parts overwrite the Final values; unpublished ones keep what was there.
        if (p.FasePublicada) {
            gramas.Final[plano] = p.Gramas;
            fase.Final[plano] = p.Angulo;
        }
        if (p.AmplitudePublicada) {
            gmm.Final[plano] = p.Gmm;
            isog.Final[plano] = p.ISOG;
        }
    }
}

bool MatrizCalculada(const EstadoInfluencia &estado)
{
    // Any non-zero coefficient counts. Recusa zeroes all four, and a successful solve can hardly
    // leave all four exactly zero.
    const auto zero = [](const TComplexo &c) { return c.Re == 0.0 && c.Im == 0.0; };
    return !zero(estado.B11) || !zero(estado.B12) || !zero(estado.B21) || !zero(estado.B22);
}

bool InfluenciaCalculada(const EstadoInfluencia &estado)
{
    // The one-plane calibration is seen through its trial effect, which Recusa also zeroes.
    return MatrizCalculada(estado) || estado.EfeitoAmp != 0.0f;
}
