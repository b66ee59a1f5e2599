/*
 * Runs report drawing away from the window's thread within a time budget. PreparaPaginas draws
 * each printed page through a TRenderizador onto its own image. TPreparacaoRelatorio runs that on
 * a QThread and shares a TEstado (cancel flag and result) with it, then emits Pronto or Esgotado
 * once. A static list of the threads still running lets EncerraPreparacoes cancel them and wait
 * for them before the application ends. ExecutaNoPrazo and TSaidaErroSilenciada serve the command
 * line.
 */
#include "reportengine/PreparacaoRelatorio.h"

#include "reportengine/Renderizador.h"

#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <vector>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

std::chrono::milliseconds PrazoRelatorio()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("MV_PRAZO_RELATORIO_MS", &ok);
    // An unset, non-numeric, zero or negative value falls back to kPrazoRelatorio.
    return ok && ms > 0 ? std::chrono::milliseconds(ms) : kPrazoRelatorio;
}

QString MensagemPrazoEsgotado(std::chrono::milliseconds prazo)
{
    // With 'g' and 3 significant digits, 10000 ms shows as "10" and 2500 ms as 2.5 with the
    // locale's decimal separator.
    const double segundos = double(prazo.count()) / 1000;
    return QStringLiteral("O relatório não ficou pronto em %1 s (limite de tempo); o modelo é "
                          "pesado demais (muitos objetos, figuras ou textos grandes).")
        .arg(QLocale().toString(segundos, 'g', 3));
}

TSaidaErroSilenciada::TSaidaErroSilenciada()
{
    // Flushed first so that text already buffered still reaches the real error output before
    // descriptor 2 is redirected.
    std::fflush(stderr);
#ifdef Q_OS_WIN
    const char *nada = "NUL";
#else
    const char *nada = "/dev/null";
#endif
    const int nulo = ::open(nada, O_WRONLY);
    if (nulo < 0)
        return;
    // The original descriptor is kept to put back later; when dup fails, descriptor 2 is left as
    // it was and Restaura does nothing.
    FOriginal = ::dup(2);
    if (FOriginal >= 0)
        ::dup2(nulo, 2);
    ::close(nulo);
}

void TSaidaErroSilenciada::Restaura()
{
    if (FOriginal < 0)
        return;
    std::fflush(stderr);
    ::dup2(FOriginal, 2);
    ::close(FOriginal);
    // Set to -1 so that a later call, such as the destructor's after an explicit Restaura, does
    // nothing.
    FOriginal = -1;
}

bool ExecutaNoPrazo(const std::function<void()> &trabalho, std::chrono::milliseconds prazo)
{
    QThread *linha = QThread::create(trabalho);
    linha->start();
    if (!linha->wait(QDeadlineTimer(prazo)))
        return false; // left running: destroying it now would abort the process
    delete linha;
    return true;
}

TPaginasPreparadas PreparaPaginas(const TModeloRelatorio &modelo, const QString &figuraPeca,
                                  double pontosPorPolegada, qreal escala, bool comTexto,
                                  QDeadlineTimer prazo, const std::atomic<bool> *cancelado)
{
    TPaginasPreparadas r;
    TRenderizador renderizador(modelo, figuraPeca);
    renderizador.DefinePrazo(prazo, cancelado);
    const QList<int> &impressas = renderizador.PaginasImpressas();
    auto pixels = [&](int indice, double dpi) {
        const QSizeF mm = renderizador.TamanhoMm(indice);
        // At 96 dpi and escala 2 this is about 7.56 pixels per mm, so an A4 sheet of 210 × 297 mm
        // becomes 1587 × 2245 pixels.
        const double porMm = dpi * escala / 25.4;
        return QSize(std::max(1, qRound(mm.width() * porMm)),
                     std::max(1, qRound(mm.height() * porMm)));
    };
    qint64 total = 0;
    for (int indice : impressas) {
        const QSize s = pixels(indice, pontosPorPolegada);
        total += qint64(s.width()) * s.height();
    }
    double dpi = pontosPorPolegada;
    if (total > kPixelsMaximosPreview)
        dpi *= std::sqrt(double(kPixelsMaximosPreview) / double(total));
    r.PontosPorPolegada = dpi;

    QStringList textos;
    for (int indice : impressas) {
        QImage imagem(pixels(indice, dpi), QImage::Format_ARGB32_Premultiplied);
        imagem.fill(Qt::white);
        {
            QPainter painter(&imagem);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            renderizador.DesenhaPagina(painter, indice, dpi * escala);
        }
        imagem.setDevicePixelRatio(escala);
        r.Imagens.append(std::move(imagem));
        if (comTexto)
            textos.append(
                QStringLiteral("Página %1 de %2\n").arg(textos.size() + 1).arg(impressas.size()) +
                renderizador.TextoPagina(indice));
        // A page cut short is still appended, incomplete, before the loop stops.
        if (renderizador.Interrompido())
            break;
    }
    r.Texto = textos.join(QStringLiteral("\n\n"));
    r.Avisos = renderizador.Avisos();
    r.Interrompido = renderizador.Interrompido();
    return r;
}

