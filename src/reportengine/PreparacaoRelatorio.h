#pragma once

#include "reportengine/ModeloRelatorio.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

// Preparing a report (filling its texts, decoding its pictures, laying out
// its markup) may take long on a hostile template; it is done away from the
// window's thread, within a time budget.

// The budget of one preparation, in the window and on the command line.
inline constexpr std::chrono::milliseconds kPrazoRelatorio = std::chrono::seconds(10);
// The budget in force: kPrazoRelatorio, or the milliseconds in the
// environment variable MV_PRAZO_RELATORIO_MS (a slow machine, the tests).
std::chrono::milliseconds PrazoRelatorio();
// "O relatório não ficou pronto em 10 s ..."
QString MensagemPrazoEsgotado(std::chrono::milliseconds prazo);

// Runs `trabalho` on a thread of its own and waits for it at most `prazo`.
// False when it has not ended by then: it is still running and cannot be
// stopped half way, so the caller ends the process (the command line).
bool ExecutaNoPrazo(const std::function<void()> &trabalho, std::chrono::milliseconds prazo);

// While it lives, the process's error output goes nowhere: the image
// libraries write their own lines there ("libpng error: ...") that are no
// message of this program. The command line keeps its output to its own
// "Erro:" and "Aviso:" lines, written after Restaura().
class TSaidaErroSilenciada
{
public:
    TSaidaErroSilenciada();
    ~TSaidaErroSilenciada() { Restaura(); }
    TSaidaErroSilenciada(const TSaidaErroSilenciada &) = delete;
    TSaidaErroSilenciada &operator=(const TSaidaErroSilenciada &) = delete;
    void Restaura();

private:
    int FOriginal = -1;
};

// The pages of a preview together are never more pixels than this: a
// template of many pages is shown at a lower resolution instead.
inline constexpr qint64 kPixelsMaximosPreview = 64'000'000;

struct TPaginasPreparadas
{
    QList<QImage> Imagens;        // one per printed page, at the asked resolution
    double PontosPorPolegada = 0; // what they were drawn at
    QString Texto;                // the pages as a screen reader says them (when asked)
    QStringList Avisos;           // what could not be drawn
    bool Interrompido = false;    // the budget passed or it was cancelled
};

// Draws the printed pages of `modelo` on images at `pontosPorPolegada`
// (lowered to keep within kPixelsMaximosPreview) times `escala` device
// pixels, with their text when `comTexto`; stops between objects when
// `prazo` passes or `cancelado` is set.
TPaginasPreparadas PreparaPaginas(const TModeloRelatorio &modelo, const QString &figuraPeca,
                                  double pontosPorPolegada, qreal escala, bool comTexto,
                                  QDeadlineTimer prazo, const std::atomic<bool> *cancelado);

// One PreparaPaginas on a thread of its own. Pronto comes on the owner's
// thread; Esgotado instead when the budget passes first (the result is then
// discarded, as it is after Cancela or when this object is destroyed).
class TPreparacaoRelatorio : public QObject
{
    Q_OBJECT

public:
    TPreparacaoRelatorio(const TModeloRelatorio &modelo, const QString &figuraPeca,
                         double pontosPorPolegada, qreal escala, bool comTexto,
                         std::chrono::milliseconds prazo, QObject *parent = nullptr);
    ~TPreparacaoRelatorio() override;

    void Cancela();

signals:
    void Pronto(const TPaginasPreparadas &paginas);
    void Esgotado();

private:
    struct TEstado;
    std::shared_ptr<TEstado> FEstado;
    bool FAcabou = false;
};

// The drawings of every TPreparacaoRelatorio still running, on the owner's
// thread. A drawing must not outlive the application whose fonts it uses, so
// the window that owns them ends them before it goes: Encerra cancels them
// all and waits up to `prazo`; true when none is left.
bool EncerraPreparacoes(std::chrono::milliseconds prazo);
int PreparacoesEmAndamento();
