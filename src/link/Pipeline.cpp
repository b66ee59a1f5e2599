#include "link/Pipeline.h"

#include "balance/CompareNorma.h"
#include "balance/ISO1940.h"
#include "link/LeituraRegras.h"
#include "link/PublicaCorrecao.h"
#include "link/ValorCampo.h"

#include <algorithm>

namespace {

constexpr int MediasMinimo = 1;
constexpr int MediasMaximo = 100;
constexpr int TicksSilencio = 3; // the fourth silent tick restarts

// The average of one plane with the reading just counted; a record that
// overflows is emptied and counts as the zero vector.
TVetor MediaDoPlano(TVetorMedio &m, int contagem)
{
    const std::optional<TVetor> media = AcumulaMedia(m, contagem);
    if (!media) {
        m = TVetorMedio{};
        return TVetor{};
    }
    return *media;
}

// Keeps the latest vector, empties the sums of the average.
void EsvaziaMedia(TVetorMedio &m)
{
    const TVetor vin = m.Vin;
    m = TVetorMedio{};
    m.Vin = vin;
}

} // namespace

TPipeline::TPipeline(TTrabalho &trabalho, IVistaLeitura &vista, ICalibracaoLeitura &calibracao,
                     IEnviaComando &interface, int medias)
    : FVista(vista), FCalibracao(calibracao), FInterface(interface), FTrabalho(trabalho),
      FDados(trabalho.Dados())
{
    FEstado.Medias = std::clamp(medias, MediasMinimo, MediasMaximo);
    FEstado.ContagemMedia = FEstado.Medias + 1;
}

void TPipeline::ProcessaCampo(QChar letra, const QString &valor) noexcept
{
    switch (letra.unicode()) {
    case u'A':
        LeValorCampo(valor, FEstado.VetorMedioP1.Vin.Amp);
        break;
    case u'B':
        LeValorCampo(valor, FEstado.VetorMedioP1.Vin.Fase);
        break;
    case u'C':
        LeValorCampo(valor, FEstado.VetorMedioP2.Vin.Amp);
        break;
    case u'D':
        LeValorCampo(valor, FEstado.VetorMedioP2.Vin.Fase);
        break;
    case u'E':
        LinhaEstavel(valor);
        break;
    case u'F':
        FVista.MostraPedidoCalibracao(QStringLiteral("Calibrar interface."));
        break;
    case u'G':
        LinhaInstavel(valor);
        break;
    default:
        break;
    }
}

// Both windows show the speed as it comes: the calibration window, where
// the operator watches the rotor during a reading, must not lag a second
// behind the main one (a spin-down read "1500 RPM" there beside 750).
void TPipeline::MostraRotacao(const QString &texto)
{
    FEstado.TextoRotacao = texto;
    FVista.MostraRotacao(texto);
    FCalibracao.MostraRotacao(texto);
}

void TPipeline::LinhaInstavel(const QString &valor)
{
    LeValorCampo(valor, FEstado.Rotacao);
    MostraRotacao(valor + QStringLiteral(" RPM"));
    FEstado.ContaSemRotacao = 0;
    FEstado.SegundosSemLinha = 0;
    MostraStatus(QString());
    if (!FEstado.EstabOk)
        FVista.MostraEstabilizacao(TTextosEstabilizacao::Estabilizando());
}

void TPipeline::LinhaEstavel(const QString &valor)
{
    FEstado.EstabOk = true;
    FVista.MostraPedidoCalibracao(QString());
    LeValorCampo(valor, FEstado.Rotacao);
    MostraRotacao(valor + QStringLiteral(" RPM"));
    FEstado.ContaSemRotacao = 0;
    FEstado.SegundosSemLinha = 0;
    FVista.MostraEstabilizacao(TTextosEstabilizacao::Estavel());

    const bool calibrando = FTrabalho.CalibracaoAberta();
    if (calibrando && !CompensaRotacao())
        return;
    MostraStatus(QString());
    if (calibrando)
        RamoCalibracao();
    else
        RamoPrincipal();
}

// While calibrating with a trial mass the amplitudes are brought to the
// reference speed: unbalance response grows with the square of the speed.
// False when the speed is 0 and the reading cannot be compensated.
bool TPipeline::CompensaRotacao()
{
    const TPaginaCalibra pagina = FTrabalho.Pagina();
    if (pagina == TPaginaCalibra::ResidualInicial || pagina == TPaginaCalibra::SemMassa ||
        FEstado.RPMRef == 0.0f)
        return true;
    const std::optional<long double> fator = FatorCompensacao(FEstado.RPMRef, FEstado.Rotacao);
    if (!fator)
        return false;
    float &amp1 = FEstado.VetorMedioP1.Vin.Amp;
    float &amp2 = FEstado.VetorMedioP2.Vin.Amp;
    amp1 = static_cast<float>(static_cast<long double>(amp1) * *fator);
    amp2 = static_cast<float>(static_cast<long double>(amp2) * *fator);
    return true;
}

