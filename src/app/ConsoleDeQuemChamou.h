#pragma once

// The lines of the command line ("Uso:", "Erro:", "Aviso:") reach the
// terminal the program was started from. On Windows the program is built
// for the desktop and gets no console of its own: unless its output is
// already redirected (a file, a pipe), it writes to the console of the
// command prompt that started it, in the code page its text is written in.
// On Linux the terminal is there already and nothing is done.
void LigaConsoleDeQuemChamou();
