#pragma once

#include "link/IEnviaComando.h"
#include "link/ListaPortas.h"

#include <QObject>
#include <QTimer>
#include <functional>

class IDialogos;
class QWidget;
class IAvisoUsb;
class IDispositivoHid;
class IPortaSerial;
class TDiagnostico;
class TProtocolo;
struct TEstadoInterface;

// What the link is waiting for.
enum class TEsperaPorta
{
    Nenhuma,
    Busca,
    Escolha
};

// The interface link: the input serial port with its stored port, baud rate,
// port search and operator's pick; the USB plug and unplug handlers; the HID
// interface; and the commands sent to the interface. Windows show what its
// signals say; it holds no widget.
class TControladorLink : public QObject, public IEnviaComando
{
    Q_OBJECT

public:
    using FuncaoListaPortas = std::function<QList<TPortaInfo>()>;
    static constexpr int EsperaRespostaMs = 1000;

    TControladorLink(TEstadoInterface &estado, TProtocolo &protocolo, IPortaSerial &porta,
                     IDispositivoHid &hid, TDiagnostico &diagnostico, IDialogos &dialogos,
                     FuncaoListaPortas listaPortas, QObject *parent = nullptr);
    // Hands the HID interface back: the device outlives the link.
    ~TControladorLink() override;

    // Binds the USB notices to USBConectou, USBDesconectou and the HID
    // arrival (any USB arrival may be the HID interface).
    void ConectaUsb(IAvisoUsb &usb);

    // Serial port.
    void AbrePortaArmazenada(int numero);
    // The rate of the baud-rate list's item `indice`; no item (-1) leaves the rate.
    void DefineBaudRatePorIndice(int indice);
    // "Busca Porta": probes every port but the output port for the interface.
    void BuscaPorta();
    // The operator picked port `numero`: opened, asked "ATT" and waited on.
    void EscolhePorta(int numero);
    void AtualizaListaPortas();
    // Where the ports are listed from (tests give a fixed list).
    void DefineListaPortas(FuncaoListaPortas listaPortas) { FListaPortas = std::move(listaPortas); }
    void Habilita_Serial(bool mostra);
    void DefineEntradaManual(bool ligada) { FEntradaManual = ligada; }
    // "Fixar porta": a lost link is looked for on the stored port only.
    void DefinePortaFixa(bool fixa) { FPortaFixa = fixa; }
    // Re-arm after a long time without readings. A port that has answered
    // is kept and listened to (the rotor may simply stand); only a lost
    // link (port closed or failed, or nothing ever heard on it) is looked
    // for again, by a search, or on the stored port when it is fixed.
    void BuscaAposSilencio();
    // At start with no stored port (a first start) or one that did not open
    // (the adapter came back under another number): look for the interface
    // at once among the ports there are, instead of after the re-arm time; a
    // fixed port is only ever reopened. With no port at all nothing is said
    // yet (the re-arm's search says it).
    void BuscaNaPartida();
    // The interface is heard: the HID device is in use, or the open serial
    // port has answered or delivered a valid line since it was opened.
    bool LigacaoAtiva() const;
    // The auxiliary output port (0 for none): a search never probes it and
    // the operator's pick refuses it, as "ATT" would go to other equipment.
    void DefinePortaSaida(std::function<int()> portaSaida) { FPortaSaida = std::move(portaSaida); }
    // The port is the interface's: its stored port or the open one it was
    // heard on (a port a search only probed is not).
    bool UsaPorta(int numero) const;
    // A port held open but never heard on (the last a fruitless search
    // probed) is closed, so the output port can take it.
    void LiberaPorta(int numero);

    // "COM Port" of the settings: the stored port, the operator's pick, or
    // a port where a search found the interface; never one that a search
    // only tried.
    int NumeroPorta() const { return FNumeroPorta; }
    const QList<TPortaInfo> &Portas() const { return FPortas; }
    TEsperaPorta Espera() const { return FEspera; }
    bool SerialVisivel() const { return FSerialVisivel; }

    // IEnviaComando: commands go out only while the serial port is open.
    // Readings can come: the port is open or the interface was found (HID too).
    bool Ligada() const;
    bool PortaAberta() const override;
    void EnviaComando(const QByteArray &comando) override;

    // USB device-change listener.
    void USBConectou(QObject *origem, const QString &ADevType, const QString &ADriverName,
                     const QString &AFriendlyName);
    void USBDesconectou(QObject *origem, const QString &ADevType, const QString &ADriverName,
                        const QString &AFriendlyName);

    // HID interface.
    // A USB device came: it may be the interface.
    void DispositivoChegou();
    // Looks among the HID devices present for the interface and takes it
    // (at start and on arrival); the serial port is closed then.
    void ProcuraHid();
    // The HID interface was pulled: it is let go.
    void HidRemovido();

    // The wait for an answer ran out (its one-second timer); tests may call
    // it directly.
    void EsperaEsgotada();

signals:
    void statusOpcoes(const QString &texto);      // StatusPaneOpcoes
    void statusPortaSerial(const QString &texto); // pnSerialPort
    void serialVisivel(bool visivel);             // Habilita_Serial
    void portasAtualizadas(const QList<TPortaInfo> &portas);
    void portaSelecionada(int numero);
    void esperaTerminada(bool encontrado);
    // Whether readings can come (Ligada) changed.
    void ligacaoMudou(bool ligada);
    // Whether the interface is heard (LigacaoAtiva) changed: a port opened
    // by a search that has not found it yet is not the interface.
    void ligacaoAtivaMudou(bool ativa);

private:
    void Busca(bool automatica);
    void ComecaSonda();
    void LinhaOuvida();
    void FechaPorta();
    void TerminaEspera();
    void CancelaEspera();
    void AbrePorta(int numero);
    void Seleciona(int numero);
    void RespostaRecebida();
    void LigacaoPerdida(const QString &motivo);
    void EntradaBusca(const QString &texto);
    QString CaminhoDaPorta(int numero) const;
    // Every listed port but the output port: "ATT" must not reach other equipment.
    QList<TPortaInfo> PortasDeSonda() const;
    bool BuscaCabe() const;
    void ConfereLigacao();

    TEstadoInterface &FEstado;
    TProtocolo &FProtocolo;
    IPortaSerial &FPorta;
    IDispositivoHid &FHid;
    TDiagnostico &FDiagnostico;
    IDialogos &FDialogos;
    FuncaoListaPortas FListaPortas;

    QList<TPortaInfo> FPortas;
    QList<TPortaInfo> FSondas; // the ports a search probes: all but the output port
    std::function<int()> FPortaSaida;
    int FNumeroPorta = 0;
    int FPortaEmUso = 0;           // the port opened last (probe, pick, stored)
    bool FPortaOuvida = false;     // FPortaEmUso answered since it was opened
    bool FPerdaMostrada = false;   // pnSerialPort says "Porta n fechada"
    bool FAvisouSemPortas = false; // the "no ports" message was shown this run
    bool FEntradaManual = false;
    bool FPortaFixa = false;
    bool FSerialVisivel = true;
    bool FLigadaAvisada = false; // what ligacaoMudou said last
    bool FAtivaAvisada = false;  // what ligacaoAtivaMudou said last

    TEsperaPorta FEspera = TEsperaPorta::Nenhuma;
    qsizetype FIndiceSonda = 0;
    QTimer FRelogioEspera;
};
