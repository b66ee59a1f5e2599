// The desktop's file dialogs as the dialogs service opens them.
#include "ui/DialogosQt.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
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

    // A path "<folder>/*.ext" or "<folder>/<name>" opens the dialog in that
    // folder with "*.ext" or the name proposed, the way the program's file
    // dialogs begin.
    void comecaNaPastaComONome_data()
    {
        QTest::addColumn<bool>("salvar");
        QTest::addColumn<QString>("nome");
        QTest::newRow("abrir") << false << QStringLiteral("*.CalBal");
        QTest::newRow("salvar") << true << QStringLiteral("*.CalBal");
        QTest::newRow("salvar com nome proposto") << true << QStringLiteral("Bomba-01.CalBal");
    }
    void comecaNaPastaComONome()
    {
        QFETCH(bool, salvar);
        QFETCH(QString, nome);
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
        const QString inicio = QDir(pasta.path()).filePath(nome);
        const QString filtro = QStringLiteral("Arquivo Calibração MV330 (*.CalBal)");
        const QString escolhido =
            salvar ? dialogos.SalvarArquivo(nullptr, QStringLiteral("Salva"), inicio, filtro)
                   : dialogos.AbrirArquivo(nullptr, QStringLiteral("Abre"), inicio, filtro);
        QVERIFY(escolhido.isEmpty());
        QCOMPARE(pastaVista, QDir(pasta.path()).absolutePath());
        QCOMPARE(nomeVisto, nome);
    }

    // A short text must not make a box too narrow for its title, which the
    // window manager shows with the program's name: "Confirmação — Balanceador
    // de 1 e 2 planos" read "Confirmaçã...e 2 planos". Each kind of box is
    // measured while on show, then closed.
    void caixaCabeOTitulo_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("mensagem") << 0;
        QTest::newRow("aviso") << 1;
        QTest::newRow("entrada") << 2;
    }
    void caixaCabeOTitulo()
    {
        QFETCH(int, tipo);
        QApplication::setApplicationDisplayName(QStringLiteral("Balanceador de 1 e 2 planos"));
        const QString titulo = QStringLiteral("Confirmação");
        const int minimo = QFontMetrics(QApplication::font())
                               .horizontalAdvance(titulo + QStringLiteral(" — ") +
                                                  QApplication::applicationDisplayName());
        int largura = -1;
        QTimer espia;
        connect(&espia, &QTimer::timeout, this, [&] {
            for (QWidget *janela : QApplication::topLevelWidgets()) {
                auto *caixa = qobject_cast<QDialog *>(janela);
                if (!caixa || !caixa->isVisible())
                    continue;
                largura = caixa->width();
                caixa->reject();
            }
        });
        espia.start(20);
        TDialogosQt dialogos;
        if (tipo == 0)
            dialogos.Mensagem(nullptr, QStringLiteral("Sim?"), titulo, TIconeMensagem::Pergunta,
                              TBotoesMensagem::SimNao);
        else if (tipo == 1)
            dialogos.Aviso(nullptr, QStringLiteral("Ok."), titulo, TIconeMensagem::Informacao);
        else
            dialogos.EntradaTexto(nullptr, titulo, QStringLiteral("Nome:"), QString());
        QTRY_VERIFY(largura >= 0);
        QVERIFY2(largura > minimo, qPrintable(QString::number(largura) + QStringLiteral(" <= ") +
                                              QString::number(minimo)));
    }
};

QTEST_MAIN(TestDialogos)
#include "tst_Dialogos.moc"
