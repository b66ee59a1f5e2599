// Saves under a real file-size limit: the write fails in the kernel as on a
// full disk (not through a test hook), and every kind of file the program
// writes must report the failure, with its cause in Portuguese, and leave the
// old file whole. A full disk is told in Portuguese too.
#include "ArquivosTeste.h"
#include "common/ArquivoAtomico.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

namespace {

const QByteArray kAntigo = "[Antigo]\r\nChave=valor que deve ficar\r\n";
const QString kMotivoLimite = QStringLiteral("o arquivo passaria do tamanho máximo permitido");

} // namespace

class TestGravacaoLimitada : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void salvaComLimiteReal_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<int>("limite");
        QTest::addColumn<bool>("salva");
        QTest::addColumn<bool>("avisa");
        // Smaller than the save file's buffer: only the final flush meets the limit.
        QTest::newRow("bytes no buffer") << "bytes" << 3000 << 1024 << false << false;
        QTest::newRow("bytes alem do buffer") << "bytes" << 200000 << 65536 << false << false;
        QTest::newRow("bytes dentro do limite") << "bytes" << 300 << 4096 << true << false;
        QTest::newRow("configuracao") << "ini" << 0 << 512 << false << false;
        QTest::newRow("calibracao") << "calibracao" << 0 << 512 << false << false;
        QTest::newRow("registro pelo Valor final") << "registro" << 0 << 256 << false << true;
        QTest::newRow("dados adicionais pelo dialogo") << "adicionais" << 0 << 256 << false << true;
        QTest::newRow("log de diagnostico") << "diagnostico" << 0 << 512 << false << false;
    }
    void salvaComLimiteReal()
    {
        QFETCH(QString, tipo);
        QFETCH(int, tamanho);
        QFETCH(int, limite);
        QFETCH(bool, salva);
        QFETCH(bool, avisa);

        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("arquivo.ini"));
        GravaBytes(caminho, kAntigo);

        QProcess gravador;
        gravador.start(QStringLiteral(MV_GRAVACAO_LIMITADA),
                       {tipo, caminho, QString::number(limite), QString::number(tamanho)});
        QVERIFY(gravador.waitForFinished(60000));
        QCOMPARE(gravador.exitStatus(), QProcess::NormalExit);
        QCOMPARE(gravador.exitCode(), 0);
        const QStringList linhas = QString::fromUtf8(gravador.readAllStandardOutput()).split(u'\n');
        QCOMPARE(linhas.first(), salva ? QStringLiteral("salvou") : QStringLiteral("falhou"));

        if (salva) {
            QCOMPARE(LeBytes(caminho), QByteArray(tamanho, 'x'));
        } else {
            QCOMPARE(LeBytes(caminho), kAntigo);
        }
        // No temporary file left behind.
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("arquivo.ini")});

        const QStringList mensagens = linhas.filter(QStringLiteral("mensagem: "));
        if (avisa) {
            QCOMPARE(mensagens.size(), 1);
            QVERIFY2(
                mensagens.first().contains(QStringLiteral("Não foi possível gravar o arquivo")),
                qPrintable(mensagens.first()));
            QVERIFY2(mensagens.first().contains(kMotivoLimite), qPrintable(mensagens.first()));
        } else {
            QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.join(u'\n')));
            if (!salva)
                QVERIFY2(linhas.contains(QStringLiteral("erro: ") + kMotivoLimite),
                         qPrintable(linhas.join(u'\n')));
        }
    }

    // The system's own full disk: the cause the kernel gives is told in
    // Portuguese, not as Qt's English (or its "Unknown error").
    void discoCheio()
    {
        QFile cheio(QStringLiteral("/dev/full"));
        if (!cheio.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            QSKIP("/dev/full ausente");
        errno = 0;
        QCOMPARE(cheio.write("x", 1), qint64(-1));
        QCOMPARE(MotivoErroSistema(errno), QStringLiteral("sem espaço em disco"));
    }
};

QTEST_GUILESS_MAIN(TestGravacaoLimitada)
#include "tst_GravacaoLimitada.moc"
