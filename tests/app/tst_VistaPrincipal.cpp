/*
 * Qt Test suite that drives the application's main view through its real widgets and checks the
 * texts, colours, dialog requests and stored results it produces. Before each test, init builds a
 * fresh TAplicacao over a temporary folder, a scripted dialog object and a device source with no
 * devices. After each test, cleanup destroys it, so no state passes from one test to the next.
 * Helpers reach the two vector meters and the calibration and options forms, type a correction on
 * one plane, or load trial data for both planes. Tira snapshots the state that a refused action
 * must leave as it was. Dialogs never open: each one is recorded in FDialogos.Pedidos and answered
 * from FDialogos.Textos.
 */
#include "DialogosRoteiro.h"

#include "app/Aplicacao.h"
#include "link/FonteSemDispositivos.h"
#include "app/Main.h"
#include "app/VistaPrincipal.h"
#include "balance/FormataValor.h"
#include "calibrationwindow/uCalibra.h"
#include "common/LocaleNumerico.h"
#include "controls/NumIO.h"
#include "controls/Vectormeter.h"
#include "options/PaginaPortaComunicacao.h"
#include "link/Pipeline.h"
#include "options/ColorEdit.h"
#include "options/uOpcoes.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <limits>
#include <memory>

namespace {

// A text as the program shows it: a '.' between digits stands for the decimal separator.
QString N(QString texto)
{
    // Built once and reused on every call. It matches only a dot that has a digit on both sides,
    // so the dot in "g.mm" stays as it is, while "Escala: 5.00" becomes "Escala: 5,00" under a
    // comma locale.
    static const QRegularExpression ponto(QStringLiteral("(\\d)\\.(\\d)"));
    // The two captured digits are put back around the locale's separator, so only the dot changes.
    // With '.' as separator the text comes out unchanged.
    return texto.replace(ponto, QStringLiteral("\\1") + SeparadorDecimal() + QStringLiteral("\\2"));
}

// Expected colours are compared with QColor equality. Vermelho marks removing or a failed verdict,
// Preto marks adding, and Verde marks an approved residual.
const QColor Vermelho(255, 0, 0);
const QColor Preto(0, 0, 0);
const QColor Verde(0, 128, 0);

} // namespace

class TestVistaPrincipal : public QObject
{
    Q_OBJECT

    QTemporaryDir FPasta;
    // These are declared before FApp. Members are destroyed in reverse order of declaration, so
    // they outlive the application that init hands them to.
    TFonteSemDispositivos FDispositivos;
    TDialogosRoteiro FDialogos;
    std::unique_ptr<TAplicacao> FApp;

    // Valid only between init and cleanup, because it dereferences FApp without a check.
    TAplicacao &App() { return *FApp; }
    TVistaPrincipal &Vista() { return FApp->Vista(); }
    // Takes the plane number, 1 or 2, and indexes Vectormeter at p - 1.
    TVectormeter &Vm(int p) { return *FApp->Principal().Vectormeter[p - 1]; }
    TfrmCalibra &Cal() { return FApp->Calibra(); }
    TFormOpcoes &Opc() { return FApp->Opcoes(); }
    // The result and divisor panels are read through their captions, which are exactly the texts
    // the user sees.
    QString Resultado(int p) { return Vm(p).PanelResultado()->Caption(); }
    QString Divisor(int p) { return Vm(p).PanelDivisor()->Caption(); }

    // A correction on plane p: 2.5 g at 30 degrees, correction radius 100 mm.
    void Correcao(int p, float amplitude = 2.5f, float fase = 30.0f)
    {
        // The radius is set directly on the meter before the view computes anything, so every
        // result text ends in " no raio 100.00 mm". The phase is set first and the amplitude
        // second, and then MostraResultado builds the texts from both.
        Vm(p).FRaioC = 100.0f;
        Vista().DefineFase(p, fase);
        Vista().DefineAmplitude(p, amplitude);
        Vista().MostraResultado(p);
    }

    // Trial data of both planes (1 g at 0 degrees, radius 100 mm) and an
    // identity influence matrix: the correction mass equals the typed amplitude.
    void DoisPlanos()
    {
        // The trial data go into the calibration fields as text, the way a user types them, so
        // that parsing is exercised too.
        for (TNumIO *campo : {Cal().NumIORaioM1, Cal().NumIORaioM2})
            campo->setText(QStringLiteral("100"));
        for (TNumIO *campo : {Cal().NumIOPesoM1, Cal().NumIOPesoM2})
            campo->setText(QStringLiteral("1"));
        for (TNumIO *campo : {Cal().NumIOAnguloM1, Cal().NumIOAnguloM2})
            campo->setText(QStringLiteral("0"));
        // Only the diagonal terms B11 and B22 are written. Each is a pair holding the value 1 and
        // 0.
        App().Dados().Influencia.B11 = {1.0, 0.0};
        App().Dados().Influencia.B22 = {1.0, 0.0};
        // The correction radius equals the trial radius, so no mass gets moved to a different
        // radius.
        Vm(1).FRaioC = 100.0f;
        Vm(2).FRaioC = 100.0f;
    }

    // The state a refused action must leave untouched.
    struct Foto
    {
        // The fields are in the order Tira fills them. Aggregate initialisation is positional, so
        // changing this order without changing Tira would swap values silently.
        float Amp1, Fase1, Amp2, Fase2, GhostAmp1, GhostFase1, GhostEscala1, Raio1, Raio2;
        QString Texto1, Texto2;
        // The defaulted comparison checks every member, with floats compared exactly, so any
        // change anywhere makes two snapshots differ.
        bool operator==(const Foto &) const = default;
    };
    // Covers both dials, plane 1's ghost, both radii and both result texts. The divisor panels are
    // not included.
    Foto Tira()
    {
        return {Vm(1).Amplitude(), Vm(1).Phase(),      Vm(2).Amplitude(),    Vm(2).Phase(),
                Vm(1).GhostAmplitude(), Vm(1).GhostPhase(), Vm(1).GhostScale(), Vm(1).FRaioC,
                Vm(2).FRaioC,       Resultado(1),      Resultado(2)};
    }

private Q_SLOTS:
    // Qt Test calls this before every test function, and before every data row of a data-driven
    // test.
    void init()
    {
        QVERIFY(FPasta.isValid());
        // Starts from an empty script, so neither answers nor recorded requests carry over from
        // the previous test.
        FDialogos = TDialogosRoteiro();
        // The settings file, the documents folder and the ports folder all live inside the
        // temporary folder, so the test never touches the user's files.
        FApp = std::make_unique<TAplicacao>(FPasta.filePath(QStringLiteral("MV330.ini")),
                                            FPasta.filePath(QStringLiteral("Documentos")), FDialogos,
                                            FPasta.filePath(QStringLiteral("portas")), FDispositivos);
        // Drops any requests made while the application was being built, so each test counts only
        // the dialogs its own actions raise.
        FDialogos.Pedidos.clear();
    }
    // The application is destroyed here, while FDialogos and FDispositivos still exist.
    void cleanup() { FApp.reset(); }

