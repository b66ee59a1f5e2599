#include "app/InstanciaUnica.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

class TestInstanciaUnica : public QObject
{
    Q_OBJECT

    // The real program, its home and settings in `dados`, started offscreen;
    // returns once it listens for a second copy (its start is done).
    static void IniciaPrograma(QProcess &programa, const QTemporaryDir &dados,
                               const QStringList &argumentos = {})
    {
        programa.setProcessEnvironment(Ambiente(dados));
        programa.start(QStringLiteral(MV_PROGRAMA), argumentos);
        QVERIFY(programa.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(dados.filePath(QStringLiteral("Veltrano/MV330/Balanceador.lock"))),
            30000);
        const QDir pasta(dados.path());
        QTRY_VERIFY_WITH_TIMEOUT(
            !pasta.entryList({QStringLiteral("Balanceador-*")}, QDir::System).isEmpty(), 30000);
    }
    static QProcessEnvironment Ambiente(const QTemporaryDir &dados)
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("XDG_DATA_HOME"), dados.path());
        ambiente.insert(QStringLiteral("HOME"), dados.path());
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), dados.path());
        // The copy's local socket goes to the temporary folder: here, where
        // the test sees when the first copy listens.
        ambiente.insert(QStringLiteral("TMPDIR"), dados.path());
        return ambiente;
    }

private Q_SLOTS:
    void segundaCopiaPedeAtivacao()
    {
        QTemporaryDir pasta;
        TInstanciaUnica primeira(QStringLiteral("Balanceador"), pasta.path());
        QVERIFY(!primeira.JaExecutando(true));
        QSignalSpy ativacoes(&primeira, &TInstanciaUnica::PedidoAtivacao);

        TInstanciaUnica segunda(QStringLiteral("Balanceador"), pasta.path());
        QVERIFY(segunda.JaExecutando(true));
        QTRY_COMPARE(ativacoes.size(), 1);

        // A copy that only asks whether one runs sends nothing: the request of
        // a copy started after it is the next to arrive.
        TInstanciaUnica silenciosa(QStringLiteral("Balanceador"), pasta.path());
        QVERIFY(silenciosa.JaExecutando(false));
        TInstanciaUnica terceira(QStringLiteral("Balanceador"), pasta.path());
        QVERIFY(terceira.JaExecutando(true));
        QTRY_VERIFY(ativacoes.size() >= 2);
        QCOMPARE(ativacoes.size(), 2);

        // Another program name does not collide.
        TInstanciaUnica outra(QStringLiteral("Outro"), pasta.path());
        QVERIFY(!outra.JaExecutando(true));
    }

    // The real program started twice: the second start ends at once and quietly.
    void programaIniciadoDuasVezes()
    {
        QTemporaryDir dados;
        QProcess primeira;
        IniciaPrograma(primeira, dados);
        if (QTest::currentTestFailed())
            return;

        QProcess segunda;
        segunda.setProcessEnvironment(Ambiente(dados));
        segunda.start(QStringLiteral(MV_PROGRAMA), {});
        QVERIFY(segunda.waitForFinished(10000));
        QCOMPARE(segunda.exitCode(), 0);
        QCOMPARE(segunda.readAllStandardError(), QByteArray());
        QCOMPARE(primeira.state(), QProcess::Running);

        primeira.terminate();
        if (!primeira.waitForFinished(5000))
            primeira.kill();
    }

#ifdef Q_OS_UNIX
    // Ended by the system (shutdown, `kill`, Ctrl+C, a closed terminal) the
    // program ends as a closed main window does: settings written, lock let
    // go, a normal exit. It used to die on the spot and lose the session's
    // settings.
    void terminoPeloSistemaGravaConfiguracao_data()
    {
        QTest::addColumn<int>("sinal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void terminoPeloSistemaGravaConfiguracao()
    {
        QFETCH(int, sinal);
        QTemporaryDir dados;
        QProcess programa;
        IniciaPrograma(programa, dados);
        if (QTest::currentTestFailed())
            return;
        const QString ini = dados.filePath(QStringLiteral("Veltrano/MV330/MV330.ini"));
        QVERIFY(!QFile::exists(ini));
        QCOMPARE(::kill(pid_t(programa.processId()), sinal), 0);
        QVERIFY(programa.waitForFinished(20000));
        QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa.exitCode(), 0);
        QFile arquivo(ini);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QVERIFY(arquivo.readAll().contains("[Configura"));
        QVERIFY(!QFile::exists(dados.filePath(QStringLiteral("Veltrano/MV330/Balanceador.lock"))));
    }

    // A request to end that comes while a start-up box waits for "OK" (no one
    // answers it here) closes the box, and the boxes after it, and ends the
    // program as a later request would: it was lost, and the program carried
    // on after "OK". The request is sent once the start has reached its
    // first box or before; either way the event loop reads it in that box.
    void terminoDuranteCaixaDoInicio_data()
    {
        QTest::addColumn<bool>("configuracaoIlegivel");
        QTest::addColumn<int>("calibracoesIlegiveis"); // named on the command line
        QTest::newRow("configurações ilegíveis") << true << 0;
        QTest::newRow("duas calibrações ilegíveis") << false << 2;
    }
    void terminoDuranteCaixaDoInicio()
    {
        QFETCH(bool, configuracaoIlegivel);
        QFETCH(int, calibracoesIlegiveis);
        QTemporaryDir dados;
        const QString ini = dados.filePath(QStringLiteral("Veltrano/MV330/MV330.ini"));
        if (configuracaoIlegivel)
            QVERIFY(QDir().mkpath(ini));
        QStringList argumentos;
        for (int i = 0; i < calibracoesIlegiveis; ++i) {
            argumentos << dados.filePath(QStringLiteral("rotor%1.CalBal").arg(i));
            QFile arquivo(argumentos.last());
            QVERIFY(arquivo.open(QIODevice::WriteOnly));
            arquivo.write((QByteArray("\0\x01\x02", 3) + "binário").repeated(40));
        }
        QProcess programa;
        IniciaPrograma(programa, dados, argumentos);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(::kill(pid_t(programa.processId()), SIGTERM), 0);
        const bool terminou = programa.waitForFinished(20000);
        if (!terminou)
            programa.kill();
        QVERIFY2(terminou, "a caixa do início segurou o pedido de término");
        QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa.exitCode(), 0);
        // Written at closing, unless it could not be read at the start.
        QCOMPARE(QFileInfo(ini).isFile(), !configuracaoIlegivel);
        QVERIFY(!QFile::exists(dados.filePath(QStringLiteral("Veltrano/MV330/Balanceador.lock"))));
    }
#endif
};

QTEST_GUILESS_MAIN(TestInstanciaUnica)
#include "tst_InstanciaUnica.moc"
