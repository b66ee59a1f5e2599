#pragma once

#include "link/IEnviaComando.h"
#include "link/ListaPortas.h"

#include <QObject>
#include <QTimer>

#include <functional>

class IDialogos;
class QWidget;
class IDispositivoHid;
class IPortaSerial;
class TDiagnostico;
class TProtocolo;
class TUsbClass;
struct TEstadoInterface;

// What the link is waiting for.
enum class TEsperaPorta { Nenhuma, Busca, Escolha };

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

    TControladorLink(TEstadoInterface& estado, TProtocolo& protocolo, IPortaSerial& porta, IDispositivoHid& hid,
                     TDiagnostico& diagnostico, IDialogos& dialogos, FuncaoListaPortas listaPortas,
                     QObject* parent = nullptr);

    // Binds the USB listener's events to USBConectou, USBDesconectou and the
    // HID arrival (any USB arrival may be the HID interface).
    void ConectaUsb(TUsbClass& usb);

    // Serial port.
    void AbrePortaArmazenada(int numero);
    void ComboBoxBaudRateChange(int indice);
    void ButtonBuscaPortaClick();
    void cmbxPortaSerialChange(int numero);
    void AtualizaListaPortas();
    // Where the ports are listed from (tests give a fixed list).
    void DefineListaPortas(FuncaoListaPortas listaPortas) { FListaPortas = std::move(listaPortas); }
    void Habilita_Serial(bool mostra);
    void DefineEntradaManual(bool ligada) { FEntradaManual = ligada; }
    // The window that owns the link's message boxes (the options window).
    void DefineDonoMensagens(QWidget* dono) { FDonoMensagens = dono; }

    int NumeroPorta() const { return FNumeroPorta; } // "COM Port" of the settings
    const QList<TPortaInfo>& Portas() const { return FPortas; }
    TEsperaPorta Espera() const { return FEspera; }
    bool SerialVisivel() const { return FSerialVisivel; }

    // IEnviaComando: commands go out only while the serial port is open.
    bool PortaAberta() const override;
    void EnviaComando(const QByteArray& comando) override;

    // USB device-change listener.
    void USBConectou(QObject* origem, const QString& ADevType, const QString& ADriverName,
                     const QString& AFriendlyName);
    void USBDesconectou(QObject* origem, const QString& ADevType, const QString& ADriverName,
                        const QString& AFriendlyName);

    // HID interface.
    void HidDeviceControllerArrival();
    void HidDeviceControllerEnumerate();
    void HidDeviceControllerDeviceUnplug();

    // The wait's timer tick (TimerBuscaPorta); tests may call it directly.
    void TimerBuscaPortaTimer();

signals:
    void statusOpcoes(const QString& texto);      // StatusPaneOpcoes
    void statusPortaSerial(const QString& texto); // pnSerialPort
    void serialVisivel(bool visivel);             // Habilita_Serial
    void portasAtualizadas(const QList<TPortaInfo>& portas);
    void portaSelecionada(int numero);
    void esperaTerminada(bool encontrado);

private:
    void ComecaSonda();
    void TerminaEspera();
    void CancelaEspera();
    void AbrePorta(int numero);
    void Seleciona(int numero);
    void RespostaRecebida();
    void LigacaoPerdida(const QString& motivo);
    void EntradaBusca(const QString& texto);
    QString CaminhoDaPorta(int numero) const;

    TEstadoInterface& FEstado;
    TProtocolo& FProtocolo;
    IPortaSerial& FPorta;
    IDispositivoHid& FHid;
    TDiagnostico& FDiagnostico;
    IDialogos& FDialogos;
    QWidget* FDonoMensagens = nullptr;
    FuncaoListaPortas FListaPortas;

    QList<TPortaInfo> FPortas;
    int FNumeroPorta = 0;
    bool FEntradaManual = false;
    bool FSerialVisivel = true;

    TEsperaPorta FEspera = TEsperaPorta::Nenhuma;
    qsizetype FIndiceSonda = 0;
    QTimer FTimerBuscaPorta;
};
