// The reading and timer paths of the whole program, fed with the interface's
// bytes: a message raised while a line is handled or while the silence timer
// ticks never waits for the operator (the timer keeps ticking while it is
// on show), and a read started on a calibration page averages that page's
// own readings only.
#include "ControlesPrincipal.h"
#include "ControlesVectormeter.h"
#include "DialogosRoteiro.h"
#include "app/Aplicacao.h"
#include "app/Ligacao.h"
#include "app/Main.h"
#include "balance/FormataValor.h"
#include "calibrationwindow/uCalibra.h"
#include "controls/NumIO.h"
#include "controls/Vectormeter.h"
#include "link/ControladorLink.h"
#include "link/FonteSemDispositivos.h"
#include "link/Pipeline.h"
#include "options/uOpcoes.h"
#include "ui/DialogosQt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace {

// Scripted answers; a box that waits for the operator is what these paths
// must never show, so it is recorded apart.
class TDialogosSemEspera : public TDialogosRoteiro
{
public:
    QStringList Bloqueantes;
    TRespostaMensagem Mensagem(QWidget *dono, const QString &texto, const QString &titulo,
                               TIconeMensagem icone, TBotoesMensagem botoes) override
    {
        Bloqueantes << texto;
        return TDialogosRoteiro::Mensagem(dono, texto, titulo, icone, botoes);
    }
};

// The program in a temporary folder, on a machine without serial ports.
struct TPrograma
{
    QTemporaryDir Pasta;
    TFonteSemDispositivos Dispositivos;
    std::unique_ptr<TAplicacao> App;

    explicit TPrograma(IDialogos &dialogos)
    {
        App = std::make_unique<TAplicacao>(Pasta.filePath(QStringLiteral("MV330.ini")),
                                           Pasta.filePath(QStringLiteral("Documentos")), dialogos,
                                           Pasta.filePath(QStringLiteral("portas")), Dispositivos);
    }

    // One reading as the interface sends it.
    void Leitura(const QByteArray &a1, const QByteArray &f1, const QByteArray &a2,
                 const QByteArray &f2, const QByteArray &rpm = "1000")
    {
        App->Ligacao().Protocolo.RecebeSerial("A" + a1 + "\rB" + f1 + "\rC" + a2 + "\rD" + f2 +
                                              "\rE" + rpm + "\r");
    }

    // Two planes, trial masses of 1 g at 0 degrees, radius 100 mm, and an
    // identity influence matrix: the correction equals the reading.
    void CalibracaoIdentidade()
    {
        TfrmCalibra &c = App->Calibra();
        using C = TCampoCalibra;
        for (const C campo : {C::RaioM1, C::RaioM2})
            c.DefineTextoDoCampo(campo, QStringLiteral("100"));
        for (const C campo : {C::PesoM1, C::PesoM2})
            c.DefineTextoDoCampo(campo, QStringLiteral("1"));
        App->Dados().Influencia.B11 = {1.0, 0.0};
        App->Dados().Influencia.B22 = {1.0, 0.0};
        App->Dados().RaioCorrecao[1] = 100.0f;
        App->Dados().RaioCorrecao[2] = 100.0f;
    }

    // The main branch measures: a reference speed and a cycle running.
    void Mede()
    {
        App->Pipeline().AplicaRPMRef(1000.0f);
        App->Pipeline().ZeraMedia();
    }

    void Silencio(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            App->Pipeline().ConfereSilencio();
    }
};

enum class TCaminho
{
    EfeitoNulo,
    Incoerente,
    PesoPadrao,
    SemPortas
};

} // namespace

Q_DECLARE_METATYPE(TCaminho)

