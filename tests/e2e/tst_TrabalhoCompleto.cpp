// Whole balancing jobs, driven as an operator drives them, against the
// interface simulator on a virtual port: calibration with trial masses,
// corrections placed on the simulated rotor, re-measuring until approved,
// the relay commands the interface receives and the balancing record.
#include "BancadaTrabalho.h"
#include "ControlesPrincipal.h"
#include "ControlesVectormeter.h"

class TestTrabalhoCompleto : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void doisPlanos_data()
    {
        QTest::addColumn<double>("unidade");
        QTest::newRow("gramas") << 1.0;
        QTest::newRow("mili gramas") << 1000.0;
    }
    void doisPlanos()
    {
        QFETCH(double, unidade);
        TBancadaTrabalho b;
        b.Unidade = unidade;
        QVERIFY(b.IniciaTrabalho());

        CalibraDoisPlanos(b);
        if (QTest::currentTestFailed())
            return;
        // The operator was told to take the trial mass away and took the
        // correction as the initial value.
        QStringList textos;
        for (const auto &pedido : b.Dialogos.Pedidos)
            textos.append(pedido.Texto);
        QCOMPARE(textos, (QStringList{QStringLiteral("Retirar peso de prova!"),
                                      QStringLiteral("Definir este valor como inicial?")}));

        // The correction for the rotor as it stood: exactly its unbalance, opposite.
        const TDadosCorrecao &d = b.App->Dados();
        for (int p : {1, 2}) {
            const Complexo esperado = -b.Resto(p);
            QVERIFY2(Proximo(b.Correcao(p), esperado, unidade), Compara(b.Correcao(p), esperado));
            QCOMPARE(d.Gramas.Inicial[p], d.Gramas.Final[p]);
            QVERIFY(!b.Aprovado(p));
            TVectormeter &vm = b.App->Principal().Vectormeter(p);
            QCOMPARE(vm.Amplitude(), d.Gramas.Final[p]); // correction radius = trial radius
            QVERIFY(
                Controles(vm).PanelResultado->Caption().startsWith(QStringLiteral("Adicionar ")));
            QCOMPARE(Controles(vm).PanelResultado->Caption().contains(QStringLiteral("mg")),
                     unidade != 1);
        }
        QVERIFY(b.Reles().isEmpty());

        // Measured again as it stands: the same correction, not approved, relay off.
        const Complexo calibrada1 = b.Correcao(1);
        QVERIFY(b.Remede());
        b.RelesEsperados << "RELE0"
                         << "RELE0";
        QCOMPARE(b.Reles(), b.RelesEsperados);
        QVERIFY2(Proximo(b.Correcao(1), calibrada1), Compara(b.Correcao(1), calibrada1));
        QVERIFY(!b.Aprovado(1) && !b.Aprovado(2));

        // The operator stops the rotor to place the masses. After four silent
        // seconds the program says so, sends the verdict once more and
        // starts a new averaging cycle by itself.
        b.Simulador.Comando("para");
        TfrmMain &main = b.App->Principal();
        const TControlesPrincipal ctl(main);
        QTRY_COMPARE_WITH_TIMEOUT(ctl.lblEstab->text(), QStringLiteral(" Sem rotação..."),
                                  EsperaMs);
        QCOMPARE(ctl.LabelRotacaoMain->text(), QStringLiteral("0 RPM"));
        QCOMPARE(ctl.StatusPaneMess->text(), QStringLiteral("Sem k0 (7)"));
        QCOMPARE(ctl.lblMedia->text(), QStringLiteral("Media 0/3"));
        b.RelesEsperados << "RELE0";
        QTRY_COMPARE_WITH_TIMEOUT(b.Reles(), b.RelesEsperados, EsperaMs);
        // Placing the masses takes longer than the re-arm time: the port
        // that was answering is kept.
        QVERIFY(b.PortaMantidaNaParada(true));
        QVERIFY(!b.Reles().contains("RELE1"));

        // Plane 1 at a correction radius twice the trial radius: half the mass shown.
        TVectormeter &vm1 = *ctl.Vectormeter[0];
        b.Dialogos.Textos.append(QString::number(RaioCorrecao));
        QTest::mouseClick(Controles(vm1).ButtonRight, Qt::LeftButton);
        QCOMPARE(d.RaioCorrecao[1], float(RaioCorrecao));
        QVERIFY(std::abs(vm1.Amplitude() - d.Gramas.Final[1] / 2) < 0.01 * unidade);
        QVERIFY2(
            Controles(vm1).PanelResultado->Caption().contains(QStringLiteral("no raio 200 mm")),
            qPrintable(Controles(vm1).PanelResultado->Caption()));
        const float mostrada1 = vm1.Amplitude();
        b.Massa(1, vm1.Amplitude() * RaioCorrecao / RaioProva, vm1.Phase());

        // Plane 2 split over the two neighbouring weight positions.
        TVectormeter &vm2 = *ctl.Vectormeter[1];
        QTest::mouseClick(Controles(vm2).MassDivider, Qt::LeftButton);
        QVERIFY(vm2.MassDivider());
        QVERIFY(vm2.Mass1() > 0 && vm2.Mass2() > 0);
        QCOMPARE(std::fmod(vm2.Angle1(), 45.0f), 0.0f);
        QVERIFY2(Controles(vm2).PanelDivisor->Caption().contains(
                     QStringLiteral("g a %1 graus").arg(vm2.Angle1())),
                 qPrintable(Controles(vm2).PanelDivisor->Caption()));
        b.Massa(2, vm2.Mass1(), vm2.Angle1());
        b.Massa(2, vm2.Mass2(), vm2.Angle2());

        // Spun up again, the cycle the silence started completes: approved, relay on.
        b.Simulador.Comando("parte");
        QVERIFY(b.RotorAssentado());
        QTRY_VERIFY_WITH_TIMEOUT(b.App->Pipeline().Estado().ResultadoEnviado, EsperaMs);
        QVERIFY(b.AprovadoUmaVez());
        b.RelesEsperados = b.Reles();
        QCOMPARE(ctl.lblMedia->text(), QStringLiteral("Media 3/3"));
        QCOMPARE(ctl.StatusPaneMess->text(), QStringLiteral("Rotação OK"));
        QCOMPARE(ctl.LabelRotacaoMain->text(), QStringLiteral("1500 RPM"));
        QVERIFY2(b.Aprovado(1) && b.Aprovado(2), qPrintable(Controles(vm1).PanelInfo1->Caption() +
                                                            Controles(vm2).PanelInfo1->Caption()));
        // The ghost keeps the correction shown before the masses went on.
        QCOMPARE(vm1.GhostAmplitude(), mostrada1);
        for (int p : {1, 2})
            QVERIFY2(std::abs(b.Resto(p)) < 0.1 * d.Gramas.Ideal[p],
                     qPrintable(
                         QStringLiteral("%1 %2").arg(std::abs(b.Resto(p))).arg(d.Gramas.Ideal[p])));
        // What the program shows is what is left on the rotor.
        for (int p : {1, 2}) {
            const Complexo resto = -b.Resto(p);
            QVERIFY2(std::abs(b.Correcao(p) - resto) < 0.02 * unidade,
                     Compara(b.Correcao(p), resto));
        }
        QVERIFY2(Controles(vm1).PanelResultado->Caption().startsWith(QStringLiteral("Adicionar ") +
                                                                     FormataValor(vm1.Amplitude())),
                 qPrintable(Controles(vm1).PanelResultado->Caption()));

        // A completed cycle is acted on once: later readings send nothing.
        QVERIFY(b.MaisLeituras(5));
        QCOMPARE(b.Reles(), b.RelesEsperados);

        ConfereValorFinal(b, {1, 2});
    }

    // The trial mass left on plane 1 for both trial runs: the calibration
    // cannot be solved. "Finalizar" says why and keeps the window; no plane
    // is approved, the relay is never switched on and "Valor final" has no
    // result to record as good.
    void calibracaoSemSolucao_data()
    {
        QTest::addColumn<double>("ruido");
        QTest::newRow("readings without noise: the runs read the same") << 0.0;
        // With noise the two runs read apart (a phase a degree or so off),
        // within the reading error: still the same run.
        QTest::newRow("readings with noise") << 0.3;
    }
    void calibracaoSemSolucao()
    {
        QFETCH(double, ruido);
        TBancadaTrabalho b;
        QVERIFY(b.IniciaTrabalho(ruido));
        MedeDoisPlanos(b, false);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!b.FinalizaCalibracao());
        QCOMPARE(b.Dialogos.Pedidos.size(), 1);
        QVERIFY2(b.Dialogos.Pedidos.front().Texto.startsWith(
                     QStringLiteral("As duas corridas com peso de prova mudaram a vibração do "
                                    "mesmo modo")),
                 qPrintable(b.Dialogos.Pedidos.front().Texto));
        QVERIFY(!InfluenciaCalculada(b.App->Dados().Influencia));
        for (int p : {1, 2}) {
            QVERIFY(!b.Aprovado(p));
            QVERIFY(std::isnan(b.App->Dados().Gramas.Final[p]));
            // No correction, so no interval under it either.
            QCOMPARE(Controle<QLabel>(b.App->Principal(), QStringLiteral("lblIncerteza%1").arg(p))
                         ->text(),
                     QString());
        }

        // Closed without a calibration, the readings go on: no correction,
        // no verdict, the relay stays off.
        b.App->Calibra().close();
        b.Retira(1, MassaProva, 0);
        QVERIFY(b.Remede());
        QVERIFY(!b.Reles().contains("RELE1"));
        for (int p : {1, 2}) {
            QVERIFY(!b.Aprovado(p));
            QVERIFY(std::isnan(b.App->Dados().Gramas.Final[p]));
            QVERIFY(!Controles(b.App->Principal().Vectormeter(p))
                         .PanelResultado->Caption()
                         .startsWith(QStringLiteral("Adicionar")));
        }
    }

    void umPlanoMancal2()
    {
        TBancadaTrabalho b;
        QVERIFY(b.IniciaTrabalho());

        TfrmMain &main = b.App->Principal();
        const TControlesPrincipal ctl(main);
        TfrmCalibra &c = b.App->Calibra();
        QTest::mouseClick(ctl.tlbtnCalibrar, Qt::LeftButton);
        c.DefineDoisPlanos(false);
        c.DefineMancal(2);
        QVERIFY(!c.PaginaVisivel(TPaginaCalibra::MassaPlano1));
        QVERIFY(ctl.Vectormeter[0]->isHidden());
        PreencheISO(c);
        PreencheMassaProva(b, c, 2);

        QVERIFY(b.LePagina(TPaginaCalibra::SemMassa));
        // The plane-2 vibration before the trial run and the plane's own influence.
        const TLeituraRotor inicial = b.Gemeo.LeituraSemRuido(Rpm);
        const Complexo influencia = b.Gemeo.Params().Influencia[1][1];
        b.Massa(2, MassaProva, 0);
        QVERIFY(b.LePagina(TPaginaCalibra::MassaPlano2));
        QVERIFY(b.FinalizaCalibracao());
        b.Retira(2, MassaProva, 0);

        // One plane cancels the vibration measured at its bearing.
        const Complexo esperado = -Vetor(inicial.Amp2, inicial.Fase2) / influencia;
        QVERIFY2(Proximo(b.Correcao(2), esperado), Compara(b.Correcao(2), esperado));
        QVERIFY(!b.Aprovado(2));

        QVERIFY(b.Remede());
        b.RelesEsperados << "RELE0"
                         << "RELE0";
        QCOMPARE(b.Reles(), b.RelesEsperados);

        // This interface reports the standing rotor as speed 0 ("E0") instead
        // of falling silent. The correction goes on while it stands, longer
        // than the re-arm time; spun up again, the new cycle is acted on once.
        TVectormeter &vm2 = *ctl.Vectormeter[1];
        b.Simulador.Comando("para0");
        QTRY_COMPARE_WITH_TIMEOUT(ctl.LabelRotacaoMain->text(), QStringLiteral("0 RPM"), EsperaMs);
        b.Massa(2, vm2.Amplitude(), vm2.Phase());
        QVERIFY(b.PortaMantidaNaParada(false));
        QVERIFY(!b.Reles().contains("RELE1"));
        b.Simulador.Comando("parte");
        QVERIFY(b.RotorAssentado());
        QVERIFY(b.AprovadoUmaVez());
        QCOMPARE(ctl.lblMedia->text(), QStringLiteral("Media 3/3"));
        QVERIFY2(b.Aprovado(2), qPrintable(Controles(vm2).PanelInfo1->Caption()));
        QVERIFY(b.Gemeo.LeituraSemRuido(Rpm).Amp2 < 0.1);
        QVERIFY(b.MaisLeituras(5));
        QCOMPARE(b.Reles().count("RELE1"), 1);

        ConfereValorFinal(b, {2});
    }
};

QTEST_MAIN(TestTrabalhoCompleto)
#include "tst_TrabalhoCompleto.moc"
