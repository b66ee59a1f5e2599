/*
 * Translates between the settings file, held in a TIniFile, and the TConfig* structures, with one
 * reader per window and one writer for the whole file. Numbers go through LeInteiro, which gives
 * the default for an absent or unparseable value. Indices and sizes are then forced into range, so
 * a hand-edited file cannot give a control an item it lacks. TConfigOpcoes is filled by two
 * readers, LeConfigOpcoes and LeConfigCalibra, which share only "COM Port".
 */
#include "common/Configuracao.h"

#include "common/Ini.h"

namespace {

// Section names are looked up case-folded, so "opcoes" in a hand-edited file still matches. The
// accented names reach the disk as Windows-1252 bytes.
const QString kConfiguracao = QStringLiteral("Configuração");
const QString kOpcoes = QStringLiteral("Opcoes");
const QString kCalibracao = QStringLiteral("Calibração");
const QString kSaida = QStringLiteral("Saida");

constexpr int kItensMedias = 15;

// Clamps into [minimo, maximo]. When maximo is below minimo, as with a screen narrower than the
// minimum window, the range collapses to minimo: Limita(999, 200, 150) gives 200.
int Limita(int valor, int minimo, int maximo)
{
    return qBound(minimo, valor, qMax(minimo, maximo));
}

// An index outside its list takes the list's default item.
int IndiceOuPadrao(int indice, int itens, int padrao)
{
    return indice >= 0 && indice < itens ? indice : padrao;
}

// Every spin-box option shares the 1..10 range, so EspLinha=0 becomes 1 and Circulos=500 becomes
// 10. An unparseable value gives the default before clamping.
int ValorDeSpin(const TIniFile &ini, const QString &chave, int padrao)
{
    return Limita(ini.LeInteiro(kOpcoes, chave, padrao), kMinimoSpinOpcoes, kMaximoSpinOpcoes);
}

// A panel style outside 0..2 becomes 0, the same as an absent key.
int EstiloPainel(const TIniFile &ini, const QString &chave)
{
    return IndiceOuPadrao(ini.LeInteiro(kOpcoes, chave, 0), kEstilosPainel, 0);
}

} // namespace

// An index such as 15 or -1 becomes item 1, the same default used when the key is absent.
int IndiceMediasValido(int indice)
{
    return IndiceOuPadrao(indice, kItensMedias, 1);
}

// Every field is assigned, so nothing of cfg's previous content survives. Top and Left use the
// caller's centring values only when the key is absent or unparseable, and a stored value is kept
// within ±32000.
void LeConfigPrincipal(const TIniFile &ini, TConfigPrincipal &cfg, int topPadrao, int leftPadrao,
                       QSize tamanhoTela)
{
    cfg.VersaoHardware = ini.LeString(kConfiguracao, QStringLiteral("VersaoHardware"), QString());
    cfg.Medias = IndiceMediasValido(ini.LeInteiro(kConfiguracao, QStringLiteral("Medias"), 1));
    cfg.Top = Limita(ini.LeInteiro(kConfiguracao, QStringLiteral("Top"), topPadrao),
                     -kLimitePosicaoJanela, kLimitePosicaoJanela);
    cfg.Left = Limita(ini.LeInteiro(kConfiguracao, QStringLiteral("Left"), leftPadrao),
                      -kLimitePosicaoJanela, kLimitePosicaoJanela);
    // The upper bound is the smaller of the screens' available size and 7680×4320. With a
    // 1920×1080 area, Width=99999999 becomes 1920 and Width=50 becomes 200.
    const QSize tela = tamanhoTela.boundedTo(kTamanhoMaximoJanela);
    cfg.Width = Limita(ini.LeInteiro(kConfiguracao, QStringLiteral("Width"), 800),
                       kLarguraMinimaJanela, tela.width());
    cfg.Height = Limita(ini.LeInteiro(kConfiguracao, QStringLiteral("Height"), 600),
                        kAlturaMinimaJanela, tela.height());
    cfg.WS = IndiceOuPadrao(ini.LeInteiro(kConfiguracao, QStringLiteral("WS"), 0), 3, 0);
}