// Shared by the owner and the thread: the thread may outlive the owner.
struct TPreparacaoRelatorio::TEstado
{
    // Written by the owner and read by the thread, hence atomic.
    std::atomic<bool> Cancelado = false;
    TPaginasPreparadas Resultado;
};

namespace {

struct TDesenhoVivo
{
    QPointer<QThread> Linha; // deleted (later) by itself once finished
    std::shared_ptr<std::atomic<bool>> Cancelado;
};

// Only the owner's thread touches the list.
std::vector<TDesenhoVivo> &DesenhosVivos()
{
    static std::vector<TDesenhoVivo> vivos;
    return vivos;
}

void EsqueceDesenhosAcabados()
{
    std::erase_if(DesenhosVivos(), [](const TDesenhoVivo &desenho) {
        // A null pointer means the thread has already deleted itself through deleteLater.
        return desenho.Linha.isNull() || desenho.Linha->isFinished();
    });
}

} // namespace

bool EncerraPreparacoes(std::chrono::milliseconds prazo)
{
    const QDeadlineTimer limite(prazo);
    for (const TDesenhoVivo &desenho : DesenhosVivos())
        *desenho.Cancelado = true;
    for (const TDesenhoVivo &desenho : DesenhosVivos())
        if (desenho.Linha && desenho.Linha->wait(limite))
            delete desenho.Linha.data(); // no event loop may come to do it later
    EsqueceDesenhosAcabados();
    return DesenhosVivos().empty();
}

int PreparacoesEmAndamento()
{
    EsqueceDesenhosAcabados();
    return int(DesenhosVivos().size());
}

TPreparacaoRelatorio::TPreparacaoRelatorio(const TModeloRelatorio &modelo,
                                           const QString &figuraPeca, double pontosPorPolegada,
                                           qreal escala, bool comTexto,
                                           std::chrono::milliseconds prazo, QObject *parent)
    : QObject(parent), FEstado(std::make_shared<TEstado>())
{
    const QDeadlineTimer limite(prazo);
    QThread *linha = QThread::create(
        [estado = FEstado, modelo, figuraPeca, pontosPorPolegada, escala, comTexto, limite] {
            estado->Resultado = PreparaPaginas(modelo, figuraPeca, pontosPorPolegada, escala,
                                               comTexto, limite, &estado->Cancelado);
        });
    // The thread ends on its own (the drawing stops at the budget or when
    // cancelled) and deletes itself; only its result is this object's.
    connect(linha, &QThread::finished, linha, &QObject::deleteLater);
    connect(linha, &QThread::finished, this, [this] {
        // FAcabou lets only the first of the thread's end and the timer emit; after Cancela the
        // result is dropped.
        if (FAcabou || FEstado->Cancelado)
            return;
        FAcabou = true;
        if (FEstado->Resultado.Interrompido)
            emit Esgotado();
        else
            emit Pronto(FEstado->Resultado);
    });
    // A single picture or text the drawing cannot leave half way (a huge SVG)
    // could pass the budget by far: the window does not wait for it.
    QTimer::singleShot(prazo, this, [this] {
        if (FAcabou || FEstado->Cancelado)
            return;
        FAcabou = true;
        // Also tells the drawing that is still running to stop at its next check.
        FEstado->Cancelado = true;
        emit Esgotado();
    });
    EsqueceDesenhosAcabados();
    DesenhosVivos().push_back(
        {linha, std::shared_ptr<std::atomic<bool>>(FEstado, &FEstado->Cancelado)});
    linha->start(QThread::LowPriority);
}

TPreparacaoRelatorio::~TPreparacaoRelatorio()
{
    // The thread is not waited for here: it sees the flag, ends on its own, and its state lives on
    // through its own shared_ptr.
    FEstado->Cancelado = true;
}

void TPreparacaoRelatorio::Cancela()
{
    FEstado->Cancelado = true;
}
