// Where the program's files live. Asking must never make a folder: tests and
// tools ask without meaning to write there.
#include "common/Pastas.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestPastas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void caminhosSemCriarPastas()
    {
        QTemporaryDir dados;
        QVERIFY(dados.isValid());
        const bool havia = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        const QByteArray anterior = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dados.path()));
        const QString pasta = PastaConfiguracao();
        const QString ini = CaminhoConfiguracao();
        const QString portas = PastaPortas();
        if (havia)
            qputenv("XDG_DATA_HOME", anterior);
        else
            qunsetenv("XDG_DATA_HOME");

        QCOMPARE(pasta, dados.path() + QStringLiteral("/Veltrano/MV330/"));
        QCOMPARE(ini, pasta + QStringLiteral("MV330.ini"));
        QCOMPARE(portas, pasta + QStringLiteral("portas"));
        QVERIFY(QDir(dados.path()).isEmpty());
    }

    // What an ending nobody can answer would lose goes to the first folder
    // that takes it: a folder that cannot be made (here under a file, as a
    // program folder the user cannot write) or a write that fails passes
    // to the next; none taking it says so with an empty path.
    void guardaNaPrimeiraPastaQueAceita()
    {
        QTemporaryDir raiz;
        QVERIFY(raiz.isValid());
        const QString arquivo = raiz.filePath(QStringLiteral("arquivo"));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString recusa = raiz.filePath(QStringLiteral("recusa"));
        const QString boa = raiz.filePath(QStringLiteral("Documentos/Calibrações"));
        const QDateTime agora(QDate(2026, 12, 14), QTime(8, 30, 0));
        QStringList tentados;
        const auto grava = [&](const QString &caminho) {
            tentados.append(caminho);
            if (caminho.startsWith(recusa))
                return false;
            QFile saida(caminho);
            return saida.open(QIODevice::WriteOnly) && saida.write("x") == 1;
        };
        const QString escrito = GuardaNoFim(
            {QString(), arquivo + QStringLiteral("/sub"), recusa, boa},
            QStringLiteral("Calibração não salva"), agora, QStringLiteral("CalBal"), grava);
        QCOMPARE(escrito, boa + QStringLiteral("/Calibração não salva 2026-12-14 08-30-00.CalBal"));
        QVERIFY(QFileInfo(escrito).isFile());
        QCOMPARE(tentados.size(), 2); // the folder under a file is never written to
        QVERIFY(GuardaNoFim({recusa}, QStringLiteral("x"), agora, QStringLiteral("fr3"), grava)
                    .isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPastas)
#include "tst_Pastas.moc"
