// Every painted text of the main window fits its panel, measured with the
// font metrics of what is painted, at the window sizes an operator uses and
// in the middle of real jobs: two planes and one plane, grams and g.mm.
#include "CalibracaoExemplo.h"
#include "ControleNomeado.h"
#include "ControlesVectormeter.h"
#include "DialogosRoteiro.h"
#include "app/Aplicacao.h"
#include "app/Main.h"
#include "app/VistaPrincipal.h"
#include "calibrationwindow/uCalibra.h"
#include "controls/NumIO.h"
#include "controls/Vectormeter.h"
#include "link/FonteSemDispositivos.h"
#include "options/PaginaPortaComunicacao.h"
#include "options/uOpcoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <utility>

enum class Trabalho
{
    DoisPlanosGramas,
    DoisPlanosGmm, // a heavy rotor: five-digit limits
    UmPlanoGramas,
    UmPlanoMiliGmm, // milligrams: eight-digit limits
    Incoerente,     // the incoherence warning in both result panels
};
Q_DECLARE_METATYPE(Trabalho)

namespace {

// Smallest caption a panel may shrink to at these sizes.
constexpr int PontosLegiveis = 7;

struct Cenario
{
    bool DoisPlanos;
    int Unidade;
    bool Miligramas;
    const char *PesoRotor;
};

Cenario CenarioDe(Trabalho t)
{
    switch (t) {
    case Trabalho::DoisPlanosGramas:
    case Trabalho::Incoerente:
        return {true, 0, false, "100"};
    case Trabalho::DoisPlanosGmm:
        return {true, 2, false, "1000"};
    case Trabalho::UmPlanoGramas:
        return {false, 0, false, "100"};
    case Trabalho::UmPlanoMiliGmm:
        break;
    }
    return {false, 2, true, "1000"};
}

// A calibration finished as an operator would, a better rotor typed by hand
// (the ghost keeps the first result), plane 1's mass split.
void Prepara(TAplicacao &app, Trabalho trabalho)
{
    const Cenario c = CenarioDe(trabalho);
    TfrmCalibra &cal = app.Calibra();
    Controle<QCheckBox>(app.Opcoes(), QStringLiteral("ChckbxGost"))->setChecked(true);
    Controle<QRadioButton>(
        app.Opcoes(), QStringLiteral("RadioGroupResultadoItem%1").arg(static_cast<int>(c.Unidade)))
        ->click();
    Controle<QCheckBox>(app.PaginaPorta(), QStringLiteral("CheckBoxManual"))->setChecked(true);
    PreencheCalibracaoExemplo(cal, c.PesoRotor, c.Miligramas, c.DoisPlanos);
    cal.FimCalibraClick();
    app.Vista().RefinaManual(3.0f, 40.0f, 1.5f, 210.0f);
    if (trabalho == Trabalho::Incoerente)
        app.Vista().RefinaManual(3e37f, 40.0f, 1.5f, 210.0f);
    Controles(app.Principal().Vectormeter(1)).MassDivider->click();
}

QString Onde(const QString &painel, const QString &texto)
{
    QString t = texto;
    return painel + QStringLiteral(": \"") + t.replace(u'\n', u'|') + u'"';
}

} // namespace

class TestTextosCabem : public QObject
{
    Q_OBJECT

    QTemporaryDir FPasta;
    TFonteSemDispositivos FDispositivos;
    TDialogosRoteiro FDialogos;
    std::unique_ptr<TAplicacao> FApp;

private Q_SLOTS:
    void init()
    {
        FDialogos = TDialogosRoteiro();
        FApp =
            std::make_unique<TAplicacao>(FPasta.filePath(QStringLiteral("MV330.ini")),
                                         FPasta.filePath(QStringLiteral("Documentos")), FDialogos,
                                         FPasta.filePath(QStringLiteral("portas")), FDispositivos);
    }
    void cleanup() { FApp.reset(); }

