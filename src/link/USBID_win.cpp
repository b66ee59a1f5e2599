/*
 * On Windows, device notices arrive at a hidden message-only window registered for USB device
 * interfaces. Avisa turns each arrival or complete removal into OnUsbInsertion or OnUsbRemoval.
 * The texts sent with these signals are read from the Enum keys under HKEY_LOCAL_MACHINE, found
 * through the device path in the notice. The window's user data holds the TPlataforma pointer; it
 * is set after the window is created and cleared before the window is destroyed.
 */
#include "link/USBID.h"

#include <QStringList>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// After windows.h, whose types it uses.
#include <dbt.h>

namespace {

// Device-interface class of USB devices.
const GUID ClasseUsb = {
    0xA5DCBF10, 0x6530, 0x11D2, {0x90, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x51, 0xED}};
const wchar_t NomeClasseJanela[] = L"MV330UsbClassJanela";

QString LeValor(HKEY raiz, const QString &chave, const wchar_t *valor)
{
    HKEY k = nullptr;
    if (RegOpenKeyExW(raiz, reinterpret_cast<const wchar_t *>(chave.utf16()), 0, KEY_READ, &k) !=
        ERROR_SUCCESS)
        return {};
    wchar_t buffer[512] = {};
    // One wchar_t of the zeroed buffer is held back, so a value that fills the rest still ends
    // with a terminator before fromWCharArray reads it.
    DWORD tamanho = sizeof buffer - sizeof(wchar_t);
    DWORD tipo = 0;
    QString texto;
    if (RegQueryValueExW(k, valor, nullptr, &tipo, reinterpret_cast<BYTE *>(buffer), &tamanho) ==
            ERROR_SUCCESS &&
        (tipo == REG_SZ || tipo == REG_EXPAND_SZ))
        texto = QString::fromWCharArray(buffer);
    RegCloseKey(k);
    // Driver descriptions may come as "@oem.inf,%key%;Text": the text is after ";".
    const qsizetype ponto = texto.lastIndexOf(u';');
    // A text that does not start with "@", or has no ";", is returned whole; a failed open or a
    // non-string value gives an empty string.
    return texto.startsWith(u'@') && ponto >= 0 ? texto.mid(ponto + 1) : texto;
}

QStringList SubChaves(HKEY raiz, const QString &chave)
{
    QStringList nomes;
    HKEY k = nullptr;
    if (RegOpenKeyExW(raiz, reinterpret_cast<const wchar_t *>(chave.utf16()), 0, KEY_READ, &k) !=
        ERROR_SUCCESS)
        return nomes;
    wchar_t nome[256];
    for (DWORD i = 0;; ++i) {
        // The size is both input and output, so it is reset each round to the buffer's 256
        // characters; the call leaves the length of the last name in it.
        DWORD tamanho = 256;
        // Enumeration stops at the first failure, which includes reaching the end of the list
        // (ERROR_NO_MORE_ITEMS).
        if (RegEnumKeyExW(k, i, nome, &tamanho, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        nomes.append(QString::fromWCharArray(nome, int(tamanho)));
    }
    RegCloseKey(k);
    return nomes;
}

} // namespace

struct TUsbClass::TPlataforma
{
    TUsbClass &Dono;
    HWND Janela = nullptr;
    HDEVNOTIFY Registro = nullptr;

    explicit TPlataforma(TUsbClass &dono) : Dono(dono)
    {
        const HINSTANCE instancia = GetModuleHandleW(nullptr);
        WNDCLASSW classe = {};
        classe.lpfnWndProc = &TPlataforma::Procedimento;
        classe.hInstance = instancia;
        classe.lpszClassName = NomeClasseJanela;
        RegisterClassW(&classe); // fails harmlessly when already registered
        Janela = CreateWindowExW(0, NomeClasseJanela, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 instancia, nullptr);
        // Without a window nothing is registered and Registro stays null, so no notices come and
        // the destructor skips both releases.
        if (!Janela)
            return;
        // Until this is set, the window procedure finds a null pointer and passes every message to
        // DefWindowProcW.
        SetWindowLongPtrW(Janela, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        DEV_BROADCAST_DEVICEINTERFACE_W filtro = {};
        filtro.dbcc_size = sizeof filtro;
        filtro.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
        filtro.dbcc_classguid = ClasseUsb;
        Registro = RegisterDeviceNotificationW(Janela, &filtro, DEVICE_NOTIFY_WINDOW_HANDLE);
    }

    ~TPlataforma()
    {
        if (Registro)
            UnregisterDeviceNotification(Registro);
        if (Janela) {
            // Cleared first, so a message that arrives while the window is being destroyed is not
            // routed to this object.
            SetWindowLongPtrW(Janela, GWLP_USERDATA, 0);
            DestroyWindow(Janela);
        }
    }

    static LRESULT CALLBACK Procedimento(HWND janela, UINT mensagem, WPARAM wparam, LPARAM lparam)
    {
        auto *p = reinterpret_cast<TPlataforma *>(GetWindowLongPtrW(janela, GWLP_USERDATA));
        if (p && mensagem == WM_DEVICECHANGE &&
            (wparam == DBT_DEVICEARRIVAL || wparam == DBT_DEVICEREMOVECOMPLETE)) {
            auto *cabecalho = reinterpret_cast<DEV_BROADCAST_HDR *>(lparam);
            if (cabecalho && cabecalho->dbch_devicetype == DBT_DEVTYP_DEVICEINTERFACE) {
                auto *aviso = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_W *>(lparam);
                p->Avisa(wparam == DBT_DEVICEARRIVAL, QString::fromWCharArray(aviso->dbcc_name));
                // TRUE marks the notice as handled; other messages and other device types fall to
                // the default procedure.
                return TRUE;
            }
        }
        return DefWindowProcW(janela, mensagem, wparam, lparam);
    }

    // Path \\?\USB#VID_xxxx&PID_yyyy#instance#{class}: part 2 names the
    // device, part 3 the instance.
    void Avisa(bool chegou, const QString &caminho)
    {
        // Example: "\\?\USB#VID_xxxx&PID_yyyy#ABC#{class}" splits into four parts; parts[1]
        // "VID_xxxx&PID_yyyy" and parts[2] "ABC" name the Enum\USB key that is read.
        const QStringList partes = caminho.split(u'#');
        QString tipo, driver, amigavel;
        if (partes.size() >= 3) {
            tipo = LeValor(HKEY_LOCAL_MACHINE,
                           QStringLiteral("SYSTEM\\CurrentControlSet\\Enum\\USB\\%1\\%2")
                               .arg(partes[1], partes[2]),
                           L"DeviceDesc");
            const QString raizArmazenamento =
                QStringLiteral("SYSTEM\\CurrentControlSet\\Enum\\USBSTOR");
            // Each storage key under USBSTOR is searched for a subkey whose name starts with the
            // instance, ignoring case. The search stops after the first key that has such a
            // subkey, and within that key the values of the last matching subkey are kept.
            for (const QString &armazenamento : SubChaves(HKEY_LOCAL_MACHINE, raizArmazenamento)) {
                const QString chave = raizArmazenamento + u'\\' + armazenamento;
                bool achou = false;
                for (const QString &sub : SubChaves(HKEY_LOCAL_MACHINE, chave)) {
                    if (!sub.startsWith(partes[2], Qt::CaseInsensitive))
                        continue;
                    achou = true;
                    amigavel = LeValor(HKEY_LOCAL_MACHINE, chave + u'\\' + sub, L"DeviceDesc");
                    driver = LeValor(HKEY_LOCAL_MACHINE, chave + u'\\' + sub, L"FriendlyName");
                }
                if (achou)
                    break;
            }
        }
        // With fewer than three parts, or no registry match, the signal still goes out, carrying
        // empty texts.
        if (chegou)
            emit Dono.OnUsbInsertion(&Dono, tipo, driver, amigavel);
        else
            emit Dono.OnUsbRemoval(&Dono, tipo, driver, amigavel);
    }
};

TUsbClass::TUsbClass(QObject *parent)
    : IAvisoUsb(parent), FPlataforma(std::make_unique<TPlataforma>(*this))
{
}

TUsbClass::~TUsbClass() = default;
