// A balancing job against the interface simulator whose cable is pulled
// and plugged in again.
#include "BancadaTrabalho.h"
#include "ControlesPrincipal.h"

class TestCaboPuxado : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The cable is pulled in the middle of a job and plugged in again, twice:
    // the program says so, does not hang, finds the interface again by
    // itself and the job goes on where it was.
    void caboPuxado()
    {
        TBancadaTrabalho b;
        QVERIFY(b.IniciaTrabalho());
        CalibraDoisPlanos(b);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(b.Remede());
        const Complexo correcao[] = {b.Correcao(1), b.Correcao(2)};
        TfrmMain &main = b.App->Principal();
        const TControlesPrincipal ctl(main);
        TLigacao &ligacao = b.App->Ligacao();

        for (int vez = 1; vez <= 2; ++vez) {
            b.Simulador.Comando("sair");
            QTRY_COMPARE_WITH_TIMEOUT(ctl.pnSerialPort->text(), QStringLiteral("Porta 9 fechada"),
                                      EsperaMs);
            // Once the loss is told, the port counts as closed.
            QVERIFY(!ligacao.Link.PortaAberta());
            QVERIFY(!ligacao.Estado.InterfaceConectada);
            QTRY_COMPARE_WITH_TIMEOUT(ctl.lblEstab->text(), QStringLiteral(" Sem rotação..."),
                                      EsperaMs);
            QCOMPARE(ctl.LabelRotacaoMain->text(), QStringLiteral("0 RPM"));
            // The calibration window says it too, above the speed messages
            // the silence brings.
            QTRY_COMPARE_WITH_TIMEOUT(b.App->Calibra().TextoStatus(),
                                      QStringLiteral("Sem ligação com a interface"), EsperaMs);

            b.Simulador.Termina();
            b.Simulador.Saida.clear();
            QVERIFY(b.IniciaSimulador());
            // Within the re-arm time (and a search) the link is back, and the
            // status bar says the port is open again.
            const int rearme = b.App->Opcoes().TempoRearme();
            QTRY_VERIFY_WITH_TIMEOUT(ligacao.Link.LigacaoAtiva(), (rearme + 15) * 1000);
            QTRY_COMPARE_WITH_TIMEOUT(ctl.pnSerialPort->text(), QStringLiteral("Porta 9 aberta"),
                                      EsperaMs);
            // Readings may reach the program before the answer to its "ATT".
            QTRY_VERIFY_WITH_TIMEOUT(ligacao.Estado.InterfaceConectada, EsperaMs);
            QVERIFY(b.Remede());
            QVERIFY(b.App->Calibra().TextoStatus() !=
                    QStringLiteral("Sem ligação com a interface"));
            for (int p : {1, 2})
                QVERIFY2(Proximo(b.Correcao(p), correcao[p - 1]),
                         Compara(b.Correcao(p), correcao[p - 1]));
        }
        QCOMPARE(ligacao.Link.NumeroPorta(), PortaSimulador);
    }
};

QTEST_MAIN(TestCaboPuxado)
#include "tst_CaboPuxado.moc"
