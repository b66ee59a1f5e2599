#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The PDF export from the command line:
//   Balanceador [--relatorio MODELO.fr3] --dados TRABALHO.BalDados
//               [--campo Nome=Valor ...] [--figura FOTO.jpg] [--quatro-casas]
//               --pdf SAIDA.pdf
// It runs without a window or a display and without touching a running copy
// of the program.

// Whether the arguments ask for it: any of its options is there.
bool PedeExportacaoPdf(int argc, char **argv);

// "--help" (also "-h", "--ajuda", "/?") prints how to call the program and
// "--version" its version, on the standard output, before any window
// opens; the exit code, or nothing when neither was asked.
std::optional<int> AtendeAjuda(int argc, char **argv, const char *versao);

// Qt's platform on Windows, for the windows and the export alike: Windows'
// GDI font engine names a font by its family alone, and Qt's PDF writer keeps
// one embedded font per name, so every text of a certificate came out in the
// first face used (bold); FreeType's engine names each face by its file.
inline constexpr char PlataformaWindows[] = "windows:fontengine=freetype";

// Makes its own headless application object, exports and returns the exit
// code: 0, or 1 after one line in Portuguese on the error output.
int ExecutaExportacaoPdf(int argc, char **argv);

// The work itself, for a caller that has an application object already:
// `argumentos` without the program name. Empty on success, otherwise the
// message; `avisos` gets what was skipped while drawing.
QString ExportaPdfArgumentos(const QStringList &argumentos, QStringList *avisos = nullptr);