// Fills only the three fields below; the rest of TConfigOpcoes comes from LeConfigCalibra. Tempo
// Rearme=5 becomes 10 and 1000 becomes 600.
void LeConfigOpcoes(const TIniFile &ini, TConfigOpcoes &cfg)
{
    cfg.ComPort = ini.LeInteiro(kConfiguracao, QStringLiteral("COM Port"), 0);
    cfg.TempoRearme = Limita(ini.LeInteiro(kConfiguracao, QStringLiteral("Tempo Rearme"), 10),
                             kTempoRearmeMinimo, kTempoRearmeMaximo);
    cfg.ResidualInicial = ini.LeBooleano(kOpcoes, QStringLiteral("Residual Inicial"), false);
}

// Each folder falls back to pastaPadrao only when its key is missing. A key present with an empty
// value yields an empty path.
void LeConfigRelatorio(const TIniFile &ini, TConfigRelatorio &cfg, const QString &pastaPadrao)
{
    cfg.DirRel = ini.LeString(kOpcoes, QStringLiteral("DirRel"), pastaPadrao);
    cfg.DirDados = ini.LeString(kOpcoes, QStringLiteral("DirDados"), pastaPadrao);
}

// Overwrites every TConfigOpcoes field except TempoRearme and ResidualInicial. ComPort is read
// from the same key with the same default as in LeConfigOpcoes, so either call order leaves the
// same value.
void LeConfigCalibra(const TIniFile &ini, TConfigOpcoes &c)
{
    c.ISO = ini.LeString(kConfiguracao, QStringLiteral("ISO"), QStringLiteral("6,3"));
    c.ComPort = ini.LeInteiro(kConfiguracao, QStringLiteral("COM Port"), 0);

    c.Circulos = ValorDeSpin(ini, QStringLiteral("Circulos"), 5);
    c.EspLinha = ValorDeSpin(ini, QStringLiteral("EspLinha"), 2);
    // Colours may be any 32-bit pattern, decimal or hex written with $ or 0x, and are stored
    // without a range check.
    c.CorLinha = ini.LeInteiro(kOpcoes, QStringLiteral("CorLinha"), 8421504);
    c.CorFundo = ini.LeInteiro(kOpcoes, QStringLiteral("CorFundo"), -16777201);
    c.CorAbaixo = ini.LeInteiro(kOpcoes, QStringLiteral("CorAbaixo"), 255);
    c.CorAcima = ini.LeInteiro(kOpcoes, QStringLiteral("CorAcima"), 65280);
    c.EspessTarget = ValorDeSpin(ini, QStringLiteral("EspessTarget"), 2);
    c.PanelResidualStyle = EstiloPainel(ini, QStringLiteral("PanelResidual Style"));
    c.PanelResultadoStyle = EstiloPainel(ini, QStringLiteral("PanelResultado Style"));
    c.PanelDivisorStyle = EstiloPainel(ini, QStringLiteral("PanelDivisor Style"));
    c.PanelResidualCorInicial =
        ini.LeInteiro(kOpcoes, QStringLiteral("PanelResidual CorInicial"), 8421504);
    c.PanelResidualCorFinal =
        ini.LeInteiro(kOpcoes, QStringLiteral("PanelResidual CorFinal"), 8421504);
    c.PanelResultadoCorInicial =
        ini.LeInteiro(kOpcoes, QStringLiteral("PanelResultado CorInicial"), 8421504);
    c.PanelResultadoCorFinal =
        ini.LeInteiro(kOpcoes, QStringLiteral("PanelResultado CorFinal"), 8421504);
    c.PanelDivisorCorInicial =
        ini.LeInteiro(kOpcoes, QStringLiteral("PanelDivisor CorInicial"), 8421504);
    c.PanelDivisorCorFinal =
        ini.LeInteiro(kOpcoes, QStringLiteral("PanelDivisor CorFinal"), 8421504);
    // A check box is on for any non-zero integer. A value that is not a number keeps the default
    // given here.
    c.CheckBoxAlteracoes = ini.LeBooleano(kOpcoes, QStringLiteral("CheckBox Alterações"), false);
    c.CheckBoxGhost = ini.LeBooleano(kOpcoes, QStringLiteral("CheckBox Ghost"), false);
    c.CheckBoxLeituras = ini.LeBooleano(kOpcoes, QStringLiteral("CheckBox Leituras"), true);
    c.CheckBoxPesoProva = ini.LeBooleano(kOpcoes, QStringLiteral("CheckBox Peso Prova"), true);
    c.CheckBoxValorInicial =
        ini.LeBooleano(kOpcoes, QStringLiteral("CheckBox Valor Inicial"), true);
    c.FixarPorta = ini.LeBooleano(kOpcoes, QStringLiteral("Fixar Porta"), false);
    // The operator's unit of results is kept across starts like every other option.
    c.Resultado = IndiceOuPadrao(ini.LeInteiro(kOpcoes, QStringLiteral("Resultado"), 0), 3, 0);

    // Calibration masses and angles stay text, so a decimal comma typed by the operator is kept.
    // Absent ones read as "0".
    c.Massa1 = ini.LeString(kCalibracao, QStringLiteral("Massa1"), QStringLiteral("0"));
    c.Massa2 = ini.LeString(kCalibracao, QStringLiteral("Massa2"), QStringLiteral("0"));
    c.Angulo1 = ini.LeString(kCalibracao, QStringLiteral("Angulo1"), QStringLiteral("0"));
    c.Angulo2 = ini.LeString(kCalibracao, QStringLiteral("Angulo2"), QStringLiteral("0"));

    c.SaidaAtivo = ini.LeBooleano(kSaida, QStringLiteral("Ativo"), false);
    c.SaidaComPort = ini.LeInteiro(kSaida, QStringLiteral("COM Port"), 0);
    c.SaidaBaudRate = ini.LeString(kSaida, QStringLiteral("Baud Rate"), QStringLiteral("9600"));
    c.BaudRateMain = ini.LeString(kSaida, QStringLiteral("Baud Rate Main"), QStringLiteral("9600"));
    c.TextoSaida = ini.LeString(kSaida, QStringLiteral("TextoSaida"), QString());
    // The drill options live in their own section but are read in this same pass.
    LeConfigFuracao(ini, c.Furacao);
}

