/*
 * Nothing is needed on Linux: the caller's terminal already takes the output.
 */
#include "app/ConsoleDeQuemChamou.h"

void LigaConsoleDeQuemChamou()
{
}
