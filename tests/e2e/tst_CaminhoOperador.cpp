// A whole two-plane job as a technician does it, action by action, from a
// first start with nothing stored to the PDF certificate: it must take at
// most 27 actions.
//
// How actions are counted:
// - a press of a button or a tab, a pick from a list, the answer to a
//   message box or to a save dialog: one action each;
// - a typed field: one action (its whole text) when the focus is already in
//   it or the Tab key takes it there from where the focus is; a field that
//   must be clicked first costs the click as one more action. The test
//   presses Tab and checks where the focus went: the program's own order;
// - waiting (the port search, a reading, the rotor spinning up) is none;
// - the rotor's physical work (trial masses on and off, the correction
//   masses, stopping and starting) is listed, not counted: it is done on the
//   simulated rotor, not in the program.
//
// The calibration's "Cliente" page is not offered (its tab is hidden), so
// the customer, part and operator are typed where the program puts the
// focus for them: the report window's additional fields.
#include "BancadaTrabalho.h"
#include "ControleNomeado.h"
#include "ControlesPrincipal.h"
#include "ControlesVectormeter.h"
#include "reports/SalvarComo.h"
#include "reports/ValoresIniciaisFinais.h"
#include "reportwindows/uRelatorio.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTabBar>
#include <algorithm>
#include <functional>

namespace {

constexpr qsizetype MaximoAcoes = 27;
constexpr double MassaTeste = 10; // g, at 0 degrees on a 100 mm radius
const QString kCliente = QStringLiteral("Usina Rio Claro");
const QString kPeca = QStringLiteral("Exaustor 7");
const QString kOperador = QStringLiteral("Marta Lima");

void Clica(QWidget *controle)
{
    QVERIFY2(controle->isVisible() && controle->isEnabled(), qPrintable(controle->objectName()));
    QTest::mouseClick(controle, Qt::LeftButton);
}

void ClicaAba(QTabWidget *paginas, const QString &legenda)
{
    QTabBar *barra = paginas->tabBar();
    for (int i = 0; i < barra->count(); ++i) {
        if (barra->tabText(i).remove(u'&') != legenda)
            continue;
        QVERIFY2(barra->isTabVisible(i), qPrintable(legenda));
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
        QCOMPARE(paginas->currentIndex(), i);
        return;
    }
    QFAIL(qPrintable(legenda));
}

// The Tab key where the focus is: it must land on `campo`.
void Tab(QWidget *janela, QLineEdit *campo)
{
    QWidget *foco = janela->focusWidget();
    QVERIFY(foco);
    QTest::keyClick(foco, Qt::Key_Tab);
    QVERIFY2(
        campo->hasFocus(),
        qPrintable(QStringLiteral("Tab em %1 foi a %2, não a %3")
                       .arg(foco->objectName(),
                            janela->focusWidget() ? janela->focusWidget()->objectName() : QString(),
                            campo->objectName())));
}

// Typed into the focused field, over what a numeric field selects on focus.
void Digita(QLineEdit *campo, const QString &texto)
{
    if (QTest::currentTestFailed())
        return;
    QVERIFY(campo->hasFocus());
    QTRY_COMPARE(campo->selectedText(), campo->text());
    QTest::keyClicks(campo, texto);
    QCOMPARE(campo->text(), texto);
}

// "Tab, digitar": one action, the Tab to the next field and the typing there.
void TabEDigita(QWidget *janela, QLineEdit *campo, const QString &texto)
{
    Tab(janela, campo);
    Digita(campo, texto);
}

} // namespace

class TestCaminhoOperador : public QObject
{
    Q_OBJECT

    QStringList FAcoes; // what the operator did in the program, in order
    QStringList FTexto; // the same numbered, with the rotor's work between
    int FRespostas = 0; // of the actions, answers to boxes and file dialogs
    const TDialogosRoteiro *FDialogos = nullptr;
    qsizetype FRespondidos = 0; // the dialogs' requests answered so far

