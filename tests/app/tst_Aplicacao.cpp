#include "DialogosRoteiro.h"

#include "app/Aplicacao.h"
#include "app/Ligacao.h"
#include "app/Main.h"
#include "link/Pipeline.h"
#include "calibration/uCalibra.h"
#include "common/Ini.h"
#include "options/uOpcoes.h"
#include "reports/uRelatorio.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QMenu>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "ArquivosTeste.h"

class TestAplicacao : public QObject
{
    Q_OBJECT

    QTemporaryDir FPasta;
    TDialogosRoteiro FDialogos;

    QString Ini() const { return FPasta.filePath(QStringLiteral("MV330.ini")); }
    QString Documentos() const { return FPasta.filePath(QStringLiteral("Documentos")); }

    void EscreveIni(const QString &texto)
    {
        TIniFile ini = TIniFile::DeTexto(texto);
        QVERIFY(ini.Salva(Ini()));
    }

private Q_SLOTS:
    void init()
    {
        QDir(Ini()).removeRecursively();
        QFile::remove(Ini());
        FDialogos = TDialogosRoteiro();
    }

    void primeiroInicio()
    {
        TAplicacao app(Ini(), Documentos(), FDialogos);
        TfrmMain &main = app.Principal();
        QCOMPARE(main.windowTitle(),
                 QStringLiteral("Veltrano - MV330 - Balanceamento em Um ou Dois Planos"));
        QCOMPARE(main.cmbxMedia->currentText(), QStringLiteral("2"));
        QCOMPARE(main.Medias(), 2);
        QCOMPARE(app.Pipeline().Estado().Medias, 2);
        QCOMPARE(main.size(), QSize(800, 600));
        QCOMPARE(main.windowState(), Qt::WindowNoState);
        QVERIFY(main.tlbtnEscala->isChecked());
        QVERIFY(!main.tlbtnCalibrar->isChecked());
        QCOMPARE(main.LabelRotacaoMain->text(), QStringLiteral("0 RPM"));
        QCOMPARE(main.lblEstab->text(), QStringLiteral(" O"));
        QCOMPARE(main.cmbxMedia->count(), 15);
        QCOMPARE(main.cmbxMedia->itemText(14), QStringLiteral("100"));
        QVERIFY(!main.cmbxMedia->isEditable());

        QCOMPARE(app.Opcoes().windowTitle(), QStringLiteral("Opções"));
        QCOMPARE(app.Calibra().windowTitle(), QStringLiteral("Calibração 2 Planos"));
        QCOMPARE(app.Relatorio().windowTitle(), QStringLiteral("Relatório"));
        QVERIFY(app.Calibra().isHidden());
        QVERIFY(app.Opcoes().isHidden());

        const QString pastaPadrao =
            QDir::toNativeSeparators(Documentos() + QStringLiteral("/Arquivos de Balanceamento"));
        QCOMPARE(app.Config().Relatorio.DirRel, pastaPadrao);
        QCOMPARE(app.Config().Relatorio.DirDados, pastaPadrao);
        QVERIFY(FDialogos.Pedidos.isEmpty());
    }

    void controlesTemNomeEFala()
    {
        TAplicacao app(Ini(), Documentos(), FDialogos);
        const QStringList nomes = {
            QStringLiteral("tlbtnCalibrar"),  QStringLiteral("tlbtnEscala"),
            QStringLiteral("tlbtnValorInicial"), QStringLiteral("tlbtnValorFinal"),
            QStringLiteral("LabelRotacaoMain"), QStringLiteral("AdvTrackBar"),
            QStringLiteral("ToolButtonRefazMedia"), QStringLiteral("lblMedia"),
            QStringLiteral("cmbxMedia"),      QStringLiteral("ToolButtonOpcoes"),
            QStringLiteral("ToolButtonRelatorio"), QStringLiteral("tlbtnSobre"),
            QStringLiteral("tlbtnAjuda"),     QStringLiteral("lblEstab"),
            QStringLiteral("pnlPlano1"),      QStringLiteral("pnlPlano2"),
            QStringLiteral("pnSerialPort"),   QStringLiteral("pnFilePath"),
            QStringLiteral("StatusPaneMess"), QStringLiteral("RzStatusCalibra"),
        };
        for (const QString &nome : nomes) {
            auto *controle = app.Principal().findChild<QWidget *>(nome);
            QVERIFY2(controle, qPrintable(nome));
            QVERIFY2(!controle->accessibleName().isEmpty(), qPrintable(nome));
        }
        QCOMPARE(app.Principal().ToolButtonRelatorio->menu()->actions().size(), 2);
        QCOMPARE(app.Principal().tlbtnEscala->toolTip(), QStringLiteral("Escala automática"));
    }

