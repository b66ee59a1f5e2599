#include "app/VistaPrincipal.h"

#include "app/Main.h"
#include "balance/EstaticoBinario.h"
#include "balance/FormataValor.h"
#include "balance/Furacao.h"
#include "balance/Resultado.h"
#include "balance/ResultadoNorma.h"
#include "common/Configuracao.h"
#include "common/Dialogos.h"
#include "controls/PainelEstilo.h"
#include "controls/Vectormeter.h"
#include "controlslogic/VectormeterLogica.h"
#include "job/Trabalho.h"
#include "link/LeituraRegras.h"
#include "link/PipelineDados.h"
#include "link/PublicaCorrecao.h"
#include "options/uOpcoes.h"
#include "reports/ValoresIniciaisFinais.h"

#include <QLocale>
#include <cmath>
#include <optional>

namespace {

quint32 Rgb(const QColor &cor)
{
    return cor.rgb() & 0xFFFFFFu;
}

// A typed correction radius in mm. Either decimal separator is taken, as in
// every numeric field of the program. A radius of 0 or less (or no number)
// is refused: the mass would be shown at the trial radius under a text
// naming the typed one, and the verdict would stop following it.
std::optional<float> LeRaio(const QString &texto)
{
    QString t = texto.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const float raio = QLocale::c().toFloat(t, &ok);
    if (!ok || !std::isfinite(raio) || !(raio > 0.0f))
        return std::nullopt;
    return raio;
}

} // namespace

TVistaPrincipal::TVistaPrincipal(TfrmMain &main, TFormOpcoes &opcoes, TTrabalho &trabalho,
                                 IDialogos &dialogos)
    : FMain(main), FOpcoes(opcoes), FTrabalho(trabalho), FDados(trabalho.Dados()),
      FDialogos(dialogos)
{
    Conecta(1);
    Conecta(2);
    // Also for a screen reader's toggle action, which sets the button without a click.
    connect(&FMain, &TfrmMain::EscalaAutomaticaMudou, this, &TVistaPrincipal::tlbtnEscalaClick);
    connect(&FOpcoes, &TFormOpcoes::FuracaoMudou, this, &TVistaPrincipal::MostraDetalhes);
}

void TVistaPrincipal::DefineAcoesLeitura(std::function<void()> enviaRele,
                                         std::function<void(bool)> ghostFilled)
{
    FEnviaRele = std::move(enviaRele);
    FGhostFilled = std::move(ghostFilled);
}

void TVistaPrincipal::Conecta(int p)
{
    TVectormeter &vm = Vm(p);
    connect(&vm, &TVectormeter::ArcoMudou, this, [this, p] { ArcClick(p); });
    connect(&vm, &TVectormeter::RemoverMudou, this, [this, p] { InvertAngleClick(p); });
    connect(&vm, &TVectormeter::DivisorMassaMudou, this, [this, p] { MassDividerClick(p); });
    connect(&vm, &TVectormeter::PesoPadraoMudou, this, [this, p] { PesoPadraoClick(p); });
    connect(&vm, &TVectormeter::RaioPedido, this, [this, p] { RightClick(p); });
    connect(&vm, &TVectormeter::EscalaEscolhida, this, [this, p] { TrackScaleChange(p); });
    connect(&vm, &TVectormeter::VetorDigitado, this, &TVistaPrincipal::VetorDigitado);
}

TVectormeter &TVistaPrincipal::Vm(int plano) const
{
    return FMain.Vectormeter(plano);
}

bool TVistaPrincipal::Ligados() const
{
    return FOpcoes.PlanosLigados();
}

// --- displays of the reading path -------------------------------------------------

void TVistaPrincipal::MostraRotacao(const QString &texto)
{
    FMain.MostraRotacao(texto);
}

void TVistaPrincipal::MostraEstabilizacao(const QString &texto)
{
    FMain.MostraEstabilizacao(texto);
}

void TVistaPrincipal::MostraMedia(const QString &texto)
{
    FMain.MostraMedia(texto);
}

