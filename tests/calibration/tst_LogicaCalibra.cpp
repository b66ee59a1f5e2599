/*
 * Tests the calibration logic that runs without a window: the check of a record's required values,
 * the suggested trial mass text, milligram conversion, the division count, the quality limits of
 * each plane, the speedometer range, reading texts, the field table and the mapping from record to
 * solver inputs. Most tests are data-driven: a _data slot adds rows, and the slot of the same name
 * reads them with QFETCH and compares with QTEST. Record tests start from RegistroCompleto, and
 * each row changes one value through an Ajuste lambda, so a row exercises one missing or
 * out-of-range value. init sets the Brazilian Portuguese locale before every slot so decimal
 * commas parse and format, and cleanup puts the system locale back.
 */
#include "balance/ISO1940.h"
#include "calibration/CamposCalibra.h"
#include "calibration/ConfereCalibra.h"
#include "calibration/QualidadeCalibra.h"
#include "calibration/RegistroCalibra.h"

#include <QLocale>
#include <QSet>
#include <QTest>
#include <functional>

namespace {

// A two-plane record with every required value filled.
TRegistroCalibra RegistroCompleto()
{
    TRegistroCalibra r;
    r.ClasseISOG = QStringLiteral("6,3");
    r.PesoRotor = QStringLiteral("100");
    r.RPMTrabalho = QStringLiteral("3000");
    // Permissible residual for the grams criterion: one gram in each plane.
    r.PesoGramaP1 = r.PesoGramaP2 = QStringLiteral("1");
    // The six measured vectors all differ, so a test that reads one back, such as entradas, can
    // tell which field it came from.
    r.A1SM = QStringLiteral("10"), r.F1SM = QStringLiteral("30");
    r.A2SM = QStringLiteral("8"), r.F2SM = QStringLiteral("200");
    r.A1M1 = QStringLiteral("15"), r.F1M1 = QStringLiteral("60");
    r.A2M1 = QStringLiteral("9"), r.F2M1 = QStringLiteral("210");
    r.A1M2 = QStringLiteral("11"), r.F1M2 = QStringLiteral("40");
    r.A2M2 = QStringLiteral("14"), r.F2M2 = QStringLiteral("250");
    // Trial mass 5, placed at 0°, at radius 100, with 8 divisions, in each plane.
    r.PesoM1 = r.PesoM2 = QStringLiteral("5");
    r.AnguloM1 = r.AnguloM2 = QStringLiteral("0");
    r.DivM1 = r.DivM2 = QStringLiteral("8");
    r.RaioM1 = r.RaioM2 = QStringLiteral("100");
    return r;
}

using Ajuste = std::function<void(TRegistroCalibra &)>;

} // namespace

// Registers the row types with Qt's meta-type system so QTest::addColumn and QFETCH can carry
// them; the std::function column lets each row hold its own change to the record.
Q_DECLARE_METATYPE(Ajuste)
Q_DECLARE_METATYPE(TPaginaCalibra)
Q_DECLARE_METATYPE(TCampoCalibra)
Q_DECLARE_METATYPE(UnidadeResultado)