    // --- the two result panels ----------------------------------------------------

    void textosDoResultado_data()
    {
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
                                        << "Adicionar 2.50g\na 30 graus\n no raio 100.00 mm" << "";
        // Removing turns the mark by 180 degrees: 30 + 180 = 210.
        QTest::newRow("remover") << true << false << false << false << false
                                 << "Remover 2.50g\na 210 graus\n no raio 100.00 mm" << "";
        // In these rows one arc spans 45 degrees: 30 degrees reads as 0.67, 210 as 4.67, and in
        // planosLigados 90 reads as 2.00.
        QTest::newRow("posicao") << false << true << false << false << false
                                 << "Adicionar 2.50g\nno arco 0.67\n no raio 100.00 mm" << "";
        // Rounded to two decimals, 0.915 shows as 0.92 and 1.768 as 1.77. The result line itself
        // stays the same as without the divider.
        QTest::newRow("divisao") << false << false << true << false << false
                                 << "Adicionar 2.50g\na 30 graus\n no raio 100.00 mm"
                                 << "0.92g a 0 graus\n1.77g a 45 graus";
        QTest::newRow("divisao em posicoes") << false << true << true << false << false
                                             << "Adicionar 2.50g\nno arco 0.67\n no raio 100.00 mm"
                                             << "0.92g  no arco 0\n1.77g  no arco 1";
        QTest::newRow("remover em posicoes") << true << true << true << false << false
                                             << "Remover 2.50g\nno arco 4.67\n no raio 100.00 mm"
                                             << "0.92g  no arco 4\n1.77g  no arco 5";
        // Only the unit suffix changes. The numbers are the same as in the gram rows.
        QTest::newRow("mili gramas") << false << false << true << false << true
                                     << "Adicionar 2.50mg\na 30 graus\n no raio 100.00 mm"
                                     << "0.92mg a 0 graus\n1.77mg a 45 graus";
        // Standard weight of 1.25: 2.5 is 2 weights; no "m" even in milligrams.
        QTest::newRow("peso padrao") << false << false << true << true << true
                                     << "Adicionar 2.00 unidades\na 30 graus\n no raio 100.00 mm"
                                     << "0.73unidades a 0 graus\n1.41unidades a 45 graus";
        // With no divider the divisor panel stays empty. The weight count 2.50 / 1.25 = 2 is still
        // shown in arcs, at 4.67.
        QTest::newRow("peso padrao, remover em posicoes")
            << true << true << false << true << false
            << "Remover 2.00 unidades\nno arco 4.67\n no raio 100.00 mm" << "";
    }
    void textosDoResultado()
    {
        QFETCH(bool, remover);
        QFETCH(bool, arco);
        QFETCH(bool, divisao);
        QFETCH(bool, pesoPadrao);
        QFETCH(bool, mg);
        QFETCH(QString, resultado);
        QFETCH(QString, divisor);

        // Unit, option and weight are set before Correcao, so the first text the view computes
        // already reflects them. The weight goes through N so that it parses under the current
        // locale.
        Cal().CheckBoxmg->setChecked(mg);
        Opc().chckbxPesoPadrao->setChecked(pesoPadrao);
        Cal().NumIOPesoPadrao->setText(N(QStringLiteral("1.25")));
        Correcao(1);
        TVectormeter &vm = Vm(1);
        // The weight button is shown only while the options' weight checkbox is on.
        QCOMPARE(vm.ButtonDown()->isHidden(), !pesoPadrao);
        // The buttons are clicked in a fixed order (invert, arc, divider, weight). Each one is a
        // toggle that starts released.
        if (remover)
            vm.ButtonInvertAngle()->click();
        if (arco)
            vm.ButtonArc()->click();
        if (divisao)
            vm.ButtonMassDivider()->click();
        if (pesoPadrao)
            vm.ButtonDown()->click();

        QCOMPARE(Resultado(1), N(resultado));
        QCOMPARE(Divisor(1), N(divisor));
        // The mark and both panels share a single colour that depends only on whether the mass is
        // being removed.
        const QColor cor = remover ? Vermelho : Preto;
        QCOMPARE(vm.MarkColor(), cor);
        QCOMPARE(vm.PanelResultado()->FontColor(), cor);
        QCOMPARE(vm.PanelDivisor()->FontColor(), cor);
        QCOMPARE(vm.InvertAngle(), remover);
        QCOMPARE(vm.UnitType(), arco ? TUnitType::utArc : TUnitType::utAngle);
        QCOMPARE(vm.FUnit, arco ? QStringLiteral(" arco") : QStringLiteral(" graus"));
        // No row of this table may raise a dialog, because each one has a valid weight of 1.25.
        QVERIFY(FDialogos.Pedidos.isEmpty());
        // Plane 2 is not linked and keeps its own state.
        QVERIFY(!Vm(2).ButtonInvertAngle()->isChecked());
        QVERIFY(!Vm(2).ButtonArc()->isChecked());
    }

    // Releasing the buttons goes back to adding, in black, in degrees.
    void soltarBotoesVolta()
    {
        // Clicking each button twice must undo it completely, including the phase turn: 30, then
        // 210, then back to 30.
        Correcao(1);
        const QString inicial = Resultado(1);
        for (QToolButton *b : {Vm(1).ButtonInvertAngle(), Vm(1).ButtonArc(), Vm(1).ButtonMassDivider()})
            b->click();
        QCOMPARE(Vm(1).Phase(), 210.0f);
        for (QToolButton *b : {Vm(1).ButtonInvertAngle(), Vm(1).ButtonArc(), Vm(1).ButtonMassDivider()})
            b->click();
        QCOMPARE(Resultado(1), inicial);
        QCOMPARE(Divisor(1), QString());
        QCOMPARE(Vm(1).Phase(), 30.0f);
        QCOMPARE(Vm(1).PanelResultado()->FontColor(), Preto);
        QCOMPARE(Vm(1).MarkColor(), Preto);
    }

