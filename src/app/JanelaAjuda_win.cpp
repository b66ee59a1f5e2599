/*
 * Finds the window whose title equals the caption exactly and restores it if minimised.
 */
#include "app/JanelaAjuda.h"

#include <windows.h>

bool RestauraJanelaAjuda(const QString &legenda)
{
    HWND janela = FindWindowW(nullptr, reinterpret_cast<LPCWSTR>(legenda.utf16()));
    if (!janela)
        return false;
    if (IsIconic(janela))
        ShowWindow(janela, SW_RESTORE);
    return true;
}
