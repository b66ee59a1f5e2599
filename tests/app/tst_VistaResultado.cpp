/*
 * Checks, through the main window's widgets, how each vectormeter plane turns a correction into
 * text and colour. The tests click a plane's invert, arc, divider and standard-weight buttons,
 * then compare the result and divider panels, mark colour, phase and units. With the two-planes
 * option checked, the same click also reaches the other plane. CompareNorma is driven with
 * hand-set ideal and final values per unit to check the limit text, target and approved or failed
 * colours against the ratio of trial to correction radius. The scale button switches between
 * automatic scale and a slider whose steps the tests pin to fixed scales.
 */
#include "BancadaVista.h"
#include "balance/FormataValor.h"
#include "link/Pipeline.h"

#include <QLabel>
#include <QSlider>
#include <QToolButton>

// The main window's result display: the texts of the two result panels, linked
// planes, the plane's verdict against its quality limit, and the scale.
class TestVistaResultado : public QObject, public TBancadaVista
{
    Q_OBJECT

private Q_SLOTS:
    // Qt calls init before and cleanup after every test function and every data row, so each case
    // starts from Inicia's state and no pressed button or checked option carries over.
    void init() { Inicia(); }
    void cleanup() { Encerra(); }

    // --- the two result panels ----------------------------------------------------

    void textosDoResultado_data()
    {
        // Each row sets the five toggles (invert, arc units, mass divider, standard weight,
        // milligrams) and gives the two panel texts expected after them.
        QTest::addColumn<bool>("remover");
        QTest::addColumn<bool>("arco");
        QTest::addColumn<bool>("divisao");
        QTest::addColumn<bool>("pesoPadrao");
        QTest::addColumn<bool>("mg");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("divisor");

        // 2.5 at 30 degrees splits into 0.915 at 0 and 1.768 at 45; turned
        // by 180 degrees it splits the same way over 180 and 225.
        QTest::newRow("angulo, gramas") << false << false << false << false << false
                                        << "Adicionar 2.50g\na 30 graus\n no raio 100.00 mm"
                                        << "";
        // Removing turns the 30 degree angle by 180 to 210 while the mass stays 2.50g.
        QTest::newRow("remover") << true << false << false << false << false
                                 << "Remover 2.50g\na 210 graus\n no raio 100.00 mm"
                                 << "";
        // The arc texts fit 45 degrees per arc position: 30/45 = 0.67 here, and 90/45 = 2.00 in
        // planosLigados.
        QTest::newRow("posicao") << false << true << false << false << false
                                 << "Adicionar 2.50g\nno arco 0.67\n no raio 100.00 mm"
                                 << "";
        // Rounded to two decimals, the split of 2.5 at 30 degrees reads 0.92 and 1.77.
        QTest::newRow("divisao") << false << false << true << false << false
                                 << "Adicionar 2.50g\na 30 graus\n no raio 100.00 mm"
                                 << "0.92g a 0 graus\n1.77g a 45 graus";
        // In arc units the split angles 0 and 45 become positions 0 and 1, printed with two spaces
        // before "no arco".
        QTest::newRow("divisao em posicoes") << false << true << true << false << false
                                             << "Adicionar 2.50g\nno arco 0.67\n no raio 100.00 mm"
                                             << "0.92g  no arco 0\n1.77g  no arco 1";
        // Removing in arcs: 210/45 = 4.67, and the split angles 180 and 225 become positions 4 and
        // 5.
        QTest::newRow("remover em posicoes") << true << true << true << false << false
                                             << "Remover 2.50g\nno arco 4.67\n no raio 100.00 mm"
                                             << "0.92g  no arco 4\n1.77g  no arco 5";
        // Milligrams change only the suffix; the numbers are the same as in grams.
        QTest::newRow("mili gramas") << false << false << true << false << true
                                     << "Adicionar 2.50mg\na 30 graus\n no raio 100.00 mm"
                                     << "0.92mg a 0 graus\n1.77mg a 45 graus";
        // Standard weight of 1.25: 2.5 is 2 weights; no "m" even in milligrams.
        QTest::newRow("peso padrao") << false << false << true << true << true
                                     << "Adicionar 2.00 unidades\na 30 graus\n no raio 100.00 mm"
                                     << "0.73unidades a 0 graus\n1.41unidades a 45 graus";
        // With the divider off, the second panel stays empty even when the standard weight is in
        // use.
        QTest::newRow("peso padrao, remover em posicoes")
            << true << true << false << true << false
            << "Remover 2.00 unidades\nno arco 4.67\n no raio 100.00 mm"
            << "";
    }
    // The flags are applied in the order invert, arc, divider, weight, so the final texts combine
    // every button the row pressed on plane 1.
    void textosDoResultado()
    {
        QFETCH(bool, remover);
        QFETCH(bool, arco);
        QFETCH(bool, divisao);
        QFETCH(bool, pesoPadrao);
        QFETCH(bool, mg);
        QFETCH(QString, resultado);
        QFETCH(QString, divisor);

        Cal().DefineMiligramas(mg);
        Opcao(QStringLiteral("chckbxPesoPadrao"))->setChecked(pesoPadrao);
        Cal().DefineTextoDoCampo(TCampoCalibra::PesoPadrao, N(QStringLiteral("1.25")));
        // Correcao(1) gives plane 1 the 2.5 at 30 degrees on radius 100 mm that every expected
        // text starts from.
        Correcao(1);
        TVectormeter &vm = Vm(1);
        // The standard-weight button is shown only while the option is checked.
        QCOMPARE(Controles(vm).ButtonDown->isHidden(), !pesoPadrao);
        if (remover)
            Controles(vm).InvertAngle->click();
        if (arco)
            Controles(vm).Arc->click();
        if (divisao)
            Controles(vm).MassDivider->click();
        if (pesoPadrao)
            Controles(vm).ButtonDown->click();

        QCOMPARE(Resultado(1), N(resultado));
        QCOMPARE(Divisor(1), N(divisor));
        // Removing paints the mark and both panels red; adding keeps them black.
        const QColor cor = remover ? Vermelho : Preto;
        QCOMPARE(vm.MarkColor(), cor);
        QCOMPARE(Controles(vm).PanelResultado->FontColor(), cor);
        QCOMPARE(Controles(vm).PanelDivisor->FontColor(), cor);
        QCOMPARE(vm.InvertAngle(), remover);
        QCOMPARE(vm.UnitType(), arco ? TUnitType::utArc : TUnitType::utAngle);
        QCOMPARE(vm.Unit(), arco ? QStringLiteral(" arco") : QStringLiteral(" graus"));
        // None of these combinations asks the user anything, unlike the zero weight in
        // pesoPadraoSemValor.
        QVERIFY(FDialogos.Pedidos.isEmpty());
        // Plane 2 is not linked and keeps its own state.
        QVERIFY(!Vm(2).Remover());
        QVERIFY(!Vm(2).Arco());
    }

