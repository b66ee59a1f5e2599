// Where the program's files live. Asking must never make a folder: tests and
// tools ask without meaning to write there.
#include "common/Pastas.h"

#include <QDir>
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
};

QTEST_GUILESS_MAIN(TestPastas)
#include "tst_Pastas.moc"