void TVistaPrincipal::DefineSemCalibracao(std::function<bool()> semCalibracao)
{
    FSemCalibracao = std::move(semCalibracao);
    AtualizaAvisoCalibracao();
}

void TVistaPrincipal::AtualizaAvisoCalibracao()
{
    MostraStatus(FTextoStatus);
}

void TVistaPrincipal::MostraStatus(const QString &texto)
{
    FTextoStatus = texto;
    // Without a calibration there is no reference speed, so every speed is
    // "above" it: that verdict would only mislead a first-time operator.
    const bool semCalibracao = FSemCalibracao && FSemCalibracao();
    if (semCalibracao && (texto.isEmpty() || texto == TextoFaixaRotacao(FaixaRotacao::Acima))) {
        FMain.DefineTextoStatus(QStringLiteral("Sem calibração: pressione Calibração"));
        return;
    }
    FMain.DefineTextoStatus(texto);
}

void TVistaPrincipal::MostraPedidoCalibracao(const QString &texto)
{
    FMain.MostraPedidoCalibracao(texto);
}

void TVistaPrincipal::PosicaoMedidor(int posicao)
{
    FMain.PosicaoRotacao(posicao);
}

void TVistaPrincipal::FaixaMedidor(int minimo, int maximo)
{
    FMain.FaixaRotacao(minimo, maximo);
}

void TVistaPrincipal::PontaMedidor(FormaPonta ponta)
{
    FMain.PontaRotacao(ponta);
}

bool TVistaPrincipal::VectormeterVisivel(int plano) const
{
    return !Vm(plano).isHidden();
}

void TVistaPrincipal::CapturaFantasma(int plano)
{
    TVectormeter &vm = Vm(plano);
    vm.SetGhostPhase(vm.Phase());
    vm.SetGhostAmplitude(vm.Amplitude());
    vm.SetGhostScale(vm.Scale());
}

void TVistaPrincipal::DefineFase(int plano, float fase)
{
    Vm(plano).SetPhase(fase);
}

void TVistaPrincipal::DefineAmplitude(int plano, float amplitude)
{
    Vm(plano).SetAmplitude(amplitude);
    FUltimoErro.clear();
}

// The correction path runs on every reading: its messages never wait for
// the operator, or the timers would stop and readings pile up behind them.
void TVistaPrincipal::AvisoCorrecao(const QString &titulo, const QString &mensagem)
{
    FDialogos.Aviso(&FMain, mensagem, titulo, TIconeMensagem::Atencao);
}

void TVistaPrincipal::ErroCorrecao(const QString &mensagem)
{
    // Every reading of a cycle would repeat it: say it once until a
    // correction goes through again, and keep it in the status bar.
    FMain.DefineTextoStatus(mensagem);
    if (mensagem == FUltimoErro)
        return;
    FUltimoErro = mensagem;
    FDialogos.Aviso(&FMain, mensagem, QStringLiteral("Atenção"), TIconeMensagem::Erro);
}

EntradasCalibracao TVistaPrincipal::LeEntradasCalibracao() const
{
    return FTrabalho.Entradas();
}

const TISO1940 &TVistaPrincipal::Iso() const
{
    return FTrabalho.Iso();
}

void TVistaPrincipal::MostraLeituras(int plano, const TLeiturasMedia &leituras)
{
    FLeituras[plano - 1] = leituras;
    const EntradasCalibracao e = FTrabalho.Entradas();
    const float raioProva = plano == 1 ? e.Raio1 : e.Raio2;
    const float raioCorrecao = FDados.RaioCorrecao[plano];
    Vm(plano).SetLeituras(raioCorrecao > 0.0f && raioProva > 0.0f
                              ? leituras.EmEscala(raioProva / raioCorrecao)
                              : leituras);
}

// --- the plane's verdict and texts ---------------------------------------------------