    // Releasing the buttons goes back to adding, in black, in degrees.
    void soltarBotoesVolta()
    {
        Correcao(1);
        const QString inicial = Resultado(1);
        for (QToolButton *b :
             {Controles(Vm(1)).InvertAngle, Controles(Vm(1)).Arc, Controles(Vm(1)).MassDivider})
            b->click();
        // The pressed invert shows in the phase as 30 + 180 = 210.
        QCOMPARE(Vm(1).Phase(), 210.0f);
        for (QToolButton *b :
             {Controles(Vm(1)).InvertAngle, Controles(Vm(1)).Arc, Controles(Vm(1)).MassDivider})
            b->click();
        // After the second round of clicks, the text, phase and colours equal those from before
        // any click, and the divider panel is empty again.
        QCOMPARE(Resultado(1), inicial);
        QCOMPARE(Divisor(1), QString());
        QCOMPARE(Vm(1).Phase(), 30.0f);
        QCOMPARE(Controles(Vm(1)).PanelResultado->FontColor(), Preto);
        QCOMPARE(Vm(1).MarkColor(), Preto);
    }

    // A checked weight option with a zero weight leaves the unit counts blank and asks, with a
    // warning icon, for the washer weight.
    void pesoPadraoSemValor()
    {
        Opcao(QStringLiteral("chckbxPesoPadrao"))->setChecked(true);
        Cal().DefineTextoDoCampo(TCampoCalibra::PesoPadrao, QStringLiteral("0"));
        Correcao(1);
        // The plane's own weight is zeroed as well, so neither the calibration nor the plane
        // supplies a weight.
        Vm(1).SetPesoPadrao(0.0f);
        Controles(Vm(1)).MassDivider->click();
        Controles(Vm(1)).ButtonDown->click();
        QCOMPARE(Resultado(1),
                 N(QStringLiteral("Adicionar  unidades\na 30 graus\n no raio 100.00 mm")));
        QCOMPARE(Divisor(1), QStringLiteral("unidades a 0 graus\nunidades a 45 graus"));
        // A single request is recorded, with the text, title and icon checked below.
        QCOMPARE(FDialogos.Pedidos.size(), 1);
        QCOMPARE(FDialogos.Pedidos[0].Texto,
                 QStringLiteral("Informe o peso da arruela na calibração!"));
        QCOMPARE(FDialogos.Pedidos[0].Titulo, QStringLiteral("Informação"));
        QCOMPARE(FDialogos.Pedidos[0].Icone, TIconeMensagem::Atencao);
    }

