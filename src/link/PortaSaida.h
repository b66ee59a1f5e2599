#pragma once

#include "link/ListaPortas.h"
#include "link/TextoSaida.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <functional>

class IDialogos;
class IPortaSerial;
class QWidget;

// The auxiliary output port towards other equipment: sends the result line
// built from the operator's template and obeys "BALANCE" (a new averaging
// cycle) and "RESULTADO" (send the results now). It holds no widget: the
// options window's tab sets it and shows what its signals say.
class TPortaSaida : public QObject
{
    Q_OBJECT

public:
    using FuncaoListaPortas = std::function<QList<TPortaInfo>()>;
    using FuncaoValores = std::function<TValoresSaida()>;
    // A received line longer than this without a carriage return is noise:
    // it is dropped up to its carriage return, so the buffer never grows.
    static constexpr int MaximoLinha = 256;
    // A chosen port that is lost or not there is tried again this often, so
    // a replugged adapter or a restarted peer is served without the operator.
    static constexpr int IntervaloReaberturaMs = 2000;

    TPortaSaida(IPortaSerial &porta, IDialogos &dialogos, FuncaoListaPortas listaPortas,
                QObject *parent = nullptr);

    // What the template reads of the main window, at each send.
    void DefineValores(FuncaoValores valores) { FValores = std::move(valores); }
    // Asked before a port is opened as output port: true when it is the
    // interface's, which is never taken (the link lets go of a port it only
    // probed, so that one is free).
    void DefinePortaInterface(std::function<bool(int)> usa) { FPortaInterface = std::move(usa); }

    // "Ativa", "Linha de Saída" and "Baud Rate" of the tab.
    void DefineAtiva(bool ativa) { FAtiva = ativa; }
    bool Ativa() const { return FAtiva; }
    void DefineModelo(const QString &modelo) { FModelo = modelo; }
    const QString &Modelo() const { return FModelo; }
    // The rate applies at once to an open port.
    void DefineBaudRate(qint32 baud);

    // Start-up: the stored port number is kept (and saved again) even when
    // the port cannot be opened; the failure is told once.
    void AbrePortaArmazenada(int numero);
    // The operator's pick: the port is closed, the list refreshed and the
    // chosen port opened. The interface's own port is refused with a
    // message and the previous choice stays. Returns the port now chosen.
    int EscolhePorta(int numero);
    void AtualizaListaPortas();
    int NumeroPorta() const { return FNumeroPorta; }
    const QList<TPortaInfo> &Portas() const { return FPortas; }
    bool PortaAberta() const;

    // Once per completed average (the pipeline's output hook): sends when
    // "Ativa" is on and the port is open. A template that gives no text is
    // told in the status pane, never by a box per cycle.
    void EnviaAutomatico();
    // "Enviar como Teste": sends when "Ativa" is on; a failure is told.
    void EnviaTeste();
    // One received line, its carriage return included. A "RESULTADO" that
    // comes while an answer is still on its way is not queued behind it:
    // all such requests get one answer, built with the result of that moment,
    // once the line is free. A peer that stops reading or asks faster than
    // the line carries thus costs no memory and gets no stale answers.
    void ProcessaComandoSaida(const QByteArray &linha);

signals:
    // "BALANCE": the pipeline's ZeraMedia.
    void balancePedido();
    // For the options window's status pane.
    void status(const QString &texto);
    void portasAtualizadas(const QList<TPortaInfo> &portas);

private:
    void RecebeBytes(const QByteArray &bytes);
    void LigacaoPerdida(const QString &motivo);
    void EnvioConcluido();
    // Builds the line and writes it in one piece; the failure's text, or empty.
    QString Envia();
    bool Abre(int numero, QString &erro);
    void Avisa(const QString &texto);
    void TentaDeNovoDepois();
    void Reabre();

    IPortaSerial &FPorta;
    IDialogos &FDialogos;
    FuncaoListaPortas FListaPortas;
    FuncaoValores FValores;
    std::function<bool(int)> FPortaInterface;

    QList<TPortaInfo> FPortas;
    int FNumeroPorta = 0;
    QTimer *FReabertura = nullptr;
    bool FAtiva = false;
    QString FModelo;

    QByteArray FLinha;
    bool FDescartando = false;      // an overlong line: bytes dropped up to its CR
    bool FAposCR = false;           // a line feed right after a CR ends no command
    bool FRespostaPendente = false; // "RESULTADO" asked while an answer was still going out
};