void TVistaPrincipal::CompareNorma(int plano)
{
    const EntradasCalibracao e = LeEntradasCalibracao();
    TVectormeter &vm = Vm(plano);
    EntradasNorma entradas;
    entradas.Plano = plano;
    entradas.Unidade = static_cast<UnidadeResultado>(FOpcoes.ResultadoIndice());
    entradas.Miligramas = e.Miligramas;
    entradas.RaioProva = plano == 1 ? e.Raio1 : e.Raio2;
    entradas.RaioCorrecao = FDados.RaioCorrecao[plano];
    const CoresNorma cores{Rgb(FOpcoes.CorQualidadeAprovada()), Rgb(FOpcoes.CorAbaixoQualidade())};
    const ExibicaoNorma x = ExibeNorma(entradas, FDados.Gramas, FDados.ISOG, FDados.gmm, cores);
    if (!x.Atualiza)
        return;
    vm.SetTargetValue(x.TargetValue);
    vm.MostraResidual(x.PanelResidual, QColor::fromRgb(x.CorPanelResidual));
    vm.SetTargetLineColor(QColor::fromRgb(x.TargetLineColor));
    // Not approved: back to the background the options give the panel
    // ("Cor de Fundo", the button face unless the operator chose another),
    // so a verdict never undoes the operator's colour.
    const QColor fundo = x.CorPanelInfo1 ? QColor::fromRgb(*x.CorPanelInfo1) : FOpcoes.CorFundo();
    vm.MostraInfo(x.PanelInfo1, fundo,
                  x.EstiloPanelInfo1 == EstiloPainel::Classico ? TVisualStyle::vsClassic
                                                               : TVisualStyle::vsGradient);
}

void TVistaPrincipal::MostraResultado(int plano)
{
    TVectormeter &vm = Vm(plano);
    EntradasResultado e;
    e.Remover = vm.Remover();
    e.Arco = vm.Arco();
    e.DivisaoMassa = vm.MassDivider();
    e.PesoPadrao = vm.UsaPesoPadrao();
    e.Miligramas = FTrabalho.Entradas().Miligramas;
    e.ValorPesoPadrao = vm.PesoPadrao();
    // The texts follow the add/remove choice, which turns the shown phase.
    vm.SetInvertAngle(e.Remover);
    e.Amplitude = vm.Amplitude();
    e.Phase = vm.Phase();
    e.Arc = vm.Arc();
    e.RaioC = FDados.RaioCorrecao[plano];
    e.Mass1 = vm.Mass1();
    e.Mass2 = vm.Mass2();
    e.Angle1 = vm.Angle1();
    e.Angle2 = vm.Angle2();
    e.Arc1 = vm.Arc1();
    e.Arc2 = vm.Arc2();
    e.Invalido = std::isnan(FDados.Gramas.Final[plano]);
    const TextosResultado t = MontaTextosResultado(e);

    vm.SetMostraMarcas(t.MostraMarcas);
    vm.SetMarkColor(QColor::fromRgb(t.MarkColor));
    vm.SetUnitType(t.UnitType == TipoUnidade::Arco ? TUnitType::utArc : TUnitType::utAngle);
    vm.SetUnit(t.FUnit);
    vm.MostraDivisor(t.PanelDivisor, QColor::fromRgb(t.MarkColor));
    vm.MostraResultado(t.PanelResultado, QColor::fromRgb(t.MarkColor));
    MostraIncerteza(plano, e.Invalido);
    MostraDetalhes();
    if (t.PedePesoPadrao)
        FDialogos.Aviso(&FMain, MensagemPesoPadrao, TituloPesoPadrao, TIconeMensagem::Atencao);
}

// The lines under the result: the masses at the correction radius, as the
// result shows them, against the permissible residual at the same radius.
void TVistaPrincipal::MostraIncerteza(int plano, bool invalido)
{
    const std::optional<TIncertezaPlano> &incerteza = FDados.Incerteza[plano - 1];
    // No correction shown (an invalid result, a refused calibration): no
    // interval to speak of either.
    if (!incerteza || invalido || !std::isfinite(FDados.Gramas.Final[plano])) {
        FMain.MostraIncerteza(plano, QString());
        return;
    }
    const EntradasCalibracao e = FTrabalho.Entradas();
    const float raioProva = plano == 1 ? e.Raio1 : e.Raio2;
    const float raioCorrecao = FDados.RaioCorrecao[plano];
    const float escala = raioCorrecao > 0.0f && raioProva > 0.0f ? raioProva / raioCorrecao : 1.0f;
    FMain.MostraIncerteza(
        plano, TextoIncerteza(*incerteza, escala, FDados.Gramas.Ideal[plano], e.Miligramas));
}