    // The button takes the calibration's weight only while the plane has none.
    void pesoPadraoDaCalibracao()
    {
        Opcao(QStringLiteral("chckbxPesoPadrao"))->setChecked(true);
        Cal().DefineTextoDoCampo(TCampoCalibra::PesoPadrao, N(QStringLiteral("1.25")));
        Correcao(1);
        Correcao(2);
        Vm(1).SetPesoPadrao(0.0f);
        Vm(2).SetPesoPadrao(0.5f);
        // Linking happens after the weights are set, so plane 2 already holds 0.5 when the click
        // on plane 1 presses its button too.
        Opcao(QStringLiteral("chckbx2Planos"))->setChecked(true);
        Controles(Vm(1)).ButtonDown->click();
        // Plane 1 had 0, so it takes the calibration's 1.25.
        QCOMPARE(Vm(1).PesoPadrao(), 1.25f);
        QVERIFY(Vm(2).UsaPesoPadrao());
        // Plane 2 keeps its own 0.5, and its 2.5 reads 2.5 / 0.5 = 5.00 units.
        QCOMPARE(Vm(2).PesoPadrao(), 0.5f);
        QCOMPARE(Resultado(2),
                 N(QStringLiteral("Adicionar 5.00 unidades\na 30 graus\n no raio 100.00 mm")));
    }

    // Both planes start with their own name, the scale panel and weight button hidden, and fixed
    // tool tips; checking the weight option then shows the button on both.
    void estadoInicial()
    {
        for (int p : {1, 2}) {
            TVectormeter &vm = Vm(p);
            QCOMPARE(Controles(vm).PanelInfo1->Caption(), QStringLiteral("Plano %1").arg(p));
            QVERIFY(Controles(vm).PanelPlano->isHidden());
            QVERIFY(Controles(vm).ButtonDown->isHidden());
            QCOMPARE(Controles(vm).InvertAngle->toolTip(), QStringLiteral("Adicionar Massa"));
            QCOMPARE(Controles(vm).Arc->toolTip(), QStringLiteral("Arco / Graus"));
            QCOMPARE(Controles(vm).MassDivider->toolTip(), QStringLiteral("Divisão de Massa"));
            QCOMPARE(Controles(vm).ButtonDown->toolTip(), QStringLiteral("Peso padrão"));
            QCOMPARE(Controles(vm).ButtonRight->toolTip(), QStringLiteral("Raio de Correção"));
            QCOMPARE(Controles(vm).EditAmplitude->toolTip(),
                     QStringLiteral("Pressione Enter para atualizar"));
            QCOMPARE(Controles(vm).EditFase->toolTip(),
                     QStringLiteral("Pressione Enter para atualizar"));
        }
        Opcao(QStringLiteral("chckbxPesoPadrao"))->setChecked(true);
        QVERIFY(!Controles(Vm(1)).ButtonDown->isHidden());
        QVERIFY(!Controles(Vm(2)).ButtonDown->isHidden());
    }

    void dicaDoInverter()
    {
        // With the planes linked, one invert click updates both tool tips, and a click on the
        // other plane releases both.
        Opcao(QStringLiteral("chckbx2Planos"))->setChecked(true);
        Controles(Vm(1)).InvertAngle->click();
        QCOMPARE(Controles(Vm(1)).InvertAngle->toolTip(), QStringLiteral("Remover massa"));
        QCOMPARE(Controles(Vm(2)).InvertAngle->toolTip(), QStringLiteral("Remover massa"));
        Controles(Vm(2)).InvertAngle->click();
        QCOMPARE(Controles(Vm(1)).InvertAngle->toolTip(), QStringLiteral("Adicionar massa"));
        QCOMPARE(Controles(Vm(2)).InvertAngle->toolTip(), QStringLiteral("Adicionar massa"));
    }

    // --- linked planes ----------------------------------------------------------------

