/*
 * Drives the options window inside a whole TAplicacao, built anew for each test on a temporary
 * folder with scripted dialogs. Each test deletes the ini first, so a new application starts from
 * defaults. A test that checks restoring writes settings with one instance and then starts a
 * second instance over the same files. TControlesOpcoes looks every control up once by its object
 * name and keeps raw pointers, which stay valid only while the application that owns the window
 * lives. Tests change controls the way a user would, then check both vectormeters of the main
 * window, the window's own texts, or what a restarted instance reads back.
 */
#include "ControleNomeado.h"
#include "ControlesPrincipal.h"
#include "ControlesVectormeter.h"
#include "DialogosRoteiro.h"
#include "app/Aplicacao.h"
#include "app/Main.h"
#include "calibrationwindow/uCalibra.h"
#include "common/Configuracao.h"
#include "controls/NumIO.h"
#include "controls/PainelEstilo.h"
#include "controls/Vectormeter.h"
#include "link/FonteSemDispositivos.h"
#include "link/Pipeline.h"
#include "options/ColorEdit.h"
#include "options/uOpcoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

// The label a field is spoken by (its buddy).
QLabel *LegendaDe(const QWidget &janela, const QWidget *campo)
{
    // Searches every label in the window, nested ones included, for the one whose buddy is the
    // field; the first match wins.
    for (QLabel *rotulo : janela.findChildren<QLabel *>()) {
        if (rotulo->buddy() == campo)
            return rotulo;
    }
    // A field with no label aborts the whole test run here, so the return below is never reached
    // and callers use the result without a null check.
    qFatal("campo \"%s\" sem legenda", qPrintable(campo->objectName()));
    return nullptr;
}

