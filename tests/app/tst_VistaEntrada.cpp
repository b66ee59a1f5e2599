#include "BancadaVista.h"
#include "balance/FormataValor.h"
#include "balance/Furacao.h"
#include "link/Pipeline.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <limits>

// What the operator gives the main window's result display: a correction
// radius, and vectors typed by hand, refused when they do not read or do not fit.
class TestVistaEntrada : public QObject, public TBancadaVista
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Inicia(); }
    void cleanup() { Encerra(); }

    // --- correction radius ------------------------------------------------------------

    void raioDeCorrecao_data()
    {
        QTest::addColumn<bool>("ligados");
        QTest::addColumn<std::optional<QString>>("resposta");
        QTest::addColumn<float>("raio1");
        QTest::addColumn<float>("raio2");
        QTest::addColumn<bool>("avisa");

        using T = std::optional<QString>;
        QTest::newRow("metade do raio")
            << false << T(QStringLiteral("50")) << 50.0f << 100.0f << false;
        QTest::newRow("ligados") << true << T(QStringLiteral("50")) << 50.0f << 50.0f << false;
        QTest::newRow("decimal") << false << T(N(QStringLiteral("62.5"))) << 62.5f << 100.0f
                                 << false;
        QTest::newRow("ponto") << false << T(QStringLiteral("62.5")) << 62.5f << 100.0f << false;
        QTest::newRow("virgula") << false << T(QStringLiteral("62,5")) << 62.5f << 100.0f << false;
        QTest::newRow("espacos") << false << T(QStringLiteral(" 200 ")) << 200.0f << 100.0f
                                 << false;
        QTest::newRow("OK com o proposto") << false << T() << 100.0f << 100.0f << false;
        QTest::newRow("cancelar") << true << T(std::nullopt) << 100.0f << 100.0f << false;
        QTest::newRow("texto") << true << T(QStringLiteral("abc")) << 100.0f << 100.0f << true;
        QTest::newRow("vazio") << false << T(QString()) << 100.0f << 100.0f << true;
        QTest::newRow("zero") << true << T(QStringLiteral("0")) << 100.0f << 100.0f << true;
        QTest::newRow("nao finito")
            << false << T(QStringLiteral("inf")) << 100.0f << 100.0f << true;
        QTest::newRow("negativo") << false << T(QStringLiteral("-50")) << 100.0f << 100.0f << true;
    }
    void raioDeCorrecao()
    {
        QFETCH(bool, ligados);
        QFETCH(std::optional<QString>, resposta);
        QFETCH(float, raio1);
        QFETCH(float, raio2);
        QFETCH(bool, avisa);

        DoisPlanos();
        Opcao(QStringLiteral("chckbx2Planos"))->setChecked(ligados);
        App().Dados().Gramas.Ideal[1] = 1.0f;
        App().Dados().Gramas.Ideal[2] = 1.0f;
        Vista().RefinaManual(2.5f, 30.0f, 1.0f, 90.0f);
        QCOMPARE(App().Dados().Gramas.Final[1], 2.5f);
        const QString antes2 = Resultado(2);
        FDialogos.Pedidos.clear();
        // An empty script answers OK with the proposed text.
        if (QTest::currentDataTag() != QByteArray("OK com o proposto"))
            FDialogos.Textos = {resposta};

        Controles(Vm(1)).ButtonRight->click();

        QVERIFY(!Controles(Vm(1)).ButtonRight->isChecked());
        QVERIFY(!FDialogos.Pedidos.isEmpty());
        QCOMPARE(FDialogos.Pedidos[0].Titulo, QStringLiteral("Raio de Correção"));
        QCOMPARE(FDialogos.Pedidos[0].Texto, QStringLiteral("Usar este raio (mm) para correção"));
        QCOMPARE(FDialogos.Pedidos.size(), avisa ? 2 : 1);
        if (avisa) {
            QCOMPARE(FDialogos.Pedidos[1].Icone, TIconeMensagem::Atencao);
            QVERIFY(FDialogos.Pedidos[1].Texto.startsWith(QLatin1Char('"') + *resposta +
                                                          QLatin1Char('"')));
            QVERIFY(
                FDialogos.Pedidos[1].Texto.contains(QStringLiteral("raio em mm, maior que zero")));
        }
        QCOMPARE(RaioC(1), raio1);
        QCOMPARE(RaioC(2), raio2);
        // The verdict follows: the permissible 1 g at 100 mm, at the new radius.
        QCOMPARE(Vm(1).TargetValue(), 100.0f / raio1);
        QCOMPARE(Vm(2).TargetValue(), 100.0f / raio2);
        // The mass shown is the correction's moved to the new radius.
        QCOMPARE(Vm(1).Amplitude(), 2.5f * 100.0f / raio1);
        QVERIFY2(Resultado(1).endsWith(QStringLiteral(" no raio ") + FormataValor(raio1) +
                                       QStringLiteral(" mm")),
                 qPrintable(Resultado(1)));
        if (raio2 != 100.0f) {
            QCOMPARE(Vm(2).Amplitude(), 1.0f * 100.0f / raio2);
            QVERIFY(Resultado(2).endsWith(QStringLiteral(" no raio ") + FormataValor(raio2) +
                                          QStringLiteral(" mm")));
        } else {
            QCOMPARE(Resultado(2), antes2);
        }
    }

    // Without a correction radius the trial radius of the plane is proposed.
    void raioPropostoDaCalibracao()
    {
        DoisPlanos();
        Cal().DefineTextoDoCampo(TCampoCalibra::RaioM2, QStringLiteral("80"));
        Vista().RefinaManual(2.5f, 30.0f, 1.0f, 90.0f);
        RaioC(2) = 0.0f;
        Vista().RightClick(2);
        QCOMPARE(RaioC(2), 80.0f);
        QCOMPARE(Vm(2).Amplitude(), 1.0f);
        QCOMPARE(RaioC(1), 100.0f);
    }

    // One plane: the correction of the calibration run is shown again at the new radius.
    void raioUmPlano()
    {
        DoisPlanos();
        Cal().DefineDoisPlanos(false);
        Cal().DefineMancal(2);
        Cal().DefineTextoDoCampo(TCampoCalibra::A2SM, QStringLiteral("2"));
        Cal().DefineTextoDoCampo(TCampoCalibra::F2SM, QStringLiteral("0"));
        Cal().DefineTextoDoCampo(TCampoCalibra::A2M2, QStringLiteral("4"));
        Cal().DefineTextoDoCampo(TCampoCalibra::F2M2, QStringLiteral("0"));
        const QString antes1 = Resultado(1);
        FDialogos.Textos = {QStringLiteral("50")};
        Vista().RightClick(2);
        // Trial effect 2 for 1 g: 2 units need 1 g at 100 mm, so 2 g at 50 mm, opposite.
        QCOMPARE(App().Dados().Gramas.Final[2], 1.0f);
        QCOMPARE(Vm(2).Amplitude(), 2.0f);
        QCOMPARE(Resultado(2),
                 N(QStringLiteral("Adicionar 2.00g\na 180 graus\n no raio 50.00 mm")));
        QCOMPARE(Resultado(1), antes1);
    }

    // An average's readings come at the trial radius and reach the dial at
    // the correction radius, follow a new radius, and go when a vector is typed.
    void leiturasNoRaioDeCorrecao()
    {
        DoisPlanos();
        Vm(1).resize(600, 700); // a dial to draw on, the window being hidden
        Vista().RefinaManual(2.5f, 30.0f, 1.0f, 90.0f);
        TLeiturasMedia l;
        for (const TVetor v : {TVetor{2.0f, 210.0f}, TVetor{3.0f, 210.0f}, TVetor{2.5f, 200.0f}})
            l.Junta(v);
        Vista().MostraLeituras(1, l);
        auto ponto = [this](int i) { return Vm(1).Leituras().pontos[std::size_t(i)]; };
        auto onde = [this](TVetor v) {
            return PontoLeitura(Vm(1).Dial().centro, Vm(1).Dial().larguraCirculo, Vm(1).Scale(),
                                Vm(1).InvertAngle(), v);
        };
        QCOMPARE(Vm(1).Leituras().quantos, 3);
        QCOMPARE(ponto(1), onde({3.0f, 210.0f}));
        QCOMPARE(Vm(1).accessibleDescription(), TextoLeiturasDispersas(l));

        FDialogos.Textos = {QStringLiteral("200")};
        Controles(Vm(1)).ButtonRight->click();
        QCOMPARE(RaioC(1), 200.0f);
        QCOMPARE(ponto(1), onde({1.5f, 210.0f}));
        QCOMPARE(Vm(2).Leituras().quantos, 0);

        Vista().RefinaManual(2.5f, 30.0f, 1.0f, 90.0f);
        QCOMPARE(Vm(1).Leituras().quantos, 0);
        QCOMPARE(Vm(1).accessibleDescription(), QString());
    }

    // --- vectors typed by hand --------------------------------------------------------

    void entradaManualAceita()
    {
        DoisPlanos();
        Correcao(1, 3.0f, 45.0f);
        Vm(1).SetAutoScale(false);
        Vm(1).SetScale(1000.0f);
        App().Pipeline().DefineGhostFilled(false);

        Vista().RefinaManual(2.5f, 30.0f, 1.0f, 90.0f);

        // The ghost keeps the shown result and follows its own amplitude's scale.
        QCOMPARE(Vm(1).GhostPhase(), 45.0f);
        QCOMPARE(Vm(1).GhostAmplitude(), 3.0f);
        QCOMPARE(Vm(1).GhostScale(), 5.0f);
        QVERIFY(App().Pipeline().Estado().GhostFilled);
        QCOMPARE(App().Dados().Gramas.Final[1], 2.5f);
        QCOMPARE(App().Dados().Gramas.Final[2], 1.0f);
        QCOMPARE(Vm(1).Amplitude(), 2.5f);
        QCOMPARE(Vm(1).Phase(), 210.0f);
        QCOMPARE(Vm(2).Phase(), 270.0f);
        QCOMPARE(Resultado(1),
                 N(QStringLiteral("Adicionar 2.50g\na 210 graus\n no raio 100.00 mm")));
        QCOMPARE(Resultado(2),
                 N(QStringLiteral("Adicionar 1.00g\na 270 graus\n no raio 100.00 mm")));
        QVERIFY(FDialogos.Pedidos.isEmpty());
    }

    // The lines under a result follow the correction radius like the result,
    // and a typed vector has no known scatter.
    void linhasDeIncerteza()
    {
        DoisPlanos();
        QLabel *linhas = Controle<QLabel>(App().Principal(), QStringLiteral("lblIncerteza1"));
        Correcao(1);
        QVERIFY(linhas->isHidden()); // no correction path has run
        App().Dados().Gramas.Ideal[1] = 1.0f;
        App().Dados().Incerteza[0] = TIncertezaPlano{true, 0.1f, 2.2f, 0.24f, 0.1f};
        RaioC(1) = 200.0f; // twice the trial radius: half the masses
        Vista().MostraResultado(1);
        QVERIFY(!linhas->isHidden());
        QCOMPARE(linhas->text(),
                 N(QStringLiteral("Incerteza: ± 0.05 g, ± 3°\n"
                                  "Resíduo previsto: 0.12 g ± 0.05 g (limite 0.50 g)")));
        Vista().RefinaManual(2.5f, 30.0f, 1.0f, 90.0f);
        QCOMPARE(linhas->text(), QStringLiteral("incerteza desconhecida"));
        QCOMPARE(Controle<QLabel>(App().Principal(), QStringLiteral("lblIncerteza2"))->text(),
                 QStringLiteral("incerteza desconhecida"));
    }

    // Under a valid two-plane result: its static and couple parts; under a
    // removal: the holes, which follow the drill chosen in the options. All
    // are labels, so a screen reader speaks them, and all reach the record.
    void estaticoBinarioEFuros()
    {
        DoisPlanos();
        QLabel *partes = Controle<QLabel>(App().Principal(), QStringLiteral("lblEstaticoBinario"));
        QLabel *furos = Controle<QLabel>(App().Principal(), QStringLiteral("lblFuracao1"));
        QVERIFY(partes->isHidden());
        // Vectors opposite the corrections 3 g at 0 and 1 g at 90 degrees.
        Vista().RefinaManual(3.0f, 180.0f, 1.0f, 270.0f);
        QVERIFY(!partes->isHidden());
        QCOMPARE(partes->text(),
                 N(QStringLiteral("Estático: 1.58 g a 18 graus (nos dois planos)\n"
                                  "Binário: 1.58 g a 342 graus no plano 1, a 162 graus no "
                                  "plano 2")));
        QVERIFY(furos->isHidden());

        // 3 g of steel with a Ø 10 drill: 3.9 mm at full diameter over a 3.0 mm point.
        Controles(Vm(1)).InvertAngle->click();
        QVERIFY(!furos->isHidden());
        // Plane 2 keeps a line of the same height under its dial, so the two
        // dials stay level.
        QLabel *furos2 = Controle<QLabel>(App().Principal(), QStringLiteral("lblFuracao2"));
        QVERIFY(!furos2->isHidden());
        QVERIFY(furos2->text().isEmpty());
        QVERIFY(furos->minimumHeight() > 0);
        QCOMPARE(furos2->minimumHeight(), furos->minimumHeight());
        const QString furo = N(QStringLiteral("Furar Ø 10 mm, 6.9 mm de profundidade a 180 graus"));
        QCOMPARE(furos->text(), furo);
        QCOMPARE(App().Dados().Detalhes.Furacao[0], QStringList{furo});
        QCOMPARE(App().Dados().Detalhes.Estatico,
                 N(QStringLiteral("Estático: 1.58 g a 18 graus (nos dois planos)")));
        Controle<QComboBox>(Opc(), QStringLiteral("cmbxMaterial"))->setCurrentIndex(2);
        QCOMPARE(furos->text(),
                 N(QStringLiteral("Furar Ø 10 mm, 16.1 mm de profundidade a 180 graus")));
        // A drill of no diameter drills nothing: said under the dial, and no
        // hole reaches the record.
        Controle<TNumIO>(Opc(), QStringLiteral("NumIODiametroBroca"))->setText(QStringLiteral("0"));
        QCOMPARE(furos->text(), TextoBrocaInvalida);
        QVERIFY(App().Dados().Detalhes.Furacao[0].isEmpty());
        Controle<TNumIO>(Opc(), QStringLiteral("NumIODiametroBroca"))
            ->setText(QStringLiteral("10"));

        // No valid result, no parts.
        App().Dados().Gramas.Final[2] = std::numeric_limits<float>::quiet_NaN();
        Vista().MostraResultado(2);
        QVERIFY(partes->isHidden());
        QVERIFY(App().Dados().Detalhes.Estatico.isEmpty());
    }

    void entradaManualRecusada_data()
    {
        QTest::addColumn<float>("a1");
        QTest::addColumn<float>("f1");
        QTest::addColumn<float>("a2");
        QTest::addColumn<float>("f2");
        QTest::newRow("amplitude 1 negativa") << -1.0f << 0.0f << 1.0f << 0.0f;
        QTest::newRow("amplitude 2 negativa") << 1.0f << 0.0f << -0.5f << 0.0f;
        QTest::newRow("fase 1 acima de 360") << 1.0f << 361.0f << 1.0f << 0.0f;
        QTest::newRow("fase 2 abaixo de -360") << 1.0f << 0.0f << 1.0f << -360.5f;
    }
    void entradaManualRecusada()
    {
        QFETCH(float, a1);
        QFETCH(float, f1);
        QFETCH(float, a2);
        QFETCH(float, f2);
        DoisPlanos();
        // With adjustment fields (even "0") the typed vector goes through the
        // subtraction, which turns -1 at 0 into 1 at 180: the same vector.
        for (TNumIO *campo : {Controle<TNumIO>(Opc(), QStringLiteral("NumIOCalAmplitude1")),
                              Controle<TNumIO>(Opc(), QStringLiteral("NumIOCalPhase1")),
                              Controle<TNumIO>(Opc(), QStringLiteral("NumIOCalAmplitude2")),
                              Controle<TNumIO>(Opc(), QStringLiteral("NumIOCalPhase2"))})
            campo->clear();
        Correcao(1, 3.0f, 45.0f);
        Correcao(2, 1.0f, 90.0f);
        App().Pipeline().DefineGhostFilled(true);
        const Foto antes = Tira();
        Vista().RefinaManual(a1, f1, a2, f2);
        QVERIFY(Tira() == antes);
        QVERIFY(FDialogos.Pedidos.isEmpty());
        // A manual entry starts by forgetting the captured ghost.
        QVERIFY(!App().Pipeline().Estado().GhostFilled);
    }

    // The bounds themselves are inside the accepted range.
    void entradaManualLimites()
    {
        DoisPlanos();
        Vista().RefinaManual(0.0f, -360.0f, 1.0f, 360.0f);
        QVERIFY(App().Pipeline().Estado().GhostFilled);
        QCOMPARE(App().Dados().Gramas.Final[2], 1.0f);
    }

    // The adjustment vector of the options is taken off before the check.
    void entradaManualComAjuste()
    {
        DoisPlanos();
        Controle<TNumIO>(Opc(), QStringLiteral("NumIOCalAmplitude1"))->setText(QStringLiteral("2"));
        Controle<TNumIO>(Opc(), QStringLiteral("NumIOCalPhase1"))->setText(QStringLiteral("0"));
        Vista().RefinaManual(-1.0f, 0.0f, 1.0f, 90.0f);
        // (-1, 0) less (2, 0) is 3 at 180 degrees: the correction is 3 at 0.
        QCOMPARE(App().Dados().Gramas.Final[1], 3.0f);
        QCOMPARE(Vm(1).Phase(), 360.0f);
        QVERIFY(App().Pipeline().Estado().GhostFilled);
    }

    void entradaManualUmPlano()
    {
        DoisPlanos();
        Cal().DefineDoisPlanos(false);
        Cal().DefineMancal(2);
        EstadoInfluencia &inf = App().Dados().Influencia;
        inf.EfeitoAmp = 1.0f;
        inf.EfeitoFase = 0.0f;
        inf.AnguloProva = 0.0f;
        const Foto antes = Tira();
        // Plane 1's values do not count in a plane 2 job.
        Vista().RefinaManual(-5.0f, 999.0f, 1.5f, 90.0f);
        QCOMPARE(Vm(2).Amplitude(), 1.5f);
        QCOMPARE(Vm(2).Phase(), 270.0f);
        QCOMPARE(Vm(1).Amplitude(), antes.Amp1);
        QCOMPARE(Resultado(1), antes.Texto1);
        QVERIFY(App().Pipeline().Estado().GhostFilled);
    }

    // The fields for typing a vector are there only while "Digitar Valores"
    // is on, on both planes, following the option as it changes.
    void camposDigitadosSoNaEntradaManual()
    {
        QCheckBox *manual = Manual();
        QVERIFY(!manual->isChecked());
        for (int p : {1, 2})
            QVERIFY(Controles(Vm(p)).PanelInfo2->isHidden());
        manual->setChecked(true);
        for (int p : {1, 2})
            QVERIFY(!Controles(Vm(p)).PanelInfo2->isHidden());
        manual->setChecked(false);
        for (int p : {1, 2})
            QVERIFY(Controles(Vm(p)).PanelInfo2->isHidden());
    }

    // Enter in any of the four edits reads all four; other keys reach the edit.
    void enterNasEdicoes()
    {
        DoisPlanos();
        Manual()->setChecked(true);
        Controles(Vm(1)).EditAmplitude->setText(N(QStringLiteral("2.5")));
        Controles(Vm(1)).EditFase->setText(QStringLiteral("30"));
        Controles(Vm(2)).EditAmplitude->setText(QStringLiteral("1"));
        Controles(Vm(2)).EditFase->clear();
        QTest::keyClicks(Controles(Vm(2)).EditFase, QStringLiteral("90"));
        QCOMPARE(Controles(Vm(2)).EditFase->text(), QStringLiteral("90"));
        QVERIFY(!App().Pipeline().Estado().GhostFilled);
        QTest::keyClick(Controles(Vm(2)).EditFase, Qt::Key_Return);
        QCOMPARE(App().Dados().Gramas.Final[1], 2.5f);
        QCOMPARE(Vm(2).Phase(), 270.0f);
        QVERIFY(App().Pipeline().Estado().GhostFilled);
    }

    // An empty or unreadable typed vector, or Enter while manual entry is
    // off, computes nothing and sends no relay command: an empty amplitude
    // read as 0 would approve both planes.
    void enterSemVetorLegivel_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::addColumn<bool>("umPlano");
        QTest::addColumn<QStringList>("textos"); // amplitude 1, phase 1, amplitude 2, phase 2
        QTest::addColumn<bool>("calcula");
        const QStringList completos = {"2", "30", "1", "90"};
        QTest::newRow("entrada manual desligada") << false << false << completos << false;
        QTest::newRow("tudo vazio") << true << false << QStringList{"", "", "", ""} << false;
        QTest::newRow("amplitude 1 vazia")
            << true << false << QStringList{"", "30", "1", "90"} << false;
        QTest::newRow("fase 2 vazia") << true << false << QStringList{"2", "30", "1", ""} << false;
        QTest::newRow("so um sinal") << true << false << QStringList{"2", "30", "-", "90"} << false;
        QTest::newRow("alem de um float")
            << true << false << QStringList{"1e300", "30", "1", "90"} << false;
        QTest::newRow("completo") << true << false << completos << true;
        // One plane needs only its bearing's vector (plane 1 here).
        QTest::newRow("um plano, outro vazio")
            << true << true << QStringList{"2", "30", "", ""} << true;
        QTest::newRow("um plano, o seu vazio")
            << true << true << QStringList{"", "", "1", "90"} << false;
    }
    void enterSemVetorLegivel()
    {
        QFETCH(bool, manual);
        QFETCH(bool, umPlano);
        QFETCH(QStringList, textos);
        QFETCH(bool, calcula);

        DoisPlanos();
        if (umPlano) {
            Cal().DefineDoisPlanos(false);
            Cal().DefineMancal(1);
            EstadoInfluencia &inf = App().Dados().Influencia;
            inf.EfeitoAmp = 1.0f;
            inf.EfeitoFase = 0.0f;
            inf.AnguloProva = 0.0f;
        }
        App().Dados().Gramas.Ideal[1] = 1.0f;
        App().Dados().Gramas.Ideal[2] = 1.0f;
        App().Dados().Gramas.Final[1] = 5.0f;
        App().Dados().Gramas.Final[2] = 5.0f;
        int reles = 0;
        Vista().DefineAcoesLeitura([&reles] { ++reles; }, [](bool) {});
        Manual()->setChecked(manual);
        const std::array<TNumIO *, 4> campos = {
            Controles(Vm(1)).EditAmplitude, Controles(Vm(1)).EditFase,
            Controles(Vm(2)).EditAmplitude, Controles(Vm(2)).EditFase};
        for (std::size_t i = 0; i < campos.size(); ++i)
            campos[i]->setText(textos[static_cast<qsizetype>(i)]);
        QCOMPARE(campos[2]->text(), textos[2]);

        QTest::keyClick(campos[0], Qt::Key_Return);

        QCOMPARE(reles, calcula ? 1 : 0);
        QCOMPARE(App().Dados().Gramas.Final[1], calcula ? 2.0f : 5.0f);
        QCOMPARE(App().Dados().Gramas.Final[2], calcula && !umPlano ? 1.0f : 5.0f);
    }

    // An incoherent correction (masses beyond any rotor) shows nothing new
    // and nothing old as if it were current: both panels of both planes say
    // there is no valid result, the dial keeps its vector, no text carries
    // "inf" or "nan", and no plane counts as approved.
    void resultadoIncoerente_data()
    {
        QTest::addColumn<int>("unidade");
        QTest::addColumn<float>("amplitude1");
        QTest::newRow("gramas") << 0 << 1e30f;
        QTest::newRow("ISO G") << 1 << 1e30f;
        QTest::newRow("g.mm") << 2 << 1e30f;
        QTest::newRow("maior float") << 0 << std::numeric_limits<float>::max();
    }
    void resultadoIncoerente()
    {
        QFETCH(int, unidade);
        QFETCH(float, amplitude1);
        DoisPlanos();
        Unidade(unidade);
        TDadosCorrecao &d = App().Dados();
        for (int p : {1, 2}) {
            d.Gramas.Ideal[p] = 5.0f;
            d.ISOG.Ideal[p] = 6.3f;
            d.gmm.Ideal[p] = 500.0f;
        }
        Vista().RefinaManual(2.5f, 30.0f, 1.0f, 90.0f);
        QCOMPARE(Controles(Vm(1)).PanelInfo1->Caption(), QStringLiteral("Plano 1\nAprovado"));
        const Foto antes = Tira();
        FDialogos.Pedidos.clear();

        Vista().RefinaManual(amplitude1, 45.0f, 1.0f, 90.0f);

        QCOMPARE(FDialogos.Pedidos.size(), 1);
        QCOMPARE(FDialogos.Pedidos[0].Texto,
                 QStringLiteral("Verifique se os valores dos vetores estão coerentes!"));
        for (int p : {1, 2}) {
            TVectormeter &vm = Vm(p);
            const QStringList textos = {Controles(vm).PanelResultado->Caption(),
                                        Controles(vm).PanelDivisor->Caption(),
                                        Controles(vm).PanelResidual->Caption(),
                                        Controles(vm).PanelInfo1->Caption(),
                                        vm.TextoGhost(),
                                        vm.Divisao().texto1,
                                        vm.Divisao().texto2};
            for (const QString &texto : textos) {
                QVERIFY2(!texto.contains(QStringLiteral("inf"), Qt::CaseInsensitive),
                         qPrintable(texto));
                QVERIFY2(!texto.contains(QStringLiteral("nan"), Qt::CaseInsensitive),
                         qPrintable(texto));
            }
            QCOMPARE(Controles(vm).PanelResultado->Caption(),
                     QStringLiteral("Verifique se os valores\ndos vetores estão\ncoerentes!"));
            QCOMPARE(Controles(vm).PanelDivisor->Caption(), QString());
            QCOMPARE(Controles(vm).PanelResidual->Caption(), QStringLiteral("Faltam dados!"));
            QCOMPARE(Controles(vm).PanelInfo1->Caption(), QStringLiteral("Plano %1").arg(p));
            // The dial keeps its vector but no mass label reads as current.
            QVERIFY(!vm.MostraMarcas());
            // The relay's rule: never approved.
            QVERIFY(!(d.Gramas.Final[p] < d.Gramas.Ideal[p]));
        }
        const Foto depois = Tira();
        QCOMPARE(depois.Amp1, antes.Amp1);
        QCOMPARE(depois.Fase1, antes.Fase1);
        QCOMPARE(depois.Amp2, antes.Amp2);
        QCOMPARE(depois.Fase2, antes.Fase2);

        // Buttons pressed meanwhile do not bring the old mass back.
        Controles(Vm(1)).Arc->click();
        QCOMPARE(Resultado(1),
                 QStringLiteral("Verifique se os valores\ndos vetores estão\ncoerentes!"));

        // A coherent vector shows a result again.
        Vista().RefinaManual(2.0f, 30.0f, 1.0f, 90.0f);
        QCOMPARE(Resultado(2),
                 N(QStringLiteral("Adicionar 1.00g\na 270 graus\n no raio 100.00 mm")));
        QCOMPARE(Controles(Vm(2)).PanelInfo1->Caption(), QStringLiteral("Plano 2\nAprovado"));
        QVERIFY(Vm(1).MostraMarcas() && Vm(2).MostraMarcas());
    }

    // The reading path's capture keeps the shown scale for the ghost.
    void fantasmaDaLeitura()
    {
        Correcao(1, 3.0f, 45.0f);
        Vm(1).SetAutoScale(false);
        Vm(1).SetScale(1000.0f);
        Vista().CapturaFantasma(1);
        QCOMPARE(Vm(1).GhostPhase(), 45.0f);
        QCOMPARE(Vm(1).GhostAmplitude(), 3.0f);
        QCOMPARE(Vm(1).GhostScale(), 1000.0f);
    }

    // A repeated error is reported once until a correction goes through again.
    void erroUmaVez()
    {
        const QString erro = QStringLiteral("Efeito nulo");
        Vista().ErroCorrecao(erro);
        Vista().ErroCorrecao(erro);
        QCOMPARE(FDialogos.Pedidos.size(), 1);
        QCOMPARE(FDialogos.Pedidos[0].Icone, TIconeMensagem::Erro);
        QCOMPARE(Texto(App().Principal(), QStringLiteral("StatusPaneMess")), erro);
        Vista().DefineAmplitude(1, 1.0f);
        Vista().ErroCorrecao(erro);
        QCOMPARE(FDialogos.Pedidos.size(), 2);
    }
};

QTEST_MAIN(TestVistaEntrada)
#include "tst_VistaEntrada.moc"
