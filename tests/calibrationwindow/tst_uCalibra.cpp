#include "ControleNomeado.h"
#include "DialogosRoteiro.h"
#include "PrincipalCalibraTeste.h"

#include "calibrationwindow/uCalibra.h"
#include "common/ArquivoAtomico.h"
#include "common/Configuracao.h"
#include "controls/NumIO.h"
#include "options/uOpcoes.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// One calibration window with everything it talks to.
struct TBancada
{
    QTemporaryDir Pasta;
    TConfigOpcoes Config;
    TPrincipalCalibraTeste Principal;
    TDialogosRoteiro Dialogos;
    std::unique_ptr<TFormOpcoes> Opcoes;
    std::unique_ptr<TfrmCalibra> Janela;

    TBancada()
    {
        const QString ini = Pasta.filePath(QStringLiteral("MV330.ini"));
        Opcoes = std::make_unique<TFormOpcoes>(ini, Config);
        Janela = std::make_unique<TfrmCalibra>(ini, Config, Principal, *Opcoes, Dialogos);
    }
    TfrmCalibra &J() { return *Janela; }
    QString UltimaMensagem() const { return Dialogos.Pedidos.isEmpty() ? QString() : Dialogos.Pedidos.last().Texto; }
};

// A complete two-plane calibration record typed into the window.
void Preenche(TfrmCalibra &j)
{
    j.CheckBoxManualClick(true);
    j.ComboBoxISO->setCurrentText(QStringLiteral("6,3"));
    j.NumIOPesoRotor->setText(QStringLiteral("100"));
    j.NumIORPMTrabalho->setText(QStringLiteral("3000"));
    const QList<std::pair<TNumIO *, const char *>> campos = {
        {j.NumIOA1SM, "10"},  {j.NumIOF1SM, "30"},  {j.NumIOA2SM, "8"},   {j.NumIOF2SM, "200"},
        {j.NumIOA1M1, "15"},  {j.NumIOF1M1, "60"},  {j.NumIOA2M1, "9"},   {j.NumIOF2M1, "210"},
        {j.NumIOA1M2, "11"},  {j.NumIOF1M2, "40"},  {j.NumIOA2M2, "14"},  {j.NumIOF2M2, "250"},
        {j.NumIOPesoM1, "5"}, {j.NumIOAnguloM1, "0"}, {j.NumIORaioM1, "100"}, {j.NumIODiv1, "8"},
        {j.NumIOPesoM2, "5"}, {j.NumIOAnguloM2, "0"}, {j.NumIORaioM2, "100"}, {j.NumIODiv2, "8"}};
    for (const auto &[campo, texto] : campos)
        campo->setText(QString::fromLatin1(texto));
}

void GravaBytes(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray LeBytes(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a screen reader says for the control.
QString Falado(QWidget *controle)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(controle);
    return i ? i->text(QAccessible::Name) : QString();
}

bool AbaVisivel(const TfrmCalibra &j, QWidget *aba)
{
    return j.PageCalibra->isTabVisible(j.PageCalibra->indexOf(aba));
}

} // namespace

