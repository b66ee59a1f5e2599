// One start of a whole process, timed from outside (a process timer runs
// it many times): the application object, the main window built, shown and
// exposed, then exit. Built twice: against the program's own objects and as
// a minimal Qt main window with a tool bar and a status bar, the yardstick
// of the start-up target (at most 1.3 times the minimal one).
#include <QApplication>
#include <QTest>

#ifdef MV_PARTIDA_MINIMA
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>
#else
#include "DialogosRoteiro.h"
#include "app/Aplicacao.h"
#include "app/Main.h"
#include "link/FonteSemDispositivos.h"

#include <QTemporaryDir>
#endif

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
#ifdef MV_PARTIDA_MINIMA
    QMainWindow janela;
    janela.addToolBar(QStringLiteral("Barra"))->addAction(QStringLiteral("Ação"));
    janela.setCentralWidget(new QLabel(QStringLiteral("Janela")));
    janela.statusBar()->showMessage(QStringLiteral("Pronto"));
    janela.show();
    return QTest::qWaitForWindowExposed(&janela) ? 0 : 1;
#else
    // A fresh settings file each time, as on a first start.
    QTemporaryDir pasta;
    TDialogosRoteiro dialogos;
    TFonteSemDispositivos dispositivos;
    // Shown as the program shows it on a plain start: as soon as it is built.
    TAplicacao aplicacao(pasta.filePath(QStringLiteral("MV330.ini")), pasta.path(), dialogos,
                         pasta.path(), dispositivos, [](TfrmMain &principal) { principal.show(); });
    return QTest::qWaitForWindowExposed(&aplicacao.Principal()) ? 0 : 1;
#endif
}