    void pesoPadraoSemValor()
    {
        Opc().chckbxPesoPadrao->setChecked(true);
        Cal().NumIOPesoPadrao->setText(QStringLiteral("0"));
        Correcao(1);
        // The plane's weight is zeroed after the correction, so it is zero when the weight button
        // is clicked. The count then prints as empty, which gives the double space, and one
        // warning asks for the washer weight.
        Vm(1).SetPesoPadrao(0.0f);
        Vm(1).ButtonMassDivider()->click();
        Vm(1).ButtonDown()->click();
        QCOMPARE(Resultado(1), N(QStringLiteral("Adicionar  unidades\na 30 graus\n no raio 100.00 mm")));
        QCOMPARE(Divisor(1), QStringLiteral("unidades a 0 graus\nunidades a 45 graus"));
        QCOMPARE(FDialogos.Pedidos.size(), 1);
        QCOMPARE(FDialogos.Pedidos[0].Texto, QStringLiteral("Informe o peso da arruela na calibração!"));
        QCOMPARE(FDialogos.Pedidos[0].Titulo, QStringLiteral("Informação"));
        QCOMPARE(FDialogos.Pedidos[0].Icone, TIconeMensagem::Atencao);
    }

    // The button takes the calibration's weight only while the plane has none.
    void pesoPadraoDaCalibracao()
    {
        Opc().chckbxPesoPadrao->setChecked(true);
        Cal().NumIOPesoPadrao->setText(N(QStringLiteral("1.25")));
        Correcao(1);
        Correcao(2);
        // Plane 1 has no weight of its own, so it takes the calibration's 1.25. Plane 2 keeps its
        // 0.5 even though the linked click checks its button too, which gives 2.5 / 0.5 = 5.00
        // units.
        Vm(1).SetPesoPadrao(0.0f);
        Vm(2).SetPesoPadrao(0.5f);
        // The planes are linked only after both corrections are in place, so the click on plane 1
        // reaches plane 2.
        Opc().chckbx2Planos->setChecked(true);
        Vm(1).ButtonDown()->click();
        QCOMPARE(Vm(1).PesoPadrao(), 1.25f);
        QVERIFY(Vm(2).ButtonDown()->isChecked());
        QCOMPARE(Vm(2).PesoPadrao(), 0.5f);
        QCOMPARE(Resultado(2), N(QStringLiteral("Adicionar 5.00 unidades\na 30 graus\n no raio 100.00 mm")));
    }

    void estadoInicial()
    {
        // Both planes start with no buttons pressed, the scale panel hidden and the weight button
        // hidden until the option is turned on.
        for (int p : {1, 2}) {
            TVectormeter &vm = Vm(p);
            QCOMPARE(vm.PanelInfo1()->Caption(), QStringLiteral("Plano %1").arg(p));
            QVERIFY(vm.PanelPlano()->isHidden());
            QVERIFY(vm.ButtonDown()->isHidden());
            QCOMPARE(vm.ButtonInvertAngle()->toolTip(), QStringLiteral("Adicionar Massa"));
            QCOMPARE(vm.ButtonArc()->toolTip(), QStringLiteral("Arco / Graus"));
            QCOMPARE(vm.ButtonMassDivider()->toolTip(), QStringLiteral("Divisão de Massa"));
            QCOMPARE(vm.ButtonDown()->toolTip(), QStringLiteral("Peso padrão"));
            QCOMPARE(vm.ButtonRight()->toolTip(), QStringLiteral("Raio de Correção"));
            QCOMPARE(vm.EditAmplitude()->toolTip(), QStringLiteral("Pressione Enter para atualizar"));
            QCOMPARE(vm.EditFase()->toolTip(), QStringLiteral("Pressione Enter para atualizar"));
        }
        Opc().chckbxPesoPadrao->setChecked(true);
        QVERIFY(!Vm(1).ButtonDown()->isHidden());
        QVERIFY(!Vm(2).ButtonDown()->isHidden());
    }

    void dicaDoInverter()
    {
        // When the planes are linked, the tooltip changes on both buttons. A click on plane 2 then
        // releases both.
        Opc().chckbx2Planos->setChecked(true);
        Vm(1).ButtonInvertAngle()->click();
        QCOMPARE(Vm(1).ButtonInvertAngle()->toolTip(), QStringLiteral("Remover massa"));
        QCOMPARE(Vm(2).ButtonInvertAngle()->toolTip(), QStringLiteral("Remover massa"));
        Vm(2).ButtonInvertAngle()->click();
        QCOMPARE(Vm(1).ButtonInvertAngle()->toolTip(), QStringLiteral("Adicionar massa"));
        QCOMPARE(Vm(2).ButtonInvertAngle()->toolTip(), QStringLiteral("Adicionar massa"));
    }

    // --- linked planes ----------------------------------------------------------------

