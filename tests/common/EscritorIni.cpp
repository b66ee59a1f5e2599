// Saves a large settings file over and over until killed; used to show that
// a save interrupted at any moment leaves no half-written file.
#include "common/Ini.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString caminho = QCoreApplication::arguments().value(1);
    for (int volta = 0;; ++volta) {
        TIniFile ini;
        for (int i = 0; i < 2000; ++i)
            ini.GravaInteiro(QStringLiteral("Dados"), QStringLiteral("Chave%1").arg(i), i);
        ini.GravaInteiro(QStringLiteral("Dados"), QStringLiteral("Volta"), volta);
        ini.GravaInteiro(QStringLiteral("Dados"), QStringLiteral("Fim"), 1);
        ini.Salva(caminho);
    }
}
