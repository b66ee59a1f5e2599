#pragma once

#include <QSize>
#include <QString>

class TIniFile;

// Every key of the settings file "MV330.ini", with its default. The windows
// fill their controls from it while they are created and hand their current
// values back before the main window writes it at closing.

struct TConfigPrincipal // section "Configuração", main window
{
    QString VersaoHardware;
    int Medias = 1; // item index of the averaging selector
    int Top = 0;
    int Left = 0;
    int Width = 800;
    int Height = 600;
    int WS = 0; // 0 normal, 1 minimised, 2 maximised

    bool operator==(const TConfigPrincipal &) const = default;
};

// Section "Furacao": the drill of the correction by drilling, as typed in
// the options' page "Furação" (texts, so a value is kept as the operator wrote it).
struct TConfigFuracao
{
    int Material = 0; // 0 steel, 1 cast iron, 2 aluminium, 3 brass, 4 typed density
    QString Densidade = QStringLiteral("7,85");        // g/cm³, used with Material 4
    QString Diametro = QStringLiteral("10");           // mm
    QString AnguloPonta = QStringLiteral("118");       // degrees
    QString ProfundidadeMaxima = QStringLiteral("20"); // mm

    bool operator==(const TConfigFuracao &) const = default;
};
inline constexpr int kMateriaisFuracao = 5;

struct TConfigOpcoes
{
    // "Configuração"
    int ComPort = 0;
    int TempoRearme = 10;
    QString ISO = QStringLiteral("6,3");
    // "Opcoes"
    bool ResidualInicial = false;
    int Circulos = 5;
    int EspLinha = 2;
    int CorLinha = 8421504;
    int CorFundo = -16777201; // the system's button-face colour
    int CorAbaixo = 255;
    int CorAcima = 65280;
    int EspessTarget = 2;
    int PanelResidualStyle = 0;
    int PanelResultadoStyle = 0;
    int PanelDivisorStyle = 0;
    int PanelResidualCorInicial = 8421504;
    int PanelResidualCorFinal = 8421504;
    int PanelResultadoCorInicial = 8421504;
    int PanelResultadoCorFinal = 8421504;
    int PanelDivisorCorInicial = 8421504;
    int PanelDivisorCorFinal = 8421504;
    bool CheckBoxAlteracoes = false;
    bool CheckBoxGhost = false;
    bool CheckBoxLeituras = true; // an average's readings on the dials
    int Resultado = 0;            // "Valores em:" 0 Gramas, 1 ISO G, 2 g.mm
    bool CheckBoxPesoProva = true;
    bool CheckBoxValorInicial = true;
    bool FixarPorta = false;
    // "Calibração": texts of the adjustment fields
    QString Massa1 = QStringLiteral("0");
    QString Massa2 = QStringLiteral("0");
    QString Angulo1 = QStringLiteral("0");
    QString Angulo2 = QStringLiteral("0");
    // "Saida"
    bool SaidaAtivo = false;
    int SaidaComPort = 0;
    QString SaidaBaudRate = QStringLiteral("9600");
    QString BaudRateMain = QStringLiteral("9600");
    QString TextoSaida;
    TConfigFuracao Furacao;

    bool operator==(const TConfigOpcoes &) const = default;
};

struct TConfigRelatorio // report folders
{
    QString DirRel;
    QString DirDados;

    bool operator==(const TConfigRelatorio &) const = default;
};

struct TConfiguracao
{
    TConfigPrincipal Principal;
    TConfigOpcoes Opcoes;
    TConfigRelatorio Relatorio;
};

// Every size and count read is brought into the range its control or the
// screen allows: a hand-edited "Width=99999999" must not ask the painting for
// a window of gigabytes, nor "Circulos" for millions of circles.
inline constexpr int kLarguraMinimaJanela = 200;
inline constexpr int kAlturaMinimaJanela = 150;
// Without a screen to ask (tests, no display): an 8K monitor.
inline constexpr QSize kTamanhoMaximoJanela{7680, 4320};
// Far beyond any desktop, near enough to zero that no sum overflows.
inline constexpr int kLimitePosicaoJanela = 32000;
inline constexpr int kTempoRearmeMinimo = 10;
inline constexpr int kTempoRearmeMaximo = 600;
inline constexpr int kMinimoSpinOpcoes =
    1; // circles and line widths: the options window's spin boxes
inline constexpr int kMaximoSpinOpcoes = 10;
inline constexpr int kEstilosPainel = 3;

// Readers, in the order the windows are created. Top and Left have no fixed
// default: the main window passes the values that centre it. `tamanhoTela`
// is the largest size a window can take on the screens (their available area).
void LeConfigPrincipal(const TIniFile &ini, TConfigPrincipal &cfg, int topPadrao, int leftPadrao,
                       QSize tamanhoTela = kTamanhoMaximoJanela);
void LeConfigOpcoes(const TIniFile &ini, TConfigOpcoes &cfg);
// `pastaPadrao` is "<Documents>/Arquivos de Balanceamento", used for an absent key.
void LeConfigRelatorio(const TIniFile &ini, TConfigRelatorio &cfg, const QString &pastaPadrao);
void LeConfigCalibra(const TIniFile &ini, TConfigOpcoes &cfg);

// The "Medias" index shown by the averaging selector: 0..14, else the default 1.
int IndiceMediasValido(int indice);

// Section "Furacao" (ConfigFuracao.cpp), read with the other options.
void LeConfigFuracao(const TIniFile &ini, TConfigFuracao &cfg);
void GravaConfigFuracao(TIniFile &ini, const TConfigFuracao &cfg);

// Writes every key, section by section, in the file's fixed order.
void GravaConfiguracao(TIniFile &ini, const TConfiguracao &cfg);