class TestCaminhoLeitura : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::system()); }

    void mensagensNaoEsperam_data()
    {
        QTest::addColumn<TCaminho>("caminho");
        QTest::addColumn<QString>("texto");
        QTest::newRow("zero trial effect, from a reading")
            << TCaminho::EfeitoNulo << QStringLiteral("O efeito da massa de prova é nulo");
        QTest::newRow("incoherent correction, from a reading")
            << TCaminho::Incoerente
            << QStringLiteral("Verifique se os valores dos vetores estão coerentes!");
        QTest::newRow("standard weight missing, from a reading")
            << TCaminho::PesoPadrao << QStringLiteral("Informe o peso da arruela na calibração!");
        QTest::newRow("no ports, from the silence timer's re-arm")
            << TCaminho::SemPortas << QStringLiteral("Você não possui portas de comunicação");
    }

    void mensagensNaoEsperam()
    {
        QFETCH(TCaminho, caminho);
        QFETCH(QString, texto);
        TDialogosSemEspera dialogos;
        TPrograma p(dialogos);
        switch (caminho) {
        case TCaminho::EfeitoNulo:
            p.CalibracaoIdentidade();
            p.App->Calibra().DefineDoisPlanos(false); // no one-plane trial effect in this run
            p.Mede();
            p.Leitura("5.00", "30.0", "2.00", "100.0");
            break;
        case TCaminho::Incoerente:
            p.CalibracaoIdentidade();
            p.Mede();
            p.Leitura("100000000000.00", "30.0", "100000000000.00", "100.0");
            break;
        case TCaminho::PesoPadrao: {
            p.CalibracaoIdentidade();
            Controle<QCheckBox>(p.App->Opcoes(), QStringLiteral("chckbxPesoPadrao"))
                ->setChecked(true);
            p.App->Calibra().DefineTextoDoCampo(TCampoCalibra::PesoPadrao, QStringLiteral("0"));
            TVectormeter &vm = p.App->Principal().Vectormeter(1);
            vm.SetPesoPadrao(0.0f);
            Controles(vm).ButtonDown->setChecked(true);
            p.Mede();
            p.Leitura("2.50", "30.0", "2.00", "100.0");
            break;
        }
        case TCaminho::SemPortas:
            p.Silencio(p.App->Opcoes().TempoRearme() + 1);
            break;
        }
        QVERIFY2(dialogos.Bloqueantes.isEmpty(), qPrintable(dialogos.Bloqueantes.join(u'|')));
        QCOMPARE(dialogos.Avisos, 1);
        QVERIFY2(dialogos.Pedidos.last().Texto.startsWith(texto),
                 qPrintable(dialogos.Pedidos.last().Texto));
    }

    // The re-arm's message comes from the one-second timer itself: while it
    // is on show the timer goes on ticking, so silence, relay and re-arm
    // keep working. The box is closed by hand after five more ticks (or,
    // should the timer stand still, after a few seconds).
    void tempoContinuaComMensagemAberta()
    {
        TDialogosQt dialogos;
        TPrograma p(dialogos);
        QTimer &tempo = *p.App->Principal().findChild<QTimer *>(QStringLiteral("TimerTempoporta"));
        tempo.setInterval(20); // the re-arm (10 ticks) within a fraction of a second

        int ticks = 0;
        connect(&tempo, &QTimer::timeout, this, [&ticks] { ++ticks; });
        QPointer<QMessageBox> caixa;
        int ticksAoAbrir = -1;
        int ticksComCaixa = -1;
        auto fecha = [&] {
            if (!caixa || ticksComCaixa >= 0)
                return;
            ticksComCaixa = ticks - ticksAoAbrir;
            caixa->done(QMessageBox::Ok);
        };
        // Its own timer also runs inside a nested event loop, should the
        // box run one.
        QTimer vigia;
        vigia.setInterval(10);
        connect(&vigia, &QTimer::timeout, this, [&] {
            if (!caixa) {
                for (QWidget *janela : QApplication::topLevelWidgets())
                    if (auto *c = qobject_cast<QMessageBox *>(janela); c && c->isVisible())
                        caixa = c;
                if (!caixa)
                    return;
                ticksAoAbrir = ticks;
                QTimer::singleShot(5000, caixa, fecha);
            }
            if (ticks - ticksAoAbrir >= 5)
                fecha();
        });
        vigia.start();
        QTRY_VERIFY_WITH_TIMEOUT(ticksComCaixa >= 0, 20000);
        QVERIFY2(ticksComCaixa >= 5, qPrintable(QString::number(ticksComCaixa)));
    }

    // Every reading of an incoherent cycle raises the same warning: one box
    // is on show, not one per reading.
    void avisoRepetidoUmaCaixa()
    {
        TDialogosQt dialogos;
        TPrograma p(dialogos);
        TfrmMain &main = p.App->Principal();
        const TControlesPrincipal ctl(main);
        ctl.cmbxMedia->setCurrentIndex(ctl.cmbxMedia->findText(QStringLiteral("3")));
        p.CalibracaoIdentidade();
        p.Mede();
        // A box that waited would hold the readings: closed after a while,
        // the count shows it.
        QTimer::singleShot(3000, this, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        auto caixas = [] {
            int n = 0;
            for (QWidget *janela : QApplication::topLevelWidgets())
                if (qobject_cast<QMessageBox *>(janela) && janela->isVisible())
                    ++n;
            return n;
        };
        for (int i = 0; i < 3; ++i)
            p.Leitura("100000000000.00", "30.0", "100000000000.00", "100.0");
        QCOMPARE(caixas(), 1);
        QCOMPARE(ctl.lblMedia->text(), QStringLiteral("Media 3/3"));
    }

    // After a completed read on "Sem Massa", Enter on "Massa no Plano 1"
    // reads that page afresh: its field shows its own reading, not an
    // average with the readings of the page before.
    void leituraNovaEmCadaPagina()
    {
        TDialogosRoteiro dialogos;
        TPrograma p(dialogos);
        TfrmMain &main = p.App->Principal();
        const TControlesPrincipal ctl(main);
        TfrmCalibra &c = p.App->Calibra();
        ctl.cmbxMedia->setCurrentIndex(ctl.cmbxMedia->findText(QStringLiteral("3")));
        p.App->Ligacao().Estado.InterfaceConectada = true;
        main.show();
        QTest::mouseClick(ctl.tlbtnCalibrar, Qt::LeftButton);
        QVERIFY(c.isVisible());

        c.MostraPagina(TPaginaCalibra::SemMassa);
        QTest::mouseClick(c.findChild<QPushButton *>(QStringLiteral("SpeedButtonLer")),
                          Qt::LeftButton);
        for (int i = 0; i < 3; ++i)
            p.Leitura("5.00", "30.0", "2.00", "100.0");
        QVERIFY(!c.Lendo());
        QCOMPARE(c.TextoDoCampo(TCampoCalibra::A1SM), FormataValor(5.0));

        c.MostraPagina(TPaginaCalibra::MassaPlano1);
        // The tab bar passes Enter on to the window.
        QWidget *foco = c.findChild<QTabWidget *>(QStringLiteral("PageCalibra"))->tabBar();
        foco->setFocus();
        QTest::keyClick(foco, Qt::Key_Return);
        QVERIFY(c.Lendo());
        p.Leitura("20.00", "120.0", "4.00", "200.0");
        QCOMPARE(c.TextoDoCampo(TCampoCalibra::A1M1), FormataValor(20.0));
        QCOMPARE(c.TextoDoCampo(TCampoCalibra::F1M1), QStringLiteral("120"));
        QCOMPARE(ctl.lblMedia->text(), QStringLiteral("Media 1/3"));
        QVERIFY(c.Lendo());
    }
};

QTEST_MAIN(TestCaminhoLeitura)
#include "tst_CaminhoLeitura.moc"
