#include "app/ConsoleDeQuemChamou.h"

#include <cstdio>
#include <cstdlib>
#include <windows.h>

namespace {

UINT gPaginaAntes = 0;

void DevolvePagina()
{
    if (gPaginaAntes != 0)
        SetConsoleOutputCP(gPaginaAntes);
}

// Redirected by the caller: a file or a pipe already takes the lines.
bool Redirecionada(DWORD qual)
{
    const HANDLE h = GetStdHandle(qual);
    return h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

} // namespace

void LigaConsoleDeQuemChamou()
{
    const bool saida = Redirecionada(STD_OUTPUT_HANDLE);
    const bool erros = Redirecionada(STD_ERROR_HANDLE);
    if ((saida && erros) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!saida)
        std::freopen("CONOUT$", "w", stdout);
    if (!erros)
        std::freopen("CONOUT$", "w", stderr);
    // The text is written in the system's ANSI code page ("ç", "ã"); the
    // console shows its OEM one unless told, and gets its own back at exit.
    gPaginaAntes = GetConsoleOutputCP();
    if (SetConsoleOutputCP(GetACP()))
        std::atexit(DevolvePagina);
    else
        gPaginaAntes = 0;
}