    void planosLigados_data()
    {
        // botao indexes the four buttons in the order the lambda lists them: invert, arc, divider,
        // standard weight.
        QTest::addColumn<int>("botao");
        QTest::addColumn<bool>("ligados");
        QTest::addColumn<QString>("resultado2"); // plane 2 after the click on plane 1
        // solto is plane 2's text with no button pressed: 1.00g at 90 degrees.
        const QString solto = QStringLiteral("Adicionar 1.00g\na 90 graus\n no raio 100.00 mm");
        const QStringList nomes = {"inverter", "arco", "divisao", "peso padrao"};
        // Linked texts follow plane 2's own 1.0 at 90 degrees: removing gives 270, arcs give 90/45
        // = 2.00, and weight 1.0 gives 1.00 units. The divider changes only the second panel, so
        // its main text stays solto.
        const QStringList ligadosTexto = {
            QStringLiteral("Remover 1.00g\na 270 graus\n no raio 100.00 mm"),
            QStringLiteral("Adicionar 1.00g\nno arco 2.00\n no raio 100.00 mm"),
            solto,
            QStringLiteral("Adicionar 1.00 unidades\na 90 graus\n no raio 100.00 mm"),
        };
        // Each button gets one linked row and one unlinked row.
        for (int i = 0; i < nomes.size(); ++i) {
            QTest::newRow(qPrintable(nomes[i] + " ligados")) << i << true << ligadosTexto[i];
            QTest::newRow(qPrintable(nomes[i] + " soltos")) << i << false << solto;
        }
    }
    void planosLigados()
    {
        QFETCH(int, botao);
        QFETCH(bool, ligados);
        QFETCH(QString, resultado2);

        // Both planes get weight 1.0, so the standard-weight row reads the same count as grams.
        Opcao(QStringLiteral("chckbxPesoPadrao"))->setChecked(true);
        Vm(1).SetPesoPadrao(1.0f);
        Vm(2).SetPesoPadrao(1.0f);
        Opcao(QStringLiteral("chckbx2Planos"))->setChecked(ligados);
        Correcao(1);
        // Plane 2 gets 1.0 at 90 degrees so its texts can be told apart from plane 1's 2.5 at 30
        // degrees.
        Correcao(2, 1.0f, 90.0f);
        // botao is captured by value; the lambda returns the same button of whichever plane it is
        // given.
        auto botaoDe = [botao](TVectormeter &vm) {
            const std::array<QToolButton *, 4> b = {Controles(vm).InvertAngle, Controles(vm).Arc,
                                                    Controles(vm).MassDivider,
                                                    Controles(vm).ButtonDown};
            return b[static_cast<std::size_t>(botao)];
        };
        botaoDe(Vm(1))->click();
        QVERIFY(botaoDe(Vm(1))->isChecked());
        QCOMPARE(botaoDe(Vm(2))->isChecked(), ligados);
        QCOMPARE(Resultado(2), N(resultado2));
        // Only the divider row fills plane 2's second panel, and only when the planes are linked.
        QCOMPARE(Vm(2).MassDivider(), ligados && botao == 2);
        QCOMPARE(Divisor(2).isEmpty(), !(ligados && botao == 2));

        // Clicking again on the other plane releases both.
        if (ligados) {
            botaoDe(Vm(2))->click();
            QVERIFY(!botaoDe(Vm(1))->isChecked());
            // Plane 1 is back to its plain grams text, so releasing on plane 2 also undid the
            // button on plane 1.
            QCOMPARE(Resultado(1),
                     N(QStringLiteral("Adicionar 2.50g\na 30 graus\n no raio 100.00 mm")));
        }
    }

    // --- the plane's verdict ------------------------------------------------------------