void TPipeline::RamoPrincipal()
{
    if (!ConfereRotacao())
        return;

    if (FEstado.ContagemMedia == 0 && !FEstado.PrimeiraMedida && !FEstado.GhostFilled) {
        for (int plano = 1; plano <= 2; ++plano)
            if (FVista.VectormeterVisivel(plano))
                FVista.CapturaFantasma(plano);
        FEstado.GhostFilled = true;
    }
    if (FEstado.Ocioso)
        return;

    if (FEstado.ContagemMedia < FEstado.Medias) {
        if (FEstado.ContagemMedia == 0 && FInterface.PortaAberta())
            FInterface.EnviaComando(QByteArrayLiteral("RELE0\r"));
        TVetor a1, a2;
        AvancaMedia(a1, a2);
        if (!CorrigeMedia(a1, a2))
            return;
        MostraProgresso();
        return;
    }
    if (FEstado.ResultadoEnviado)
        return;
    EnviaRele();
    if (FSaida)
        FSaida();
    FEstado.ResultadoEnviado = true;
    FEstado.PrimeiraMedida = false;
}

void TPipeline::AvancaMedia(TVetor &a1, TVetor &a2)
{
    ++FEstado.ContagemMedia;
    a1 = MediaDoPlano(FEstado.VetorMedioP1, FEstado.ContagemMedia);
    a2 = MediaDoPlano(FEstado.VetorMedioP2, FEstado.ContagemMedia);
}

// The correction path for the running averages, then the display of the
// planes in use in the order the path prescribes. False when the handler
// must end here (zero trial effect, reported as an error).
bool TPipeline::CorrigeMedia(TVetor a1, TVetor a2)
{
    const EntradasCalibracao entradas = FTrabalho.Entradas();
    const OpcoesCorrecao opcoes = FTrabalho.Opcoes();
    const ResultadoCorrecao r = CorrigeLeitura(FDados.Influencia, FDados.Referencia, opcoes, a1, a2,
                                               entradas, FTrabalho.Iso());
    DefineIncertezaDaMedia(r, entradas, opcoes);
    switch (PublicaCorrecao(FVista, FDados, r, entradas)) {
    case Desfecho::Ignorado:
        return true;
    case Desfecho::EfeitoNulo:
        return false;
    case Desfecho::Publicado:
    case Desfecho::Incoerente:
    case Desfecho::SemSolucao: // shown as no result, with no verdict
        // What the planes show now comes from this reading.
        FTrabalho.DefineCorrecaoDaCalibracao(false);
        break;
    }
    if (entradas.Modo == ModoPlanos::DoisPlanos) {
        FVista.CompareNorma(1);
        FVista.CompareNorma(2);
        FVista.MostraResultado(1);
        FVista.MostraResultado(2);
    } else {
        const int plano = PlanoDoMancal(entradas);
        FVista.MostraResultado(plano);
        FVista.CompareNorma(plano);
    }
    JuntaLeituras(r, entradas, opcoes);
    return true;
}

// The reading just averaged as the correction it alone would give, for each
// plane whose average's correction is shown; the first of an average starts
// the set anew.
void TPipeline::JuntaLeituras(const ResultadoCorrecao &media, const EntradasCalibracao &entradas,
                              const OpcoesCorrecao &opcoes)
{
    const ResultadoCorrecao r =
        CorrecaoDaLeitura(FDados.Influencia, FDados.Referencia, opcoes, FEstado.VetorMedioP1.Vin,
                          FEstado.VetorMedioP2.Vin, entradas, FTrabalho.Iso());
    for (std::size_t k = 0; k < 2; ++k) {
        TLeiturasMedia &leituras = FEstado.Leituras[k];
        if (FEstado.ContagemMedia == 1)
            leituras = TLeiturasMedia{};
        const PublicacaoPlano &m = media.Planos[k];
        if (!m.AmplitudePublicada || m.Invalido)
            continue;
        const PublicacaoPlano &p = r.Planos[k];
        if (p.AmplitudePublicada && !p.Invalido)
            leituras.Junta({p.Gramas, p.Angulo});
        FVista.MostraLeituras(static_cast<int>(k) + 1, leituras);
    }
}