void TVistaPrincipal::MostraDetalhes()
{
    const EntradasCalibracao e = FTrabalho.Entradas();
    TDetalhesCorrecao d;
    // Only a plane that has shown a correction, and a valid one.
    auto comResultado = [this](int p) {
        return FDados.Incerteza[p - 1].has_value() && std::isfinite(FDados.Gramas.Final[p]) &&
               std::isfinite(FDados.Fase.Final[p]);
    };
    auto raio = [this, &e](int p) {
        const float correcao = FDados.RaioCorrecao[p];
        const float prova = p == 1 ? e.Raio1 : e.Raio2;
        return correcao > 0.0f ? correcao : prova > 0.0f ? prova : 1.0f;
    };
    // The mass the result shows: the same unbalance at the correction radius.
    auto massa = [this, &e](int p) {
        const double gramas = FDados.Gramas.Final[p];
        const float correcao = FDados.RaioCorrecao[p];
        return correcao > 0.0f ? gramas * (p == 1 ? e.Raio1 : e.Raio2) / correcao : gramas;
    };

    if (e.Modo == ModoPlanos::DoisPlanos && comResultado(1) && comResultado(2)) {
        const auto partes = DecompoeEstaticoBinario({massa(1), FDados.Fase.Final[1], raio(1)},
                                                    {massa(2), FDados.Fase.Final[2], raio(2)});
        if (partes) {
            const bool remover = Vm(1).Remover() && Vm(2).Remover();
            const TTextoEstaticoBinario t = TextoEstaticoBinario(*partes, e.Miligramas, remover);
            d.Estatico = t.Estatico;
            d.Binario = t.Binario;
        }
    }

    const TBroca broca = BrocaDe(FOpcoes.Furacao());
    for (int p : {1, 2}) {
        TVectormeter &vm = Vm(p);
        if (!PlanoEmUso(e.Modo, PlanoDoMancal(e), p) || !comResultado(p) || !vm.Remover())
            continue;
        // The removal as the plane shows it: its mass at the correction
        // radius, its angle already turned to where the material goes.
        const double gramas = e.Miligramas ? massa(p) / 1000.0 : massa(p);
        d.Furacao[p - 1] = TextoFuracao(PlanejaFuracao(broca, gramas, vm.Phase(), raio(p)), broca);
    }

    FMain.MostraEstaticoBinario(d.Estatico.isEmpty() ? QString() : d.Estatico + u'\n' + d.Binario);
    for (int p : {1, 2})
        FMain.MostraFuracao(p, d.Furacao[p - 1].join(u'\n'));
    // The record keeps holes, not the advice to set the drill up.
    if (!BrocaValida(broca))
        d.Furacao = {};
    FDados.Detalhes = d;
}

// --- the operator's buttons -------------------------------------------------------------

void TVistaPrincipal::ArcClick(int p)
{
    MostraResultado(p);
    if (!Ligados())
        return;
    const int q = Outro(p);
    Vm(q).SetArco(Vm(p).Arco());
    MostraResultado(q);
}

void TVistaPrincipal::InvertAngleClick(int p)
{
    MostraResultado(p);
    if (!Ligados())
        return;
    const int q = Outro(p);
    Vm(q).SetRemover(Vm(p).Remover());
    MostraResultado(q);
}

void TVistaPrincipal::MassDividerClick(int p)
{
    MostraResultado(p);
    if (!Ligados())
        return;
    const int q = Outro(p);
    Vm(q).SetMassDivider(Vm(p).MassDivider());
    MostraResultado(q);
}