    void paineisPintados_data()
    {
        QTest::addColumn<QSize>("janela"); // empty: maximised
        QTest::addColumn<Trabalho>("trabalho");
        const std::pair<const char *, Trabalho> trabalhos[] = {
            {"dois planos, g", Trabalho::DoisPlanosGramas},
            {"dois planos, g.mm", Trabalho::DoisPlanosGmm},
            {"um plano, g", Trabalho::UmPlanoGramas},
            {"um plano, mg.mm", Trabalho::UmPlanoMiliGmm},
            {"incoerente", Trabalho::Incoerente}};
        // The four sizes of the issue, a laptop and a large screen maximised,
        // and maximised on the test's screen.
        const QSize janelas[] = {
            QSize(800, 600),  QSize(1003, 601),  QSize(1300, 900), QSize(1920, 1080),
            QSize(1366, 768), QSize(2560, 1440), QSize()};
        for (const QSize &j : janelas)
            for (const auto &[nome, t] : trabalhos)
                QTest::addRow("%s, %s",
                              j.isEmpty() ? "maximizada"
                                          : qPrintable(QStringLiteral("%1x%2").arg(j.width()).arg(
                                                j.height())),
                              nome)
                    << j << t;
    }
    void paineisPintados()
    {
        QFETCH(QSize, janela);
        QFETCH(Trabalho, trabalho);
        TfrmMain &main = FApp->Principal();
        main.show();
        Prepara(*FApp, trabalho);
        if (janela.isEmpty())
            main.showMaximized();
        else
            main.resize(janela);
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCoreApplication::processEvents();

        int planos = 0;
        for (int plano : {1, 2}) {
            TVectormeter *vm = &main.Vectormeter(plano);
            if (!vm->isVisible())
                continue;
            ++planos;
            const QRect dentro = vm->rect();
            const TControlesVectormeter c(*vm);
            for (TPainelEstilo *painel :
                 {c.PanelResidual, c.PanelResultado, c.PanelDivisor, c.PanelInfo1}) {
                if (!painel->isVisible() || painel->Caption().isEmpty())
                    continue;
                const TextoAjustado t = painel->TextoPintado();
                const QString onde = Onde(painel->objectName(), painel->Caption());
                QVERIFY2(dentro.contains(painel->geometry()), qPrintable(onde));
                QVERIFY2(painel->rect().contains(t.caixa), qPrintable(onde));
                QVERIFY2(
                    t.fonte.pointSize() >= PontosLegiveis,
                    qPrintable(onde + QStringLiteral(" em %1 pontos").arg(t.fonte.pointSize())));
            }
            // The dial's line labels: inside the control, above the result panel.
            for (const RotuloDial &r : vm->Dial().rotulos) {
                QVERIFY2(dentro.contains(r.caixa), qPrintable(r.texto));
                QVERIFY2(r.caixa.bottom() < c.PanelResultado->geometry().top(),
                         qPrintable(r.texto));
            }
            // The typed-vector fields and their labels, inside their panel.
            TPainelEstilo *info2 = c.PanelInfo2;
            QVERIFY(info2->isVisible());
            for (QWidget *w :
                 {static_cast<QWidget *>(c.LblAmplitude), static_cast<QWidget *>(c.LblFase),
                  static_cast<QWidget *>(c.EditAmplitude), static_cast<QWidget *>(c.EditFase)}) {
                QVERIFY2(info2->rect().contains(w->geometry()), qPrintable(w->objectName()));
                if (auto *rotulo = qobject_cast<QLabel *>(w))
                    QVERIFY2(rotulo->fontMetrics().horizontalAdvance(rotulo->text()) <=
                                 rotulo->contentsRect().width(),
                             qPrintable(rotulo->text()));
            }
        }
        QCOMPARE(planos, CenarioDe(trabalho).DoisPlanos ? 2 : 1);
    }

    // The stabilisation text of the tool bar: whole, or not on show at all
    // (moved out to the tool bar's extension menu), never cut.
    void estabilizacao_data()
    {
        QTest::addColumn<int>("largura");
        for (int largura : {800, 1003, 1100, 1150, 1300, 1920})
            QTest::addRow("%d", largura) << largura;
    }
    void estabilizacao()
    {
        QFETCH(int, largura);
        TfrmMain &main = FApp->Principal();
        main.show();
        main.resize(largura, 700);
        QLabel *estab = Controle<QLabel>(main, QStringLiteral("lblEstab"));
        for (const QString &texto :
             {QStringLiteral(" Estabilização OK"), QStringLiteral(" Estabilizando..."),
              QStringLiteral(" Sem rotação...")}) {
            FApp->Vista().MostraEstabilizacao(texto);
            QVERIFY(QTest::qWaitForWindowExposed(&main));
            QCoreApplication::processEvents();
            // The bar fits at every width here: a label pushed into the tool
            // bar's overflow would be a text the operator never sees.
            QVERIFY2(estab->isVisible(), qPrintable(texto));
            QVERIFY2(estab->fontMetrics().horizontalAdvance(texto) <= estab->contentsRect().width(),
                     qPrintable(texto));
            const QRect naJanela(estab->mapTo(&main, QPoint(0, 0)), estab->size());
            QVERIFY2(main.rect().contains(naJanela), qPrintable(texto));
        }
    }
};

QTEST_MAIN(TestTextosCabem)
#include "tst_TextosCabem.moc"
