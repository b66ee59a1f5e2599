#pragma once

#include "PseudoTerminal.h"
#include "RotorModelo.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class QSocketNotifier;
class TPontaSaida;
struct TComando;

struct TOpcoesSimulador
{
    QString Pasta; // folder of the "COMn" links
    int Porta = 9;
    unsigned Semente = 1;
    int IntervaloMs = 250; // one reading (A..E) or one G line per interval
    double Rpm = 1500;
    int SubidaMs = 2000; // spin-up time, G lines meanwhile
    double Ruido = 0.02;
    QString ArquivoLog;
    bool Mudo = false;  // does not answer "ATT" (another device on the port)
    bool Crlf = false;  // lines end in CR LF instead of CR
    int PortaSaida = 0; // also play the equipment on the program's output port "COMn"
};

enum class TEstadoRotor
{
    Parado,
    Subindo,
    Estavel,
    Descendo
};

// The MV330 interface on a pseudo-terminal: the program sees it as port
// "COMn" through a symbolic link. Sends readings of a simulated rotor,
// answers the identification request and logs every command it receives.
class TSimulador : public QObject
{
    Q_OBJECT

public:
    explicit TSimulador(const TOpcoesSimulador &opcoes, QObject *parent = nullptr);
    ~TSimulador() override;

    // Opens the pseudo-terminal and makes the link; false with a reason.
    bool Inicia(QString *erro);
    void Termina();
    void Executa(const TComando &comando);
    QString CaminhoLink() const { return FTerminal.Link(); }

signals:
    void sairPedido();

private:
    void Tick();
    void LeMestre();
    void TrataRecebido(const QByteArray &linha);
    void Envia(const QByteArray &bytes);
    void Mostra(const QString &texto);
    void MudaEstado(TEstadoRotor estado);
    QString TextoEstado() const;

    TOpcoesSimulador FOpcoes;
    TRotorModelo FRotor;
    TPseudoTerminal FTerminal;
    std::unique_ptr<QSocketNotifier> FAvisoMestre;
    QTimer FTimer;
    QByteArray FRecebido;
    QFile FLog;
    std::unique_ptr<TPontaSaida> FSaida;

    TEstadoRotor FEstado = TEstadoRotor::Parado;
    double FRpmAtual = 0;
    double FRpmAlvo = 0;
    bool FSilencio = false;
    bool FZeroParado = false; // stopped: readings with "E0" instead of silence
    int FRele = -1;
};