    // One operator action: counted, listed and done. After a failure
    // nothing more is done: the rest of the path would only wait in vain.
    void Acao(const QString &descricao, const std::function<void()> &faz)
    {
        if (QTest::currentTestFailed())
            return;
        FAcoes.append(descricao);
        FTexto.append(QStringLiteral("%1. %2").arg(FAcoes.size(), 2).arg(descricao));
        faz();
    }
    // The answer to a box or dialog an earlier action opened (the scripted
    // dialogs gave it then): it must have been asked, after those answered.
    void Resposta(const QString &descricao, const QString &titulo, const QString &texto = {})
    {
        Acao(descricao, [&] {
            ++FRespostas;
            const auto &pedidos = FDialogos->Pedidos;
            const auto pedido =
                std::find_if(pedidos.cbegin() + FRespondidos, pedidos.cend(),
                             [&](const TDialogosRoteiro::Pedido &p) {
                                 return p.Titulo == titulo && (texto.isEmpty() || p.Texto == texto);
                             });
            QVERIFY2(pedido != pedidos.cend(), qPrintable(titulo + QStringLiteral(": ") + texto));
            FRespondidos = pedido - pedidos.cbegin() + 1;
        });
    }
    // Work on the rotor, not in the program: listed, not counted.
    void Rotor(const QString &descricao, const std::function<void()> &faz)
    {
        if (QTest::currentTestFailed())
            return;
        FTexto.append(QStringLiteral("    (rotor) ") + descricao);
        faz();
    }

private Q_SLOTS:
    void trabalhoContado()
    {
        TBancadaTrabalho b;
        FDialogos = &b.Dialogos;
        QVERIFY(b.Pasta.isValid());
        QVERIFY(b.IniciaSimulador());
        // A first start: no settings, no port stored, no calibration, the
        // default averaging.
        b.App = std::make_unique<TAplicacao>(b.Arquivo(QStringLiteral("MV330.ini")),
                                             b.Arquivo(QStringLiteral("Documentos")), b.Dialogos,
                                             b.Portas(), b.Dispositivos);
        b.App->AbreArgumentos({QStringLiteral("Balanceador")});
        TfrmMain &main = b.App->Principal();
        const TControlesPrincipal ctl(main);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // The program finds the interface by itself after the re-arm time.
        const int rearme = b.App->Opcoes().TempoRearme();
        QTRY_VERIFY_WITH_TIMEOUT(b.App->Ligacao().Estado.InterfaceConectada, (rearme + 15) * 1000);
        QTRY_COMPARE_WITH_TIMEOUT(ctl.LabelRotacaoMain->text(), QStringLiteral("1500 RPM"),
                                  EsperaMs);

        TfrmCalibra &c = b.App->Calibra();
        auto *paginas = Controle<QTabWidget>(c, QStringLiteral("PageCalibra"));
        auto *ler = Controle<QPushButton>(c, QStringLiteral("SpeedButtonLer"));
        auto campo = [&](TCampoCalibra id) {
            return Controle<TNumIO>(c, QLatin1String(DescricaoCampo(id).Nome));
        };
        auto leVetores = [&] {
            QVERIFY(b.RotorAssentado());
            Clica(ler);
            QVERIFY(ler->isChecked());
            QTRY_VERIFY_WITH_TIMEOUT(!ler->isChecked(), EsperaMs);
        };

        // ---- Calibration: rotor data, target, three runs ----
        Acao(QStringLiteral("\"Calibração\""), [&] {
            Clica(ctl.tlbtnCalibrar);
            QVERIFY(QTest::qWaitForWindowActive(&c));
            QCOMPARE(c.PaginaAtual(), TPaginaCalibra::ISO);
            // The first field to fill in waits with the focus.
            QTRY_VERIFY(campo(TCampoCalibra::PesoRotor)->hasFocus());
        });
        Acao(QStringLiteral("digitar o peso do rotor, 20"),
             [&] { Digita(campo(TCampoCalibra::PesoRotor), QStringLiteral("20")); });
        Acao(QStringLiteral("Tab, digitar \"RPM de trabalho\", 1500"),
             [&] { TabEDigita(&c, campo(TCampoCalibra::RPMTrabalho), QStringLiteral("1500")); });
        auto *grau = Controle<QComboBox>(c, QStringLiteral("ComboBoxISO"));
        Acao(QStringLiteral("abrir a lista \"Classe ISO G\""), [&] {
            // The box is editable: its arrow opens the list.
            QTest::mouseClick(grau, Qt::LeftButton, {},
                              QPoint(grau->width() - 6, grau->height() / 2));
            QTRY_VERIFY(grau->view()->isVisible());
        });
        Acao(QStringLiteral("escolher 2,5"), [&] {
            QAbstractItemView *lista = grau->view();
            const QPoint onde = lista
                                    ->visualRect(grau->model()->index(
                                        grau->findText(QStringLiteral("2") + SeparadorDecimal() +
                                                       QStringLiteral("5")),
                                        0))
                                    .center();
            // A release right after the list opened is taken for the opening click's.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            QTest::mouseMove(lista->viewport(), onde);
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, onde);
            QTRY_VERIFY(!lista->isVisible());
            QCOMPARE(c.ValorDoCampo(TCampoCalibra::ClasseISO), 2.5);
        });