void TPipeline::EsvaziaLeituras()
{
    for (std::size_t k = 0; k < 2; ++k) {
        if (FEstado.Leituras[k].Vazia())
            continue;
        FEstado.Leituras[k] = TLeiturasMedia{};
        FVista.MostraLeituras(static_cast<int>(k) + 1, FEstado.Leituras[k]);
    }
}

// The scatter of both running averages (and of the initial residual taken
// off them) carried into the correction just computed.
void TPipeline::DefineIncertezaDaMedia(const ResultadoCorrecao &r,
                                       const EntradasCalibracao &entradas,
                                       const OpcoesCorrecao &opcoes)
{
    if (!ResultadoMostravel(r.Tipo))
        return;
    TLeituraCorrigida leitura;
    leitura.Plano1 = IncertezaDaMedia(FEstado.VetorMedioP1.Dispersao);
    leitura.Plano2 = IncertezaDaMedia(FEstado.VetorMedioP2.Dispersao);
    if (opcoes.UsarResidualInicial) {
        // One error shared with the calibration, not a new one per reading;
        // a residual of unknown scatter leaves the correction's unknown.
        const VetoresReferencia &ref = FDados.Referencia;
        leitura.Residual1 = ref.IncertezaRI1;
        leitura.Residual2 = ref.IncertezaRi2;
        if (!ref.IncertezaRI1)
            leitura.Plano1.reset();
        if (!ref.IncertezaRi2)
            leitura.Plano2.reset();
    }
    const TIncertezaCorrecao incerteza = IncertezaCorrecao(FDados.Influencia, r, entradas, leitura);
    for (int k = 0; k < 2; ++k)
        if (r.Planos[k].FasePublicada || r.Planos[k].Invalido)
            FDados.Incerteza[k] = incerteza[k];
}

bool TPipeline::ConfereRotacao()
{
    const int posicao = ArredondaPar(FEstado.Rotacao);
    FCalibracao.PosicaoMedidor(posicao);
    FVista.PosicaoMedidor(posicao);
    // A standing rotor, whether the interface falls silent or reports speed
    // 0, restarts the averaging cycle; the cycle that follows is acted on
    // once, or an approved rotor would never switch the relay on.
    if (FEstado.Rotacao == 0.0f) {
        EnviaRele();
        ReiniciaContagem();
        FEstado.ResultadoEnviado = false;
        FEstado.GhostFilled = false;
    }

    const FaixaRotacao faixa = ClassificaRotacao(FEstado.Rotacao, FEstado.RPMRef);
    switch (faixa) {
    case FaixaRotacao::Dentro:
        MostraPonta(FormaPonta::Centro);
        break;
    case FaixaRotacao::Abaixo:
        MostraPonta(FormaPonta::Esquerda);
        break;
    case FaixaRotacao::Acima:
        MostraPonta(FormaPonta::Direita);
        break;
    case FaixaRotacao::Limite:
        break;
    }
    if (faixa != FaixaRotacao::Limite)
        FEstado.TextoStatus = TextoFaixaRotacao(faixa);
    const bool dentro = faixa == FaixaRotacao::Dentro;
    FVista.MostraStatus(FEstado.TextoStatus);
    FCalibracao.MostraStatus(FEstado.TextoStatus);
    return dentro;
}

void TPipeline::DefineReferencia()
{
    FCalibracao.MostraRPMRef(FEstado.TextoRotacao);
    FEstado.RPMRef = FEstado.Rotacao;
    const LimitesMedidor faixa = FaixaReferencia(FEstado.RPMRef);
    FCalibracao.FaixaMedidor(faixa.Minimo, faixa.Maximo);
    FVista.FaixaMedidor(faixa.Minimo, faixa.Maximo);
    FVista.PosicaoMedidor(ArredondaPar(FEstado.Rotacao));
    ConfereRotacao();
}

void TPipeline::AplicaRPMRef(float rpmRef)
{
    FEstado.RPMRef = rpmRef;
    if (!(rpmRef > 0.0f))
        return;
    const LimitesMedidor faixa = FaixaReferencia(rpmRef);
    FCalibracao.FaixaMedidor(faixa.Minimo, faixa.Maximo);
    FVista.FaixaMedidor(faixa.Minimo, faixa.Maximo);
    FCalibracao.PosicaoMedidor(ArredondaPar(FEstado.Rotacao));
}

