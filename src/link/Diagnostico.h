#pragma once

#include "link/ViaLink.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>
#include <deque>

// A colour as 0xAARRGGBB, the same value as a QRgb (the model needs no GUI).
using TCorRgb = quint32;

// One line of the diagnostics text.
struct TEntradaDiagnostico
{
    QString Texto;      // without the time stamp
    TCorRgb Cor = 0;    // text colour
    qint64 MsEpoca = 0; // when it was added
};

// The diagnostics text of the port page, without widgets: the entries, their
// colours, the one-hour ageing and saving to a file. The page widget shows
// what this model announces.
class TDiagnostico : public QObject
{
    Q_OBJECT

public:
    static constexpr int TicksPorHora = 3600;
    // Keeps memory bounded when the interface floods the link within the hour.
    static constexpr std::size_t MaximoEntradas = 20000;

    static constexpr TCorRgb CorAmplitude = 0xFFFF0000; // 255, 0, 0
    static constexpr TCorRgb CorFase = 0xFF0000FF;      // 0, 0, 255
    static constexpr TCorRgb CorRpm = 0xFF008000;       // 0, 128, 0
    static constexpr TCorRgb CorCalibrar = 0xFF0167E5;  // 1, 103, 229
    static constexpr TCorRgb CorRoxa = 0xFF800080;      // 128, 0, 128

    explicit TDiagnostico(QObject *parent = nullptr);

    // Appends an entry and starts the ageing timer when it is idle.
    void Adiciona(const QString &texto, TCorRgb cor);
    // An entry for a received line, with the label and colour of its letter.
    void AdicionaLinha(const QString &linha, TViaLink via);

    // One tick of the ageing timer; callable directly by tests.
    void TickLog();
    int ContaTicks() const { return FTickLog; }
    bool EnvelhecimentoAtivo() const { return FEnvelhecimento.isActive(); }

    const std::deque<TEntradaDiagnostico> &Entradas() const { return FEntradas; }
    // Entry text as shown: text, " - ", short date and long time.
    static QString TextoCompleto(const TEntradaDiagnostico &entrada);
    QStringList Linhas() const;
    // Plain text, one entry a line (CRLF, the system's 8-bit code page).
    bool Salva(const QString &arquivo, QString *erro = nullptr) const;
    void Limpa();

signals:
    void entradaAdicionada(const QString &textoCompleto, TCorRgb cor);
    void limpo();

private:
    std::deque<TEntradaDiagnostico> FEntradas;
    QTimer FEnvelhecimento;
    int FTickLog = 0;
};

// The label of a logged line's letter, e.g. " (Amplitude)"; empty if none.
QString RotuloLinha(QChar letra, TViaLink via);
TCorRgb CorLinha(QChar letra);
