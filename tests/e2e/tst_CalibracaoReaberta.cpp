// A calibration saved during a job against the interface simulator and
// reopened from the command line by a fresh program.
#include "BancadaTrabalho.h"
#include "ControlesPrincipal.h"

class TestCalibracaoReaberta : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A saved calibration opened from the command line by a fresh program
    // gives the same correction, on "Finalizar" and when measuring.
    void calibracaoReaberta_data()
    {
        QTest::addColumn<QLocale>("gravou");
        QTest::addColumn<QLocale>("abriu");
        QTest::newRow("mesma máquina") << QLocale() << QLocale();
        QTest::newRow("vírgula aberta onde é ponto")
            << QLocale(QLocale::Portuguese, QLocale::Brazil)
            << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    void calibracaoReaberta()
    {
        QFETCH(QLocale, gravou);
        QFETCH(QLocale, abriu);
        const QLocale original;
        const auto restaura = qScopeGuard([&] { QLocale::setDefault(original); });
        QLocale::setDefault(gravou);
        TBancadaTrabalho b;
        QVERIFY(b.IniciaTrabalho());
        CalibraDoisPlanos(b);
        if (QTest::currentTestFailed())
            return;
        const Complexo correcao[] = {b.Correcao(1), b.Correcao(2)};
        const TBarraRotacao &barra = *TControlesPrincipal(b.App->Principal()).AdvTrackBar;
        QCOMPARE(barra.Minimo(), 1125); // 0.75 and 1.25 times the reference speed
        QCOMPARE(barra.Maximo(), 1875);

        const QString arquivo = b.Arquivo(QStringLiteral("Rotor.CalBal"));
        b.Dialogos.Arquivos.append(arquivo);
        QTest::mouseClick(
            b.App->Calibra().findChild<QPushButton *>(QStringLiteral("ButtonSalvaCal")),
            Qt::LeftButton);
        QFile gravado(arquivo);
        QVERIFY(gravado.open(QIODevice::ReadOnly));
        QCOMPARE(gravado.readAll().contains(','), gravou.decimalPoint() == QStringLiteral(","));
        b.App.reset();
        QLocale::setDefault(abriu);

        QVERIFY(b.AbreComCalibracao(QStringLiteral("Outro.ini"), arquivo));
        const TControlesPrincipal ctl(b.App->Principal());
        QVERIFY(ctl.tlbtnCalibrar->isChecked());
        QVERIFY(ctl.pnFilePath->text().contains(QStringLiteral("Rotor")));
        QVERIFY(b.FinalizaCalibracao());
        QCOMPARE(ctl.AdvTrackBar->Minimo(), 1125);
        QCOMPARE(ctl.AdvTrackBar->Maximo(), 1875);
        for (int p : {1, 2}) {
            QCOMPARE(b.Correcao(p), correcao[p - 1]);
            QVERIFY(!b.Aprovado(p));
        }

        // The reference speed came with the file: readings are accepted at once.
        QVERIFY(b.Conecta());
        QVERIFY(b.Remede());
        QCOMPARE(ctl.StatusPaneMess->text(), QStringLiteral("Rotação OK"));
        for (int p : {1, 2})
            QVERIFY2(Proximo(b.Correcao(p), correcao[p - 1]),
                     Compara(b.Correcao(p), correcao[p - 1]));
    }
};

QTEST_MAIN(TestCalibracaoReaberta)
#include "tst_CalibracaoReaberta.moc"