// A key already present is replaced on its own line. A new key goes after its section's last
// entry, and a new section goes at the end. So the call order below fixes the layout only for what
// did not exist, and unknown keys and comment lines are kept. Nothing is clamped on the way out.
void GravaConfiguracao(TIniFile &ini, const TConfiguracao &cfg)
{
    const TConfigPrincipal &p = cfg.Principal;
    const TConfigOpcoes &o = cfg.Opcoes;
    const TConfigRelatorio &r = cfg.Relatorio;

    // ISO belongs to the calibration options, yet it is written in the Configuração section, where
    // LeConfigCalibra reads it.
    ini.GravaString(kConfiguracao, QStringLiteral("ISO"), o.ISO);
    ini.GravaString(kConfiguracao, QStringLiteral("VersaoHardware"), p.VersaoHardware);
    ini.GravaInteiro(kConfiguracao, QStringLiteral("Medias"), p.Medias);
    ini.GravaInteiro(kConfiguracao, QStringLiteral("COM Port"), o.ComPort);
    ini.GravaInteiro(kConfiguracao, QStringLiteral("Tempo Rearme"), o.TempoRearme);
    ini.GravaInteiro(kConfiguracao, QStringLiteral("Top"), p.Top);
    ini.GravaInteiro(kConfiguracao, QStringLiteral("Left"), p.Left);
    ini.GravaInteiro(kConfiguracao, QStringLiteral("Width"), p.Width);
    ini.GravaInteiro(kConfiguracao, QStringLiteral("Height"), p.Height);
    ini.GravaInteiro(kConfiguracao, QStringLiteral("WS"), p.WS);

    ini.GravaInteiro(kOpcoes, QStringLiteral("Circulos"), o.Circulos);
    ini.GravaInteiro(kOpcoes, QStringLiteral("EspLinha"), o.EspLinha);
    ini.GravaInteiro(kOpcoes, QStringLiteral("CorLinha"), o.CorLinha);
    ini.GravaInteiro(kOpcoes, QStringLiteral("CorFundo"), o.CorFundo);
    ini.GravaInteiro(kOpcoes, QStringLiteral("CorAbaixo"), o.CorAbaixo);
    ini.GravaInteiro(kOpcoes, QStringLiteral("CorAcima"), o.CorAcima);
    ini.GravaInteiro(kOpcoes, QStringLiteral("EspessTarget"), o.EspessTarget);
    ini.GravaInteiro(kOpcoes, QStringLiteral("PanelResidual Style"), o.PanelResidualStyle);
    ini.GravaInteiro(kOpcoes, QStringLiteral("PanelResultado Style"), o.PanelResultadoStyle);
    ini.GravaInteiro(kOpcoes, QStringLiteral("PanelDivisor Style"), o.PanelDivisorStyle);
    ini.GravaInteiro(kOpcoes, QStringLiteral("PanelResidual CorInicial"),
                     o.PanelResidualCorInicial);
    ini.GravaInteiro(kOpcoes, QStringLiteral("PanelResidual CorFinal"), o.PanelResidualCorFinal);
    ini.GravaInteiro(kOpcoes, QStringLiteral("PanelResultado CorInicial"),
                     o.PanelResultadoCorInicial);
    ini.GravaInteiro(kOpcoes, QStringLiteral("PanelResultado CorFinal"), o.PanelResultadoCorFinal);
    ini.GravaInteiro(kOpcoes, QStringLiteral("PanelDivisor CorInicial"), o.PanelDivisorCorInicial);
    ini.GravaInteiro(kOpcoes, QStringLiteral("PanelDivisor CorFinal"), o.PanelDivisorCorFinal);
    ini.GravaString(kOpcoes, QStringLiteral("DirRel"), r.DirRel);
    ini.GravaString(kOpcoes, QStringLiteral("DirDados"), r.DirDados);
    // Booleans are written as 1 or 0, which LeBooleano reads back through LeInteiro.
    ini.GravaBooleano(kOpcoes, QStringLiteral("CheckBox Alterações"), o.CheckBoxAlteracoes);
    ini.GravaBooleano(kOpcoes, QStringLiteral("Residual Inicial"), o.ResidualInicial);
    ini.GravaBooleano(kOpcoes, QStringLiteral("CheckBox Ghost"), o.CheckBoxGhost);
    ini.GravaInteiro(kOpcoes, QStringLiteral("Resultado"), o.Resultado);
    ini.GravaBooleano(kOpcoes, QStringLiteral("CheckBox Peso Prova"), o.CheckBoxPesoProva);
    ini.GravaBooleano(kOpcoes, QStringLiteral("CheckBox Valor Inicial"), o.CheckBoxValorInicial);
    ini.GravaBooleano(kOpcoes, QStringLiteral("Fixar Porta"), o.FixarPorta);
    ini.GravaBooleano(kOpcoes, QStringLiteral("CheckBox Leituras"), o.CheckBoxLeituras);

    ini.GravaString(kCalibracao, QStringLiteral("Massa1"), o.Massa1);
    ini.GravaString(kCalibracao, QStringLiteral("Massa2"), o.Massa2);
    ini.GravaString(kCalibracao, QStringLiteral("Angulo1"), o.Angulo1);
    ini.GravaString(kCalibracao, QStringLiteral("Angulo2"), o.Angulo2);

    ini.GravaBooleano(kSaida, QStringLiteral("Ativo"), o.SaidaAtivo);
    ini.GravaInteiro(kSaida, QStringLiteral("COM Port"), o.SaidaComPort);
    ini.GravaString(kSaida, QStringLiteral("Baud Rate"), o.SaidaBaudRate);
    ini.GravaString(kSaida, QStringLiteral("Baud Rate Main"), o.BaudRateMain);
    ini.GravaString(kSaida, QStringLiteral("TextoSaida"), o.TextoSaida);
    // Written last, so in a new file the Furacao section follows Saida.
    GravaConfigFuracao(ini, o.Furacao);
}