    void planosLigados_data()
    {
        QTest::addColumn<int>("botao");
        QTest::addColumn<bool>("ligados");
        QTest::addColumn<QString>("resultado2"); // plane 2 after the click on plane 1
        // This is plane 2 untouched: the 1 g at 90 degrees set by the test, with no button applied
        // to it.
        const QString solto = QStringLiteral("Adicionar 1.00g\na 90 graus\n no raio 100.00 mm");
        const QStringList nomes = {"inverter", "arco", "divisao", "peso padrao"};
        // One text per button, in the order of nomes. Inverting turns 90 into 270. In arcs, 90
        // degrees reads as 2.00. The divider leaves the result text as it was and fills only the
        // divisor panel. Weight 1.0 makes 1 g read as 1.00 units.
        const QStringList ligadosTexto = {
            QStringLiteral("Remover 1.00g\na 270 graus\n no raio 100.00 mm"),
            QStringLiteral("Adicionar 1.00g\nno arco 2.00\n no raio 100.00 mm"),
            solto,
            QStringLiteral("Adicionar 1.00 unidades\na 90 graus\n no raio 100.00 mm"),
        };
        // Two rows per button. The botao column is the index into botaoDe's array, so nomes must
        // list the buttons in that same order.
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

        // Both planes get a weight of 1, so the weight row gives a readable count instead of a
        // warning.
        Opc().chckbxPesoPadrao->setChecked(true);
        Vm(1).SetPesoPadrao(1.0f);
        Vm(2).SetPesoPadrao(1.0f);
        Opc().chckbx2Planos->setChecked(ligados);
        Correcao(1);
        Correcao(2, 1.0f, 90.0f);
        // The array order (invert, arc, divider, weight) must match nomes and ligadosTexto.
        auto botaoDe = [botao](TVectormeter &vm) {
            const std::array<QToolButton *, 4> b = {vm.ButtonInvertAngle(), vm.ButtonArc(),
                                                    vm.ButtonMassDivider(), vm.ButtonDown()};
            return b[static_cast<std::size_t>(botao)];
        };
        botaoDe(Vm(1))->click();
        QVERIFY(botaoDe(Vm(1))->isChecked());
        QCOMPARE(botaoDe(Vm(2))->isChecked(), ligados);
        QCOMPARE(Resultado(2), N(resultado2));
        // Of the four buttons, only the divider turns MassDivider on and fills the divisor panel.
        QCOMPARE(Vm(2).MassDivider(), ligados && botao == 2);
        QCOMPARE(Divisor(2).isEmpty(), !(ligados && botao == 2));

        // Clicking again on the other plane releases both.
        if (ligados) {
            botaoDe(Vm(2))->click();
            QVERIFY(!botaoDe(Vm(1))->isChecked());
            QCOMPARE(Resultado(1), N(QStringLiteral("Adicionar 2.50g\na 30 graus\n no raio 100.00 mm")));
        }
    }

    // --- correction radius ------------------------------------------------------------

    void raioDeCorrecao_data()
    {
        QTest::addColumn<bool>("ligados");
        QTest::addColumn<std::optional<QString>>("resposta");
        QTest::addColumn<float>("raio1");
        QTest::addColumn<float>("raio2");
        QTest::addColumn<bool>("avisa");

        using T = std::optional<QString>;
        QTest::newRow("metade do raio") << false << T(QStringLiteral("50")) << 50.0f << 100.0f << false;
        QTest::newRow("ligados") << true << T(QStringLiteral("50")) << 50.0f << 50.0f << false;
        // The "decimal" row uses the locale's separator. The "ponto" and "virgula" rows expect
        // both '.' and ',' to be accepted whatever the locale is, and "espacos" expects
        // surrounding spaces to be ignored.
        QTest::newRow("decimal") << false << T(N(QStringLiteral("62.5"))) << 62.5f << 100.0f << false;
        QTest::newRow("ponto") << false << T(QStringLiteral("62.5")) << 62.5f << 100.0f << false;
        QTest::newRow("virgula") << false << T(QStringLiteral("62,5")) << 62.5f << 100.0f << false;
        QTest::newRow("espacos") << false << T(QStringLiteral(" 200 ")) << 200.0f << 100.0f << false;
        QTest::newRow("OK com o proposto") << false << T() << 100.0f << 100.0f << false;
        QTest::newRow("cancelar") << true << T(std::nullopt) << 100.0f << 100.0f << false;
        // Each rejected answer keeps the radius at 100 and adds a warning. The rows that warn all
        // hold a value, which is what lets the test dereference resposta.
        QTest::newRow("texto") << true << T(QStringLiteral("abc")) << 100.0f << 100.0f << true;
        QTest::newRow("vazio") << false << T(QString()) << 100.0f << 100.0f << true;
        QTest::newRow("zero") << true << T(QStringLiteral("0")) << 100.0f << 100.0f << true;
        QTest::newRow("nao finito") << false << T(QStringLiteral("inf")) << 100.0f << 100.0f << true;
        QTest::newRow("negativo") << false << T(QStringLiteral("-50")) << 100.0f << 100.0f << true;
    }
    void raioDeCorrecao()
    {
        QFETCH(bool, ligados);
        QFETCH(std::optional<QString>, resposta);
        QFETCH(float, raio1);
        QFETCH(float, raio2);
        QFETCH(bool, avisa);

        // Both ideals are 1 g, and RefinaManual gives plane 1 a final of 2.5 g and plane 2 a final
        // of 1 g at the trial radius of 100 mm.
        DoisPlanos();
        Opc().chckbx2Planos->setChecked(ligados);
        App().Dados().Gramas.Ideal[1] = 1.0f;
        App().Dados().Gramas.Ideal[2] = 1.0f;
        Vista().RefinaManual(2.5f, 30.0f, 1.0f, 90.0f);
        QCOMPARE(App().Dados().Gramas.Final[1], 2.5f);
        // Kept so the test can show that plane 2's text stays identical whenever its radius is not
        // changed.
        const QString antes2 = Resultado(2);
        FDialogos.Pedidos.clear();
        // An empty script answers OK with the proposed text.
        if (QTest::currentDataTag() != QByteArray("OK com o proposto"))
            FDialogos.Textos = {resposta};

        Vm(1).ButtonRight()->click();

        // The radius button acts once and does not stay pressed.
        QVERIFY(!Vm(1).ButtonRight()->isChecked());
        QVERIFY(!FDialogos.Pedidos.isEmpty());
        QCOMPARE(FDialogos.Pedidos[0].Titulo, QStringLiteral("Raio de Correção"));
        QCOMPARE(FDialogos.Pedidos[0].Texto, QStringLiteral("Usar este raio (mm) para correção"));
        QCOMPARE(FDialogos.Pedidos.size(), avisa ? 2 : 1);
        if (avisa) {
            QCOMPARE(FDialogos.Pedidos[1].Icone, TIconeMensagem::Atencao);
            // The warning starts with the rejected answer in quotes. For "vazio" that is just two
            // quote marks.
            QVERIFY(FDialogos.Pedidos[1].Texto.startsWith(QLatin1Char('"') + *resposta + QLatin1Char('"')));
            QVERIFY(FDialogos.Pedidos[1].Texto.contains(QStringLiteral("raio em mm, maior que zero")));
        }
        QCOMPARE(Vm(1).FRaioC, raio1);
        QCOMPARE(Vm(2).FRaioC, raio2);
        // The verdict follows: the permissible 1 g at 100 mm, at the new radius.
        QCOMPARE(Vm(1).TargetValue(), 100.0f / raio1);
        QCOMPARE(Vm(2).TargetValue(), 100.0f / raio2);
        // The mass shown is the correction's moved to the new radius.
        QCOMPARE(Vm(1).Amplitude(), 2.5f * 100.0f / raio1);
        QVERIFY2(Resultado(1).endsWith(QStringLiteral(" no raio ") + FormataValor(raio1) +
                                       QStringLiteral(" mm")),
                 qPrintable(Resultado(1)));
        // Only the "ligados" row changes plane 2's radius, to 50 mm, which gives 1 * 100 / 50 = 2
        // g.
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
        // Plane 2's trial radius is 80. Because its correction radius is zeroed, 80 is what gets
        // proposed, and the empty script accepts it.
        Cal().NumIORaioM2->setText(QStringLiteral("80"));
        Vista().RefinaManual(2.5f, 30.0f, 1.0f, 90.0f);
        Vm(2).FRaioC = 0.0f;
        Vista().RightClick(2);
        // The test expects plane 2 at 80 mm with an amplitude of 1 and plane 1 still at 100 mm.
        QCOMPARE(Vm(2).FRaioC, 80.0f);
        QCOMPARE(Vm(2).Amplitude(), 1.0f);
        QCOMPARE(Vm(1).FRaioC, 100.0f);
    }