    void mediasGuardadas_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("3 mostra 4") << QStringLiteral("3") << QStringLiteral("4");
        QTest::newRow("14 mostra 100") << QStringLiteral("14") << QStringLiteral("100");
        QTest::newRow("fora da faixa") << QStringLiteral("40") << QStringLiteral("2");
        QTest::newRow("ilegivel") << QStringLiteral("x") << QStringLiteral("2");
    }
    void mediasGuardadas()
    {
        QFETCH(QString, valor);
        QFETCH(QString, mostrado);
        EscreveIni(QStringLiteral("[Configuração]\nMedias=%1\n").arg(valor));
        TAplicacao app(Ini(), Documentos(), FDialogos);
        QCOMPARE(app.Principal().cmbxMedia->currentText(), mostrado);
        QCOMPARE(app.Principal().Medias(), mostrado.toInt());
        QCOMPARE(app.Pipeline().Estado().Medias, mostrado.toInt());
    }

    void janelaGuardada()
    {
        EscreveIni(QStringLiteral("[Configuração]\nTop=30\nLeft=40\nWidth=900\nHeight=650\nWS=2\n"
                                  "VersaoHardware=USB\n"));
        TAplicacao app(Ini(), Documentos(), FDialogos);
        QCOMPARE(app.Principal().windowState(), Qt::WindowMaximized);
        QCOMPARE(app.Ligacao().Estado.VersaoHardware, QStringLiteral("USB"));
    }

    // Closing the main window writes every key and keeps what other programs stored.
    void fecharGravaConfiguracao()
    {
        EscreveIni(QStringLiteral("[Outro]\nK=v\n[Configuração]\nMedias=3\n"));
        {
            TAplicacao app(Ini(), Documentos(), FDialogos);
            app.Principal().cmbxMedia->setCurrentIndex(5);
            app.Ligacao().Estado.VersaoHardware = QStringLiteral("Serial");
            app.Principal().close();
        }
        const TIniFile ini = TIniFile::Carrega(Ini());
        QCOMPARE(ini.LeString(QStringLiteral("Outro"), QStringLiteral("K"), {}), QStringLiteral("v"));
        QCOMPARE(ini.LeInteiro(QStringLiteral("Configuração"), QStringLiteral("Medias"), -1), 5);
        QCOMPARE(ini.LeString(QStringLiteral("Configuração"), QStringLiteral("VersaoHardware"), {}),
                 QStringLiteral("Serial"));
        QCOMPARE(ini.LeInteiro(QStringLiteral("Configuração"), QStringLiteral("WS"), -1), 0);
        QCOMPARE(ini.LeString(QStringLiteral("Saida"), QStringLiteral("Baud Rate Main"), {}),
                 QStringLiteral("9600"));

        TAplicacao denovo(Ini(), Documentos(), FDialogos);
        QCOMPARE(denovo.Principal().cmbxMedia->currentText(), QStringLiteral("10"));
    }

    void fecharSemPoderGravar()
    {
        const QString inacessivel = FPasta.filePath(QStringLiteral("nao/existe/MV330.ini"));
        TAplicacao app(inacessivel, Documentos(), FDialogos);
        QVERIFY(!app.GravaConfig());
        QVERIFY(app.Principal().close());
        QVERIFY(FDialogos.Pedidos.isEmpty());
    }

    // A hand-edited size cannot make the window, and the pixmaps its panels
    // paint on, larger than the screens; closing writes the size it took.
    void tamanhoAbsurdoCabeNaTela_data()
    {
        QTest::addColumn<QString>("canto");
        QTest::newRow("canto fora de qualquer tela") << "Top=2147483647\nLeft=-2147483648";
        QTest::newRow("canto dentro da tela") << "Top=100\nLeft=100";
    }
    void tamanhoAbsurdoCabeNaTela()
    {
        QFETCH(QString, canto);
        EscreveIni(QStringLiteral("[Configuração]\n%1\nWidth=99999999\nHeight=99999999\n").arg(canto));
        const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
        {
            TAplicacao app(Ini(), Documentos(), FDialogos);
            TfrmMain &main = app.Principal();
            QVERIFY2(main.width() <= tela.width() && main.height() <= tela.height(),
                     qPrintable(QStringLiteral("%1x%2").arg(main.width()).arg(main.height())));
            // And it lies on the screen, not beyond its edge.
            QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(main.geometry()));
            main.show();
            QVERIFY(QTest::qWaitForWindowExposed(&main));
            QVERIFY(app.GravaConfig());
        }
        const TIniFile ini = TIniFile::Carrega(Ini());
        QVERIFY(ini.LeInteiro(QStringLiteral("Configuração"), QStringLiteral("Width"), -1) <= tela.width());
        QVERIFY(ini.LeInteiro(QStringLiteral("Configuração"), QStringLiteral("Height"), -1) <= tela.height());
    }

    // A settings file that cannot be read: one message, the defaults, and the
    // file left as it was at closing (what it holds was never seen).
    void configuracaoIlegivel_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("pasta com o nome do arquivo") << "pasta";
        QTest::newRow("maior que o limite") << "grande";
        QTest::newRow("bytes binarios") << "binario";
    }
    void configuracaoIlegivel()
    {
        QFETCH(QString, tipo);
        const QByteArray inicio = "[Configura\xE7\xE3o]\r\nMedias=5\r\n[Outro Programa]\r\nK=v\r\n";
        QByteArray antes;
        if (tipo == QLatin1String("pasta")) {
            QVERIFY(QDir().mkpath(Ini()));
        } else {
            antes = inicio;
            if (tipo == QLatin1String("grande"))
                antes += QByteArray("x=1\r\n").repeated(1000 * 1000);
            else
                antes += QByteArray("\x00\x01\x02\xFF\xFE", 5).repeated(20);
            GravaBytes(Ini(), antes);
        }

        {
            TAplicacao app(Ini(), Documentos(), FDialogos);
            QCOMPARE(FDialogos.Pedidos.size(), 1);
            QCOMPARE(FDialogos.Pedidos[0].Titulo, QStringLiteral("Atenção"));
            QVERIFY2(FDialogos.Pedidos[0].Texto.contains(QDir::toNativeSeparators(Ini())),
                     qPrintable(FDialogos.Pedidos[0].Texto));
            QCOMPARE(app.Principal().cmbxMedia->currentText(), QStringLiteral("2"));
            QVERIFY(!app.GravaConfig());
            QVERIFY(app.Principal().close());
        }
        QCOMPARE(FDialogos.Pedidos.size(), 1);
        if (tipo == QLatin1String("pasta"))
            QVERIFY(QFileInfo(Ini()).isDir());
        else
            QVERIFY(LeBytes(Ini()) == antes);
    }

    void semPastaDocumentos()
    {
        TAplicacao app(Ini(), QString(), FDialogos);
        QCOMPARE(FDialogos.Pedidos.size(), 1);
        QCOMPARE(FDialogos.Pedidos[0].Texto, QStringLiteral("Não foi possível encontrar a pasta Documentos."));

        // With both folders stored the Documents folder is not needed.
        EscreveIni(QStringLiteral("[Opcoes]\nDirRel=/a\nDirDados=/b\n"));
        FDialogos.Pedidos.clear();
        TAplicacao outra(Ini(), QString(), FDialogos);
        QVERIFY(FDialogos.Pedidos.isEmpty());
        QCOMPARE(outra.Config().Relatorio.DirRel, QStringLiteral("/a"));
    }

    void botoesSeguemJanelas()
    {
        TAplicacao app(Ini(), Documentos(), FDialogos);
        TfrmMain &main = app.Principal();
        main.show();
        main.ToolButtonOpcoes->click();
        QVERIFY(app.Opcoes().isVisible());
        app.Opcoes().close();
        QVERIFY(app.Opcoes().isHidden());
        QVERIFY(!main.ToolButtonOpcoes->isChecked());

        main.tlbtnCalibrar->click();
        QVERIFY(app.Calibra().isVisible());
        app.Calibra().close();
        QVERIFY(!main.tlbtnCalibrar->isChecked());
    }

    void calibracaoMostradaNaPrimeiraAtivacao()
    {
        TAplicacao app(Ini(), Documentos(), FDialogos);
        TfrmMain &main = app.Principal();
        main.HasParams = true;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QApplication::setActiveWindow(&main);
        QTRY_VERIFY(app.Calibra().isVisible());
        QVERIFY(!main.HasParams);
    }
};

QTEST_MAIN(TestAplicacao)
#include "tst_Aplicacao.moc"