// The options window's controls, found by their control names.
struct TControlesOpcoes
{
    // Looks each control up by its object name through Controle; the pointers belong to the
    // options window, so this struct must not outlive the application that made it.
    explicit TControlesOpcoes(const TFormOpcoes &o)
        : PageControl(Controle<QTabWidget>(o, QStringLiteral("PageControlOpcoes"))),
          SpinEditCirculos(Controle<QSpinBox>(o, QStringLiteral("SpinEditCirculos"))),
          SpinEditEspessuraLinha(Controle<QSpinBox>(o, QStringLiteral("SpinEditEspessuraLinha"))),
          ColorEditLinha(Controle<TColorEdit>(o, QStringLiteral("ColorEditLinha"))),
          ColorEditFundo(Controle<TColorEdit>(o, QStringLiteral("ColorEditFundo"))),
          SpinEditEspLinhaQuali(Controle<QSpinBox>(o, QStringLiteral("SpinEditEspLinhaQuali"))),
          ColorEditAcimaQuali(Controle<TColorEdit>(o, QStringLiteral("ColorEditAcimaQuali"))),
          GroupBoxAjusteCal(Controle<QGroupBox>(o, QStringLiteral("GroupBoxAjusteCal"))),
          NumIOCalAmplitude1(Controle<TNumIO>(o, QStringLiteral("NumIOCalAmplitude1"))),
          NumIOCalAmplitude2(Controle<TNumIO>(o, QStringLiteral("NumIOCalAmplitude2"))),
          NumIOCalPhase1(Controle<TNumIO>(o, QStringLiteral("NumIOCalPhase1"))),
          NumIOCalPhase2(Controle<TNumIO>(o, QStringLiteral("NumIOCalPhase2"))),
          btnAjuste(Controle<QPushButton>(o, QStringLiteral("btnAjuste"))),
          btnZerar(Controle<QPushButton>(o, QStringLiteral("btnZerar"))),
          chckbx2Planos(Controle<QCheckBox>(o, QStringLiteral("chckbx2Planos"))),
          chckbx4casasdecimais(Controle<QCheckBox>(o, QStringLiteral("chckbx4casasdecimais"))),
          ChckbxGost(Controle<QCheckBox>(o, QStringLiteral("ChckbxGost"))),
          ChckbxLeituras(Controle<QCheckBox>(o, QStringLiteral("ChckbxLeituras"))),
          chckbxPesoProva(Controle<QCheckBox>(o, QStringLiteral("chckbxPesoProva"))),
          chckbxValorInicial(Controle<QCheckBox>(o, QStringLiteral("chckbxValorInicial"))),
          chckbxPesoPadrao(Controle<QCheckBox>(o, QStringLiteral("chckbxPesoPadrao"))),
          spedtTempo(Controle<QSpinBox>(o, QStringLiteral("spedtTempo")))
    {
        // The three result radio buttons are named RadioGroupResultadoItem0 to
        // RadioGroupResultadoItem2, and their index in ItensResultado follows that suffix.
        for (int i = 0; i < 3; ++i)
            ItensResultado[i] =
                Controle<QRadioButton>(o, QStringLiteral("RadioGroupResultadoItem%1").arg(i));
        // The order of these suffixes fixes the order of Paineis, and tests index Paineis with
        // TPainelVectormeter values, so that enum's Resultado, Residual and Divisor must map to 0,
        // 1 and 2.
        const QStringList sufixos = {QStringLiteral("Resultado"), QStringLiteral("Residual"),
                                     QStringLiteral("Divisor")};
        for (int i = 0; i < 3; ++i) {
            TPainel &p = Paineis[i];
            // For "Residual" this builds cmbxResidualStyle, edtColorResidual1 and
            // edtColorResidual2; the digit is appended after arg because a format such as "%11"
            // would be read as placeholder 11.
            p.Estilo = Controle<QComboBox>(o, QStringLiteral("cmbx%1Style").arg(sufixos[i]));
            p.Cor1 = Controle<TColorEdit>(o, QStringLiteral("edtColor%1").arg(sufixos[i]) + u'1');
            p.Cor2 = Controle<TColorEdit>(o, QStringLiteral("edtColor%1").arg(sufixos[i]) + u'2');
            // Each colour's caption is the label buddied to it; legendasDoGradiente reads these
            // captions to check that they follow the chosen style.
            p.LegendaCor1 = LegendaDe(o, p.Cor1);
            p.LegendaCor2 = LegendaDe(o, p.Cor2);
        }
    }

    QTabWidget *PageControl;
    QSpinBox *SpinEditCirculos;
    QSpinBox *SpinEditEspessuraLinha;
    TColorEdit *ColorEditLinha;
    TColorEdit *ColorEditFundo;
    QSpinBox *SpinEditEspLinhaQuali;
    TColorEdit *ColorEditAcimaQuali;
    QGroupBox *GroupBoxAjusteCal;
    TNumIO *NumIOCalAmplitude1;
    TNumIO *NumIOCalAmplitude2;
    TNumIO *NumIOCalPhase1;
    TNumIO *NumIOCalPhase2;
    QPushButton *btnAjuste;
    QPushButton *btnZerar;
    QCheckBox *chckbx2Planos;
    QCheckBox *chckbx4casasdecimais;
    QCheckBox *ChckbxGost;
    QCheckBox *ChckbxLeituras;
    QCheckBox *chckbxPesoProva;
    QCheckBox *chckbxValorInicial;
    QCheckBox *chckbxPesoPadrao;
    QSpinBox *spedtTempo;
    std::array<QRadioButton *, 3> ItensResultado{};
    // Groups the style combo, the two colour fields and their captions for one vectormeter panel;
    // copying it copies only the pointers.
    struct TPainel
    {
        QComboBox *Estilo = nullptr;
        TColorEdit *Cor1 = nullptr;
        TColorEdit *Cor2 = nullptr;
        QLabel *LegendaCor1 = nullptr;
        QLabel *LegendaCor2 = nullptr;
    };
    std::array<TPainel, 3> Paineis{};
};

} // namespace