        Acao(QStringLiteral("aba \"Sem Massa\""),
             [&] { ClicaAba(paginas, QStringLiteral("Sem Massa")); });
        Acao(QStringLiteral("\"Ler Vetores\""), leVetores);
        Rotor(QStringLiteral("colocar 10 g a 0° no plano 1"), [&] { b.Massa(1, MassaTeste, 0); });
        Acao(QStringLiteral("aba \"Massa no Plano 1\""), [&] {
            ClicaAba(paginas, QStringLiteral("Massa no Plano 1"));
            QTRY_VERIFY(campo(TCampoCalibra::RaioM1)->hasFocus());
        });
        Acao(QStringLiteral("digitar o raio, 100"),
             [&] { Digita(campo(TCampoCalibra::RaioM1), QStringLiteral("100")); });
        Acao(QStringLiteral("Tab, digitar \"Peso (g)\", 10"),
             [&] { TabEDigita(&c, campo(TCampoCalibra::PesoM1), QStringLiteral("10")); });
        Acao(QStringLiteral("\"Ler Vetores\""), leVetores);
        Rotor(QStringLiteral("passar a massa de teste do plano 1 ao plano 2"), [&] {
            b.Retira(1, MassaTeste, 0);
            b.Massa(2, MassaTeste, 0);
        });
        Acao(QStringLiteral("aba \"Massa no Plano 2\""),
             [&] { ClicaAba(paginas, QStringLiteral("Massa no Plano 2")); });
        Acao(QStringLiteral("\"Peça Simétrica\": a massa de teste do plano 1"), [&] {
            Clica(Controle<QToolButton>(c, QStringLiteral("tlbtnSimetria")));
            QCOMPARE(c.TextoDoCampo(TCampoCalibra::RaioM2), QStringLiteral("100"));
            QCOMPARE(c.TextoDoCampo(TCampoCalibra::PesoM2), QStringLiteral("10"));
        });
        Acao(QStringLiteral("\"Ler Vetores\""), leVetores);

        Acao(QStringLiteral("\"Finalizar\""), [&] {
            Clica(Controle<QPushButton>(c, QStringLiteral("ButtonFim2Planos")));
            QVERIFY(c.isHidden());
        });
        Resposta(QStringLiteral("\"OK\" a \"Retirar peso de prova!\""),
                 QStringLiteral("Informação"), QStringLiteral("Retirar peso de prova!"));
        Resposta(QStringLiteral("\"Sim\" a \"Definir este valor como inicial?\""),
                 kTituloConfirmacao, kPerguntaValorInicial);

        // ---- Correction: placed while the rotor stands, which starts a new
        // average by itself (no "Refazer Medidas") ----
        Rotor(QStringLiteral("parar o rotor"), [&] {
            b.Simulador.Comando("para");
            QTRY_COMPARE_WITH_TIMEOUT(ctl.lblEstab->text(), QStringLiteral(" Sem rotação..."),
                                      EsperaMs);
        });
        Rotor(QStringLiteral("retirar a massa de teste do plano 2"),
              [&] { b.Retira(2, MassaTeste, 0); });
        Rotor(QStringLiteral("colocar as massas que os dois mostradores indicam"), [&] {
            for (int p : {1, 2}) {
                const TVectormeter &vm = *ctl.Vectormeter[p - 1];
                QVERIFY2(Controles(vm).PanelResultado->Caption().startsWith(
                             QStringLiteral("Adicionar ")),
                         qPrintable(Controles(vm).PanelResultado->Caption()));
                b.Massa(p, vm.Amplitude(), vm.Phase());
            }
        });
        Rotor(QStringLiteral("partir o rotor: os dois planos \"Aprovado\""), [&] {
            b.Simulador.Comando("parte");
            QVERIFY(b.RotorAssentado());
            QTRY_VERIFY_WITH_TIMEOUT(b.Aprovado(1) && b.Aprovado(2), EsperaMs);
        });
        if (QTest::currentTestFailed())
            return;
        // What is left on the simulated rotor is well within each plane's limit.
        for (int p : {1, 2})
            QVERIFY2(std::abs(b.Resto(p)) < 0.2 * b.App->Dados().Gramas.Ideal[p],
                     qPrintable(QStringLiteral("%1 %2")
                                    .arg(std::abs(b.Resto(p)))
                                    .arg(b.App->Dados().Gramas.Ideal[p])));