void TVistaPrincipal::PesoPadraoClick(int p)
{
    if (Vm(p).PesoPadrao() == 0.0f)
        Vm(p).SetPesoPadrao(FTrabalho.DadosCorrecao().PesoPadrao);
    MostraResultado(p);
    if (!Ligados())
        return;
    const int q = Outro(p);
    Vm(q).SetUsaPesoPadrao(Vm(p).UsaPesoPadrao());
    MostraResultado(q);
}

void TVistaPrincipal::RightClick(int p)
{
    const float atual = FDados.RaioCorrecao[p];
    const QString proposto =
        atual != 0.0f ? FormataValor(atual) : FTrabalho.DadosCorrecao().RaioProva[p == 2 ? 1 : 0];
    const std::optional<QString> texto =
        FDialogos.EntradaTexto(&FMain, QStringLiteral("Raio de Correção"),
                               QStringLiteral("Usar este raio (mm) para correção"), proposto);
    if (!texto)
        return;
    const std::optional<float> raio = LeRaio(*texto);
    if (!raio) {
        // The radius stays as it was; the operator is told why.
        FDialogos.Mensagem(
            &FMain,
            QStringLiteral(
                "\"%1\" não é um raio válido. Digite o raio em mm, maior que zero, por exemplo %2.")
                .arg(*texto, FormataValor(100.0)),
            QStringLiteral("Atenção"), TIconeMensagem::Atencao);
        return;
    }
    FDados.RaioCorrecao[p] = *raio;
    if (Ligados())
        FDados.RaioCorrecao[Outro(p)] = *raio;
    RecalculaComNovoRaio(p);
}

void TVistaPrincipal::RecalculaComNovoRaio(int p)
{
    const EntradasCalibracao e = LeEntradasCalibracao();
    const bool doisPlanos = e.Modo == ModoPlanos::DoisPlanos;
    const ResultadoCorrecao r = doisPlanos ? CalculaCorrecao2Planos(FDados.Influencia, e, Iso())
                                           : CalculaInfluencia1Plano(FDados.Influencia, e, Iso());
    const Desfecho d = PublicaCorrecao(*this, FDados, r, e);
    if (d == Desfecho::Ignorado || d == Desfecho::EfeitoNulo)
        return;
    const int plano = doisPlanos ? p : PlanoDoMancal(e);
    // One plane shows the calibration's own correction again; two planes
    // the last one, whose uncertainty at the trial radius stands.
    if (!doisPlanos)
        FDados.Incerteza[plano - 1] =
            IncertezaCorrecao(FDados.Influencia, r, e, LeituraDaCalibracao)[plano - 1];
    CompareNorma(plano);
    MostraResultado(plano);
    if (doisPlanos && Ligados()) {
        CompareNorma(Outro(p));
        MostraResultado(Outro(p));
    }
    // Two planes show the same readings at the new radius; one plane the
    // calibration's correction, which no reading of the last average gave.
    for (int q : {1, 2})
        MostraLeituras(q, doisPlanos ? FLeituras[q - 1] : TLeiturasMedia{});
}

// --- scale ----------------------------------------------------------------------------

void TVistaPrincipal::tlbtnEscalaClick()
{
    const bool automatica = FMain.EscalaAutomatica();
    for (int p : {1, 2}) {
        TVectormeter &vm = Vm(p);
        vm.MostraBarraEscala(!automatica);
        vm.SetAutoScale(automatica);
        // Moving the bar runs its change handler, as the operator's move
        // would; when the bar is already there, only the label is brought up to date.
        const int indice = IndiceDaEscala(vm.Scale());
        if (indice < 0)
            continue;
        if (vm.IndiceEscala() != indice)
            vm.SetIndiceEscala(indice);
        else
            vm.MostraTextoEscala(QStringLiteral("Escala: ") + FormataValor(vm.Scale()));
    }
}

