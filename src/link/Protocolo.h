#pragma once

#include "link/ViaLink.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>

class IProcessaCampo;
class TDiagnostico;
struct TEstadoInterface;

// The interface's line protocol: cuts the received bytes into lines, checks
// each line and hands the accepted ones to the reading pipeline. The same
// object serves the serial port and the HID device; only one is in use at a
// time, and both share the line being received.
class TProtocolo : public QObject
{
    Q_OBJECT

public:
    // A line that grows past this without a carriage return is noise: it is
    // dropped up to its carriage return so the buffer never grows unbounded.
    static constexpr qsizetype TamanhoMaximoLinha = 256;

    explicit TProtocolo(TEstadoInterface &estado, QObject *parent = nullptr);

    void DefineReceptor(IProcessaCampo *receptor) { FReceptor = receptor; }
    void DefineDiagnostico(TDiagnostico *diagnostico) { FDiagnostico = diagnostico; }

    // Serial delivery: the bytes received since the last call.
    void RecebeSerial(const QByteArray &bytes);
    // HID delivery: the data bytes of one input report.
    void RecebeHid(const QByteArray &relatorio);

    // Forget the line being received (start-up, new link).
    void Reinicia();
    const QString &LinhaRecebida() const { return FLinhaRecebida; }

signals:
    // The interface answered "ATT\r" ("ATT=MV3..."); Respondeu is set already.
    void identificacaoRecebida();
    // A line passed the checks and goes to the pipeline: the link is heard.
    void linhaAceita();

private:
    enum class Seguimento
    {
        Continua,
        DescartaEntrega
    };
    struct Separadores
    {
        QChar Decimal;
        QChar Milhar;
    };

    void Entrega(QByteArrayView bytes, TViaLink via);
    void EntregaAgora(QByteArrayView bytes, TViaLink via);
    Seguimento TrataCaractere(QChar c, TViaLink via, const Separadores &sep);
    Seguimento TrataLinha(TViaLink via, QChar decimal);
    void EntregaCampo(QChar letra, const QString &valor);

    TEstadoInterface &FEstado;
    IProcessaCampo *FReceptor = nullptr;
    TDiagnostico *FDiagnostico = nullptr;
    QString FLinhaRecebida;
    bool FDescartandoLinha = false; // inside an overlong line, until its CR
    // Deliveries that came while one was being handled, in arrival order.
    struct EntregaPendente
    {
        QByteArray Bytes;
        TViaLink Via;
    };
    QList<EntregaPendente> FPendentes;
    bool FEntregando = false;
};