    // One plane: the correction of the calibration run is shown again at the new radius.
    void raioUmPlano()
    {
        DoisPlanos();
        // One plane on bearing 2. The fields are the run without mass (2 at 0) and the run with
        // mass (4 at 0).
        Cal().RadioButtonUmPlano->setChecked(true);
        Cal().RadioButtonMancal2->setChecked(true);
        Cal().NumIOA2SM->setText(QStringLiteral("2"));
        Cal().NumIOF2SM->setText(QStringLiteral("0"));
        Cal().NumIOA2M2->setText(QStringLiteral("4"));
        Cal().NumIOF2M2->setText(QStringLiteral("0"));
        const QString antes1 = Resultado(1);
        // The dialog answers 50 mm for plane 2's radius.
        FDialogos.Textos = {QStringLiteral("50")};
        Vista().RightClick(2);
        // Trial effect 2 for 1 g: 2 units need 1 g at 100 mm, so 2 g at 50 mm, opposite.
        QCOMPARE(App().Dados().Gramas.Final[2], 1.0f);
        QCOMPARE(Vm(2).Amplitude(), 2.0f);
        QCOMPARE(Resultado(2), N(QStringLiteral("Adicionar 2.00g\na 180 graus\n no raio 50.00 mm")));
        // A one-plane job on bearing 2 must leave plane 1's text exactly as it was.
        QCOMPARE(Resultado(1), antes1);
    }

    // --- vectors typed by hand --------------------------------------------------------

    void entradaManualAceita()
    {
        DoisPlanos();
        Correcao(1, 3.0f, 45.0f);
        // A fixed scale of 1000 is set on the dial. Even so, the ghost of a manual entry takes 5,
        // the automatic scale for amplitude 3 seen in escala. Compare fantasmaDaLeitura, where the
        // capture keeps 1000.
        Vm(1).SetAutoScale(false);
        Vm(1).SetScale(1000.0f);
        // The ghost flag is cleared first, so the test shows that RefinaManual is what sets it.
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
        // A typed vector is shown turned by 180 degrees: 30 becomes 210 and 90 becomes 270.
        QCOMPARE(Vm(1).Phase(), 210.0f);
        QCOMPARE(Vm(2).Phase(), 270.0f);
        QCOMPARE(Resultado(1), N(QStringLiteral("Adicionar 2.50g\na 210 graus\n no raio 100.00 mm")));
        QCOMPARE(Resultado(2), N(QStringLiteral("Adicionar 1.00g\na 270 graus\n no raio 100.00 mm")));
        QVERIFY(FDialogos.Pedidos.isEmpty());
    }

    void entradaManualRecusada_data()
    {
        QTest::addColumn<float>("a1");
        QTest::addColumn<float>("f1");
        QTest::addColumn<float>("a2");
        QTest::addColumn<float>("f2");
        // Each row breaks exactly one bound: a negative amplitude on either plane, or a phase
        // outside -360..360 (entradaManualLimites shows the bounds themselves pass).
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
        for (TNumIO *campo : {Opc().NumIOCalAmplitude1, Opc().NumIOCalPhase1, Opc().NumIOCalAmplitude2,
                              Opc().NumIOCalPhase2})
            campo->clear();
        Correcao(1, 3.0f, 45.0f);
        Correcao(2, 1.0f, 90.0f);
        // The ghost is marked filled before the refused entry, so the last check can show that the
        // entry clears it.
        App().Pipeline().DefineGhostFilled(true);
        const Foto antes = Tira();
        Vista().RefinaManual(a1, f1, a2, f2);
        // The whole snapshot must match: the dials, the ghost, the radii and the texts.
        QVERIFY(Tira() == antes);
        QVERIFY(FDialogos.Pedidos.isEmpty());
        // A manual entry starts by forgetting the captured ghost.
        QVERIFY(!App().Pipeline().Estado().GhostFilled);
    }

    // The bounds themselves are inside the accepted range.
    void entradaManualLimites()
    {
        DoisPlanos();
        // Amplitude 0 and phases of exactly -360 and 360 are accepted, as the filled ghost and the
        // stored 1 g show.
        Vista().RefinaManual(0.0f, -360.0f, 1.0f, 360.0f);
        QVERIFY(App().Pipeline().Estado().GhostFilled);
        QCOMPARE(App().Dados().Gramas.Final[2], 1.0f);
    }

    // The adjustment vector of the options is taken off before the check.
    void entradaManualComAjuste()
    {
        DoisPlanos();
        Opc().NumIOCalAmplitude1->setText(QStringLiteral("2"));
        Opc().NumIOCalPhase1->setText(QStringLiteral("0"));
        Vista().RefinaManual(-1.0f, 0.0f, 1.0f, 90.0f);
        // (-1, 0) less (2, 0) is 3 at 180 degrees: the correction is 3 at 0.
        QCOMPARE(App().Dados().Gramas.Final[1], 3.0f);
        // The phase reads 360 rather than 0 for the correction pointing at 0 degrees.
        QCOMPARE(Vm(1).Phase(), 360.0f);
        QVERIFY(App().Pipeline().Estado().GhostFilled);
    }