class TestLogicaCalibra : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every slot: under Brazilian Portuguese "6,3" parses as 6.3 and numbers format
    // with a decimal comma, as the expected texts assume.
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    // Restores the system locale after each slot so no later test inherits it.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // Each row gives a change to the complete record, the result unit, whether a missing value is
    // expected and, if so, the field, page and message that must be reported.
    void confere_data()
    {
        QTest::addColumn<Ajuste>("ajuste");
        QTest::addColumn<UnidadeResultado>("unidade");
        QTest::addColumn<bool>("falta");
        QTest::addColumn<TCampoCalibra>("campo");
        QTest::addColumn<TPaginaCalibra>("pagina");
        QTest::addColumn<QString>("mensagem");
        const auto G = UnidadeResultado::Gramas;
        using C = TCampoCalibra;
        using P = TPaginaCalibra;

        // With no fault expected, the field, page and message columns are fillers that confere
        // never reads.
        QTest::newRow("completo") << Ajuste([](TRegistroCalibra &) {}) << G << false << C::ClasseISO
                                  << P::ISO << QString();
        // Plane 2's phase from the run with mass in plane 1 is reported on MassaPlano1, the page
        // that owns that reading.
        QTest::newRow("fase do plano 2 com massa no 1")
            << Ajuste([](TRegistroCalibra &r) { r.F2M1.clear(); }) << G << true << C::F2M1
            << P::MassaPlano1 << QStringLiteral("Informe a Fase do\rPlano 2 (-360º até 360º)");
        // An amplitude of 0 counts as missing, not as a reading.
        QTest::newRow("amplitude do plano 1 com massa no 2")
            << Ajuste([](TRegistroCalibra &r) { r.A1M2 = QStringLiteral("0"); }) << G << true
            << C::A1M2 << P::MassaPlano2 << QStringLiteral("Informe a Amplitude do\rPlano 1");
        // The phase range is closed: -360 and 360 both pass, while -360,5, just outside it, fails
        // on the page of that reading.
        QTest::newRow("fase -360 passa")
            << Ajuste([](TRegistroCalibra &r) { r.F1SM = QStringLiteral("-360"); }) << G << false
            << C::ClasseISO << P::ISO << QString();
        QTest::newRow("fase 360 passa")
            << Ajuste([](TRegistroCalibra &r) { r.F1SM = QStringLiteral("360"); }) << G << false
            << C::ClasseISO << P::ISO << QString();
        QTest::newRow("fase -360,5 falha")
            << Ajuste([](TRegistroCalibra &r) { r.F1SM = QStringLiteral("-360,5"); }) << G << true
            << C::F1SM << P::SemMassa
            << QStringLiteral("Informe a Fase\rsem peso de prova (-360º até 360º)");
        QTest::newRow("amplitude 0 falta")
            << Ajuste([](TRegistroCalibra &r) { r.A1SM = QStringLiteral("0"); }) << G << true
            << C::A1SM << P::SemMassa << QStringLiteral("Informe a Amplitude\rsem peso de prova");
        // The trial mass angle has the same ±360° bound as the phases; 400 fails on the page of
        // plane 2's trial run.
        QTest::newRow("angulo de prova fora")
            << Ajuste([](TRegistroCalibra &r) { r.AnguloM2 = QStringLiteral("400"); }) << G << true
            << C::AnguloM2 << P::MassaPlano2
            << QStringLiteral("Informe o ângulo do Peso de Prova (-360º até 360º)");
        // A grade of blanks counts as missing; the grade is the one field whose fault confere
        // expects to have SempreMostra set.
        QTest::newRow("grau vazio sempre mostrado")
            << Ajuste([](TRegistroCalibra &r) { r.ClasseISOG = QStringLiteral("  "); }) << G << true
            << C::ClasseISO << P::ISO << QStringLiteral("Informe a Qualidade de\rBalanceamento");
        // Under the ISO criterion the record starts with, the rotor weight is required, because
        // the grade only becomes a mass through it.
        QTest::newRow("peso do rotor com criterio ISO")
            << Ajuste([](TRegistroCalibra &r) { r.PesoRotor.clear(); }) << G << true << C::PesoRotor
            << P::ISO << QStringLiteral("Informe o Peso do Rotor");
        // Under the grams criterion, with results in grams, neither rotor weight nor grade is
        // required.
        QTest::newRow("gramas sem rotor nem ISO G") << Ajuste([](TRegistroCalibra &r) {
            DefineCriterio(r, TCriterioQualidade::Gramas);
            r.PesoRotor.clear();
            r.ClasseISOG.clear();
        }) << G << false << C::ClasseISO << P::ISO << QString();
        // The ISO G result unit needs the working speed even under the grams criterion, because a
        // residual becomes a grade only through the speed.
        QTest::newRow("unidade ISO G exige rotacao")
            << Ajuste([](TRegistroCalibra &r) {
                   DefineCriterio(r, TCriterioQualidade::Gramas);
                   r.RPMTrabalho.clear();
               })
            << UnidadeResultado::ISOG << true << C::RPMTrabalho << P::ISO
            << QStringLiteral("Informe a Rotação de\rTrabalho do Rotor");
        // The grams criterion needs each plane's residual; plane 2's empty value is reported under
        // the Gramas2 id.
        QTest::newRow("criterio gramas exige residual")
            << Ajuste([](TRegistroCalibra &r) {
                   DefineCriterio(r, TCriterioQualidade::Gramas);
                   r.PesoGramaP2.clear();
               })
            << G << true << C::Gramas2 << P::ISO
            << QStringLiteral("Informe a Qualidade de\rBalanceamento em Gramas");
        // Under the g.mm criterion an empty grams residual is no fault.
        QTest::newRow("criterio g.mm nao exige residual") << Ajuste([](TRegistroCalibra &r) {
            DefineCriterio(r, TCriterioQualidade::Gmm);
            r.PesoGramaP1.clear();
        }) << G << false << C::ClasseISO << P::ISO << QString();
        // In one plane on bearing 2 (Mancal1 false), every plane-1 field and the plane-2 readings
        // of the mass-1 run may be empty, and the record still passes.
        QTest::newRow("um plano mancal 2 sem nada do plano 1") << Ajuste([](TRegistroCalibra &r) {
            r.DoisPlanos = false;
            r.Mancal1 = false;
            for (QString *t : {&r.A1SM, &r.F1SM, &r.A1M1, &r.F1M1, &r.PesoM1, &r.AnguloM1, &r.DivM1,
                               &r.RaioM1, &r.A1M2, &r.F1M2, &r.A2M1, &r.F2M1})
                t->clear();
        }) << G << false << C::ClasseISO << P::ISO << QString();
        // Plane 2's fields stay required there: a negative trial radius is a fault on MassaPlano2.
        QTest::newRow("um plano mancal 2 exige o plano 2")
            << Ajuste([](TRegistroCalibra &r) {
                   r.DoisPlanos = false;
                   r.Mancal1 = false;
                   r.RaioM2 = QStringLiteral("-1");
               })
            << G << true << C::RaioM2 << P::MassaPlano2
            << QStringLiteral("Informe o Raio do Peso de Prova");
        // The plane-1 division count is reported under the Div1 id, not under the member's name
        // DivM1.
        QTest::newRow("divisoes do plano 1")
            << Ajuste([](TRegistroCalibra &r) { r.DivM1.clear(); }) << G << true << C::Div1
            << P::MassaPlano1 << QStringLiteral("Informe quantas divisões tem o Plano");
    }
    // Applies the row's change to a fresh complete record and checks what ConfereDadosPlanos
    // reports.
    void confere()
    {
        QFETCH(Ajuste, ajuste);
        QFETCH(UnidadeResultado, unidade);
        QFETCH(bool, falta);
        TRegistroCalibra r = RegistroCompleto();
        ajuste(r);
        const auto f = ConfereDadosPlanos(r, unidade);
        QCOMPARE(f.has_value(), falta);
        // Rows without a fault stop here, so their filler columns are never compared.
        if (!falta)
            return;
        QTEST(f->Campo, "campo");
        QTEST(f->Pagina, "pagina");
        QTEST(f->Mensagem, "mensagem");
        // SempreMostra must be true for the grade field and false for every other field.
        QCOMPARE(f->SempreMostra, f->Campo == TCampoCalibra::ClasseISO);
    }

    // Both rows that give a range expect five to ten times the residual, whatever the radius: 0,25
    // g gives 1,25 to 2,50, and 30 mg gives 150 to 300.
    void pesoSugerido_data()
    {
        QTest::addColumn<float>("raio");
        QTest::addColumn<float>("residual");
        QTest::addColumn<bool>("mg");
        QTest::addColumn<QString>("texto");
        QTest::newRow("0,25 g") << 100.0f << 0.25f << false
                                << QStringLiteral("Peso Sugerido: 1,25 a 2,50 gramas");
        // A zero radius or a zero residual gives a prompt naming what is missing instead of a
        // range.
        QTest::newRow("sem raio") << 0.0f << 0.25f << false
                                  << QStringLiteral(
                                         "Peso Sugerido: informe o raio do peso de prova");
        QTest::newRow("sem limite")
            << 100.0f << 0.0f << false
            << QStringLiteral(
                   "Peso Sugerido: informe a qualidade e os dados do rotor (página ISO 1940)");
        QTest::newRow("miligramas")
            << 50.0f << 30.0f << true << QStringLiteral("Peso Sugerido: 150 a 300 mili gramas");
    }
    void pesoSugerido()
    {
        QFETCH(float, raio);
        QFETCH(float, residual);
        QFETCH(bool, mg);
        QTEST(TextoPesoSugerido(raio, residual, mg), "texto");
    }

    // Switching milligrams on multiplies by 1000 ("2,5" becomes "2500"); switching it off divides
    // and formats with two decimals ("2500" becomes "2,50").
    void miligramas_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<bool>("ligado");
        QTest::addColumn<QString>("depois");
        QTest::newRow("liga") << QStringLiteral("2,5") << true << QStringLiteral("2500");
        QTest::newRow("desliga") << QStringLiteral("2500") << false << QStringLiteral("2,50");
        // A decimal point is read as well as the comma; "0" stays "0", and an empty text stays
        // empty rather than becoming zero.
        QTest::newRow("ponto") << QStringLiteral("0.5") << true << QStringLiteral("500");
        QTest::newRow("zero fica") << QStringLiteral("0") << true << QStringLiteral("0");
        QTest::newRow("vazio fica") << QString() << false << QString();
    }
    void miligramas()
    {
        QFETCH(QString, antes);
        QFETCH(bool, ligado);
        QTEST(ConverteMiligramas(antes, ligado), "depois");
    }

    // Any count below 3, fractions included, becomes 3 when the field is left; 3 and above are
    // kept.
    void divisoes_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("depois");
        QTest::newRow("2") << QStringLiteral("2") << QStringLiteral("3");
        QTest::newRow("1") << QStringLiteral("1") << QStringLiteral("3");
        QTest::newRow("2,9") << QStringLiteral("2,9") << QStringLiteral("3");
        QTest::newRow("3") << QStringLiteral("3") << QStringLiteral("3");
        QTest::newRow("360") << QStringLiteral("360") << QStringLiteral("360");
    }
    void divisoes()
    {
        QFETCH(QString, texto);
        QTEST(DivisoesAoSair(texto), "depois");
    }

    // The criterion travels as an int cast to TCriterioQualidade: the rows pair 0 with the ISO
    // grade, 1 with grams and 2 with g.mm. The last three columns are the expected plane-1 limits.
    void qualidade_data()
    {
        QTest::addColumn<int>("criterio");
        QTest::addColumn<QString>("grau");
        QTest::addColumn<bool>("doisPlanos");
        QTest::addColumn<float>("gramas");
        QTest::addColumn<float>("gmm");
        QTest::addColumn<float>("isog");
        // G 6,3 at 3000 RPM on 100 kg: 2005,35 g.mm for the rotor, half per plane.
        QTest::newRow("ISO G dois planos")
            << 0 << QStringLiteral("6,3") << true << 10.0268f << 1002.68f << 6.3f;
        // A grade typed with a point gives the same limits as one typed with the comma.
        QTest::newRow("ISO G com ponto")
            << 0 << QStringLiteral("6.3") << true << 10.0268f << 1002.68f << 6.3f;
        // One plane takes the whole rotor limit, 2005,35 g.mm, which at the 100 mm trial radius is
        // 20,0535 g.
        QTest::newRow("ISO G um plano")
            << 0 << QStringLiteral("6,3") << false << 20.0535f << 2005.35f << 6.3f;
        // An unreadable grade gives 0 in all three tables, which also shows the stale 99 is
        // overwritten.
        QTest::newRow("grau ilegivel")
            << 0 << QStringLiteral("abc") << true << 0.0f << 0.0f << 0.0f;
        // The plane's grade is against its share of the rotor: half of it.
        QTest::newRow("gramas") << 1 << QString() << true << 2.0f << 200.0f << 1.256676f;
        // For the grams row, 2 g at 100 mm is 200 g.mm, and G = 200 x 3000 / (9549 x 50 kg) ≈
        // 1,2567. The g.mm row's 2 g.mm is a hundredth of that: 0,02 g and G 0,012567.
        QTest::newRow("g.mm") << 2 << QString() << true << 0.02f << 2.0f << 0.01256676f;
    }
    // Both planes' residuals are set to 2 for the grams and g.mm rows; the ISO rows still expect
    // the limit from the grade, so the residual has no effect there.
    void qualidade()
    {
        QFETCH(int, criterio);
        QFETCH(QString, grau);
        QFETCH(bool, doisPlanos);
        TRegistroCalibra r = RegistroCompleto();
        DefineCriterio(r, static_cast<TCriterioQualidade>(criterio));
        r.ClasseISOG = grau;
        r.DoisPlanos = doisPlanos;
        r.PesoGramaP1 = r.PesoGramaP2 = QStringLiteral("2");
        TISO1940 iso;
        TValores vg, vmm, viso;
        // Every table starts with a stale 99 that must be replaced, including by a zero result.
        vg.Ideal[1] = vmm.Ideal[1] = viso.Ideal[1] = 99.0f; // earlier rotor
        CalculaQualidade(r, iso, {vg, vmm, viso});
        QFETCH(float, gramas);
        QFETCH(float, gmm);
        QFETCH(float, isog);
        // Relative tolerance of 0,1 % with a floor of 0,001, so expected values below 1, zero
        // included, compare absolutely.
        const auto perto = [](float a, float b) {
            return qAbs(a - b) <= 1e-3f * qMax(1.0f, qAbs(b));
        };
        QVERIFY2(perto(vg.Ideal[1], gramas), qPrintable(QString::number(vg.Ideal[1])));
        QVERIFY2(perto(vmm.Ideal[1], gmm), qPrintable(QString::number(vmm.Ideal[1])));
        QVERIFY2(perto(viso.Ideal[1], isog), qPrintable(QString::number(viso.Ideal[1])));
    }

    // With milligrams on, 2000 in the plane-1 residual is read as 2 g, giving the same ISO G limit
    // as the grams row, 1,256676.
    void miligramasDividemOGrau()
    {
        TRegistroCalibra r = RegistroCompleto();
        DefineCriterio(r, TCriterioQualidade::Gramas);
        r.PesoGramaP1 = QStringLiteral("2000");
        r.Mg = true;
        TISO1940 iso;
        TValores gramas, gmm, isog;
        CalculaQualidade(r, iso, {gramas, gmm, isog});
        QVERIFY(qAbs(isog.Ideal[1] - 1.256676f) < 1e-4f);
    }

    // The range is 75 % to 125 % of the speed, rounded with halves going to the even integer: 1002
    // gives 751,5 and 1252,5, which become 752 and 1252.
    void faixaVelocimetro_data()
    {
        QTest::addColumn<float>("rpm");
        QTest::addColumn<int>("minimo");
        QTest::addColumn<int>("maximo");
        QTest::newRow("1000") << 1000.0f << 750 << 1250;
        QTest::newRow("metades para o par") << 1002.0f << 752 << 1252;
        QTest::newRow("1500") << 1500.0f << 1125 << 1875;
    }
    void faixaVelocimetro()
    {
        QFETCH(float, rpm);
        const auto [minimo, maximo] = FaixaVelocimetro(rpm);
        QTEST(minimo, "minimo");
        QTEST(maximo, "maximo");
    }

    // FormataValor shows two decimals but shows zero as "0,0". TextoFase rounds to whole degrees,
    // prints -0,4 as "0" with no sign, and keeps 359,5 as 360 instead of wrapping it to 0.
    void textoDaLeitura()
    {
        QCOMPARE(FormataValor(12.5f), QStringLiteral("12,50"));
        QCOMPARE(FormataValor(0.0f), QStringLiteral("0,0"));
        QCOMPARE(TextoFase(44.6f), QStringLiteral("45"));
        QCOMPARE(TextoFase(-0.4f), QStringLiteral("0"));
        QCOMPARE(TextoFase(359.5f), QStringLiteral("360"));
    }

    // Each field of the table has a member, a control and a key of its own.
    void tabelaDeCampos()
    {
        // Writes each field's position in the table into a blank record through its id, then reads
        // every field back; an id that reached another field's member would show the wrong number.
        TRegistroCalibra r;
        QSet<QString> nomes, chaves;
        int i = 0;
        for (const TDescricaoCampo &d : CamposCalibra()) {
            // The lookup by id must give the table's own entry, the same object, so ids and table
            // order agree.
            QCOMPARE(&DescricaoCampo(d.Campo), &d);
            // TextoCampo returns a writable reference to the record's member.
            TextoCampo(r, d.Campo) = QString::number(++i);
            nomes.insert(QLatin1String(d.Nome));
            chaves.insert(NomeSecao(d.Secao) + u'/' + QLatin1String(d.Chave));
        }
        i = 0;
        for (const TDescricaoCampo &d : CamposCalibra())
            QCOMPARE(TextoCampo(r, d.Campo), QString::number(++i));
        // Unique names and unique section/key pairs, counted against kNumeroCamposCalibra, mean no
        // two entries share a control or a settings key.
        QCOMPARE(nomes.size(), int(kNumeroCamposCalibra));
        QCOMPARE(chaves.size(), int(kNumeroCamposCalibra));
        // Spot checks where the id and the member have different names.
        QCOMPARE(r.A2M1, TextoCampo(r, TCampoCalibra::A2M1));
        QCOMPARE(r.DivM2, TextoCampo(r, TCampoCalibra::Div2));
        QCOMPARE(r.ClasseISOG, TextoCampo(r, TCampoCalibra::ClasseISO));
    }

    // The reading path writes a plane's averaged vector into these fields of
    // the page on show; the other pages take no readings.
    void campoDoVetor_data()
    {
        // Columns hold the expected control names for the page and plane; empty strings mean
        // CampoDoVetor gives no field.
        QTest::addColumn<TPaginaCalibra>("pagina");
        QTest::addColumn<int>("plano");
        QTest::addColumn<QString>("amplitude");
        QTest::addColumn<QString>("fase");
        using P = TPaginaCalibra;
        QTest::newRow("residual 1") << P::ResidualInicial << 1 << "NumIOA1RI"
                                    << "NumIOF1RI";
        QTest::newRow("residual 2") << P::ResidualInicial << 2 << "NumIOA2RI"
                                    << "NumIOF2RI";
        QTest::newRow("sem massa 1") << P::SemMassa << 1 << "NumIOA1SM"
                                     << "NumIOF1SM";
        QTest::newRow("sem massa 2") << P::SemMassa << 2 << "NumIOA2SM"
                                     << "NumIOF2SM";
        QTest::newRow("massa 1, plano 1") << P::MassaPlano1 << 1 << "NumIOA1M1"
                                          << "NumIOF1M1";
        QTest::newRow("massa 1, plano 2") << P::MassaPlano1 << 2 << "NumIOA2M1"
                                          << "NumIOF2M1";
        QTest::newRow("massa 2, plano 1") << P::MassaPlano2 << 1 << "NumIOA1M2"
                                          << "NumIOF1M2";
        QTest::newRow("massa 2, plano 2") << P::MassaPlano2 << 2 << "NumIOA2M2"
                                          << "NumIOF2M2";
        QTest::newRow("ISO nada") << P::ISO << 1 << ""
                                  << "";
        QTest::newRow("cliente nada") << P::Cliente << 2 << ""
                                      << "";
    }
    // Turns the optional field of each component into its control name through DescricaoCampo, or
    // an empty string when there is none; the Nenhum component must never give a field.
    void campoDoVetor()
    {
        QFETCH(TPaginaCalibra, pagina);
        QFETCH(int, plano);
        const auto nome = [&](TComponenteVetor componente) {
            const auto campo = CampoDoVetor(pagina, plano, componente);
            return campo ? QString::fromLatin1(DescricaoCampo(*campo).Nome) : QString();
        };
        QTEST(nome(TComponenteVetor::Amplitude), "amplitude");
        QTEST(nome(TComponenteVetor::Fase), "fase");
        QVERIFY(!CampoDoVetor(pagina, plano, TComponenteVetor::Nenhum));
    }

    // With one plane on bearing 2, the inputs must carry the mode and bearing, parse "2,5" with
    // its comma, and take plane 2's vectors: R22 from A2M2/F2M2 (14, 250) and R21's phase from
    // F2M1 (210).
    void entradas()
    {
        TRegistroCalibra r = RegistroCompleto();
        r.DoisPlanos = false;
        r.Mancal1 = false;
        r.PesoM2 = QStringLiteral("2,5");
        const EntradasCalibracao e = EntradasDoRegistro(r, 80.0f, 90.0f);
        QCOMPARE(e.Modo, ModoPlanos::UmPlano);
        QCOMPARE(e.Mancal, 2);
        QCOMPARE(e.Peso2, 2.5f);
        QCOMPARE(e.R22.Amp, 14.0f);
        QCOMPARE(e.R22.Fase, 250.0f);
        QCOMPARE(e.R21.Fase, 210.0f);
        // The last argument of EntradasDoRegistro arrives as RaioCorrecao2.
        QCOMPARE(e.RaioCorrecao2, 90.0f);
    }
};

// The GUI-less main is enough, because no test here creates a widget.
QTEST_GUILESS_MAIN(TestLogicaCalibra)
#include "tst_LogicaCalibra.moc"