class TestOpcoes : public QObject
{
    Q_OBJECT

    QTemporaryDir FPasta;
    TFonteSemDispositivos FDispositivos;
    TDialogosRoteiro FDialogos;

    // Every instance in a test reads and writes this one ini in the temporary folder, which is how
    // a second instance sees what the first one saved.
    QString Ini() const { return FPasta.filePath(QStringLiteral("MV330.ini")); }

    // Builds a new application over the shared folder, the dialog and device fields, and a
    // "portas" path inside the folder; those fields belong to the test object, so they outlive
    // every instance.
    std::unique_ptr<TAplicacao> NovaAplicacao()
    {
        return std::make_unique<TAplicacao>(Ini(), FPasta.path(), FDialogos,
                                            FPasta.filePath(QStringLiteral("portas")),
                                            FDispositivos);
    }

private Q_SLOTS:
    // Runs before each test, so each test starts from defaults rather than from what the previous
    // one saved.
    void init() { QFile::remove(Ini()); }

    // With no ini, checks the tab titles and their order, the tab shown first, field defaults, and
    // that both vectormeters start with five circles, width 2 and grey lines.
    void abasEPadroes()
    {
        auto app = NovaAplicacao();
        const TControlesOpcoes o(app->Opcoes());
        QStringList abas;
        for (int i = 0; i < o.PageControl->count(); ++i)
            abas << o.PageControl->tabText(i);
        QCOMPARE(abas, QStringList(
                           {QStringLiteral("Vectômetros"), QStringLiteral("Indicador de qualidade"),
                            QStringLiteral("Resultado"), QStringLiteral("Porta Comunicação"),
                            QStringLiteral("Painel Residual"), QStringLiteral("Painel Divisor"),
                            QStringLiteral("Diversos"), QStringLiteral("Porta de Saída Auxiliar"),
                            QStringLiteral("Furação")}));
        QCOMPARE(o.PageControl->tabText(o.PageControl->currentIndex()), QStringLiteral("Diversos"));
        QVERIFY(o.PageControl->isMovable());
        QCOMPARE(o.SpinEditCirculos->value(), 5);
        QCOMPARE(o.spedtTempo->minimum(), 10);
        QCOMPARE(o.spedtTempo->maximum(), 600);
        QVERIFY(o.chckbxPesoProva->isChecked());
        QVERIFY(o.chckbxValorInicial->isChecked());
        QVERIFY(!o.ChckbxGost->isChecked());
        QVERIFY(o.ChckbxLeituras->isChecked());
        QVERIFY(o.ItensResultado[0]->isChecked());
        QVERIFY(o.GroupBoxAjusteCal->isHidden());
        QCOMPARE(o.ColorEditFundo->Valor(), -16777201);
        // Planes 1 and 2 are the two vectormeters of the main window; every check below runs on
        // both.
        for (int plano : {1, 2}) {
            TVectormeter *vm = &app->Principal().Vectormeter(plano);
            QCOMPARE(vm->CircleDivisions(), 5);
            QCOMPARE(vm->LineWidth(), 2);
            QCOMPARE(vm->LineColor(), QColor(128, 128, 128));
        }
    }