void TVistaPrincipal::TrackScaleChange(int p)
{
    TVectormeter &vm = Vm(p);
    const int indice =
        qBound(0, vm.IndiceEscala(), static_cast<int>(EscalasVectormeter.size()) - 1);
    const float escala = EscalasVectormeter[static_cast<std::size_t>(indice)];
    vm.SetGhostScale(escala);
    vm.SetScale(escala);
    vm.MostraTextoEscala(QStringLiteral("Escala: ") + FormataValor(escala));
}

// --- vectors typed by hand ------------------------------------------------------------

void TVistaPrincipal::DefineEntradaManual(bool ligada)
{
    FEntradaManual = ligada;
    for (int p : {1, 2})
        Vm(p).MostraEntradaManual(ligada);
}

// Enter in a typed-vector field. Only the planes the job uses must hold
// numbers; an empty field would otherwise read as 0 and approve the plane.
void TVistaPrincipal::VetorDigitado()
{
    if (!FEntradaManual)
        return;
    const EntradasCalibracao e = LeEntradasCalibracao();
    const std::optional<TVetor> v1 = Vm(1).VetorManual();
    const std::optional<TVetor> v2 = Vm(2).VetorManual();
    if ((PlanoEmUso(e.Modo, PlanoDoMancal(e), 1) && !v1) ||
        (PlanoEmUso(e.Modo, PlanoDoMancal(e), 2) && !v2))
        return;
    // The plane outside a one-plane job is not read.
    const TVetor a = v1.value_or(TVetor{});
    const TVetor b = v2.value_or(TVetor{});
    RefinaManual(a.Amp, a.Fase, b.Amp, b.Fase);
}

void TVistaPrincipal::CapturaFantasmaManual(int plano)
{
    TVectormeter &vm = Vm(plano);
    vm.SetGhostPhase(vm.Phase());
    vm.SetGhostAmplitude(vm.Amplitude());
}

void TVistaPrincipal::RefinaManual(float a1, float f1, float a2, float f2)
{
    if (FGhostFilled)
        FGhostFilled(false);
    const OpcoesCorrecao opcoes = FTrabalho.Opcoes();
    const TVetor v1 = SubtraiAjuste({a1, f1}, opcoes.Ajuste1);
    const TVetor v2 = SubtraiAjuste({a2, f2}, opcoes.Ajuste2);
    auto valido = [](TVetor v) { return v.Amp >= 0.0f && v.Fase >= -360.0f && v.Fase <= 360.0f; };

    const EntradasCalibracao e = LeEntradasCalibracao();
    Desfecho d = Desfecho::Ignorado;
    if (e.Modo == ModoPlanos::DoisPlanos) {
        if (!valido(v1) || !valido(v2))
            return;
        Vm(1).SetGhostScale(Vm(1).Scale());
        Vm(2).SetGhostScale(Vm(2).Scale());
        CapturaFantasmaManual(1);
        CapturaFantasmaManual(2);
        d = PublicaCorrecao(*this, FDados, Corrige2Planos(FDados.Influencia, v1, v2, e, Iso()), e);
        if (ResultadoMostravel(d)) {
            FDados.Incerteza = {TIncertezaPlano{}, TIncertezaPlano{}}; // typed: no scatter
            MostraResultado(1);
            MostraResultado(2);
            CompareNorma(1);
            CompareNorma(2);
        }
    } else {
        const int p = PlanoDoMancal(e);
        const TVetor v = p == 1 ? v1 : v2;
        if (!valido(v))
            return;
        Vm(p).SetGhostScale(Vm(p).Scale());
        CapturaFantasmaManual(p);
        d = PublicaCorrecao(*this, FDados, Corrige1Plano(FDados.Influencia, v, e, Iso()), e);
        if (ResultadoMostravel(d)) {
            FDados.Incerteza[p - 1] = TIncertezaPlano{}; // typed: no scatter
            MostraResultado(p);
            CompareNorma(p);
        }
    }
    if (!ResultadoMostravel(d))
        return;
    // A typed vector has no readings.
    for (int p : {1, 2})
        MostraLeituras(p, TLeiturasMedia{});
    if (FEnviaRele)
        FEnviaRele();
    if (FGhostFilled)
        FGhostFilled(true);
}
