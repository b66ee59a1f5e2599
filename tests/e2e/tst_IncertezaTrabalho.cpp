// Whole jobs against a noisy simulator: the uncertainty lines under each
// plane's result and in the balancing record, and the advice on a trial
// mass too small for a heavy rotor, whose suggested mass then passes.
#include "BancadaTrabalho.h"
#include "ControleNomeado.h"

class TestIncertezaTrabalho : public QObject
{
    Q_OBJECT

private:
    // Both planes calibrated with the trial masses given (grams at 0°),
    // placed on the simulated rotor and taken off again as the operator does.
    static void Calibra(TBancadaTrabalho &b, double peso1, double peso2)
    {
        using C = TCampoCalibra;
        const TControlesPrincipal ctl(b.App->Principal());
        TfrmCalibra &c = b.App->Calibra();
        QTest::mouseClick(ctl.tlbtnCalibrar, Qt::LeftButton);
        QVERIFY(c.isVisible());
        PreencheISO(c);
        for (int p : {1, 2}) {
            const bool um = p == 1;
            c.DefineTextoDoCampo(um ? C::RaioM1 : C::RaioM2, QString::number(RaioProva));
            c.DefineTextoDoCampo(um ? C::PesoM1 : C::PesoM2, FormataValor(um ? peso1 : peso2));
            c.DefineTextoDoCampo(um ? C::AnguloM1 : C::AnguloM2, QStringLiteral("0"));
        }
        QVERIFY(b.LePagina(TPaginaCalibra::SemMassa));
        b.Massa(1, peso1, 0);
        QVERIFY(b.LePagina(TPaginaCalibra::MassaPlano1));
        b.Retira(1, peso1, 0);
        b.Massa(2, peso2, 0);
        QVERIFY(b.LePagina(TPaginaCalibra::MassaPlano2));
        QVERIFY(b.FinalizaCalibracao());
        b.Retira(2, peso2, 0);
    }

    // The mass "use pelo menos X g" advises for a plane; 0 when not advised.
    static double Sugerido(const QString &aviso, int plano)
    {
        const QString inicio =
            QStringLiteral("Peso de prova fraco no plano %1: use pelo menos ").arg(plano);
        for (const QString &linha : aviso.split(QLatin1Char('\n'))) {
            if (!linha.startsWith(inicio) || !linha.endsWith(QStringLiteral(" g")))
                continue;
            QString numero = linha.mid(inicio.size()).chopped(2);
            return numero.replace(SeparadorDecimal(), QLatin1Char('.')).toDouble();
        }
        return 0;
    }

private Q_SLOTS:
    void linhasDeIncerteza()
    {
        TBancadaTrabalho b;
        QVERIFY(b.IniciaTrabalho(0.05));
        Calibra(b, MassaProva, MassaProva);
        if (QTest::currentTestFailed())
            return;

        TfrmMain &main = b.App->Principal();
        const TDadosCorrecao &d = b.App->Dados();
        auto confere = [&](const char *quando) {
            for (int p : {1, 2}) {
                const QString texto =
                    Controle<QLabel>(main, QStringLiteral("lblIncerteza%1").arg(p))->text();
                const QStringList linhas = texto.split(QLatin1Char('\n'));
                QVERIFY2(
                    linhas.size() == 2 && linhas[0].startsWith(QStringLiteral("Incerteza: ± ")) &&
                        linhas[0].endsWith(QStringLiteral("°")) &&
                        linhas[1].startsWith(QStringLiteral("Resíduo previsto: ")) &&
                        linhas[1].endsWith(QStringLiteral(" (limite ") +
                                           FormataValor(d.Gramas.Ideal[p]) + QStringLiteral(" g)")),
                    qPrintable(QStringLiteral("%1: %2").arg(quando, texto)));
                QVERIFY(
                    Controle<QLabel>(main, QStringLiteral("lblIncerteza%1").arg(p))->isVisible());
                // Noise 0.05 on vectors near 10: a correction known to a few tenths of a gram.
                const TIncertezaPlano &i = *d.Incerteza[p - 1];
                QVERIFY2(i.Conhecida && i.Gramas > 0 && i.Gramas < 0.5 && i.Graus < 10,
                         qPrintable(QStringLiteral("%1 plane %2: ± %3 g ± %4°")
                                        .arg(quando)
                                        .arg(p)
                                        .arg(i.Gramas)
                                        .arg(i.Graus)));
            }
        };
        confere("finish");
        // Strong trial masses on decoupled planes: no advice.
        QVERIFY(Controle<QLabel>(main, QStringLiteral("pnQualidadeCalibra"))->text().isEmpty());

        // The main window's own average of three readings: its scatter joins in.
        const float gramasCalibracao = d.Incerteza[0]->Gramas;
        QVERIFY(b.Remede());
        confere("three readings");
        QVERIFY(d.Incerteza[0]->Gramas != gramasCalibracao);

        // The record keeps it for the report.
        ConfereValorFinal(b, {1, 2});
        TRelatorio lido;
        QVERIFY(CarregaDados(b.Arquivo(QStringLiteral("Trabalho.BalDados")), lido));
        for (int p : {1, 2}) {
            QVERIFY(lido.Incerteza[p - 1] && lido.Incerteza[p - 1]->Conhecida);
            QVERIFY(MesmoNumeroGravado(lido.Incerteza[p - 1]->Gramas, d.Incerteza[p - 1]->Gramas));
        }
    }

    void provaFracaEmRotorPesado()
    {
        TBancadaTrabalho b;
        QVERIFY(b.IniciaTrabalho(0.05));
        b.Massa(1, 35, 30); // a heavy unbalance: about 80 units in plane 1
        const qsizetype pedidos = b.Dialogos.Pedidos.size();
        // 4 g moves plane 1 by a tenth: weak, yet well above the error (1 g
        // would be within the between-run repeatability, and refused).
        Calibra(b, 4, 1);
        if (QTest::currentTestFailed())
            return;

        TfrmMain &main = b.App->Principal();
        TfrmCalibra &c = b.App->Calibra();
        const QString aviso = c.TextoQualidadeProva();
        const double sugerido1 = Sugerido(aviso, 1);
        const double sugerido2 = Sugerido(aviso, 2);
        QVERIFY2(sugerido1 > 5 && sugerido2 > 1, qPrintable(aviso));
        QCOMPARE(Controle<QLabel>(main, QStringLiteral("pnQualidadeCalibra"))->text(),
                 aviso.split(QLatin1Char('\n')).join(QStringLiteral("; ")));
        QVERIFY(Controle<QLabel>(main, QStringLiteral("pnQualidadeCalibra"))->isVisible());
        // Advice, not a question: only the boxes a finish always shows.
        QCOMPARE(b.Dialogos.Pedidos.size(), pedidos + 2);

        Calibra(b, sugerido1, sugerido2);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(c.TextoQualidadeProva().isEmpty(), qPrintable(c.TextoQualidadeProva()));
        QVERIFY(Controle<QLabel>(main, QStringLiteral("pnQualidadeCalibra"))->isHidden());
    }
};

QTEST_MAIN(TestIncertezaTrabalho)
#include "tst_IncertezaTrabalho.moc"
