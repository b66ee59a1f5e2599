// The calibration window's field rules (milligrams, divisions, symmetric
// part, suggested weight), reading with its button and keys, what it shows
// and speaks, and the options it finishes.
#include "BancadaCalibra.h"
#include "controls/NumIO.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>

class TestuCalibraCampos : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void miligramas()
    {
        using C = TCampoCalibra;
        TBancada b;
        TfrmCalibra &j = b.J();
        auto *mg = Controle<QCheckBox>(j, "CheckBoxmg");
        auto *gramas = Controle<QRadioButton>(j, "RadioButtonGramas");
        auto *rotuloPeso1 = Controle<QLabel>(j, "LabelPesoM1");
        j.DefineTextoDoCampo(C::PesoM1, QStringLiteral("2,5"));
        j.DefineTextoDoCampo(C::Gramas2, QStringLiteral("0,3"));
        j.DefineTextoDoCampo(C::PesoM2, QStringLiteral("0"));
        // The initial value taken in grams follows into milligrams.
        b.Principal.Trabalho.Dados().Gramas.Inicial[1] = 4.5f;
        mg->click();
        QCOMPARE(b.Principal.Trabalho.Dados().Gramas.Inicial[1], 4500.0f);
        QCOMPARE(j.TextoDoCampo(C::PesoM1), QStringLiteral("2500"));
        QCOMPARE(j.TextoDoCampo(C::Gramas2), QStringLiteral("300"));
        QCOMPARE(j.TextoDoCampo(C::PesoM2), QStringLiteral("0"));
        QCOMPARE(rotuloPeso1->text(), QStringLiteral("Peso (mg)"));
        QCOMPARE(gramas->text(), QStringLiteral("mili Gramas"));
        QCOMPARE(
            Controle<QRadioButton>(*b.Opcoes, QStringLiteral("RadioGroupResultadoItem0"))->text(),
            QStringLiteral("mili gramas"));
        QCOMPARE(
            Controle<QRadioButton>(*b.Opcoes, QStringLiteral("RadioGroupResultadoItem2"))->text(),
            QStringLiteral("mili g.mm"));
        // A screen reader follows the renamed captions.
        QCOMPARE(Falado(rotuloPeso1), QStringLiteral("Peso (mg)"));
        QCOMPARE(Falado(gramas), QStringLiteral("mili Gramas"));
        QCOMPARE(
            Falado(Controle<QRadioButton>(*b.Opcoes, QStringLiteral("RadioGroupResultadoItem2"))),
            QStringLiteral("mili g.mm"));
        QVERIFY(b.Principal.FIso.Miligramas());
        mg->click();
        QCOMPARE(j.TextoDoCampo(C::PesoM1), QStringLiteral("2,50"));
        QCOMPARE(Controle<QLabel>(j, "LabelPesoM2")->text(), QStringLiteral("Peso (g)"));
        QCOMPARE(gramas->text(), QStringLiteral("Gramas"));
        QCOMPARE(
            Controle<QRadioButton>(*b.Opcoes, QStringLiteral("RadioGroupResultadoItem2"))->text(),
            QStringLiteral("g.mm"));
    }

    void divisoes()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        auto *div1 = Controle<TNumIO>(j, "NumIODiv1");
        j.show();
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        j.MostraPagina(TPaginaCalibra::MassaPlano1);
        div1->setFocus();
        div1->setText(QStringLiteral("12"));
        QCOMPARE(b.Principal.Vm1.Divisions(), 12);
        div1->setText(QStringLiteral("2"));
        div1->setText(QStringLiteral("361")); // beyond the field's range
        QCOMPARE(div1->text(), QStringLiteral("2"));
        Controle(j, "NumIORaioM1")->setFocus();
        QFocusEvent saida(QEvent::FocusOut); // sendEvent does not take the event
        QCoreApplication::sendEvent(div1, &saida);
        QCOMPARE(div1->text(), QStringLiteral("3"));
        QCOMPARE(b.Principal.Vm1.Divisions(), 3);
        j.DefineTextoDoCampo(TCampoCalibra::Div2, QStringLiteral("360"));
        QCOMPARE(b.Principal.Vm2.Divisions(), 360);
    }

    // The grade typed over the one shown replaces it: "6,3" never becomes
    // "6,32,5" (the numeric fields do the same).
    void grauDigitadoSubstitui()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        j.show();
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        QApplication::setActiveWindow(&j);
        auto *grau = Controle<QComboBox>(j, "ComboBoxISO");
        QCOMPARE(grau->currentText(), QStringLiteral("6,3"));
        QTest::mouseClick(grau->lineEdit(), Qt::LeftButton, {}, QPoint(4, 8));
        QTRY_COMPARE(grau->lineEdit()->selectedText(), QStringLiteral("6,3"));
        QTest::keyClicks(grau->lineEdit(), QStringLiteral("2,5"));
        QCOMPARE(grau->currentText(), QStringLiteral("2,5"));
    }

    void pecaSimetrica()
    {
        using C = TCampoCalibra;
        TBancada b;
        TfrmCalibra &j = b.J();
        j.DefineTextoDoCampo(C::PesoM1, QStringLiteral("4,5"));
        j.DefineTextoDoCampo(C::AnguloM1, QStringLiteral("-30"));
        j.DefineTextoDoCampo(C::RaioM1, QStringLiteral("120"));
        j.DefineTextoDoCampo(C::Div1, QStringLiteral("16"));
        j.DefineTextoDoCampo(C::A1M1, QStringLiteral("7")); // readings are not copied
        Controle<QToolButton>(j, "tlbtnSimetria")->click();
        QCOMPARE(j.TextoDoCampo(C::PesoM2), QStringLiteral("4,5"));
        QCOMPARE(j.TextoDoCampo(C::AnguloM2), QStringLiteral("-30"));
        QCOMPARE(j.TextoDoCampo(C::RaioM2), QStringLiteral("120"));
        QCOMPARE(j.TextoDoCampo(C::Div2), QStringLiteral("16"));
        QCOMPARE(b.Principal.Vm2.Divisions(), 16);
        QCOMPARE(j.TextoDoCampo(C::A1M2), QStringLiteral("0"));
    }

    void pesoSugerido()
    {
        using C = TCampoCalibra;
        TBancada b;
        TfrmCalibra &j = b.J();
        auto *sugerido1 = Controle<QLabel>(j, "LabelPesoSugeridoP1");
        j.DefineTextoDoCampo(C::PesoRotor, QStringLiteral("100"));
        j.DefineTextoDoCampo(C::RPMTrabalho, QStringLiteral("3000"));
        j.DefineTextoDoCampo(C::RaioM1, QStringLiteral("100"));
        j.DefineTextoDoCampo(C::RaioM2, QStringLiteral("0"));
        j.MostraPagina(TPaginaCalibra::MassaPlano1);
        // G 6,3: 10,03 g per plane at 100 mm.
        QCOMPARE(sugerido1->text(), QStringLiteral("Peso Sugerido: 50,13 a 100 gramas"));
        QCOMPARE(Controle<QLabel>(j, "LabelPesoSugeridoP2")->text(),
                 QStringLiteral("Peso Sugerido: informe o raio do peso de prova"));
        QCOMPARE(j.TextoInstrucao(), QStringLiteral("Colocar peso de prova no plano 1"));
        // The speed messages have their own pane: the instruction stays.
        j.DefineStatus(QStringLiteral("Rotação OK"));
        QCOMPARE(j.TextoInstrucao(), QStringLiteral("Colocar peso de prova no plano 1"));
        QCOMPARE(j.TextoStatus(), QStringLiteral("Rotação OK"));
        QCOMPARE(b.Principal.Raio[1], 100.0f);
        Controle<QCheckBox>(j, "CheckBoxmg")->click();
        j.DefineTextoDoCampo(C::RaioM1, QStringLiteral("50"));
        QVERIFY(sugerido1->text().endsWith(QStringLiteral(" mili gramas")));
    }

    // The suggestion fills only the suggestion: a correction radius the
    // operator chose with "R" stays whatever page is entered or radius typed;
    // one nobody chose keeps following the trial radius.
    void pesoSugeridoMantemRaioDoOperador()
    {
        using C = TCampoCalibra;
        TBancada b;
        TfrmCalibra &j = b.J();
        j.DefineTextoDoCampo(C::RaioM1, QStringLiteral("100"));
        j.DefineTextoDoCampo(C::RaioM2, QStringLiteral("80"));
        QCOMPARE(b.Principal.Raio[1], 100.0f);
        b.Principal.Raio[1] = 250.0f; // "Raio de Correção" on vectormeter 1
        j.MostraPagina(TPaginaCalibra::MassaPlano1);
        QCOMPARE(b.Principal.Raio[1], 250.0f);
        j.DefineTextoDoCampo(C::RaioM1, QStringLiteral("120"));
        j.MostraPagina(TPaginaCalibra::MassaPlano2);
        QCOMPARE(b.Principal.Raio[1], 250.0f);
        // No rotor data here: the suggestion says what it still needs.
        QCOMPARE(Controle<QLabel>(j, "LabelPesoSugeridoP1")->text(),
                 QStringLiteral("Peso Sugerido: informe a qualidade e os dados do rotor (página "
                                "ISO 1940)"));
        j.DefineTextoDoCampo(C::RaioM2, QStringLiteral("90"));
        QCOMPARE(b.Principal.Raio[2], 90.0f);
    }

    // A measured vector the operator cannot edit is drawn readable: text
    // against its background at 4.5 : 1 or more, as drawn on screen.
    void vetorMedidoLegivel()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        j.show();
        j.MostraPagina(TPaginaCalibra::SemMassa);
        j.DefineTextoDoCampo(TCampoCalibra::A1SM, QStringLiteral("888,88"));
        auto *campo = Controle<TNumIO>(j, "NumIOA1SM");
        QVERIFY(!campo->isEnabled());
        const QImage imagem = campo->grab().toImage();
        auto luminancia = [](QRgb c) {
            auto canal = [](int v) {
                const double x = v / 255.0;
                return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * canal(qRed(c)) + 0.7152 * canal(qGreen(c)) + 0.0722 * canal(qBlue(c));
        };
        double escuro = 1.0, claro = 0.0;
        // Inside the frame only.
        for (int y = 4; y < imagem.height() - 4; ++y)
            for (int x = 4; x < imagem.width() - 4; ++x) {
                const double l = luminancia(imagem.pixel(x, y));
                escuro = std::min(escuro, l);
                claro = std::max(claro, l);
            }
        const double contraste = (claro + 0.05) / (escuro + 0.05);
        QVERIFY2(contraste >= 4.5, qPrintable(QString::number(contraste)));
    }

    void leitura()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        auto *ler = Controle<QPushButton>(j, "SpeedButtonLer");
        j.show();
        j.MostraPagina(TPaginaCalibra::SemMassa);
        QVERIFY(ler->isEnabled());
        QCOMPARE(j.TextoInstrucao(), QStringLiteral("Medir sem peso de prova"));
        QTest::mouseClick(ler, Qt::LeftButton);
        QVERIFY(j.Lendo());
        QCOMPARE(ler->text(), QStringLiteral("Parar"));
        QCOMPARE(ler->toolTip(), QStringLiteral("Parar"));
        QCOMPARE(b.Principal.Zeradas, 1);
        // The tab bar passes Enter and digits on to its parents.
        QWidget *foco = Controle<QTabWidget>(j, "PageCalibra")->tabBar();
        foco->setFocus();
        QTest::keyClick(foco, Qt::Key_5); // typing stops reading
        QVERIFY(!j.Lendo());
        QCOMPARE(ler->text(), QStringLiteral("Ler Vetores"));
        QTest::keyClick(foco, Qt::Key_Return); // Enter starts a new read: a fresh average
        QVERIFY(j.Lendo());
        QCOMPARE(ler->text(), QStringLiteral("Ler Vetores"));
        QCOMPARE(b.Principal.Zeradas, 2);
        QTest::keyClick(foco, Qt::Key_Return); // Enter while reading stops
        QVERIFY(!j.Lendo());
        QTest::keyClick(foco, Qt::Key_Shift); // a key that types nothing changes nothing
        QVERIFY(!j.Lendo());
        QTest::mouseClick(ler, Qt::LeftButton);
        j.MostraPagina(TPaginaCalibra::MassaPlano1); // leaving a page stops reading
        QVERIFY(!j.Lendo());
        QCOMPARE(ler->text(), QStringLiteral("Ler Vetores"));
        j.MostraPagina(TPaginaCalibra::ISO);
        QVERIFY(!ler->isEnabled());
        b.Principal.Conectada = false;
        j.MostraPagina(TPaginaCalibra::SemMassa);
        QVERIFY(!ler->isEnabled());
        QTest::keyClick(foco, Qt::Key_Return); // no interface: nothing to read
        QVERIFY(!j.Lendo());
        b.Principal.Conectada = true;
        j.CheckBoxManualClick(true);
        QVERIFY(!ler->isVisibleTo(&j));
        QWidget *a1 = Controle(j, "NumIOA1SM");
        QVERIFY(a1->isEnabled());
        a1->setFocus();
        QTest::keyClick(a1, Qt::Key_Return); // typed values are not overwritten by readings
        QVERIFY(!j.Lendo());
    }

    // The interface plugged in, or typing turned off, while a reading page is
    // open: the read button follows at once (no page change needed). A loss
    // leaves a reading under way to the operator.
    void leituraQuandoAInterfaceChega()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        auto *ler = Controle<QPushButton>(j, "SpeedButtonLer");
        j.show();
        b.Principal.Conectada = false;
        j.MostraPagina(TPaginaCalibra::SemMassa);
        QVERIFY(!ler->isEnabled());
        b.Principal.Conectada = true;
        j.AtualizaBotaoLer();
        QVERIFY(ler->isEnabled());

        j.CheckBoxManualClick(true);
        j.MostraPagina(TPaginaCalibra::MassaPlano1);
        QVERIFY(!ler->isEnabled());
        j.CheckBoxManualClick(false);
        QVERIFY(ler->isVisibleTo(&j));
        QVERIFY(ler->isEnabled());

        QTest::mouseClick(ler, Qt::LeftButton);
        b.Principal.Conectada = false;
        j.AtualizaBotaoLer();
        QVERIFY(j.Lendo());
        QVERIFY(ler->isEnabled());
        QTest::mouseClick(ler, Qt::LeftButton);
        j.AtualizaBotaoLer();
        QVERIFY(!ler->isEnabled());
        j.MostraPagina(TPaginaCalibra::ISO);
        b.Principal.Conectada = true;
        j.AtualizaBotaoLer();
        QVERIFY(!ler->isEnabled()); // no reading on the grade page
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
        j.MostraPagina(TPaginaCalibra::SemMassa);
        QTest::mouseClick(Controle(j, "SpeedButtonLer"), Qt::LeftButton);
        QCOMPARE(Falado(Controle(j, "LabelRotacao")), QStringLiteral("1500 RPM"));
        QCOMPARE(Falado(Controle(j, "LabelRPMRef")), QStringLiteral("1498 RPM"));
        QCOMPARE(Falado(Controle(j, "lblInstrucao")), QStringLiteral("Medir sem peso de prova"));
        QCOMPARE(Falado(Controle(j, "SpeedButtonLer")), QStringLiteral("Parar"));
        QCOMPARE(Falado(Controle(j, "ButtonFim2Planos")), QStringLiteral("Finalizar"));
    }

    // The read button toggled through the accessibility bus starts and stops
    // reading exactly as a click does (caption, hint, restarted average).
    void lerPelaAcessibilidade()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        auto *ler = Controle<QPushButton>(j, "SpeedButtonLer");
        j.show();
        j.MostraPagina(TPaginaCalibra::SemMassa);
        QAccessibleActionInterface *acao =
            QAccessible::queryAccessibleInterface(ler)->actionInterface();
        QVERIFY(acao);
        acao->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(j.Lendo());
        QCOMPARE(ler->text(), QStringLiteral("Parar"));
        QCOMPARE(b.Principal.Zeradas, 1);
        acao->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!j.Lendo());
        QCOMPARE(ler->text(), QStringLiteral("Ler Vetores"));
    }

    void mostrar()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        // The first page's instruction is there from the start.
        QCOMPARE(j.TextoInstrucao(), QStringLiteral("Dados para balanceamento"));
        auto *ler = Controle<QPushButton>(j, "SpeedButtonLer");
        j.MostraPagina(TPaginaCalibra::SemMassa);
        QVERIFY(ler->isEnabled());
        j.show();
        QCOMPARE(j.PaginaAtual(), TPaginaCalibra::ISO);
        QVERIFY(!ler->isEnabled());
        QCOMPARE(j.TextoInstrucao(), QStringLiteral("Dados para balanceamento"));
    }

    void opcoes()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        QWidget *pesoPadrao = Controle(j, "grpbxPesoPadrao");
        QVERIFY(!pesoPadrao->isVisibleTo(&j));
        Controle<QCheckBox>(*b.Opcoes, QStringLiteral("chckbxPesoPadrao"))->setChecked(true);
        QVERIFY(pesoPadrao->isVisibleTo(&j));
        j.DefineTextoDoCampo(TCampoCalibra::PesoPadrao, QStringLiteral("2,5"));
        QCOMPARE(b.Principal.Vm1.PesoPadrao(), 2.5f);
        QCOMPARE(b.Principal.Vm2.PesoPadrao(), 2.5f);
        j.DefineTextoDoCampo(TCampoCalibra::Gramas2, QStringLiteral("0,75"));
        QCOMPARE(b.Principal.FGramas.Ideal[2], 0.75f);
        Controle<QRadioButton>(*b.Opcoes, QStringLiteral("RadioGroupResultadoItem1"))->click();
        QCOMPARE(b.Principal.Chamadas, QStringList({"CompareNorma 1", "CompareNorma 2"}));
        b.Principal.Chamadas.clear();
        j.DefineDoisPlanos(false);
        j.DefineMancal(2);
        Controle<QRadioButton>(*b.Opcoes, QStringLiteral("RadioGroupResultadoItem2"))->click();
        QCOMPARE(b.Principal.Chamadas, QStringList({"CompareNorma 2"}));
    }
};

QTEST_MAIN(TestuCalibraCampos)
#include "tst_uCalibraCampos.moc"
