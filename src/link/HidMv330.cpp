/*
 * Opens the interface through hidapi, reads its input reports on a worker thread, and posts each
 * report, or a read failure, back to the object's thread as a queued call. A generation counter is
 * bumped on every open and close and tags each posted call, so calls queued by an earlier opening
 * are dropped when they arrive. Fecha stops and joins the reader before the handle is closed.
 */
#include "link/HidMv330.h"

#include <QMetaObject>
#include <hidapi.h>
#include <utility>

namespace {

constexpr int TamanhoRelatorio = 65; // 64 data bytes and a possible report ID
constexpr int EsperaLeituraMs = 100; // how soon a stop request is seen

} // namespace

THidMv330::THidMv330(QObject *parent) : IDispositivoHid(parent)
{
    hid_init();
}

THidMv330::~THidMv330()
{
    // Joins the reader thread before the object goes, so the thread never runs on a destroyed
    // object.
    Fecha();
}

QStringList THidMv330::Enumera()
{
    QStringList caminhos;
    hid_device_info *lista = hid_enumerate(VendorId, ProductId);
    for (hid_device_info *d = lista; d; d = d->next) {
        // hid_enumerate already filters; checked again because the filter is ours.
        if (d->vendor_id == VendorId && d->product_id == ProductId && d->path)
            caminhos.append(QString::fromUtf8(d->path));
    }
    hid_free_enumeration(lista);
    return caminhos;
}

bool THidMv330::Abre(const QString &caminho)
{
    // Closing first keeps to one reader thread; if the open then fails, the object is left closed.
    Fecha();
    hid_device *dispositivo = hid_open_path(caminho.toUtf8().constData());
    if (!dispositivo)
        return false;
    FDispositivo = dispositivo;
    FCaminho = caminho;
    FParar = false;
    const quint64 geracao = ++FGeracao;
    FLeitor = std::thread([this, dispositivo, geracao] { Le(dispositivo, geracao); });
    return true;
}

void THidMv330::Fecha()
{
    // The reader checks FParar after each timed read of EsperaLeituraMs, so the join waits about
    // that long.
    FParar = true;
    if (FLeitor.joinable())
        FLeitor.join();
    // The reader has stopped, so the handle is closed once and by this thread.
    if (hid_device *dispositivo = std::exchange(FDispositivo, nullptr))
        hid_close(dispositivo);
    FCaminho.clear();
    // Bumping the generation again drops reports this opening queued that have not been delivered
    // yet.
    ++FGeracao;
}

void THidMv330::Le(hid_device_ *dispositivo, quint64 geracao)
{
    unsigned char buffer[TamanhoRelatorio];
    while (!FParar) {
        // Zero means the timeout passed with no report; the loop then checks FParar again.
        const int n = hid_read_timeout(dispositivo, buffer, sizeof buffer, EsperaLeituraMs);
        if (n < 0) {
            QMetaObject::invokeMethod(
                this, [this, geracao] { Falha(geracao); }, Qt::QueuedConnection);
            return;
        }
        if (n > 0) {
            // The bytes are copied out, since the buffer is reused by the next read.
            QByteArray dados(reinterpret_cast<const char *>(buffer), n);
            QMetaObject::invokeMethod(
                this, [this, geracao, dados] { Entrega(geracao, dados); }, Qt::QueuedConnection);
        }
    }
}

void THidMv330::Entrega(quint64 geracao, const QByteArray &dados)
{
    if (geracao == FGeracao)
        emit relatorioRecebido(dados);
}

void THidMv330::Falha(quint64 geracao)
{
    if (geracao == FGeracao)
        emit removido();
}