    void entradaManualUmPlano()
    {
        DoisPlanos();
        Cal().RadioButtonUmPlano->setChecked(true);
        Cal().RadioButtonMancal2->setChecked(true);
        // One-plane influence with an effect of 1 at 0 degrees and a trial angle of 0, so 1.5 at
        // 90 comes out as 1.5 at 270.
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
        // The option lives on the communication-port page, yet it controls the typing fields of
        // both vector meters.
        QCheckBox *manual = App().PaginaPorta().CheckBoxManual;
        QVERIFY(!manual->isChecked());
        for (int p : {1, 2})
            QVERIFY(Vm(p).PanelInfo2()->isHidden());
        manual->setChecked(true);
        for (int p : {1, 2})
            QVERIFY(!Vm(p).PanelInfo2()->isHidden());
        manual->setChecked(false);
        for (int p : {1, 2})
            QVERIFY(Vm(p).PanelInfo2()->isHidden());
    }

    // Enter in any of the four edits reads all four; other keys reach the edit.
    void enterNasEdicoes()
    {
        DoisPlanos();
        App().PaginaPorta().CheckBoxManual->setChecked(true);
        // The amplitude goes through N so that "2.5" parses under a comma locale as well.
        Vm(1).EditAmplitude()->setText(N(QStringLiteral("2.5")));
        Vm(1).EditFase()->setText(QStringLiteral("30"));
        Vm(2).EditAmplitude()->setText(QStringLiteral("1"));
        Vm(2).EditFase()->clear();
        // Ordinary keys land in the edit, and nothing is computed before Enter, as the ghost flag
        // that is still clear shows.
        QTest::keyClicks(Vm(2).EditFase(), QStringLiteral("90"));
        QCOMPARE(Vm(2).EditFase()->text(), QStringLiteral("90"));
        QVERIFY(!App().Pipeline().Estado().GhostFilled);
        // Enter on plane 2's phase edit also reads plane 1's fields, which is why plane 1's final
        // becomes 2.5.
        QTest::keyClick(Vm(2).EditFase(), Qt::Key_Return);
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
        QTest::newRow("amplitude 1 vazia") << true << false << QStringList{"", "30", "1", "90"} << false;
        QTest::newRow("fase 2 vazia") << true << false << QStringList{"2", "30", "1", ""} << false;
        // A lone minus sign is not a number, and 1e300 is larger than any float can hold, so both
        // count as unreadable.
        QTest::newRow("so um sinal") << true << false << QStringList{"2", "30", "-", "90"} << false;
        QTest::newRow("alem de um float") << true << false << QStringList{"1e300", "30", "1", "90"} << false;
        QTest::newRow("completo") << true << false << completos << true;
        // One plane needs only its bearing's vector (plane 1 here).
        QTest::newRow("um plano, outro vazio") << true << true << QStringList{"2", "30", "", ""} << true;
        QTest::newRow("um plano, o seu vazio") << true << true << QStringList{"", "", "1", "90"} << false;
    }
    void enterSemVetorLegivel()
    {
        QFETCH(bool, manual);
        QFETCH(bool, umPlano);
        QFETCH(QStringList, textos);
        QFETCH(bool, calcula);

        DoisPlanos();
        if (umPlano) {
            Cal().RadioButtonUmPlano->setChecked(true);
            Cal().RadioButtonMancal1->setChecked(true);
            EstadoInfluencia &inf = App().Dados().Influencia;
            inf.EfeitoAmp = 1.0f;
            inf.EfeitoFase = 0.0f;
            inf.AnguloProva = 0.0f;
        }
        // Both finals start at 5 g as a marker. A computation overwrites them with 2 and 1, so an
        // unchanged 5 proves nothing ran.
        App().Dados().Gramas.Ideal[1] = 1.0f;
        App().Dados().Gramas.Ideal[2] = 1.0f;
        App().Dados().Gramas.Final[1] = 5.0f;
        App().Dados().Gramas.Final[2] = 5.0f;
        int reles = 0;
        // The first callback counts relay commands. The second one is not looked at by this test.
        Vista().DefineAcoesLeitura([&reles] { ++reles; }, [](bool) {});
        App().PaginaPorta().CheckBoxManual->setChecked(manual);
        const std::array<TNumIO *, 4> campos = {Vm(1).EditAmplitude(), Vm(1).EditFase(), Vm(2).EditAmplitude(),
                                                Vm(2).EditFase()};
        for (std::size_t i = 0; i < campos.size(); ++i)
            campos[i]->setText(textos[static_cast<qsizetype>(i)]);
        // Confirms the edit keeps the scripted text, such as "-", so that text really reaches the
        // reader.
        QCOMPARE(campos[2]->text(), textos[2]);

        // Enter goes to plane 1's amplitude edit in every row, which exercises the rule that any
        // of the four edits reads all four.
        QTest::keyClick(campos[0], Qt::Key_Return);

        QCOMPARE(reles, calcula ? 1 : 0);
        QCOMPARE(App().Dados().Gramas.Final[1], calcula ? 2.0f : 5.0f);
        // In a one-plane job only plane 1 is computed, so plane 2 keeps its marker of 5.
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
        // The first three rows show 1e30 in each of the three result units. The last row uses the
        // largest finite float.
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
        // The index selects the result unit: 0 is grams, 1 is ISO G and 2 is g.mm, matching the
        // row names.
        Opc().ItensResultado[static_cast<std::size_t>(unidade)]->click();
        TDadosCorrecao &d = App().Dados();
        for (int p : {1, 2}) {
            // The ideals are generous, so the first, coherent entry approves plane 1. That
            // approval is the stale state the incoherent entry must clear.
            d.Gramas.Ideal[p] = 5.0f;
            d.ISOG.Ideal[p] = 6.3f;
            d.gmm.Ideal[p] = 500.0f;
        }
        Vista().RefinaManual(2.5f, 30.0f, 1.0f, 90.0f);
        QCOMPARE(Vm(1).PanelInfo1()->Caption(), QStringLiteral("Plano 1\nAprovado"));
        const Foto antes = Tira();
        FDialogos.Pedidos.clear();

        Vista().RefinaManual(amplitude1, 45.0f, 1.0f, 90.0f);

        // A single dialog reports the incoherence for both planes together.
        QCOMPARE(FDialogos.Pedidos.size(), 1);
        QCOMPARE(FDialogos.Pedidos[0].Texto, QStringLiteral("Verifique se os valores dos vetores estão coerentes!"));
        for (int p : {1, 2}) {
            TVectormeter &vm = Vm(p);
            const QStringList textos = {vm.PanelResultado()->Caption(), vm.PanelDivisor()->Caption(),
                                        vm.PanelResidual()->Caption(), vm.PanelInfo1()->Caption(),
                                        vm.TextoGhost(), vm.Divisao().texto1, vm.Divisao().texto2};
            for (const QString &texto : textos) {
                QVERIFY2(!texto.contains(QStringLiteral("inf"), Qt::CaseInsensitive), qPrintable(texto));
                QVERIFY2(!texto.contains(QStringLiteral("nan"), Qt::CaseInsensitive), qPrintable(texto));
            }
            QCOMPARE(vm.PanelResultado()->Caption(), QStringLiteral("Verifique se os valores\ndos vetores estão\ncoerentes!"));
            QCOMPARE(vm.PanelDivisor()->Caption(), QString());
            QCOMPARE(vm.PanelResidual()->Caption(), QStringLiteral("Faltam dados!"));
            QCOMPARE(vm.PanelInfo1()->Caption(), QStringLiteral("Plano %1").arg(p));
            // The dial keeps its vector but no mass label reads as current.
            QVERIFY(!vm.MostraMarcas());
            // The relay's rule: never approved.
            QVERIFY(!(d.Gramas.Final[p] < d.Gramas.Ideal[p]));
        }
        const Foto depois = Tira();
        // Only the dial vectors must survive. The texts are expected to change to the incoherence
        // message.
        QCOMPARE(depois.Amp1, antes.Amp1);
        QCOMPARE(depois.Fase1, antes.Fase1);
        QCOMPARE(depois.Amp2, antes.Amp2);
        QCOMPARE(depois.Fase2, antes.Fase2);

        // Buttons pressed meanwhile do not bring the old mass back.
        Vm(1).ButtonArc()->click();
        QCOMPARE(Resultado(1), QStringLiteral("Verifique se os valores\ndos vetores estão\ncoerentes!"));

        // A coherent vector shows a result again.
        Vista().RefinaManual(2.0f, 30.0f, 1.0f, 90.0f);
        QCOMPARE(Resultado(2), N(QStringLiteral("Adicionar 1.00g\na 270 graus\n no raio 100.00 mm")));
        QCOMPARE(Vm(2).PanelInfo1()->Caption(), QStringLiteral("Plano 2\nAprovado"));
        QVERIFY(Vm(1).MostraMarcas() && Vm(2).MostraMarcas());
    }