    void compareNorma_data()
    {
        // unidade picks the unit of the limit; the expected suffixes show 0 as g, 1 as G and 2 as
        // g.mm.
        QTest::addColumn<int>("unidade");
        QTest::addColumn<bool>("mg");
        QTest::addColumn<float>("raioC");
        QTest::addColumn<float>("final");
        QTest::addColumn<QString>("residual");
        QTest::addColumn<float>("alvo");
        QTest::addColumn<bool>("aprovado");

        // Trial radius 100; permissible 1 g, 6.3 G, 100 g.mm.
        QTest::newRow("gramas aprovado")
            << 0 << false << 100.0f << 0.5f << "Limite: 1.00g\nAtual: 0.50g" << 1.0f << true;
        // Above the 1 g limit at full trial radius, the plane fails.
        QTest::newRow("gramas reprovado")
            << 0 << false << 100.0f << 2.0f << "Limite: 1.00g\nAtual: 2.00g" << 1.0f << false;
        // Half the trial radius doubles both limit and current value: 1 × 100/50 = 2.00 and 0.5 ×
        // 100/50 = 1.00, and the target becomes 2.
        QTest::newRow("meio raio")
            << 0 << false << 50.0f << 0.5f << "Limite: 2.00g\nAtual: 1.00g" << 2.0f << true;
        QTest::newRow("mili gramas")
            << 0 << true << 100.0f << 2.0f << "Limite: 1.00mg\nAtual: 2.00mg" << 1.0f << false;
        // G is not scaled by the radius: the limit stays 6.30 and the current value is 6.3 × 0.5 =
        // 3.15, yet the target still follows the grams ratio, 2.
        QTest::newRow("ISO G") << 1 << false << 50.0f << 0.5f << "Limite: 6.30G\nAtual: 3.15G"
                               << 2.0f << true;
        // g.mm scales with the radius ratio: 100 × 2 = 200 and 100 × 2 × 2 = 400. This row prints
        // no decimals, while mg.mm at radius 100 prints two.
        QTest::newRow("g.mm") << 2 << false << 50.0f << 2.0f << "Limite: 200g.mm\nAtual: 400g.mm"
                              << 2.0f << false;
        QTest::newRow("mg.mm") << 2 << true << 100.0f << 0.5f
                               << "Limite: 100.00mg.mm\nAtual: 50.00mg.mm" << 1.0f << true;
        // A zero current value gives "Faltam dados!" and still counts as approved.
        QTest::newRow("sem valor atual")
            << 0 << false << 100.0f << 0.0f << "Faltam dados!" << 1.0f << true;
    }
    void compareNorma()
    {
        QFETCH(int, unidade);
        QFETCH(bool, mg);
        QFETCH(float, raioC);
        QFETCH(float, final);
        QFETCH(QString, residual);
        QFETCH(float, alvo);
        QFETCH(bool, aprovado);

        // Trial radius 100 is the base that the correction radius from RaioC is compared with.
        Cal().DefineTextoDoCampo(TCampoCalibra::RaioM1, QStringLiteral("100"));
        Cal().DefineMiligramas(mg);
        Unidade(unidade);
        // Only index 1 of each unit's Ideal and Final is filled, and each Final is its Ideal times
        // the row's factor, so every unit sees the same ratio.
        TDadosCorrecao &d = App().Dados();
        d.Gramas.Ideal[1] = 1.0f;
        d.Gramas.Final[1] = final;
        d.ISOG.Ideal[1] = 6.3f;
        d.ISOG.Final[1] = 6.3f * final;
        d.gmm.Ideal[1] = 100.0f;
        d.gmm.Final[1] = 100.0f * final;
        RaioC(1) = raioC;

        Vista().CompareNorma(1);

        TVectormeter &vm = Vm(1);
        // Approved adds "Aprovado" to the caption, drawn on the approved colour in classic style.
        // Failed keeps the plain caption on the background colour in gradient style.
        QCOMPARE(vm.TargetValue(), alvo);
        QCOMPARE(Controles(vm).PanelResidual->Caption(), N(residual));
        QCOMPARE(Controles(vm).PanelResidual->FontColor(), aprovado ? Verde : Vermelho);
        const QColor linha = aprovado ? Opc().CorQualidadeAprovada() : Opc().CorAbaixoQualidade();
        QCOMPARE(vm.TargetLineColor().rgb(), linha.rgb());
        QCOMPARE(Controles(vm).PanelInfo1->Caption(),
                 aprovado ? QStringLiteral("Plano 1\nAprovado") : QStringLiteral("Plano 1"));
        QCOMPARE(Controles(vm).PanelInfo1->VisualStyle(),
                 aprovado ? TVisualStyle::vsClassic : TVisualStyle::vsGradient);
        const QColor fundo = aprovado ? Opc().CorQualidadeAprovada() : Opc().CorFundo();
        QCOMPARE(Controles(vm).PanelInfo1->Color().rgb(), fundo.rgb());
        // Plane 1's verdict leaves plane 2's caption untouched.
        QCOMPARE(Controles(Vm(2)).PanelInfo1->Caption(), QStringLiteral("Plano 2"));
    }

