#include "link/PortaSerialWin.h"

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

// The worker looks at the line this often when nothing arrives; the
// interface sends a few lines a second.
constexpr DWORD PausaSemDados = 10;
constexpr int TamanhoLeitura = 4096;

QString TextoErro(DWORD codigo)
{
    return qt_error_string(int(codigo));
}

bool AjustaLinha(HANDLE h, qint32 baud)
{
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(h, &dcb))
        return false;
    dcb.BaudRate = DWORD(baud);
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_DISABLE;
    return SetCommState(h, &dcb) != 0;
}

TFalhaAbertura FalhaDe(DWORD codigo)
{
    switch (codigo) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return TFalhaAbertura::Ocupada; // COM ports are exclusive
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return TFalhaAbertura::NaoEncontrada;
    default:
        return TFalhaAbertura::Outra;
    }
}

} // namespace

struct TPortaSerialWin::TSessao
{
    HANDLE Handle = INVALID_HANDLE_VALUE;
    quint64 Numero = 0;
    std::atomic<bool> Parar{false};
    std::atomic<qint32> BaudPedido{0}; // 0: no change asked
    QMutex Trava;
    QByteArray PorEnviar; // guarded by Trava
};

TPortaSerialWin::TPortaSerialWin(QObject *parent) : IPortaSerial(parent)
{
}

TPortaSerialWin::~TPortaSerialWin()
{
    Fecha();
}

bool TPortaSerialWin::Abre(const QString &caminho)
{
    Fecha();
    FFalha = TFalhaAbertura::Nenhuma;
    FMotivo.clear();

    // "COM10" and above only open by their device name.
    QString nome = caminho;
    if (!nome.startsWith(QLatin1StringView("\\\\.\\")))
        nome.prepend(QLatin1StringView("\\\\.\\"));
    HANDLE h = CreateFileW(reinterpret_cast<const wchar_t *>(nome.utf16()),
                           GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD codigo = GetLastError();
        FFalha = FalhaDe(codigo);
        FMotivo = TextoErro(codigo);
        return false;
    }
    // Reads return at once with what has arrived; writes give up after a
    // while on a line that takes nothing (a converter whose far end is gone).
    COMMTIMEOUTS tempos{};
    tempos.ReadIntervalTimeout = MAXDWORD;
    tempos.WriteTotalTimeoutMultiplier = 20;
    tempos.WriteTotalTimeoutConstant = 2000;
    if (!AjustaLinha(h, FBaud) || !SetCommTimeouts(h, &tempos)) {
        const DWORD codigo = GetLastError();
        CloseHandle(h);
        FFalha = TFalhaAbertura::Outra;
        FMotivo = TextoErro(codigo);
        return false;
    }
    PurgeComm(h, PURGE_RXCLEAR | PURGE_TXCLEAR);

    FSessao = std::make_unique<TSessao>();
    FSessao->Handle = h;
    FSessao->Numero = ++FNumeroSessao;
    FPorEnviar = 0;
    FAberta = true;
    FTrabalhador = std::thread([this, sessao = FSessao.get()] { Laco(*sessao); });
    return true;
}

void TPortaSerialWin::Fecha()
{
    FAberta = false;
    if (!FSessao)
        return;
    FSessao->Parar = true;
    if (FTrabalhador.joinable())
        FTrabalhador.join();
    CloseHandle(FSessao->Handle);
    FSessao.reset();
    FPorEnviar = 0;
}

void TPortaSerialWin::DefineBaudRate(qint32 baud)
{
    FBaud = baud;
    if (FSessao)
        FSessao->BaudPedido = baud;
}

void TPortaSerialWin::Escreve(const QByteArray &bytes)
{
    if (!FAberta || bytes.isEmpty())
        return;
    QMutexLocker trava(&FSessao->Trava);
    FSessao->PorEnviar += bytes;
    FPorEnviar += bytes.size();
}

// The worker: sends what is waiting, reads what has come, and tells a
// failure once, then stops; Fecha closes the handle after it.
void TPortaSerialWin::Laco(TSessao &sessao)
{
    const quint64 n = sessao.Numero;
    // What the worker tells reaches this object's thread in its queue.
    const auto conta = [this](auto aviso) {
        QMetaObject::invokeMethod(this, std::move(aviso), Qt::QueuedConnection);
    };
    const auto perdida = [&](DWORD codigo) {
        conta([this, n, m = TextoErro(codigo)] { Perdida(n, m); });
    };
    char buffer[TamanhoLeitura];
    while (!sessao.Parar) {
        if (const qint32 baud = sessao.BaudPedido.exchange(0); baud > 0)
            AjustaLinha(sessao.Handle, baud); // a refused speed leaves the line as it was

        QByteArray enviar;
        {
            QMutexLocker trava(&sessao.Trava);
            enviar.swap(sessao.PorEnviar);
        }
        if (!enviar.isEmpty()) {
            DWORD escritos = 0;
            const BOOL ok = WriteFile(sessao.Handle, enviar.constData(), DWORD(enviar.size()),
                                      &escritos, nullptr);
            if (!ok || escritos < DWORD(enviar.size())) {
                perdida(ok ? DWORD(ERROR_TIMEOUT) : GetLastError());
                return;
            }
            FPorEnviar -= enviar.size();
            conta([this, n] { Enviados(n); });
        }

        DWORD lidos = 0;
        if (!ReadFile(sessao.Handle, buffer, sizeof buffer, &lidos, nullptr)) {
            perdida(GetLastError());
            return;
        }
        if (lidos > 0) {
            conta([this, n, b = QByteArray(buffer, int(lidos))] { Recebidos(n, b); });
            continue;
        }
        Sleep(PausaSemDados);
    }
}

void TPortaSerialWin::Recebidos(quint64 numero, const QByteArray &bytes)
{
    if (FAberta && numero == FNumeroSessao)
        emit bytesRecebidos(bytes);
}

void TPortaSerialWin::Enviados(quint64 numero)
{
    if (FAberta && numero == FNumeroSessao && FPorEnviar.load() == 0)
        emit envioConcluido();
}

void TPortaSerialWin::Perdida(quint64 numero, const QString &motivo)
{
    if (!FAberta || numero != FNumeroSessao)
        return;
    // The worker has stopped: close now, before anyone writes to a dead line.
    Fecha();
    emit ligacaoPerdida(motivo);
}