    // The reading path's capture keeps the shown scale for the ghost.
    void fantasmaDaLeitura()
    {
        Correcao(1, 3.0f, 45.0f);
        Vm(1).SetAutoScale(false);
        Vm(1).SetScale(1000.0f);
        // Unlike a manual entry, the reading path's capture keeps the fixed scale of 1000 for the
        // ghost.
        Vista().CapturaFantasma(1);
        QCOMPARE(Vm(1).GhostPhase(), 45.0f);
        QCOMPARE(Vm(1).GhostAmplitude(), 3.0f);
        QCOMPARE(Vm(1).GhostScale(), 1000.0f);
    }

    // A repeated error is reported once until a correction goes through again.
    void erroUmaVez()
    {
        const QString erro = QStringLiteral("Efeito nulo");
        // The second identical error is swallowed. It still goes to the status bar, which holds
        // the text.
        Vista().ErroCorrecao(erro);
        Vista().ErroCorrecao(erro);
        QCOMPARE(FDialogos.Pedidos.size(), 1);
        QCOMPARE(FDialogos.Pedidos[0].Icone, TIconeMensagem::Erro);
        QCOMPARE(App().Principal().StatusPaneMess->text(), erro);
        // Setting an amplitude counts as a correction going through, so the same error is reported
        // again afterwards.
        Vista().DefineAmplitude(1, 1.0f);
        Vista().ErroCorrecao(erro);
        QCOMPARE(FDialogos.Pedidos.size(), 2);
    }

    // --- the plane's verdict ------------------------------------------------------------