class TestuCalibra : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void cleanup()
    {
        QLocale::setDefault(QLocale::system());
        DefineGanchoAntesDeRenomear({});
    }

    void estrutura()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        QCOMPARE(j.windowTitle(), QStringLiteral("Calibração 2 Planos"));
        QStringList abas;
        for (int i = 0; i < j.PageCalibra->count(); ++i)
            abas << j.PageCalibra->tabText(i);
        QCOMPARE(abas, QStringList({"Cliente", "&ISO 1940", "Residual Inicial", "&Sem Massa", "Massa no Plano &1",
                                    "Massa no Plano &2"}));
        QVERIFY(!AbaVisivel(j, j.TabSheetCliente));
        QVERIFY(!AbaVisivel(j, j.TabRI));
        QCOMPARE(j.LabelRPMRef->text(), QStringLiteral("0000"));
        QCOMPARE(j.SpeedButtonLer->text(), QStringLiteral("Iniciar Leitura"));
        QCOMPARE(j.SpeedButtonLer->toolTip(), QStringLiteral("Ler Vetores"));
        QVERIFY(!j.SpeedButtonLer->isEnabled());
        QCOMPARE(j.ButtonFim2Planos->text(), QStringLiteral("Finalizar"));
        QCOMPARE(j.ButtonAbreCal->toolTip(), QStringLiteral("Abre Calibração"));
        QCOMPARE(j.ButtonSalvaCal->toolTip(), QStringLiteral("Salva Calibração"));
        QCOMPARE(j.NumIODiv1->text(), QStringLiteral("8"));
        QCOMPARE(j.NumIOPesoPadrao->text(), QStringLiteral("1"));
        QCOMPARE(j.NumIOA1SM->text(), QStringLiteral("0"));
        QCOMPARE(j.LabelNomeFigura->text(), QStringLiteral("-"));
        QCOMPARE(j.imgPeca->toolTip(), QStringLiteral("Dois Cliques para inserir"));
        QCOMPARE(j.ComboBoxISO->currentText(), QStringLiteral("6,3"));
        QCOMPARE(j.ComboBoxISO->itemText(3), QStringLiteral("6,3"));
        QVERIFY(j.RadioButtonIso->isChecked() && j.RadioButtonDoisPlanos->isChecked() &&
                j.RadioButtonMancal1->isChecked());
        QVERIFY(!j.CheckBoxmg->isChecked());
        QCOMPARE(j.lbledtCliente->maxLength(), 40);
        QCOMPARE(j.lbledtPeca->maxLength(), 25);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(j.LabelCampo[i]->text(), QStringLiteral("Campo %1").arg(i + 1));
            QCOMPARE(j.EditCampo[i]->y(), j.lbledtOperador->y() + 30 * (i + 1));
            QCOMPARE(j.EditCampo[i]->x(), j.lbledtOperador->x());
            QCOMPARE(j.EditCampo[i]->width(), j.lbledtOperador->width());
            QVERIFY(j.LabelCampo[i]->x() < j.EditCampo[i]->x());
            QCOMPARE(j.EditCampo[i]->toolTip(), QStringLiteral("Dois cliques para mudar o nome do campo.\r"
                                                               "Deixar vazio para não aparecer no relatório"));
        }
    }

    void listaDeGrausComPonto()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TBancada b;
        QCOMPARE(b.J().ComboBoxISO->itemText(3), QStringLiteral("6.3"));
        QCOMPARE(b.J().ComboBoxISO->itemText(5), QStringLiteral("1.0"));
    }

    void visibilidade_data()
    {
        QTest::addColumn<bool>("dois");
        QTest::addColumn<int>("mancal");
        QTest::addColumn<bool>("residual");
        QTest::newRow("dois planos") << true << 1 << false;
        QTest::newRow("dois planos com residual") << true << 1 << true;
        QTest::newRow("um plano mancal 1") << false << 1 << false;
        QTest::newRow("um plano mancal 2 com residual") << false << 2 << true;
    }
    void visibilidade()
    {
        QFETCH(bool, dois);
        QFETCH(int, mancal);
        QFETCH(bool, residual);
        TBancada b;
        TfrmCalibra &j = b.J();
        Controle<QCheckBox>(*b.Opcoes, QStringLiteral("CheckBoxRI"))->setChecked(residual);
        (mancal == 1 ? j.RadioButtonMancal1 : j.RadioButtonMancal2)->setChecked(true);
        (dois ? j.RadioButtonDoisPlanos : j.RadioButtonUmPlano)->setChecked(true);
        const bool p1 = dois || mancal == 1;
        const bool p2 = dois || mancal == 2;
        QCOMPARE(j.GroupBoxMancal->isVisibleTo(&j), !dois);
        QCOMPARE(j.tlbtnSimetria->isVisibleTo(j.TabBAl2PM2), dois);
        QCOMPARE(Controle<QCheckBox>(*b.Opcoes, QStringLiteral("chckbx2Planos"))->isVisibleTo(b.Opcoes.get()), dois);
        QVERIFY(AbaVisivel(j, j.TabBal2SM));
        QCOMPARE(AbaVisivel(j, j.TabBAl2PM1), p1);
        QCOMPARE(AbaVisivel(j, j.TabBAl2PM2), p2);
        QCOMPARE(AbaVisivel(j, j.TabRI), residual);
        QCOMPARE(j.GroupBoxSM1->isVisibleTo(j.TabBal2SM), p1);
        QCOMPARE(j.GroupBoxSM2->isVisibleTo(j.TabBal2SM), p2);
        QCOMPARE(j.GroupBoxResidual1->isVisibleTo(j.TabRI), residual && p1);
        QCOMPARE(j.GroupBoxResidual2->isVisibleTo(j.TabRI), residual && p2);
        QCOMPARE(b.Principal.Visivel[0], p1);
        QCOMPARE(b.Principal.Visivel[1], p2);
        // The permissible residual fields follow the mass criteria.
        QVERIFY(!j.NumIOGramas1->isVisibleTo(&j) && j.ComboBoxISO->isVisibleTo(&j));
        j.RadioButtonGramas->setChecked(true);
        QCOMPARE(j.NumIOGramas1->isVisibleTo(&j), p1);
        QCOMPARE(j.LabelPlano2->isVisibleTo(&j), p2);
        QVERIFY(!j.ComboBoxISO->isVisibleTo(&j));
    }

    void finalizarComFalta()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        j.show();
        Preenche(j);
        j.NumIOF2M1->clear();
        QTest::mouseClick(j.ButtonFim2Planos, Qt::LeftButton);
        QVERIFY(j.isVisible());
        QCOMPARE(j.PaginaAtual(), TPaginaCalibra::MassaPlano1);
        QCOMPARE(j.focusWidget(), j.NumIOF2M1);
        QCOMPARE(b.UltimaMensagem(), QStringLiteral("Informe a Fase do\rPlano 2 (-360º até 360º)"));
        QCOMPARE(b.Principal.Suspensoes, 1);
        QVERIFY(b.Principal.Chamadas.isEmpty());
    }

    void finalizar_data()
    {
        QTest::addColumn<bool>("dois");
        QTest::addColumn<QStringList>("chamadas");
        QTest::newRow("dois planos") << true
                                     << QStringList{"CompareNorma 1", "MostraResultado 1", "CompareNorma 2",
                                                    "MostraResultado 2"};
        QTest::newRow("um plano mancal 2 sem plano 1") << false
                                                       << QStringList{"CompareNorma 2", "MostraResultado 2"};
    }
    void finalizar()
    {
        QFETCH(bool, dois);
        TBancada b;
        TfrmCalibra &j = b.J();
        j.show();
        Preenche(j);
        if (!dois) {
            j.RadioButtonUmPlano->setChecked(true);
            j.RadioButtonMancal2->setChecked(true);
            for (TNumIO *n : {j.NumIOA1SM, j.NumIOF1SM, j.NumIOA1M1, j.NumIOF1M1, j.NumIOPesoM1, j.NumIORaioM1,
                              j.NumIOAnguloM1, j.NumIOA1M2, j.NumIOF1M2, j.NumIOA2M1, j.NumIOF2M1})
                n->clear();
        }
        b.Principal.Vm2.FRaioC = 0.0f;
        QSignalSpy fechou(&j, &TfrmCalibra::Fechou);
        QTest::mouseClick(j.ButtonFim2Planos, Qt::LeftButton);
        QVERIFY(!j.isVisible());
        QCOMPARE(fechou.count(), 1);
        QTEST(b.Principal.Chamadas, "chamadas");
        QCOMPARE(b.Principal.Vm2.FRaioC, 100.0f);
        QVERIFY(b.Principal.FGramas.Ideal[2] > 0.0f);
        QVERIFY(b.Principal.FGramas.Final[2] > 0.0f);
        QCOMPARE(b.Principal.FGmm.Inicial[2], 100.0f * b.Principal.FGramas.Final[2]);
        QCOMPARE(b.UltimaMensagem(), QStringLiteral("Retirar peso de prova!"));
        QCOMPARE(b.Principal.ValoresIniciais, 1);
    }

    void finalizarSemEfeito()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        j.show();
        Preenche(j);
        j.RadioButtonUmPlano->setChecked(true);
        j.NumIOA1M1->setText(j.NumIOA1SM->text()); // the trial mass changed nothing
        j.NumIOF1M1->setText(j.NumIOF1SM->text());
        j.FimCalibraClick();
        QVERIFY(j.isVisible());
        QCOMPARE(b.Dialogos.Pedidos.size(), 1);
        QCOMPARE(b.Dialogos.Pedidos.last().Icone, TIconeMensagem::Erro);
        QVERIFY(b.Principal.Chamadas.isEmpty());
        QCOMPARE(b.Principal.ValoresIniciais, 0);
    }

    void finalizarSemLembretes()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        j.show();
        Preenche(j);
        Controle<QCheckBox>(*b.Opcoes, QStringLiteral("chckbxPesoProva"))->setChecked(false);
        Controle<QCheckBox>(*b.Opcoes, QStringLiteral("chckbxValorInicial"))->setChecked(false);
        j.FimCalibraClick();
        QVERIFY(!j.isVisible());
        QVERIFY(b.Dialogos.Pedidos.isEmpty());
        QCOMPARE(b.Principal.ValoresIniciais, 0);
    }

    void fecharComFalta_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("aberta");
        QTest::newRow("nao fica aberta") << int(TRespostaMensagem::Nao) << true;
        QTest::newRow("sim fecha") << int(TRespostaMensagem::Sim) << false;
    }
    void fecharComFalta()
    {
        QFETCH(int, resposta);
        QFETCH(bool, aberta);
        TBancada b;
        TfrmCalibra &j = b.J();
        QVERIFY(j.tlbtnCalibrarClick(true));
        j.NumIOPesoRotor->setText(QStringLiteral("100"));
        j.NumIORPMTrabalho->setText(QStringLiteral("3000"));
        QSignalSpy fechou(&j, &TfrmCalibra::Fechou);
        b.Dialogos.Respostas << static_cast<TRespostaMensagem>(resposta);
        QCOMPARE(j.tlbtnCalibrarClick(false), aberta);
        QCOMPARE(j.isVisible(), aberta);
        QCOMPARE(fechou.count(), aberta ? 0 : 1);
        QCOMPARE(b.Dialogos.Pedidos.size(), 1); // the missing value itself is not told
        QCOMPARE(b.UltimaMensagem(), QStringLiteral("Dados incompletos, sair assim mesmo?"));
        QCOMPARE(b.Dialogos.Pedidos.last().Titulo, QStringLiteral("Confirmação"));
        QCOMPARE(j.PaginaAtual(), TPaginaCalibra::SemMassa);
    }

    void fecharCompletoNaoPergunta()
    {
        TBancada b;
        b.J().show();
        Preenche(b.J());
        b.J().close();
        QVERIFY(!b.J().isVisible());
        QVERIFY(b.Dialogos.Pedidos.isEmpty());
    }

    void miligramas()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        j.NumIOPesoM1->setText(QStringLiteral("2,5"));
        j.NumIOGramas2->setText(QStringLiteral("0,3"));
        j.NumIOPesoM2->setText(QStringLiteral("0"));
        j.CheckBoxmg->click();
        QCOMPARE(j.NumIOPesoM1->text(), QStringLiteral("2500"));
        QCOMPARE(j.NumIOGramas2->text(), QStringLiteral("300"));
        QCOMPARE(j.NumIOPesoM2->text(), QStringLiteral("0"));
        QCOMPARE(j.LabelPesoM1->text(), QStringLiteral("Peso (mg)"));
        QCOMPARE(j.RadioButtonGramas->text(), QStringLiteral("mili Gramas"));
        QCOMPARE(Controle<QRadioButton>(*b.Opcoes, QStringLiteral("RadioGroupResultadoItem0"))->text(), QStringLiteral("mili gramas"));
        QCOMPARE(Controle<QRadioButton>(*b.Opcoes, QStringLiteral("RadioGroupResultadoItem2"))->text(), QStringLiteral("mili g.mm"));
        // A screen reader follows the renamed captions.
        QCOMPARE(Falado(j.LabelPesoM1), QStringLiteral("Peso (mg)"));
        QCOMPARE(Falado(j.RadioButtonGramas), QStringLiteral("mili Gramas"));
        QCOMPARE(Falado(Controle<QRadioButton>(*b.Opcoes, QStringLiteral("RadioGroupResultadoItem2"))), QStringLiteral("mili g.mm"));
        QVERIFY(b.Principal.FIso.Miligramas());
        j.CheckBoxmg->click();
        QCOMPARE(j.NumIOPesoM1->text(), QStringLiteral("2,50"));
        QCOMPARE(j.LabelPesoM2->text(), QStringLiteral("Peso (g)"));
        QCOMPARE(j.RadioButtonGramas->text(), QStringLiteral("Gramas"));
        QCOMPARE(Controle<QRadioButton>(*b.Opcoes, QStringLiteral("RadioGroupResultadoItem2"))->text(), QStringLiteral("g.mm"));
    }

    void divisoes()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        j.show();
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        j.PageCalibra->setCurrentWidget(j.TabBAl2PM1);
        j.NumIODiv1->setFocus();
        j.NumIODiv1->setText(QStringLiteral("12"));
        QCOMPARE(b.Principal.Vm1.Divisions(), 12);
        j.NumIODiv1->setText(QStringLiteral("2"));
        j.NumIODiv1->setText(QStringLiteral("361")); // beyond the field's range
        QCOMPARE(j.NumIODiv1->text(), QStringLiteral("2"));
        j.NumIORaioM1->setFocus();
        QFocusEvent saida(QEvent::FocusOut); // sendEvent does not take the event
        QCoreApplication::sendEvent(j.NumIODiv1, &saida);
        QCOMPARE(j.NumIODiv1->text(), QStringLiteral("3"));
        QCOMPARE(b.Principal.Vm1.Divisions(), 3);
        j.NumIODiv2->setText(QStringLiteral("360"));
        QCOMPARE(b.Principal.Vm2.Divisions(), 360);
    }

    void pecaSimetrica()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        j.NumIOPesoM1->setText(QStringLiteral("4,5"));
        j.NumIOAnguloM1->setText(QStringLiteral("-30"));
        j.NumIORaioM1->setText(QStringLiteral("120"));
        j.NumIODiv1->setText(QStringLiteral("16"));
        j.NumIOA1M1->setText(QStringLiteral("7")); // readings are not copied
        j.tlbtnSimetria->click();
        QCOMPARE(j.NumIOPesoM2->text(), QStringLiteral("4,5"));
        QCOMPARE(j.NumIOAnguloM2->text(), QStringLiteral("-30"));
        QCOMPARE(j.NumIORaioM2->text(), QStringLiteral("120"));
        QCOMPARE(j.NumIODiv2->text(), QStringLiteral("16"));
        QCOMPARE(b.Principal.Vm2.Divisions(), 16);
        QCOMPARE(j.NumIOA1M2->text(), QStringLiteral("0"));
    }

    void pesoSugerido()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        j.NumIOPesoRotor->setText(QStringLiteral("100"));
        j.NumIORPMTrabalho->setText(QStringLiteral("3000"));
        j.NumIORaioM1->setText(QStringLiteral("100"));
        j.NumIORaioM2->setText(QStringLiteral("0"));
        j.PageCalibra->setCurrentWidget(j.TabBAl2PM1);
        // G 6,3: 10,03 g per plane at 100 mm.
        QCOMPARE(j.LabelPesoSugeridoP1->text(), QStringLiteral("Peso Sugerido: 50,13 a 100 gramas"));
        QCOMPARE(j.LabelPesoSugeridoP2->text(), QStringLiteral("Peso Sugerido:  gramas"));
        QCOMPARE(j.StatusPaneCalibra->text(), QStringLiteral("Colocar peso de prova no plano 1"));
        QCOMPARE(b.Principal.Vm1.FRaioC, 100.0f);
        j.CheckBoxmg->click();
        j.NumIORaioM1->setText(QStringLiteral("50"));
        QVERIFY(j.LabelPesoSugeridoP1->text().endsWith(QStringLiteral(" mili gramas")));
    }

    // The suggestion fills only the suggestion: a correction radius the
    // operator chose with "R" stays whatever page is entered or radius typed;
    // one nobody chose keeps following the trial radius.
    void pesoSugeridoMantemRaioDoOperador()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        j.NumIORaioM1->setText(QStringLiteral("100"));
        j.NumIORaioM2->setText(QStringLiteral("80"));
        QCOMPARE(b.Principal.Vm1.FRaioC, 100.0f);
        b.Principal.Vm1.FRaioC = 250.0f; // "Raio de Correção" on vectormeter 1
        j.PageCalibra->setCurrentWidget(j.TabBAl2PM1);
        QCOMPARE(b.Principal.Vm1.FRaioC, 250.0f);
        j.NumIORaioM1->setText(QStringLiteral("120"));
        j.PageCalibra->setCurrentWidget(j.TabBAl2PM2);
        QCOMPARE(b.Principal.Vm1.FRaioC, 250.0f);
        QVERIFY(j.LabelPesoSugeridoP1->text().endsWith(QStringLiteral(" gramas")));
        j.NumIORaioM2->setText(QStringLiteral("90"));
        QCOMPARE(b.Principal.Vm2.FRaioC, 90.0f);
    }

    void leitura()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        j.show();
        j.PageCalibra->setCurrentWidget(j.TabBal2SM);
        QVERIFY(j.SpeedButtonLer->isEnabled());
        QCOMPARE(j.StatusPaneCalibra->text(), QStringLiteral("Medir sem peso de prova"));
        QTest::mouseClick(j.SpeedButtonLer, Qt::LeftButton);
        QVERIFY(j.Lendo());
        QCOMPARE(j.SpeedButtonLer->text(), QStringLiteral("Parar"));
        QCOMPARE(j.SpeedButtonLer->toolTip(), QStringLiteral("Parar"));
        QCOMPARE(b.Principal.Zeradas, 1);
        QWidget *foco = j.PageCalibra->tabBar(); // passes Enter and digits on to its parents
        foco->setFocus();
        QTest::keyClick(foco, Qt::Key_5); // typing stops reading
        QVERIFY(!j.Lendo());
        QCOMPARE(j.SpeedButtonLer->text(), QStringLiteral("Ler Vetores"));
        QTest::keyClick(foco, Qt::Key_Return); // Enter starts a new read: a fresh average
        QVERIFY(j.Lendo());
        QCOMPARE(j.SpeedButtonLer->text(), QStringLiteral("Ler Vetores"));
        QCOMPARE(b.Principal.Zeradas, 2);
        QTest::keyClick(foco, Qt::Key_Return); // Enter while reading stops
        QVERIFY(!j.Lendo());
        QTest::keyClick(foco, Qt::Key_Shift); // a key that types nothing changes nothing
        QVERIFY(!j.Lendo());
        QTest::mouseClick(j.SpeedButtonLer, Qt::LeftButton);
        j.PageCalibra->setCurrentWidget(j.TabBAl2PM1); // leaving a page stops reading
        QVERIFY(!j.Lendo());
        QCOMPARE(j.SpeedButtonLer->text(), QStringLiteral("Ler Vetores"));
        j.PageCalibra->setCurrentWidget(j.TabISO);
        QVERIFY(!j.SpeedButtonLer->isEnabled());
        b.Principal.Conectada = false;
        j.PageCalibra->setCurrentWidget(j.TabBal2SM);
        QVERIFY(!j.SpeedButtonLer->isEnabled());
        QTest::keyClick(foco, Qt::Key_Return); // no interface: nothing to read
        QVERIFY(!j.Lendo());
        b.Principal.Conectada = true;
        j.CheckBoxManualClick(true);
        QVERIFY(!j.SpeedButtonLer->isVisibleTo(&j));
        QVERIFY(j.NumIOA1SM->isEnabled());
        j.NumIOA1SM->setFocus();
        QTest::keyClick(j.NumIOA1SM, Qt::Key_Return); // typed values are not overwritten by readings
        QVERIFY(!j.Lendo());
    }

    // The speed, the reference speed, the status and the read button are
    // spoken as they read now, not as they read when the window was made.
    void falaOQueMostra()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        j.show();
        j.DefineTextoRotacao(QStringLiteral("1500 RPM"));
        j.DefineTextoReferencia(QStringLiteral("1498 RPM"));
        j.PageCalibra->setCurrentWidget(j.TabBal2SM);
        QTest::mouseClick(j.SpeedButtonLer, Qt::LeftButton);
        QCOMPARE(Falado(j.LabelRotacao), QStringLiteral("1500 RPM"));
        QCOMPARE(Falado(j.LabelRPMRef), QStringLiteral("1498 RPM"));
        QCOMPARE(Falado(j.StatusPaneCalibra), QStringLiteral("Medir sem peso de prova"));
        QCOMPARE(Falado(j.SpeedButtonLer), QStringLiteral("Parar"));
        QCOMPARE(Falado(j.ButtonFim2Planos), QStringLiteral("Finalizar"));
    }

    // The read button toggled through the accessibility bus starts and stops
    // reading exactly as a click does (caption, hint, restarted average).
    void lerPelaAcessibilidade()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        j.show();
        j.PageCalibra->setCurrentWidget(j.TabBal2SM);
        QAccessibleActionInterface *acao = QAccessible::queryAccessibleInterface(j.SpeedButtonLer)->actionInterface();
        QVERIFY(acao);
        acao->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(j.Lendo());
        QCOMPARE(j.SpeedButtonLer->text(), QStringLiteral("Parar"));
        QCOMPARE(b.Principal.Zeradas, 1);
        acao->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!j.Lendo());
        QCOMPARE(j.SpeedButtonLer->text(), QStringLiteral("Ler Vetores"));
    }

    void mostrar()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        j.PageCalibra->setCurrentWidget(j.TabBal2SM);
        QVERIFY(j.SpeedButtonLer->isEnabled());
        j.show();
        QCOMPARE(j.PaginaAtual(), TPaginaCalibra::ISO);
        QVERIFY(!j.SpeedButtonLer->isEnabled());
        QCOMPARE(j.StatusPaneCalibra->text(), QStringLiteral("Dados para balanceamento"));
    }

    void opcoes()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        QVERIFY(!j.grpbxPesoPadrao->isVisibleTo(&j));
        Controle<QCheckBox>(*b.Opcoes, QStringLiteral("chckbxPesoPadrao"))->setChecked(true);
        QVERIFY(j.grpbxPesoPadrao->isVisibleTo(&j));
        j.NumIOPesoPadrao->setText(QStringLiteral("2,5"));
        QCOMPARE(b.Principal.Vm1.PesoPadrao(), 2.5f);
        QCOMPARE(b.Principal.Vm2.PesoPadrao(), 2.5f);
        j.NumIOGramas2->setText(QStringLiteral("0,75"));
        QCOMPARE(b.Principal.FGramas.Ideal[2], 0.75f);
        Controle<QRadioButton>(*b.Opcoes, QStringLiteral("RadioGroupResultadoItem1"))->click();
        QCOMPARE(b.Principal.Chamadas, QStringList({"CompareNorma 1", "CompareNorma 2"}));
        b.Principal.Chamadas.clear();
        j.RadioButtonUmPlano->setChecked(true);
        j.RadioButtonMancal2->setChecked(true);
        Controle<QRadioButton>(*b.Opcoes, QStringLiteral("RadioGroupResultadoItem2"))->click();
        QCOMPARE(b.Principal.Chamadas, QStringList({"CompareNorma 2"}));
    }

    void escreveLeitura()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        QCOMPARE(j.PaginaReferencia(), TPaginaCalibra::SemMassa);
        j.PageCalibra->setCurrentWidget(j.TabBAl2PM1);
        j.EscreveLeitura({12.5f, 44.6f}, {3.0f, -10.4f});
        QCOMPARE(j.NumIOA1M1->text(), QStringLiteral("12,50"));
        QCOMPARE(j.NumIOF1M1->text(), QStringLiteral("45"));
        QCOMPARE(j.NumIOA2M1->text(), QStringLiteral("3,00"));
        QCOMPARE(j.NumIOF2M1->text(), QStringLiteral("-10"));
        j.PageCalibra->setCurrentWidget(j.TabISO);
        j.EscreveLeitura({1.0f, 1.0f}, {1.0f, 1.0f});
        QCOMPARE(j.NumIOA1M1->text(), QStringLiteral("12,50"));
        Controle<QCheckBox>(*b.Opcoes, QStringLiteral("CheckBoxRI"))->setChecked(true);
        QCOMPARE(j.PaginaReferencia(), TPaginaCalibra::ResidualInicial);
        j.PageCalibra->setCurrentWidget(j.TabRI);
        j.EscreveLeitura({0.5f, 10.0f}, {0.25f, 20.0f});
        QCOMPARE(j.NumIOA2RI->text(), QStringLiteral("0,25"));
    }

    void arquivoIdaEVolta()
    {
        TBancada a;
        TfrmCalibra &j = a.J();
        Preenche(j);
        j.RadioButtonUmPlano->setChecked(true);
        j.RadioButtonMancal2->setChecked(true);
        j.CheckBoxmg->click();
        j.lbledtCliente->setText(QStringLiteral("Indústria São João"));
        j.lbledtPeca->setText(QStringLiteral("Rotor Ø 300"));
        j.lbledtOperador->setText(QStringLiteral("José"));
        j.mmObs->setPlainText(QStringLiteral("linha 1\nlinha 2\n\nC:\\novo"));
        a.Dialogos.Textos << QStringLiteral("Ordem de serviço") << QStringLiteral("Nota");
        QTest::mouseDClick(j.LabelCampo[0], Qt::LeftButton);
        QTest::mouseDClick(j.EditCampo[7], Qt::LeftButton);
        QCOMPARE(j.LabelCampo[0]->text(), QStringLiteral("Ordem de serviço"));
        QCOMPARE(j.LabelCampo[7]->text(), QStringLiteral("Nota"));
        QCOMPARE(a.Dialogos.Pedidos.first().Titulo, QStringLiteral("Nome do Campo"));
        j.EditCampo[0]->setText(QStringLiteral("OS-17"));
        a.Principal.Indice = 5;
        a.Principal.FRPMRef = 1499.6f;
        const QString caminho = a.Pasta.filePath(QStringLiteral("rotor"));
        a.Dialogos.Arquivos << caminho;
        QTest::mouseClick(j.ButtonSalvaCal, Qt::LeftButton);
        QVERIFY(LeBytes(caminho + QStringLiteral(".CalBal")).contains("\r\nRPMRef=1500\r\n"));

        TBancada c;
        c.Principal.FRPMRef = 800.0f;
        c.Dialogos.Arquivos << caminho + QStringLiteral(".CalBal");
        QTest::mouseClick(c.J().ButtonAbreCal, Qt::LeftButton);
        TRegistroCalibra esperado = j.Registro();
        esperado.RPMRef = 1500.0f;
        QCOMPARE(c.J().Registro(), esperado);
        QVERIFY(c.J().RadioButtonMancal2->isChecked());
        QCOMPARE(c.J().mmObs->toPlainText(), QStringLiteral("linha 1\nlinha 2\n\nC:\\novo"));
        QCOMPARE(c.J().LabelCampo[7]->text(), QStringLiteral("Nota"));
        QCOMPARE(c.Principal.Medias, 10);
        QCOMPARE(c.J().LabelRPMRef->text(), QStringLiteral("1500 RPM"));
        QCOMPARE(c.Principal.Arquivo, QStringLiteral("rotor"));
        QCOMPARE(c.J().MaximoVelocimetro(), 1875);
        QCOMPARE(c.Principal.MaximoVelocimetro, 1875);
        QCOMPARE(c.Principal.MinimoVelocimetro, 1125);
    }

    void abrir()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        j.NumIOPesoM1->setText(QStringLiteral("3"));
        b.Principal.FRPMRef = 1000.0f;
        const QString caminho = b.Pasta.filePath(QStringLiteral("virgula.calbal"));
        GravaBytes(caminho, "[Qualidade]\r\nIso=1\r\nmg=1\r\nIsoG=6,3\r\n"
                            "[Balanceamento]\r\nMedias=5\r\nPlanos=0\r\nMancal1=0\r\nRPMRef=1499,6\r\n"
                            "[Cliente]\r\nFigura=/nao/existe.png\r\n"
                            "[Massa]\r\nPesoP1=2500\r\nRaioP1=150,5\r\nAnguloP2=12.5\r\n"
                            "[Relatorio]\r\nNome=/modelos/Padrao.fr3\r\n");
        // Written where the separator is a comma, opened where it is a point.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(j.AbreArquivosDosArgumentos({QStringLiteral("Balanceador"), caminho}));
        QVERIFY(j.CheckBoxmg->isChecked());
        QCOMPARE(j.NumIOPesoM1->text(), QStringLiteral("2500"));
        QCOMPARE(j.NumIORaioM1->GetValue(), 150.5);
        QCOMPARE(j.NumIOAnguloM2->GetValue(), 12.5);
        QCOMPARE(j.ComboBoxISO->currentText(), QStringLiteral("6,3"));
        // Unreadable here: not kept from before, but reset and named.
        QCOMPARE(b.Principal.FRPMRef, 0.0f);
        QCOMPARE(j.LabelRPMRef->text(), QStringLiteral("0.0 RPM"));
        QCOMPARE(b.Dialogos.Pedidos.size(), 1);
        QCOMPARE(b.UltimaMensagem(), QStringLiteral("Valores inválidos no arquivo: RPMRef"));
        QVERIFY(j.RadioButtonUmPlano->isChecked() && j.RadioButtonMancal2->isChecked());
        QCOMPARE(b.Principal.Indice, 5);
        QCOMPARE(b.Principal.Medias, 10);
        QCOMPARE(j.LabelNomeFigura->text(), QStringLiteral("Figura não encontrada!"));
        QCOMPARE(j.LabelCampo[0]->text(), QString()); // no titles in the file
        QCOMPARE(b.Principal.Modelo, QStringLiteral("/modelos/Padrao.fr3"));
        QCOMPARE(j.Registro().Relatorio, QStringLiteral("/modelos/Padrao.fr3"));
        QCOMPARE(b.Principal.Arquivo, QStringLiteral("virgula"));
        QCOMPARE(j.NumIODiv1->text(), QStringLiteral("8")); // an empty count is refused by the field
    }

    // A damaged calibration opened after a good one: the refused values do
    // not keep the good one's, so "Finalizar" cannot compute a correction
    // from a mixture of two rotors; it asks for the missing value instead.
    void calibracaoDanificadaNaoMistura()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        j.show();
        Preenche(j);
        const QString boa = b.Pasta.filePath(QStringLiteral("boa.CalBal"));
        b.Dialogos.Arquivos << boa;
        j.ButtonSalvaCalClick();
        QByteArray bytes = LeBytes(boa);
        QVERIFY(bytes.contains("Plano1M1 Amp=15\r\n"));
        bytes.replace("Plano1M1 Amp=15\r\n", "Plano1M1 Amp=1,2,3\r\n");
        bytes.replace("Plano2M2 Fase=250\r\n", "Plano2M2 Fase=nan\r\n");
        bytes.replace("PesoP1=5\r\n", "PesoP1=1e999\r\n");
        const QString danificada = b.Pasta.filePath(QStringLiteral("danificada.CalBal"));
        GravaBytes(danificada, bytes);

        TBancada c;
        TfrmCalibra &k = c.J();
        k.show();
        QVERIFY(k.AbreCalClick(boa));
        QVERIFY(c.Dialogos.Pedidos.isEmpty());
        QVERIFY(k.AbreCalClick(danificada));
        k.FimCalibraClick();
        QVERIFY(k.isVisible());
        QVERIFY2(c.Principal.Chamadas.isEmpty(), qPrintable(c.Principal.Chamadas.join(u',')));
        QCOMPARE(c.UltimaMensagem(), QStringLiteral("Informe a Amplitude\rcom peso de prova"));

        QCOMPARE(c.Dialogos.Pedidos.size(), 2);
        QCOMPARE(c.Dialogos.Pedidos[0].Titulo, QStringLiteral("Atenção"));
        QCOMPARE(c.Dialogos.Pedidos[0].Texto,
                 QStringLiteral("Valores inválidos no arquivo: Plano1M1 Amp, Plano2M2 Fase, PesoP1"));
        QCOMPARE(k.NumIOA1M1->text(), QString());
        QCOMPARE(k.NumIOF2M2->text(), QString());
        QCOMPARE(k.NumIOPesoM1->text(), QString());
        QCOMPARE(k.NumIOA2M1->text(), QStringLiteral("9")); // readable values are the file's
        QCOMPARE(c.Principal.Arquivo, QStringLiteral("danificada"));
    }

    // A file missing keys after a full calibration gives those fields the
    // window's starting values, the division count included.
    void chavesAusentesVoltamAoInicio()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        Preenche(j);
        j.NumIODiv1->setText(QStringLiteral("12"));
        const QString caminho = b.Pasta.filePath(QStringLiteral("parcial.CalBal"));
        GravaBytes(caminho, "[Massa]\r\nPesoP1=7\r\n");
        QVERIFY(j.AbreCalClick(caminho));
        QCOMPARE(j.NumIOPesoM1->text(), QStringLiteral("7"));
        QCOMPARE(j.NumIOA1SM->text(), QString());
        QCOMPARE(j.NumIORaioM2->text(), QString());
        QCOMPARE(j.NumIODiv1->text(), QStringLiteral("8"));
        QVERIFY(b.Dialogos.Pedidos.isEmpty());
    }

    // What is not a calibration is refused with a message naming it; the
    // calibration on show and the file name in the status bar stay.
    void arquivoQueNaoECalibracao_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray aleatorio(2048, '\0');
        for (int i = 0; i < aleatorio.size(); ++i)
            aleatorio[i] = char((i * 7919 + 13) % 256);
        QTest::newRow("bytes aleatorios") << aleatorio;
        QTest::newRow("texto qualquer") << QByteArray("Lista:\r\nleite\r\n");
        QTest::newRow("utf-16 sem secoes") << QByteArray("\xFF\xFEo\0i\0", 6);
    }
    void arquivoQueNaoECalibracao()
    {
        QFETCH(QByteArray, bytes);
        TBancada b;
        TfrmCalibra &j = b.J();
        Preenche(j);
        b.Principal.Arquivo = QStringLiteral("anterior");
        const TRegistroCalibra antes = j.Registro();
        const QString caminho = b.Pasta.filePath(QStringLiteral("estranho.CalBal"));
        GravaBytes(caminho, bytes);
        QVERIFY(!j.AbreCalClick(caminho));
        QCOMPARE(b.Dialogos.Pedidos.size(), 1);
        QCOMPARE(b.Dialogos.Pedidos[0].Titulo, QStringLiteral("Atenção"));
        QVERIFY2(b.UltimaMensagem().contains(QDir::toNativeSeparators(caminho)), qPrintable(b.UltimaMensagem()));
        QCOMPARE(j.Registro(), antes);
        QCOMPARE(b.Principal.Arquivo, QStringLiteral("anterior"));
        // Nor does it count as a file opened from the command line.
        QVERIFY(!j.AbreArquivosDosArgumentos({QStringLiteral("Balanceador"), caminho}));
    }

    // Both file dialogs start in the Documents folder with the name
    // "*.CalBal", then where the operator last opened or saved one.
    void dialogosComecamNosDocumentos()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        const QString documentos = b.Pasta.filePath(QStringLiteral("Documentos"));
        QVERIFY(QDir().mkpath(documentos));
        j.DefinePastaDocumentos(documentos);
        j.RadioButtonUmPlano->setChecked(true);
        j.ButtonAbreCalClick();
        j.ButtonSalvaCalClick();
        QCOMPARE(b.Dialogos.Pedidos.size(), 2);
        QCOMPARE(b.Dialogos.Pedidos[0].Caminho, QDir(documentos).filePath(QStringLiteral("*.CalBal")));
        QCOMPARE(b.Dialogos.Pedidos[1].Caminho, QDir(documentos).filePath(QStringLiteral("*.CalBal")));

        const QString outra = b.Pasta.filePath(QStringLiteral("rotores"));
        QVERIFY(QDir().mkpath(outra));
        b.Dialogos.Arquivos << QDir(outra).filePath(QStringLiteral("bomba"));
        j.ButtonSalvaCalClick();
        j.ButtonAbreCalClick();
        QCOMPARE(b.Dialogos.Pedidos.last().Caminho, QDir(outra).filePath(QStringLiteral("*.CalBal")));
    }

    void salvarComFalta()
    {
        TBancada b;
        const QString caminho = b.Pasta.filePath(QStringLiteral("falta.CalBal"));
        b.Dialogos.Arquivos << caminho;
        b.J().ButtonSalvaCalClick();
        QVERIFY(!QFile::exists(caminho));
        QCOMPARE(b.Dialogos.Pedidos.size(), 1);
        QCOMPARE(b.UltimaMensagem(), QStringLiteral("Informe o Peso do Rotor"));
        // One plane is saved without a check.
        b.J().RadioButtonUmPlano->setChecked(true);
        b.J().ButtonSalvaCalClick();
        QVERIFY(QFile::exists(caminho));
    }

    void falhaAoSalvarAvisa()
    {
        TBancada b;
        b.J().RadioButtonUmPlano->setChecked(true);
        const QString caminho = b.Pasta.filePath(QStringLiteral("velho.CalBal"));
        GravaBytes(caminho, "[Qualidade]\r\nIsoG=40\r\n");
        DefineGanchoAntesDeRenomear([] { return false; });
        b.Dialogos.Arquivos << caminho;
        b.J().ButtonSalvaCalClick();
        QVERIFY(b.UltimaMensagem().startsWith(QStringLiteral("Não foi possível salvar a calibração")));
        QCOMPARE(LeBytes(caminho), QByteArray("[Qualidade]\r\nIsoG=40\r\n"));
    }
};

QTEST_MAIN(TestuCalibra)
#include "tst_uCalibra.moc"