    // Opened from the main window, every tab's title is in sight: none hides
    // behind the tab bar's scroll arrows.
    void todasAsAbasAVista()
    {
        auto app = NovaAplicacao();
        app->Principal().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app->Principal()));
        // The options window is opened by clicking the main window's tool button rather than shown
        // directly, so it gets the size it has in real use.
        TControlesPrincipal(app->Principal()).ToolButtonOpcoes->click();
        const TControlesOpcoes o(app->Opcoes());
        QVERIFY(QTest::qWaitForWindowExposed(&app->Opcoes()));
        // As far as the screen allows: a narrow one leaves the arrows.
        QTabBar *barra = o.PageControl->tabBar();
        const int tela = app->Principal().screen()->availableGeometry().width();
        // The tab bar must reach its preferred width, capped at the available screen width less 60
        // pixels; with a hint of 900 on a screen 800 wide, the bar needs at least 740.
        const int esperado = qMin(barra->sizeHint().width(), tela - 60);
        QVERIFY2(barra->width() >= esperado,
                 qPrintable(QStringLiteral("%1 < %2").arg(barra->width()).arg(esperado)));
    }

    // Each panel colour answers to its own control name, the start and the
    // final colour alike, as every other control does.
    void nomesDasCoresDosPaineis()
    {
        auto app = NovaAplicacao();
        for (const QString &painel :
             {QStringLiteral("Resultado"), QStringLiteral("Residual"), QStringLiteral("Divisor")}) {
            // Exactly one match per name, so a lookup by that name cannot land on a different
            // colour field.
            for (const QString &nome : {QStringLiteral("edtColor%1").arg(painel) + u'1',
                                        QStringLiteral("edtColor%1").arg(painel) + u'2'})
                QVERIFY2(app->Opcoes().findChildren<TColorEdit *>(nome).size() == 1,
                         qPrintable(nome));
        }
    }

    // Every change handler reaches both vectormeters at once.
    void mudancasChegamAosDoisVectormeters()
    {
        auto app = NovaAplicacao();
        const TControlesOpcoes o(app->Opcoes());
        o.SpinEditCirculos->setValue(8);
        o.SpinEditEspessuraLinha->setValue(4);
        // Colour values carry red in the low byte and blue in the third byte: 255 becomes
        // QColor(255, 0, 0) and 0x00FF0000 becomes QColor(0, 0, 255), as the checks below expect.
        o.ColorEditLinha->DefineValor(255);
        o.ColorEditFundo->DefineValor(0x00FF0000);
        o.SpinEditEspLinhaQuali->setValue(6);
        // Style index 2 is the gradient, so the residual panel's two colours become its start and
        // stop; the result panel is left alone and stays classic.
        o.Paineis[static_cast<int>(TPainelVectormeter::Residual)].Estilo->setCurrentIndex(2);
        o.Paineis[static_cast<int>(TPainelVectormeter::Residual)].Cor1->DefineValor(0x0000FF00);
        o.Paineis[static_cast<int>(TPainelVectormeter::Residual)].Cor2->DefineValor(0x000000FF);
        o.ChckbxGost->setChecked(true);
        o.ChckbxLeituras->setChecked(false);
        o.chckbxPesoPadrao->setChecked(true);
        for (int plano : {1, 2}) {
            TVectormeter *vm = &app->Principal().Vectormeter(plano);
            QCOMPARE(vm->CircleDivisions(), 8);
            QCOMPARE(vm->LineWidth(), 4);
            QCOMPARE(vm->LineColor(), QColor(255, 0, 0));
            QCOMPARE(vm->Color(), QColor(0, 0, 255));
            // The background colour reaches the info and plane panels as well as the vectormeter
            // itself.
            QCOMPARE(Controles(*vm).PanelInfo1->Color(), QColor(0, 0, 255));
            QCOMPARE(Controles(*vm).PanelInfo2->Color(), QColor(0, 0, 255));
            QCOMPARE(Controles(*vm).PanelPlano->Color(), QColor(0, 0, 255));
            QCOMPARE(vm->TargetLineWidth(), 6);
            QCOMPARE(Controles(*vm).PanelResidual->VisualStyle(), TVisualStyle::vsGradient);
            QCOMPARE(Controles(*vm).PanelResidual->GradientColorStart(), QColor(0, 255, 0));
            QCOMPARE(Controles(*vm).PanelResidual->GradientColorStop(), QColor(255, 0, 0));
            QCOMPARE(Controles(*vm).PanelResultado->VisualStyle(), TVisualStyle::vsClassic);
            QVERIFY(vm->Ghost());
            QVERIFY(!vm->MostraLeituras());
            // ButtonDown is shown after the changes above, which include checking
            // chckbxPesoPadrao.
            QVERIFY(!Controles(*vm).ButtonDown->isHidden());
        }
    }

    void legendasDoGradiente()
    {
        auto app = NovaAplicacao();
        // The temporary TControlesOpcoes dies at the end of this statement, but the copied TPainel
        // keeps valid pointers because the widgets belong to the window held by app.
        const TControlesOpcoes::TPainel c =
            TControlesOpcoes(app->Opcoes()).Paineis[static_cast<int>(TPainelVectormeter::Divisor)];
        // The Divisor panel starts in a single-colour style: one caption, "Cor:", and the second
        // colour hidden.
        QCOMPARE(c.LegendaCor1->text(), QStringLiteral("Cor:"));
        QVERIFY(c.Cor2->isHidden());
        // Gradient (index 2) relabels the first colour as the start and shows the second colour
        // with its caption; index 1 hides them again.
        c.Estilo->setCurrentIndex(2);
        QCOMPARE(c.LegendaCor1->text(), QStringLiteral("Cor Inicial:"));
        QVERIFY(!c.Cor2->isHidden() && !c.LegendaCor2->isHidden());
        QCOMPARE(c.LegendaCor2->text(), QStringLiteral("Cor Final:"));
        c.Estilo->setCurrentIndex(1);
        QCOMPARE(c.LegendaCor1->text(), QStringLiteral("Cor:"));
        QVERIFY(c.Cor2->isHidden() && c.LegendaCor2->isHidden());
    }

    // What the operator chose comes back at the next start, vectormeters included.
    void opcoesRestauradasNoReinicio()
    {
        {
            // The first instance lives in this inner block, so its main window is closed and the
            // instance destroyed before a second instance reads the same ini.
            auto app = NovaAplicacao();
            const TControlesOpcoes o(app->Opcoes());
            o.ChckbxGost->setChecked(true);
            o.ChckbxLeituras->setChecked(false);
            o.chckbx2Planos->setChecked(false);
            o.SpinEditCirculos->setValue(3);
            o.ColorEditAcimaQuali->DefineValor(0x00123456);
            // Index 1 of the Resultado style comes back as vsXP on both vectormeters below.
            o.Paineis[0].Estilo->setCurrentIndex(1);
            o.ItensResultado[2]->setChecked(true);
            o.spedtTempo->setValue(120);
            o.chckbxPesoProva->setChecked(false);
            o.chckbx4casasdecimais->setChecked(true);
            // Adjustment texts written under either decimal mark come back as they were.
            o.NumIOCalAmplitude1->setText(QStringLiteral("1,25"));
            o.NumIOCalPhase2->setText(QStringLiteral("45.5"));
            app->Principal().close();
        }
        auto app = NovaAplicacao();
        const TControlesOpcoes o(app->Opcoes());
        QVERIFY(o.ChckbxGost->isChecked());
        QVERIFY(!o.ChckbxLeituras->isChecked());
        QVERIFY(!o.chckbx2Planos->isChecked());
        QCOMPARE(o.SpinEditCirculos->value(), 3);
        QCOMPARE(o.ColorEditAcimaQuali->Valor(), 0x00123456);
        QCOMPARE(o.Paineis[0].Estilo->currentIndex(), 1);
        QVERIFY(o.ItensResultado[2]->isChecked());
        QCOMPARE(o.spedtTempo->value(), 120);
        QVERIFY(!o.chckbxPesoProva->isChecked());
        QCOMPARE(o.NumIOCalAmplitude1->text(), QStringLiteral("1,25"));
        QCOMPARE(o.NumIOCalPhase2->text(), QStringLiteral("45.5"));
        // The four-decimal option is the one change here that is expected to be lost on restart.
        QVERIFY2(!o.chckbx4casasdecimais->isChecked(), "not kept between runs");
        for (int plano : {1, 2}) {
            TVectormeter *vm = &app->Principal().Vectormeter(plano);
            QVERIFY(vm->Ghost());
            QVERIFY(!vm->MostraLeituras());
            QCOMPARE(vm->CircleDivisions(), 3);
            QCOMPARE(Controles(*vm).PanelResultado->VisualStyle(), TVisualStyle::vsXP);
        }
    }

    // "Furação": a listed material shows its density and locks it, "Outro"
    // takes a typed one; the drill comes back at the next start; every field
    // is spoken by its caption.
    void furacao()
    {
        {
            auto app = NovaAplicacao();
            // Fields are looked up by name directly because TControlesOpcoes does not cover the
            // Furação tab.
            auto *material = Controle<QComboBox>(app->Opcoes(), QStringLiteral("cmbxMaterial"));
            auto *densidade = Controle<TNumIO>(app->Opcoes(), QStringLiteral("NumIODensidade"));
            auto *diametro = Controle<TNumIO>(app->Opcoes(), QStringLiteral("NumIODiametroBroca"));
            // The first material is selected at start, and the density field is disabled because a
            // listed material supplies its own density.
            QCOMPARE(material->currentIndex(), 0);
            QCOMPARE(Controle<TNumIO>(app->Opcoes(), QStringLiteral("NumIOAnguloPonta"))->text(),
                     QStringLiteral("118"));
            QCOMPARE(diametro->accessibleName(), QStringLiteral("Diâmetro da broca (mm):"));
            QVERIFY(!densidade->isEnabled());
            // Index 2 fills in 2.7 for the density; index 4 is the entry that enables the field
            // for a typed value.
            material->setCurrentIndex(2);
            QCOMPARE(densidade->GetValue(), 2.7);
            material->setCurrentIndex(4);
            QVERIFY(densidade->isEnabled());
            // The density is typed with a comma and the diameter with a dot, checking that
            // TConfigFuracao keeps both as typed text.
            densidade->setText(QStringLiteral("7,1"));
            diametro->setText(QStringLiteral("6.5"));
            app->Principal().close();
        }
        auto app = NovaAplicacao();
        // Read from the options window of the new instance, so it reflects what was loaded at
        // start.
        const TConfigFuracao f = app->Opcoes().Furacao();
        QCOMPARE(f.Material, 4);
        QCOMPARE(f.Densidade, QStringLiteral("7,1"));
        QCOMPARE(f.Diametro, QStringLiteral("6.5"));
    }

    void zerarAjuste()
    {
        auto app = NovaAplicacao();
        const TControlesOpcoes o(app->Opcoes());
        // All four adjustment fields get a non-zero value first, so a "0" afterwards can only come
        // from btnZerar.
        for (TNumIO *campo :
             {o.NumIOCalAmplitude1, o.NumIOCalAmplitude2, o.NumIOCalPhase1, o.NumIOCalPhase2})
            campo->setText(QStringLiteral("12"));
        o.btnZerar->click();
        for (TNumIO *campo :
             {o.NumIOCalAmplitude1, o.NumIOCalAmplitude2, o.NumIOCalPhase1, o.NumIOCalPhase2})
            QCOMPARE(campo->text(), QStringLiteral("0"));
    }

    // "Ajuste" takes each plane in use's current average as its adjustment
    // vector (amplitude with two decimals); a plane with no reading yet takes
    // the calibration's "Sem Massa" vector; a plane not in use keeps its pair.
    void ajusteCopiaMedia_data()
    {
        QTest::addColumn<bool>("doisPlanos");
        QTest::addColumn<bool>("comLeituras");
        QTest::addColumn<QStringList>("esperado"); // Amplitude 1, Fase 1, Amplitude 2, Fase 2
        // Readings of 10 and 12 on amplitude 1 average to 11, shown with two decimals as "11,00";
        // 4 and 5 give "4,50"; the phases stay constant at 30 and 200.
        QTest::newRow("dois planos, a média")
            << true << true << QStringList{"11,00", "30", "4,50", "200"};
        // With no readings, the calibration's "Sem Massa" texts are copied unchanged, so "7,5" and
        // "3" keep their own format.
        QTest::newRow("sem leitura, o vetor sem massa")
            << true << false << QStringList{"7,5", "45", "3", "300"};
        // Only plane 2 is in use, so plane 1 keeps its starting "0" pair and plane 2 takes the
        // average.
        QTest::newRow("um plano no mancal 2")
            << false << true << QStringList{"0", "0", "4,50", "200"};
    }
    void ajusteCopiaMedia()
    {
        QFETCH(bool, doisPlanos);
        QFETCH(bool, comLeituras);
        QFETCH(QStringList, esperado);
        // Brazilian Portuguese makes the decimal mark a comma, which "11,00" and "4,50" rely on;
        // the guard restores the system locale when the test returns, even after a failed check.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        const auto volta = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
        auto app = NovaAplicacao();
        TfrmCalibra &c = app->Calibra();
        // These are the "Sem Massa" vectors that the row without readings expects to see copied.
        c.DefineTextoDoCampo(TCampoCalibra::A1SM, QStringLiteral("7,5"));
        c.DefineTextoDoCampo(TCampoCalibra::F1SM, QStringLiteral("45"));
        c.DefineTextoDoCampo(TCampoCalibra::A2SM, QStringLiteral("3"));
        c.DefineTextoDoCampo(TCampoCalibra::F2SM, QStringLiteral("300"));
        if (!doisPlanos) {
            c.DefineDoisPlanos(false);
            c.DefineMancal(2);
        }
        if (comLeituras) {
            TPipeline &p = app->Pipeline();
            p.AplicaRPMRef(1500.0f);
            // The average is cleared after the reference RPM is set, so only the two readings
            // below count toward it.
            p.ZeraMedia();
            const QList<std::pair<const char *, const char *>> leituras = {{"10", "4"},
                                                                           {"12", "5"}};
            // Each reading sends fields A to D as amplitude 1, phase 1, amplitude 2 and phase 2,
            // matching the expected columns, plus E with the same value as the reference RPM.
            for (const auto &[a1, a2] : leituras) {
                p.ProcessaCampo(u'A', QString::fromLatin1(a1));
                p.ProcessaCampo(u'B', QStringLiteral("30"));
                p.ProcessaCampo(u'C', QString::fromLatin1(a2));
                p.ProcessaCampo(u'D', QStringLiteral("200"));
                p.ProcessaCampo(u'E', QStringLiteral("1500"));
            }
        }
        const TControlesOpcoes o(app->Opcoes());
        // The comparison reads the four fields in the order amplitude 1, phase 1, amplitude 2,
        // phase 2, matching the data columns.
        o.btnAjuste->click();
        QCOMPARE(QStringList({o.NumIOCalAmplitude1->text(), o.NumIOCalPhase1->text(),
                              o.NumIOCalAmplitude2->text(), o.NumIOCalPhase2->text()}),
                 esperado);
    }

    void fecharEscondeELevantaBotao()
    {
        auto app = NovaAplicacao();
        TfrmMain &main = app->Principal();
        main.show();
        QToolButton *botao = Controle<QToolButton>(main, QStringLiteral("ToolButtonOpcoes"));
        botao->click();
        QVERIFY(app->Opcoes().isVisible());
        // A tool window: closing it only hides it, so the same object can be shown again.
        QVERIFY(app->Opcoes().windowFlags() & Qt::Tool);
        app->Opcoes().close();
        QVERIFY(app->Opcoes().isHidden());
        // Closing also releases the button's checked state, so the next click opens the window
        // again, as the last check shows.
        QVERIFY(!botao->isChecked());
        botao->click();
        QVERIFY(app->Opcoes().isVisible());
    }
};

QTEST_MAIN(TestOpcoes)
#include "tst_Opcoes.moc"