        // ---- The record and the certificate ----
        // Each save dialog is answered with the name it proposes.
        const QString pastaDados = b.App->Config().Relatorio.DirDados;
        const QString registro =
            QDir(pastaDados)
                .filePath(NomeRegistroProposto(QString(), QDate::currentDate()) +
                          QStringLiteral(".BalDados"));
        b.Dialogos.Arquivos.append(registro);
        Acao(QStringLiteral("\"Valor final\""), [&] { Clica(ctl.tlbtnValorFinal); });
        Resposta(QStringLiteral("\"Salvar\" com o nome proposto"), kTituloSalvarComo);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(b.Dialogos.Pedidos.last().Caminho, registro);
        QVERIFY(QFileInfo::exists(registro));

        Acao(QStringLiteral("\"Abrir relatório\", na barra de status"), [&] {
            Clica(Controle<QToolButton>(main, QStringLiteral("btnAbrirRelatorio")));
            QVERIFY(QTest::qWaitForWindowActive(&b.App->Relatorio()));
        });
        if (QTest::currentTestFailed())
            return;
        TFrmRelatorio &r = b.App->Relatorio();
        TAbreArquivoTeste abridor;
        r.DefineAbridor(&abridor);
        auto campoRelatorio = [&](const QString &rotulo) -> QLineEdit * {
            for (QLabel *l : r.findChildren<QLabel *>())
                if (l->text() == rotulo)
                    return qobject_cast<QLineEdit *>(l->buddy());
            return nullptr;
        };
        QLineEdit *cliente = campoRelatorio(QStringLiteral("Cliente"));
        QLineEdit *peca = campoRelatorio(QStringLiteral("Peça"));
        QLineEdit *operador = campoRelatorio(QStringLiteral("Operador"));
        QVERIFY(cliente && peca && operador);
        Acao(QStringLiteral("digitar o cliente (o foco já está em \"Cliente\")"),
             [&] { Digita(cliente, kCliente); });
        Acao(QStringLiteral("Tab, digitar a peça"), [&] { TabEDigita(&r, peca, kPeca); });
        Acao(QStringLiteral("Tab, digitar o operador"),
             [&] { TabEDigita(&r, operador, kOperador); });
        const QString pdf =
            QDir(pastaDados)
                .filePath(QFileInfo(registro).completeBaseName() + QStringLiteral(".pdf"));
        b.Dialogos.Arquivos.append(pdf);
        Acao(QStringLiteral("\"Gerar PDF\""),
             [&] { Clica(Controle<QToolButton>(r, QStringLiteral("tlbtnGeraRelatorio"))); });
        Resposta(QStringLiteral("\"Salvar\" com o nome proposto"), kTituloSalvarComo);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(b.Dialogos.Pedidos.last().Caminho, pdf);
        QCOMPARE(abridor.Abertos, QStringList{pdf});

        const QString lista = FTexto.join(u'\n');
        qInfo().noquote() << QStringLiteral("Ações do operador:\n") + lista;
        // Nothing else waited on the operator.
        QCOMPARE(b.Dialogos.Pedidos.size() - b.Dialogos.Avisos, FRespostas);
        QVERIFY2(FAcoes.size() <= MaximoAcoes, qPrintable(lista));

        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext não instalado: o texto do PDF não foi conferido");
        const QString texto = TextoDoPdf(pdf);
        for (const QString &esperado :
             {kCliente, kPeca, kOperador, QStringLiteral("Resultado do rotor: Aprovado")})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + u'\n' + texto));
    }
};

QTEST_MAIN(TestCaminhoOperador)
#include "tst_CaminhoOperador.moc"
