#include "app/InstanciaUnica.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestInstanciaUnica : public QObject
{
    Q_OBJECT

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
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("XDG_DATA_HOME"), dados.path());
        ambiente.insert(QStringLiteral("HOME"), dados.path());
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), dados.path());
        // The copy's local socket goes to the temporary folder: here, where
        // the test sees when the first copy listens.
        ambiente.insert(QStringLiteral("TMPDIR"), dados.path());

        QProcess primeira;
        primeira.setProcessEnvironment(ambiente);
        primeira.start(QStringLiteral(MV_PROGRAMA), {});
        QVERIFY(primeira.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(dados.filePath(QStringLiteral("Veltrano/MV330/Balanceador.lock"))),
            30000);
        const QDir pasta(dados.path());
        QTRY_VERIFY_WITH_TIMEOUT(
            !pasta.entryList({QStringLiteral("Balanceador-*")}, QDir::System).isEmpty(), 30000);

        QProcess segunda;
        segunda.setProcessEnvironment(ambiente);
        segunda.start(QStringLiteral(MV_PROGRAMA), {});
        QVERIFY(segunda.waitForFinished(10000));
        QCOMPARE(segunda.exitCode(), 0);
        QCOMPARE(segunda.readAllStandardError(), QByteArray());
        QCOMPARE(primeira.state(), QProcess::Running);

        primeira.terminate();
        if (!primeira.waitForFinished(5000))
            primeira.kill();
    }
};

QTEST_GUILESS_MAIN(TestInstanciaUnica)
#include "tst_InstanciaUnica.moc"