    // Without a correction radius the verdict keeps its old texts.
    void compareNormaSemRaio()
    {
        Cal().DefineTextoDoCampo(TCampoCalibra::RaioM1, QStringLiteral("100"));
        App().Dados().Gramas.Ideal[1] = 1.0f;
        App().Dados().Gramas.Final[1] = 0.5f;
        RaioC(1) = 100.0f;
        Vista().CompareNorma(1);
        // The approved text from radius 100 is saved, to compare after the failing value with
        // radius 0.
        const QString aprovado = Controles(Vm(1)).PanelResidual->Caption();
        App().Dados().Gramas.Final[1] = 2.0f;
        RaioC(1) = 0.0f;
        Vista().CompareNorma(1);
        // With radius 0 the failing 2.0 has no effect: text, caption and the target of 1 stay as
        // they were.
        QCOMPARE(Controles(Vm(1)).PanelResidual->Caption(), aprovado);
        QCOMPARE(Controles(Vm(1)).PanelInfo1->Caption(), QStringLiteral("Plano 1\nAprovado"));
        QCOMPARE(Vm(1).TargetValue(), 1.0f);
    }

    // --- scale ----------------------------------------------------------------------

    void escala()
    {
        // The scale button starts checked, which keeps the scale panels hidden and the planes on
        // automatic scale.
        QToolButton *escala =
            Controle<QToolButton>(App().Principal(), QStringLiteral("tlbtnEscala"));
        QVERIFY(escala->isChecked());
        Correcao(1, 3.0f, 45.0f);   // automatic scale: 5, step 9
        Correcao(2, 150.0f, 45.0f); // 200, step 14
        QVERIFY(Controles(Vm(1)).PanelPlano->isHidden());

        // Unchecking shows the scale panels on both planes, stops automatic scaling and places
        // each slider on the step of its current scale.
        escala->click();
        for (int p : {1, 2}) {
            QVERIFY(!Controles(Vm(p)).PanelPlano->isHidden());
            QVERIFY(!Controles(Vm(p)).LabelScale->isHidden());
            QVERIFY(!Vm(p).AutoScale());
        }
        // The steps seen here are 3 for 0.05, 9 for 5, 12 for 50 and 14 for 200.
        QCOMPARE(Controles(Vm(1)).TrackScale->value(), 9);
        QCOMPARE(Controles(Vm(2)).TrackScale->value(), 14);
        QCOMPARE(Controles(Vm(1)).LabelScale->text(), N(QStringLiteral("Escala: 5.00")));
        // The label prints two decimals for 5.00 and 0.05 but none for 200.
        QCOMPARE(Controles(Vm(2)).LabelScale->text(), QStringLiteral("Escala: 200"));

        // Moving the bar fixes that plane's scale and the ghost's.
        Controles(Vm(1)).TrackScale->setValue(3);
        QCOMPARE(Vm(1).Scale(), 0.05f);
        QCOMPARE(Vm(1).GhostScale(), 0.05f);
        QCOMPARE(Controles(Vm(1)).LabelScale->text(), N(QStringLiteral("Escala: 0.05")));
        // Plane 2 keeps the 200 it had.
        QCOMPARE(Vm(2).Scale(), 200.0f);
        // A new amplitude of 30 does not rescale a plane whose scale was fixed by the slider.
        Vista().DefineAmplitude(1, 30.0f);
        QCOMPARE(Vm(1).Scale(), 0.05f);

        // A scale that is no step leaves the bar where it is.
        escala->click();
        QVERIFY(Controles(Vm(1)).PanelPlano->isHidden());
        QVERIFY(Vm(1).AutoScale());
        // Back on automatic scale, amplitude 30 yields scale 50.
        QCOMPARE(Vm(1).Scale(), 50.0f);
        Vm(2).SetAutoScale(false);
        // Plane 2 gets 3, which is not among the slider's steps.
        Vm(2).SetScale(3.0f);
        Vm(2).SetAutoScale(false);
        escala->click();
        // Plane 1's slider moves to 12 for scale 50, while plane 2 keeps 3 and its slider stays at
        // 14.
        QCOMPARE(Controles(Vm(1)).TrackScale->value(), 12);
        QCOMPARE(Vm(2).Scale(), 3.0f);
        QCOMPARE(Controles(Vm(2)).TrackScale->value(), 14);
    }
};

// QTEST_MAIN builds the application object and runs every private slot as a test, with each _data
// slot feeding rows to the test of the same name.
QTEST_MAIN(TestVistaResultado)
#include "tst_VistaResultado.moc"