    void compareNorma_data()
    {
        QTest::addColumn<int>("unidade");
        QTest::addColumn<bool>("mg");
        QTest::addColumn<float>("raioC");
        QTest::addColumn<float>("final");
        QTest::addColumn<QString>("residual");
        QTest::addColumn<float>("alvo");
        QTest::addColumn<bool>("aprovado");

        // Trial radius 100; permissible 1 g, 6.3 G, 100 g.mm.
        QTest::newRow("gramas aprovado") << 0 << false << 100.0f << 0.5f
                                         << "Limite: 1.00g\nAtual: 0.50g" << 1.0f << true;
        QTest::newRow("gramas reprovado") << 0 << false << 100.0f << 2.0f
                                          << "Limite: 1.00g\nAtual: 2.00g" << 1.0f << false;
        // At half the radius the limit doubles to 2.00 g and a final of 0.5 g reads as 1.00 g, so
        // the target is 2.
        QTest::newRow("meio raio") << 0 << false << 50.0f << 0.5f
                                   << "Limite: 2.00g\nAtual: 1.00g" << 2.0f << true;
        QTest::newRow("mili gramas") << 0 << true << 100.0f << 2.0f
                                     << "Limite: 1.00mg\nAtual: 2.00mg" << 1.0f << false;
        // In ISO G the texts are not scaled by the radius: 6.30 and 6.3 * 0.5 = 3.15. The target
        // is still 2.
        QTest::newRow("ISO G") << 1 << false << 50.0f << 0.5f
                               << "Limite: 6.30G\nAtual: 3.15G" << 2.0f << true;
        // In g.mm at 50 mm the row expects 200 as the limit and, with a final of 2, 400 as the
        // current value.
        QTest::newRow("g.mm") << 2 << false << 50.0f << 2.0f
                              << "Limite: 200g.mm\nAtual: 400g.mm" << 2.0f << false;
        QTest::newRow("mg.mm") << 2 << true << 100.0f << 0.5f
                               << "Limite: 100.00mg.mm\nAtual: 50.00mg.mm" << 1.0f << true;
        // A final of 0 prints "Faltam dados!" yet the row expects the plane to count as approved.
        QTest::newRow("sem valor atual") << 0 << false << 100.0f << 0.0f << "Faltam dados!" << 1.0f
                                         << true;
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

        // A trial radius of 100 for plane 1, against which raioC is set.
        Cal().NumIORaioM1->setText(QStringLiteral("100"));
        Cal().CheckBoxmg->setChecked(mg);
        Opc().ItensResultado[static_cast<std::size_t>(unidade)]->click();
        TDadosCorrecao &d = App().Dados();
        d.Gramas.Ideal[1] = 1.0f;
        d.Gramas.Final[1] = final;
        d.ISOG.Ideal[1] = 6.3f;
        // The ISO G and g.mm finals are scaled from the same final, so all three units give the
        // same verdict.
        d.ISOG.Final[1] = 6.3f * final;
        d.gmm.Ideal[1] = 100.0f;
        d.gmm.Final[1] = 100.0f * final;
        Vm(1).FRaioC = raioC;

        Vista().CompareNorma(1);

        TVectormeter &vm = Vm(1);
        QCOMPARE(vm.TargetValue(), alvo);
        QCOMPARE(vm.PanelResidual()->Caption(), N(residual));
        QCOMPARE(vm.PanelResidual()->FontColor(), aprovado ? Verde : Vermelho);
        const QColor linha = aprovado ? Opc().ColorEditAcimaQuali->Cor() : Opc().ColorEditAbaixoQuali->Cor();
        // The packed rgb values are compared, so two colours with equal channels still match even
        // when their QColor specs differ.
        QCOMPARE(vm.TargetLineColor().rgb(), linha.rgb());
        QCOMPARE(vm.PanelInfo1()->Caption(),
                 aprovado ? QStringLiteral("Plano 1\nAprovado") : QStringLiteral("Plano 1"));
        QCOMPARE(vm.PanelInfo1()->VisualStyle(),
                 aprovado ? TVisualStyle::vsClassic : TVisualStyle::vsGradient);
        const QColor fundo = aprovado ? Opc().ColorEditAcimaQuali->Cor() : Opc().ColorEditFundo->Cor();
        QCOMPARE(vm.PanelInfo1()->Color().rgb(), fundo.rgb());
        // CompareNorma(1) must leave plane 2's panel alone.
        QCOMPARE(Vm(2).PanelInfo1()->Caption(), QStringLiteral("Plano 2"));
    }

    // Without a correction radius the verdict keeps its old texts.
    void compareNormaSemRaio()
    {
        Cal().NumIORaioM1->setText(QStringLiteral("100"));
        App().Dados().Gramas.Ideal[1] = 1.0f;
        App().Dados().Gramas.Final[1] = 0.5f;
        Vm(1).FRaioC = 100.0f;
        Vista().CompareNorma(1);
        const QString aprovado = Vm(1).PanelResidual()->Caption();
        App().Dados().Gramas.Final[1] = 2.0f;
        // With a zero correction radius the worse final of 2 g is ignored. The residual, the
        // verdict and the target stay those of the earlier 0.5 g check.
        Vm(1).FRaioC = 0.0f;
        Vista().CompareNorma(1);
        QCOMPARE(Vm(1).PanelResidual()->Caption(), aprovado);
        QCOMPARE(Vm(1).PanelInfo1()->Caption(), QStringLiteral("Plano 1\nAprovado"));
        QCOMPARE(Vm(1).TargetValue(), 1.0f);
    }

    // --- scale ----------------------------------------------------------------------

    void escala()
    {
        QToolButton *escala = App().Principal().tlbtnEscala;
        // The button starts pressed and the scale bars start hidden. The first click shows the
        // bars and fixes the scale.
        QVERIFY(escala->isChecked());
        Correcao(1, 3.0f, 45.0f);   // automatic scale: 5, step 9
        Correcao(2, 150.0f, 45.0f); // 200, step 14
        QVERIFY(Vm(1).PanelPlano()->isHidden());

        escala->click();
        for (int p : {1, 2}) {
            QVERIFY(!Vm(p).PanelPlano()->isHidden());
            QVERIFY(!Vm(p).LabelScale()->isHidden());
            QVERIFY(!Vm(p).AutoScale());
        }
        // In the automatic scale, 5 sits at bar step 9 and 200 at step 14. These are the values a
        // fixed scale starts from.
        QCOMPARE(Vm(1).TrackScale()->value(), 9);
        QCOMPARE(Vm(2).TrackScale()->value(), 14);
        QCOMPARE(Vm(1).LabelScale()->text(), N(QStringLiteral("Escala: 5.00")));
        QCOMPARE(Vm(2).LabelScale()->text(), QStringLiteral("Escala: 200"));

        // Moving the bar fixes that plane's scale and the ghost's.
        Vm(1).TrackScale()->setValue(3);
        QCOMPARE(Vm(1).Scale(), 0.05f);
        QCOMPARE(Vm(1).GhostScale(), 0.05f);
        QCOMPARE(Vm(1).LabelScale()->text(), N(QStringLiteral("Escala: 0.05")));
        QCOMPARE(Vm(2).Scale(), 200.0f);
        // While the scale is fixed, a new amplitude does not rescale the dial.
        Vista().DefineAmplitude(1, 30.0f);
        QCOMPARE(Vm(1).Scale(), 0.05f);

        // A scale that is no step leaves the bar where it is.
        escala->click();
        QVERIFY(Vm(1).PanelPlano()->isHidden());
        QVERIFY(Vm(1).AutoScale());
        QCOMPARE(Vm(1).Scale(), 50.0f);
        Vm(2).SetAutoScale(false);
        Vm(2).SetScale(3.0f);
        Vm(2).SetAutoScale(false);
        // Showing the bars again puts plane 1's bar at step 12 for scale 50. Plane 2's scale of 3
        // matches no step, so its bar stays at 14.
        escala->click();
        QCOMPARE(Vm(1).TrackScale()->value(), 12);
        QCOMPARE(Vm(2).Scale(), 3.0f);
        QCOMPARE(Vm(2).TrackScale()->value(), 14);
    }
};

// Creates the Qt application object and runs every private slot as a test. Because the Q_OBJECT
// class is defined in this .cpp, the moc output is included right below.
QTEST_MAIN(TestVistaPrincipal)
#include "tst_VistaPrincipal.moc"
