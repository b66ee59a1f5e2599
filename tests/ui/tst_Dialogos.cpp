// The desktop's file dialogs as the dialogs service opens them.
#include "ui/DialogosQt.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestDialogos : public QObject
{
    Q_OBJECT

    QTemporaryDir FConfiguracao;

private Q_SLOTS:
    // Qt's file dialog keeps its history in the user's Qt settings: here,
    // a temporary folder instead of the user's.
    void initTestCase()
    {
        QVERIFY(FConfiguracao.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FConfiguracao.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, FConfiguracao.path());
    }
    void cleanupTestCase()
    {
        QVERIFY(QFile::exists(FConfiguracao.filePath(QStringLiteral("QtProject.conf"))));
    }

    // A path "<folder>/*.ext" opens the dialog in that folder with "*.ext"
    // as the initial name, the way the program's file dialogs begin.
    void comecaNaPastaComONome_data()
    {
        QTest::addColumn<bool>("salvar");
        QTest::newRow("abrir") << false;
        QTest::newRow("salvar") << true;
    }
    void comecaNaPastaComONome()
    {
        QFETCH(bool, salvar);
        QTemporaryDir pasta;
        QString pastaVista;
        QString nomeVisto;
        // Reads the dialog once it is up, then cancels it.
        QTimer espia;
        connect(&espia, &QTimer::timeout, this, [&] {
            auto *dialogo = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialogo)
                return;
            pastaVista = dialogo->directory().absolutePath();
            if (auto *nome = dialogo->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                nomeVisto = nome->text();
            dialogo->reject();
        });
        espia.start(20);
        TDialogosQt dialogos;
        const QString inicio = QDir(pasta.path()).filePath(QStringLiteral("*.CalBal"));
        const QString filtro = QStringLiteral("Arquivo Calibração MV330 (*.CalBal)");
        const QString escolhido =
            salvar ? dialogos.SalvarArquivo(nullptr, QStringLiteral("Salva"), inicio, filtro)
                   : dialogos.AbrirArquivo(nullptr, QStringLiteral("Abre"), inicio, filtro);
        QVERIFY(escolhido.isEmpty());
        QCOMPARE(pastaVista, QDir(pasta.path()).absolutePath());
        QCOMPARE(nomeVisto, QStringLiteral("*.CalBal"));
    }
};

QTEST_MAIN(TestDialogos)
#include "tst_Dialogos.moc"
