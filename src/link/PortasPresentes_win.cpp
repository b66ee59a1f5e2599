/*
 * Reads the registry's serial device map and turns each string value into a port entry; if the key
 * cannot be opened, the list comes back empty.
 */
#include "link/PortasPresentes.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// Every serial driver names its ports in SERIALCOMM: the value's name is the
// device ("\Device\Serial0", "\Device\VCP0"), its data the port ("COM3").
QList<TPortaInfo> PortasPresentes()
{
    QList<TPortaInfo> portas;
    HKEY chave = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ,
                      &chave) != ERROR_SUCCESS)
        return portas;
    for (DWORD i = 0;; ++i) {
        wchar_t dispositivo[256];
        wchar_t porta[64] = {};
        DWORD tamanhoNome = 256;
        // One wchar_t is held back so the zero-filled buffer stays terminated even when the stored
        // data has no terminator.
        DWORD tamanhoDados = sizeof porta - sizeof(wchar_t);
        DWORD tipo = 0;
        const LONG r = RegEnumValueW(chave, i, dispositivo, &tamanhoNome, nullptr, &tipo,
                                     reinterpret_cast<BYTE *>(porta), &tamanhoDados);
        if (r == ERROR_NO_MORE_ITEMS)
            break;
        // A failed or non-string value is skipped, and enumeration moves on to the next index.
        if (r != ERROR_SUCCESS || tipo != REG_SZ)
            continue;
        const QString nome = QString::fromWCharArray(porta).trimmed();
        const QString descricao = QString::fromWCharArray(dispositivo, int(tamanhoNome));
        // The path gets the "\\.\" device prefix; the description keeps the last part of the
        // device name, so "\Device\Serial0" becomes "Serial0".
        portas.append({NumeroPortaPorNome(nome), QStringLiteral("\\\\.\\") + nome,
                       descricao.section(u'\\', -1)});
    }
    RegCloseKey(chave);
    return portas;
}