void TPipeline::EnviaRele()
{
    const EntradasCalibracao entradas = FTrabalho.Entradas();
    const TValores &g = FDados.Gramas;
    // Without a finished calibration there is no result: the 0 a record
    // starts with is no residual, and must never switch the approval on.
    bool ligado = InfluenciaCalculada(FDados.Influencia);
    if (entradas.Modo == ModoPlanos::DoisPlanos) {
        ligado = ligado && PlanoAprovado(g.Final[1], g.Ideal[1]) &&
                 PlanoAprovado(g.Final[2], g.Ideal[2]);
    } else {
        const int p = entradas.Mancal == 1 ? 1 : 2;
        ligado = ligado && PlanoAprovado(g.Final[p], g.Ideal[p]);
    }
    if (FInterface.PortaAberta())
        FInterface.EnviaComando(ligado ? QByteArrayLiteral("RELE1\r")
                                       : QByteArrayLiteral("RELE0\r"));
}

void TPipeline::ZeraMedia()
{
    FEstado.VetorMedioP1 = TVetorMedio{};
    FEstado.VetorMedioP2 = TVetorMedio{};
    FEstado.ContagemMedia = 0;
    FEstado.ResultadoEnviado = false;
    FEstado.Ocioso = false;
    EsvaziaLeituras();
    MostraProgresso();
}

// A count restarted at 0 must also empty the sums, or the next average
// would divide the old cycle's sums by the new count.
void TPipeline::ReiniciaContagem()
{
    EsvaziaMedia(FEstado.VetorMedioP1);
    EsvaziaMedia(FEstado.VetorMedioP2);
    FEstado.ContagemMedia = 0;
    FEstado.Ocioso = false;
    EsvaziaLeituras();
}

void TPipeline::EncerraCiclo()
{
    FEstado.ResultadoEnviado = true;
    FEstado.PrimeiraMedida = false;
    FEstado.ContagemMedia = FEstado.Medias + 1;
    FEstado.Ocioso = true;
    EsvaziaLeituras();
    FVista.MostraMedia(TextoMediaOciosa());
}

int TPipeline::DefineMedias(int novaContagem)
{
    FEstado.Medias =
        novaContagem < MediasMinimo ? MediasMinimo : std::min(novaContagem, MediasMaximo);
    return FEstado.Medias;
}

void TPipeline::DefineRearme(int segundos, std::function<void()> buscaPorta)
{
    FTempoRearme = std::clamp(segundos, 10, 600);
    FBuscaPorta = std::move(buscaPorta);
}

void TPipeline::ConfereSilencio()
{
    ++FEstado.ContaSemRotacao;
    ++FEstado.SegundosSemLinha;
    FCalibracao.MostraRotacao(FEstado.TextoRotacao);

    if (FEstado.ContaSemRotacao > TicksSilencio) {
        MostraRotacao(QStringLiteral("0 RPM"));
        FEstado.Rotacao = 0.0f;
        FEstado.EstabOk = false;
        FVista.MostraEstabilizacao(TTextosEstabilizacao::SemRotacao());
        ConfereRotacao();
        MostraStatus(TextoSemK0(11 - FEstado.ContaSemRotacao));
        FEstado.ContaSemRotacao = 0;
        FEstado.ResultadoEnviado = false;
        ZeraMedia();
    }

    if (FEstado.SegundosSemLinha > FTempoRearme) {
        FEstado.SegundosSemLinha = 0;
        if (FBuscaPorta)
            FBuscaPorta();
        const QString aguardando = QStringLiteral("Aguardando Rotação");
        MostraStatus(aguardando);
        FCalibracao.MostraStatus(aguardando);
    }
}

void TPipeline::MostraStatus(const QString &texto)
{
    FEstado.TextoStatus = texto;
    FVista.MostraStatus(texto);
}

void TPipeline::MostraProgresso()
{
    FVista.MostraMedia(TextoMedia(FEstado.ContagemMedia, FEstado.Medias));
}

void TPipeline::MostraPonta(FormaPonta ponta)
{
    FVista.PontaMedidor(ponta);
    FCalibracao.PontaMedidor(ponta);
}

std::array<std::optional<TVetor>, 2> TPipeline::VibracaoMedida() const
{
    std::array<std::optional<TVetor>, 2> v;
    const TVetor medias[] = {FEstado.VetorMedioP1.Media, FEstado.VetorMedioP2.Media};
    for (int p = 0; p < 2; ++p)
        if (VibracaoPresente(medias[p]))
            v[p] = medias[p];
    return v;
}
