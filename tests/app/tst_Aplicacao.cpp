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
#include <QLabel>
#include <QMenu>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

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
