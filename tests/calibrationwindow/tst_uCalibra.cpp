// The calibration window's make-up, the calibration field table behind its
// fields, the mode and its visibility, finishing and closing.
#include "BancadaCalibra.h"
#include "controls/NumIO.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>

class TestuCalibra : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Brazilian Portuguese for every test, so typed and shown numbers use the decimal comma;
    // listaDeGrausComPonto overrides it within that test.
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    // Restores the system locale so no later test inherits a locale.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // Checks a freshly built window against its expected make-up: title, tab labels, default
    // values and visibility, button texts, and the layout of the eight custom client fields.
    void estrutura()
    {
        using C = TCampoCalibra;
        TBancada b;
        TfrmCalibra &j = b.J();
        QCOMPARE(j.windowTitle(), QStringLiteral("Calibração 2 Planos"));
        auto *paginas = Controle<QTabWidget>(j, "PageCalibra");
        QStringList abas;
        for (int i = 0; i < paginas->count(); ++i)
            abas << paginas->tabText(i);
        QCOMPARE(abas, QStringList({"Cliente", "&ISO 1940", "Residual Inicial", "&Sem Massa",
                                    "Massa no Plano &1", "Massa no Plano &2"}));
        // The Cliente and Residual Inicial pages start hidden.
        QVERIFY(!j.PaginaVisivel(TPaginaCalibra::Cliente));
        QVERIFY(!j.PaginaVisivel(TPaginaCalibra::ResidualInicial));
        QCOMPARE(j.TextoReferencia(), QStringLiteral("0000"));
        auto *ler = Controle<QPushButton>(j, "SpeedButtonLer");
        QCOMPARE(ler->text(), QStringLiteral("Iniciar Leitura"));
        QCOMPARE(ler->toolTip(), QStringLiteral("Ler Vetores"));
        // The read button starts disabled.
        QVERIFY(!ler->isEnabled());
        QCOMPARE(Controle<QPushButton>(j, "ButtonFim2Planos")->text(), QStringLiteral("Finalizar"));
        QCOMPARE(Controle(j, "ButtonAbreCal")->toolTip(), QStringLiteral("Abre Calibração"));
        QCOMPARE(Controle(j, "ButtonSalvaCal")->toolTip(), QStringLiteral("Salva Calibração"));
        // Defaults: 8 divisions, standard mass 1, amplitude 0.
        QCOMPARE(j.TextoDoCampo(C::Div1), QStringLiteral("8"));
        QCOMPARE(j.TextoDoCampo(C::PesoPadrao), QStringLiteral("1"));
        QCOMPARE(j.TextoDoCampo(C::A1SM), QStringLiteral("0"));
        QCOMPARE(Controle<QLabel>(j, "LabelNomeFigura")->text(), QStringLiteral("-"));
        QCOMPARE(Controle(j, "imgPeca")->toolTip(), QStringLiteral("Dois Cliques para inserir"));
        QCOMPARE(j.TextoDoCampo(C::ClasseISO), QStringLiteral("6,3"));
        // Index 3 of the grade list is 6,3; setting 2,5 in the field moves the list to index 4,
        // and an 16 typed in is kept as typed.
        QCOMPARE(Controle<QComboBox>(j, "ComboBoxISO")->itemText(3), QStringLiteral("6,3"));
        // The list opens on the grade shown: an arrow moves from there.
        QCOMPARE(Controle<QComboBox>(j, "ComboBoxISO")->currentIndex(), 3);
        j.DefineTextoDoCampo(C::ClasseISO, QStringLiteral("2,5"));
        QCOMPARE(Controle<QComboBox>(j, "ComboBoxISO")->currentIndex(), 4);
        j.DefineTextoDoCampo(C::ClasseISO, QStringLiteral("16"));
        QCOMPARE(j.TextoDoCampo(C::ClasseISO), QStringLiteral("16"));
        j.DefineTextoDoCampo(C::ClasseISO, QStringLiteral("6,3"));
        // Starting mode: ISO criterion, two planes, bearing 1, grams rather than milligrams.
        QVERIFY(Controle<QRadioButton>(j, "RadioButtonIso")->isChecked() && j.DoisPlanos() &&
                j.Mancal() == 1);
        QVERIFY(!j.Miligramas());
        QCOMPARE(Controle<QLineEdit>(j, "lbledtCliente")->maxLength(), 40);
        QCOMPARE(Controle<QLineEdit>(j, "lbledtPeca")->maxLength(), 25);
        const QWidget *operador = Controle(j, "lbledtOperador");
        // The eight custom fields form a column under the operator field, each 30 px below the
        // previous one, with the operator field's x and width and its label to its left.
        for (int i = 0; i < 8; ++i) {
            const QByteArray n = QByteArray::number(i + 1);
            auto *rotulo = Controle<QLabel>(j, QByteArray("LabelCampo" + n).constData());
            auto *campo = Controle<QLineEdit>(j, QByteArray("lbledtCampo" + n).constData());
            QCOMPARE(rotulo->text(), QStringLiteral("Campo %1").arg(i + 1));
            QCOMPARE(campo->y(), operador->y() + 30 * (i + 1));
            QCOMPARE(campo->x(), operador->x());
            QCOMPARE(campo->width(), operador->width());
            QVERIFY(rotulo->x() < campo->x());
            QCOMPARE(campo->toolTip(),
                     QStringLiteral("Dois cliques para mudar o nome do campo.\r"
                                    "Deixar vazio para não aparecer no relatório"));
        }
    }

    // Every field of the calibration field table is the control of its name:
    // written by its id, it shows the text there, and the record reads it
    // back in its own member.
    void camposDaTabela()
    {
        // Writes n+1 into the n-th field, so the first gets "2". It then checks the control, the
        // text and the parsed value, and afterwards the record.
        TBancada b;
        TfrmCalibra &j = b.J();
        int i = 0;
        for (const TDescricaoCampo &d : CamposCalibra()) {
            const QString texto = QString::number(++i + 1);
            j.DefineTextoDoCampo(d.Campo, texto);
            QWidget *controle = Controle(j, d.Nome);
            // Numeric fields are TNumIO controls; the others are combo boxes.
            if (d.Numerico)
                QCOMPARE(qobject_cast<TNumIO *>(controle)->text(), texto);
            else
                QCOMPARE(qobject_cast<QComboBox *>(controle)->currentText(), texto);
            QCOMPARE(j.TextoDoCampo(d.Campo), texto);
            QCOMPARE(j.ValorDoCampo(d.Campo), double(i + 1));
        }
        const TRegistroCalibra r = j.Registro();
        i = 0;
        for (const TDescricaoCampo &d : CamposCalibra())
            QCOMPARE(r.*d.Membro, QString::number(++i + 1));
        // The correction data carries the standard mass field's value, and plane 2's trial radius
        // at index 1.
        QCOMPARE(j.DadosCorrecao().PesoPadrao, float(j.ValorDoCampo(TCampoCalibra::PesoPadrao)));
        QCOMPARE(j.DadosCorrecao().RaioProva[1], r.RaioM2);
    }

    // Readings of the reference page set the reference speed.
    void paginaDeReferencia()
    {
        TBancada b;
        // By default the no-mass page is the reference; checking CheckBoxRI on the options form
        // makes it the initial residual page at once, with no call to the window.
        QCOMPARE(b.J().PaginaReferencia(), TPaginaCalibra::SemMassa);
        Controle<QCheckBox>(*b.Opcoes, QStringLiteral("CheckBoxRI"))->setChecked(true);
        QCOMPARE(b.J().PaginaReferencia(), TPaginaCalibra::ResidualInicial);
    }

    void listaDeGrausComPonto()
    {
        // Set before the bench is built, because the list texts are formatted when the window is
        // created; cleanup restores the locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TBancada b;
        auto *graus = Controle<QComboBox>(b.J(), "ComboBoxISO");
        // Under a point locale 6,3 shows as 6.3, and the grade 1 keeps one decimal as 1.0.
        QCOMPARE(graus->itemText(3), QStringLiteral("6.3"));
        QCOMPARE(graus->itemText(5), QStringLiteral("1.0"));
    }

    // The grade typed into the list is a number above 0: letters and a minus
    // never get in, and the field says why; a grade typed whole is taken.
    void grauDigitadoSoNumero()
    {
        TBancada b;
        auto *graus = Controle<QComboBox>(b.J(), "ComboBoxISO");
        QLineEdit *edicao = graus->lineEdit();
        // Each attempt starts from an empty edit, so only the keys typed count.
        edicao->clear();
        QTest::keyClick(edicao, Qt::Key_Minus);
        QVERIFY(edicao->text().isEmpty());
        // A refused key leaves a reason naming the range in the accessible description; an
        // accepted key clears it.
        QVERIFY2(edicao->accessibleDescription().contains(QStringLiteral("de 0 a")),
                 qPrintable(edicao->accessibleDescription()));
        QTest::keyClick(edicao, Qt::Key_5);
        QCOMPARE(edicao->text(), QStringLiteral("5"));
        QVERIFY(edicao->accessibleDescription().isEmpty());
        edicao->clear();
        QTest::keyClicks(edicao, QStringLiteral("abc"));
        QVERIFY(edicao->text().isEmpty());
        edicao->clear();
        QTest::keyClicks(edicao, QStringLiteral("2,5"));
        QCOMPARE(edicao->text(), QStringLiteral("2,5"));
        QVERIFY(edicao->accessibleDescription().isEmpty());
        // The accepted grade reaches the record as typed, with its comma.
        QCOMPARE(b.J().Registro().ClasseISOG, QStringLiteral("2,5"));
    }

    // Each row sets the plane mode, the bearing and the options' residual page.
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
        using P = TPaginaCalibra;
        QFETCH(bool, dois);
        QFETCH(int, mancal);
        QFETCH(bool, residual);
        TBancada b;
        TfrmCalibra &j = b.J();
        Controle<QCheckBox>(*b.Opcoes, QStringLiteral("CheckBoxRI"))->setChecked(residual);
        j.DefineMancal(mancal);
        j.DefineDoisPlanos(dois);
        // Plane 1 is in use with two planes or on bearing 1, and plane 2 with two planes or on
        // bearing 2: one plane on bearing 2 gives p1 false and p2 true.
        const bool p1 = dois || mancal == 1;
        const bool p2 = dois || mancal == 2;
        // The window is never shown here, so isVisibleTo tells whether a control would show inside
        // its owner.
        const auto visivelEm = [&j](const char *nome, const char *dono) {
            return Controle(j, nome)->isVisibleTo(Controle(j, dono));
        };
        // The bearing choice shows only in one-plane mode; the symmetry button and the options'
        // two-plane box show only with two planes.
        QCOMPARE(Controle(j, "GroupBoxMancal")->isVisibleTo(&j), !dois);
        QCOMPARE(visivelEm("tlbtnSimetria", "TabBAl2PM2"), dois);
        QCOMPARE(Controle<QCheckBox>(*b.Opcoes, QStringLiteral("chckbx2Planos"))
                     ->isVisibleTo(b.Opcoes.get()),
                 dois);
        QVERIFY(j.PaginaVisivel(P::SemMassa));
        QCOMPARE(j.PaginaVisivel(P::MassaPlano1), p1);
        QCOMPARE(j.PaginaVisivel(P::MassaPlano2), p2);
        QCOMPARE(j.PaginaVisivel(P::ResidualInicial), residual);
        QCOMPARE(visivelEm("GroupBoxSM1", "TabBal2SM"), p1);
        QCOMPARE(visivelEm("GroupBoxSM2", "TabBal2SM"), p2);
        // A plane's residual group needs both the residual page and the plane in use.
        QCOMPARE(visivelEm("GroupBoxResidual1", "TabRI"), residual && p1);
        QCOMPARE(visivelEm("GroupBoxResidual2", "TabRI"), residual && p2);
        QCOMPARE(b.Principal.Visivel[0], p1);
        QCOMPARE(b.Principal.Visivel[1], p2);
        // The permissible residual fields follow the mass criteria.
        QVERIFY(!Controle(j, "NumIOGramas1")->isVisibleTo(&j) &&
                Controle(j, "ComboBoxISO")->isVisibleTo(&j));
        // Under the grams criterion plane 1's residual field follows p1, the plane-2 label follows
        // p2, and the grade list hides.
        j.DefineCriterio(TCriterioQualidade::Gramas);
        QCOMPARE(Controle(j, "NumIOGramas1")->isVisibleTo(&j), p1);
        QCOMPARE(Controle(j, "LabelPlano2")->isVisibleTo(&j), p2);
        QVERIFY(!Controle(j, "ComboBoxISO")->isVisibleTo(&j));
    }

    void finalizarComFalta()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        // Shown so that visibility and focus can be checked.
        j.show();
        Preenche(j);
        j.DefineTextoDoCampo(TCampoCalibra::F2M1, QString());
        // With F2M1 empty, finishing must stay open on that value's page with its control focused,
        // show its message, suspend the result once and call no norm or result display.
        QTest::mouseClick(Controle(j, "ButtonFim2Planos"), Qt::LeftButton);
        QVERIFY(j.isVisible());
        QCOMPARE(j.PaginaAtual(), TPaginaCalibra::MassaPlano1);
        QCOMPARE(j.focusWidget(), Controle(j, "NumIOF2M1"));
        QCOMPARE(b.UltimaMensagem(), QStringLiteral("Informe a Fase do\rPlano 2 (-360º até 360º)"));
        QCOMPARE(b.Principal.Suspensoes, 1);
        QVERIFY(b.Principal.Chamadas.isEmpty());
    }

    void finalizar_data()
    {
        QTest::addColumn<bool>("dois");
        QTest::addColumn<QStringList>("chamadas");
        // The main window is called for each plane in use, in plane order: first the norm check,
        // then the result.
        QTest::newRow("dois planos") << true
                                     << QStringList{"CompareNorma 1", "MostraResultado 1",
                                                    "CompareNorma 2", "MostraResultado 2"};
        QTest::newRow("um plano mancal 2 sem plano 1")
            << false << QStringList{"CompareNorma 2", "MostraResultado 2"};
    }
    void finalizar()
    {
        using C = TCampoCalibra;
        QFETCH(bool, dois);
        TBancada b;
        TfrmCalibra &j = b.J();
        j.show();
        Preenche(j);
        // One plane on bearing 2, with every plane-1 value and the plane-2 readings of the mass-1
        // run cleared, as in the logic test's passing row.
        if (!dois) {
            j.DefineDoisPlanos(false);
            j.DefineMancal(2);
            for (const C campo : {C::A1SM, C::F1SM, C::A1M1, C::F1M1, C::PesoM1, C::RaioM1,
                                  C::AnguloM1, C::A1M2, C::F1M2, C::A2M1, C::F2M1})
                j.DefineTextoDoCampo(campo, QString());
        }
        // Zeroed first so the 100 read after the finish shows that the finish wrote plane 2's
        // correction radius.
        b.Principal.Raio[2] = 0.0f;
        QSignalSpy fechou(&j, &TfrmCalibra::Fechou);
        QTest::mouseClick(Controle(j, "ButtonFim2Planos"), Qt::LeftButton);
        QVERIFY(!j.isVisible());
        QCOMPARE(fechou.count(), 1);
        QTEST(b.Principal.Chamadas, "chamadas");
        QCOMPARE(b.Principal.Raio[2], 100.0f);
        QVERIFY(b.Principal.FGramas.Ideal[2] > 0.0f);
        QVERIFY(b.Principal.FGramas.Final[2] > 0.0f);
        // The g.mm initial value is the final grams value times the 100 mm radius.
        QCOMPARE(b.Principal.FGmm.Inicial[2], 100.0f * b.Principal.FGramas.Final[2]);
        // The last message is the reminder to remove the trial mass, and the initial value button
        // is clicked once.
        QCOMPARE(b.UltimaMensagem(), QStringLiteral("Retirar peso de prova!"));
        QCOMPARE(b.Principal.ValoresIniciais, 1);
    }

    // "Finalizar" judges the trial runs before the result: the advice shows
    // under the button and in the main status bar, asks nothing, and the
    // calibration is finished all the same.
    void finalizarAvisaProvaFraca_data()
    {
        QTest::addColumn<QString>("f1m1"); // plane 1 with its trial mass 11∠f1m1; 10∠30 without
        QTest::addColumn<QStringList>("avisos");
        // 11∠60: |T - O| = 5.5, 55 %: strong.
        QTest::newRow("strong") << QStringLiteral("60") << QStringList{};
        // 11∠32: 10.7 % and 2°: weak, 5 g x 0.3 / 0.107 = 14.1 -> 15 g. Plane 1
        // then hardly responds to its own mass: the matrix is ill-conditioned too.
        QTest::newRow("weak") << QStringLiteral("32")
                              << QStringList{
                                     "Peso de prova fraco no plano 1: use pelo menos 15 g",
                                     "Planos muito acoplados: a correção é sensível a ruído"};
    }
    void finalizarAvisaProvaFraca()
    {
        QFETCH(QString, f1m1);
        QFETCH(QStringList, avisos);
        TBancada b;
        TfrmCalibra &j = b.J();
        j.show();
        Preenche(j);
        j.DefineTextoDoCampo(TCampoCalibra::A1M1, QStringLiteral("11"));
        j.DefineTextoDoCampo(TCampoCalibra::F1M1, f1m1);
        // The click finishes in both rows; only the advice differs.
        QTest::mouseClick(Controle(j, "ButtonFim2Planos"), Qt::LeftButton);
        QVERIFY(!j.isVisible());
        // Under the button the advices are joined by line breaks, and the label hides when there
        // are none; the status bar gets one entry joined by "; ", which is empty for the strong
        // row.
        QCOMPARE(j.TextoQualidadeProva(), avisos.join(u'\n'));
        QCOMPARE(Controle<QLabel>(j, QStringLiteral("lblQualidadeProva"))->isHidden(),
                 avisos.isEmpty());
        QCOMPARE(b.Principal.Qualidade, QStringList{avisos.join(QStringLiteral("; "))});
        // Only the reminders every finish shows.
        QCOMPARE(b.UltimaMensagem(), QStringLiteral("Retirar peso de prova!"));
        // Advice is shown, not asked: the reminder is the only dialog.
        QCOMPARE(b.Dialogos.Pedidos.size(), 1);
    }

    // The scatter of a measured vector travels with its fields and is
    // forgotten when either field changes; the finish gives the correction's
    // uncertainty of each plane in use.
    void dispersaoDosVetores()
    {
        using V = TIncertezasCalibracao;
        TBancada b;
        TfrmCalibra &j = b.J();
        j.show();
        Preenche(j);
        // One scatter for all six vectors: each no-mass or trial page combined with each plane.
        const TIncertezaVetor c = IncertezaFixa({0.01, 0.02, 0.001});
        const std::pair<TPaginaCalibra, int> vetores[] = {
            {TPaginaCalibra::SemMassa, 1},    {TPaginaCalibra::SemMassa, 2},
            {TPaginaCalibra::MassaPlano1, 1}, {TPaginaCalibra::MassaPlano1, 2},
            {TPaginaCalibra::MassaPlano2, 1}, {TPaginaCalibra::MassaPlano2, 2}};
        for (const auto &[pagina, plano] : vetores)
            b.Principal.Trabalho.DefineIncertezaVetor(pagina, plano, c);
        // Every vector's scatter is in the record and reaches the solver inputs.
        for (const auto &v : j.Registro().Incertezas.Vetores)
            QCOMPARE(v, std::optional(c));
        QCOMPARE(j.Entradas().Incertezas.Vetores[V::R21], std::optional(c));

        // Typing a field drops the scatter of its own vector only: R21 is lost and R11 is kept.
        j.DefineTextoDoCampo(TCampoCalibra::F2M1, QStringLiteral("211")); // typed
        QVERIFY(!j.Registro().Incertezas.Vetores[V::R21]);
        QVERIFY(j.Registro().Incertezas.Vetores[V::R11]);
        j.FimCalibraClick();
        // Plane 1 still gets an uncertainty, but it is not known while one vector lacks its
        // scatter.
        QVERIFY(b.Principal.Incerteza[0] && !b.Principal.Incerteza[0]->Conhecida);

        // Shown again because finishing hides the window; once R21 has its scatter back, both
        // planes' uncertainties are known with a positive mass.
        j.show();
        b.Principal.Trabalho.DefineIncertezaVetor(TPaginaCalibra::MassaPlano1, 2, c);
        j.FimCalibraClick();
        for (const auto &i : b.Principal.Incerteza)
            QVERIFY(i && i->Conhecida && i->Gramas > 0.0f);
    }

    // "Finalizar" while a reading still runs (its cable pulled, say) asks
    // before taking the page's unfinished average: "Não" keeps the window
    // open and the reading on; "Sim" finishes.
    void finalizarComLeituraEmCurso()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        j.show();
        Preenche(j);
        auto *ler = Controle<QPushButton>(j, "SpeedButtonLer");
        // Enabled by hand because the read button starts disabled.
        ler->setEnabled(true);
        ler->click();
        QVERIFY(j.Lendo());
        // The queued "Não" answers the question the first finish asks.
        b.Dialogos.Respostas << TRespostaMensagem::Nao;
        j.FimCalibraClick();
        QVERIFY(b.Dialogos.Pedidos.last().Texto.startsWith(
            QStringLiteral("A leitura desta página ainda não terminou")));
        QVERIFY(j.isVisible() && j.Lendo());
        // Nothing was computed yet, so no uncertainty exists.
        QVERIFY(!b.Principal.Incerteza[0]);
        // The second finish has no answer queued and must still close the window and stop the
        // reading.
        j.FimCalibraClick();
        QVERIFY(!j.isVisible() && !j.Lendo());
        QVERIFY(b.Principal.Incerteza[0]);
    }

    // The model of what no scatter shows is on the window, spoken by its
    // labels, and travels in the record; a wider trial placement widens the
    // angle's interval at the finish.
    void modeloDaIncerteza()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        j.show();
        Preenche(j);
        // Every vector gets the same scatter: k 0–1 on SemMassa, 2–3 on MassaPlano1 and 4–5 on
        // MassaPlano2, with plane k % 2 + 1, so k = 3 is plane 2 of the mass-1 run.
        for (int k = 0; k < TIncertezasCalibracao::Quantos; ++k)
            b.Principal.Trabalho.DefineIncertezaVetor(k < 2   ? TPaginaCalibra::SemMassa
                                                      : k < 4 ? TPaginaCalibra::MassaPlano1
                                                              : TPaginaCalibra::MassaPlano2,
                                                      k % 2 + 1, IncertezaFixa({1e-4, 1e-4, 0}));
        auto *angulo = Controle<TNumIO>(j, "NumIODesvioAnguloProva");
        QCOMPARE(angulo->accessibleName(), QStringLiteral("Posição da massa de prova (°):"));
        // The repeatability field starts at 1.
        QCOMPARE(Controle<TNumIO>(j, "NumIORepetibilidade")->GetValue(), 1.0);
        j.FimCalibraClick();
        const float comUmGrau = b.Principal.Incerteza[0]->Graus;
        j.show();
        // Typing 5 reaches the record as DesvioAnguloProva and must more than double plane 1's
        // angle interval.
        angulo->setText(QStringLiteral("5"));
        QCOMPARE(j.Registro().Incertezas.DesvioAnguloProva, 5.0f);
        j.FimCalibraClick();
        QVERIFY2(b.Principal.Incerteza[0]->Graus > 2.0f * comUmGrau,
                 qPrintable(QStringLiteral("%1 against %2")
                                .arg(b.Principal.Incerteza[0]->Graus)
                                .arg(comUmGrau)));
    }

    // A calibration that gives no correction: one message naming the cause,
    // the window stays on its data, and each plane in use loses any earlier
    // result and verdict (nothing of another rotor may be approved).
    void finalizarSemSolucao_data()
    {
        QTest::addColumn<bool>("doisPlanos");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("one plane, the trial mass changed nothing")
            << false
            << QStringLiteral("A corrida com peso de prova no plano 1 não mudou a vibração");
        QTest::newRow("two planes, trial mass left in plane 1")
            << true << QStringLiteral("As duas corridas com peso de prova mudaram a vibração");
    }
    void finalizarSemSolucao()
    {
        QFETCH(bool, doisPlanos);
        QFETCH(QString, motivo);
        using C = TCampoCalibra;
        TBancada b;
        TfrmCalibra &j = b.J();
        j.show();
        Preenche(j);
        j.DefineDoisPlanos(doisPlanos);
        // Two planes: each mass-2 reading copies the mass-1 one, so both trial runs changed the
        // vibration alike. One plane: the mass-1 run copies the no-mass reading, so the trial
        // changed nothing.
        if (doisPlanos) {
            for (auto [de, para] : {std::pair{C::A1M1, C::A1M2},
                                    {C::F1M1, C::F1M2},
                                    {C::A2M1, C::A2M2},
                                    {C::F2M1, C::F2M2}})
                j.DefineTextoDoCampo(para, j.TextoDoCampo(de));
        } else {
            j.DefineTextoDoCampo(C::A1M1, j.TextoDoCampo(C::A1SM));
            j.DefineTextoDoCampo(C::F1M1, j.TextoDoCampo(C::F1SM));
        }
        // Both planes get a final value first, so the NaN read afterwards proves the earlier
        // result was cleared.
        b.Principal.FGramas.Final[1] = b.Principal.FGramas.Final[2] = 0.1f; // an earlier rotor
        QSignalSpy fechou(&j, &TfrmCalibra::Fechou);
        j.FimCalibraClick();
        QVERIFY(j.isVisible());
        QCOMPARE(fechou.size(), 0);
        // Only one dialog, a warning that starts with the row's cause; there is no reminder and no
        // initial-value click.
        QCOMPARE(b.Dialogos.Pedidos.size(), 1);
        QCOMPARE(b.Dialogos.Pedidos.last().Icone, TIconeMensagem::Atencao);
        QVERIFY2(b.Dialogos.Pedidos.last().Texto.startsWith(motivo),
                 qPrintable(b.Dialogos.Pedidos.last().Texto));
        QCOMPARE(b.Principal.ValoresIniciais, 0);
        // Every plane in use ends with NaN and still had its norm compared, so the earlier verdict
        // is replaced.
        for (int p = 1; p <= (doisPlanos ? 2 : 1); ++p) {
            QVERIFY(std::isnan(b.Principal.FGramas.Final[p]));
            QVERIFY(b.Principal.Chamadas.contains(QStringLiteral("CompareNorma %1").arg(p)));
        }
    }

    void finalizarSemLembretes()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        j.show();
        Preenche(j);
        // With the trial mass and initial value reminders off, finishing asks nothing and clicks
        // nothing.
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
        // The answer travels as an int column and is cast back when queued.
        QFETCH(int, resposta);
        QFETCH(bool, aberta);
        TBancada b;
        TfrmCalibra &j = b.J();
        // Called with true, tlbtnCalibrarClick opens the window and returns true; called with
        // false, it closes the window and returns whether the window is still open.
        QVERIFY(j.tlbtnCalibrarClick(true));
        // Only the rotor weight and speed are typed, so the data stays incomplete.
        j.DefineTextoDoCampo(TCampoCalibra::PesoRotor, QStringLiteral("100"));
        j.DefineTextoDoCampo(TCampoCalibra::RPMTrabalho, QStringLiteral("3000"));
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
        // With complete data, close() closes the window without any question.
        b.J().close();
        QVERIFY(!b.J().isVisible());
        QVERIFY(b.Dialogos.Pedidos.isEmpty());
    }
};

// QTEST_MAIN creates the application object the widgets need.
QTEST_MAIN(TestuCalibra)
#include "tst_uCalibra.moc"
