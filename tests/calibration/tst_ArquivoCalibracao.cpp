/*
 * Qt test suite for reading and saving calibration files: it saves records into a temporary
 * folder, then checks the raw bytes on disk or reads them back through CarregaArquivoCalibracao,
 * AbreArquivoCalibracao or LeArquivoCalibracao over an in-memory TIniFile. Most slots start from
 * RegistroCheio, change one part, and compare either whole records or exact byte fragments, so a
 * key renamed or a value moved shows up. init puts the default locale to Brazilian Portuguese
 * before every slot, so the comma texts in the records are this machine's own decimal mark.
 * Data-driven slots pair a "_data" slot, whose columns are fetched by name, with a slot of the
 * same name. All slots share one temporary folder, and rows that reuse a file name write over the
 * earlier file.
 */
#include "ArquivosTeste.h"
#include "calibration/ArquivoCalibracao.h"
#include "calibration/CamposCalibra.h"
#include "common/ArquivoAtomico.h"
#include "common/ArquivoTexto.h"
#include "common/Ini.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every field this sets differs from what an empty file reads as (compare arquivoVazioDaOsPadroes:
// Mg, Medias, DoisPlanos, Mancal1, UsarResidual, ClasseISOG), so a field the writer drops or the
// reader ignores comes back as its default and fails the round trip.
TRegistroCalibra RegistroCheio()
{
    TRegistroCalibra r;
    // Sets the quality criterion as a group; formatoNoDisco shows it is written as Iso=0,
    // Gramas=1, Gmm=0.
    DefineCriterio(r, TCriterioQualidade::Gramas);
    r.Mg = true;
    r.PesoRotor = QStringLiteral("12,5");
    r.RPMTrabalho = QStringLiteral("1800");
    r.ClasseISOG = QStringLiteral("2,5");
    r.PesoGramaP1 = QStringLiteral("300");
    r.PesoGramaP2 = QStringLiteral("250");
    r.Medias = 5;
    r.DoisPlanos = false;
    r.Mancal1 = false;
    r.PesoPadrao = QStringLiteral("1,5");
    r.RPMRef = 1500.0f;
    // Nome, Peca and Operador hold non-ASCII letters that Windows-1252 can hold, so the round trip
    // exercises the file's encoding.
    r.Nome = QStringLiteral("Indústria São João");
    r.Peca = QStringLiteral("Rotor Ø 300");
    r.Operador = QStringLiteral("José");
    // Obs has a bare newline, backslashes, an empty line and no newline at the end, which are the
    // cases EscapaLinhas must turn into one line and DesescapaLinhas must undo.
    r.Obs = QStringLiteral("primeira linha\nsegunda em C:\\novo\\teste\n\nfim");
    r.Figura = QStringLiteral("C:\\Figuras\\rotor.png");
    // Fills all eight custom fields, matching the eight [CampoN] sections formatoNoDisco expects,
    // each with distinct text so a swapped pair shows.
    for (int i = 0; i < 8; ++i)
        r.Campos[i] = {QStringLiteral("Título %1").arg(i + 1),
                       QStringLiteral("Conteúdo %1").arg(i + 1)};
    r.UsarResidual = true;
    // Each line uses the comma operator to make two assignments; both happen, in order.
    r.A1RI = QStringLiteral("0,12"), r.F1RI = QStringLiteral("10");
    r.A2RI = QStringLiteral("0,34"), r.F2RI = QStringLiteral("-20");
    r.A1SM = QStringLiteral("1,5"), r.F1SM = QStringLiteral("30");
    r.A2SM = QStringLiteral("2,5"), r.F2SM = QStringLiteral("40");
    r.A1M1 = QStringLiteral("3,5"), r.F1M1 = QStringLiteral("50");
    r.A2M1 = QStringLiteral("4,5"), r.F2M1 = QStringLiteral("60");
    r.A1M2 = QStringLiteral("5,5"), r.F1M2 = QStringLiteral("70");
    r.A2M2 = QStringLiteral("6,5"), r.F2M2 = QStringLiteral("80");
    r.PesoM1 = QStringLiteral("2500"), r.AnguloM1 = QStringLiteral("0");
    r.RaioM1 = QStringLiteral("150"), r.DivM1 = QStringLiteral("12");
    r.PesoM2 = QStringLiteral("2400"), r.AnguloM2 = QStringLiteral("90");
    r.RaioM2 = QStringLiteral("140"), r.DivM2 = QStringLiteral("6");
    return r;
}

} // namespace

// Test object run by QTEST_GUILESS_MAIN; FPasta is created once for the whole object and, like any
// QTemporaryDir left at its default, removed with it.
class TestArquivoCalibracao : public QObject
{
    Q_OBJECT

    QTemporaryDir FPasta;
    // Full path of a file name inside the shared temporary folder; the file itself is not created.
    QString Caminho(const QString &nome) const { return FPasta.filePath(nome); }

private Q_SLOTS:
    // Qt calls init before each test function and each data row, so every slot begins with the
    // comma as the decimal mark, even after rpmRefPeloSeparador changes the locale.
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    // Puts back the system locale after each slot so nothing set here outlives the test.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // A plain save and load; it passes only if the record's equality covers every field and each
    // of them survives the file.
    void idaEVolta()
    {
        const QString caminho = Caminho(QStringLiteral("ida.CalBal"));
        const TRegistroCalibra r = RegistroCheio();
        QVERIFY(SalvaArquivoCalibracao(caminho, r));
        QCOMPARE(CarregaArquivoCalibracao(caminho), r);
    }

    // The scatter of measured vectors survives a save and an opening; a
    // vector changed since (by a program that keeps the section without
    // knowing it) or a value that is no covariance reads as typed.
    void incerteza_data()
    {
        // "section|key|value" text, split at the pipes and written with AtualizaArquivo after the
        // save.
        QTest::addColumn<QString>("mudanca"); // key=value written over the saved file, or empty
        QTest::addColumn<bool>("o1Conhecida");
        QTest::newRow("saved and read") << QString() << true;
        // The saved O1 line begins with the vector it was measured on (1,5;30, which are
        // RegistroCheio's A1SM and F1SM); changing Plano1SM Amp to 1,6 must make O1 unknown.
        QTest::newRow("vector changed since")
            << QStringLiteral("Vetores|Plano1SM Amp|1,6") << false;
        // Rows that keep the vector and break one rule each. In field order N, M2xx, M2yy, M2xy,
        // autocorrelation: a negative M2xx; M2xy 0.02 with both variances 0.01, a correlation of
        // 0.02/0.01 = 2; N of 1; autocorrelation 1.5.
        QTest::newRow("negative variance")
            << QStringLiteral("Incerteza|O1|1,5;30;4;-0.01;0.01;0;0;0;0;0") << false;
        QTest::newRow("correlation beyond 1")
            << QStringLiteral("Incerteza|O1|1,5;30;4;0.01;0.01;0.02;0;0;0;0") << false;
        QTest::newRow("one reading")
            << QStringLiteral("Incerteza|O1|1,5;30;1;0.01;0.01;0;0;0;0;0") << false;
        QTest::newRow("autocorrelation beyond 1")
            << QStringLiteral("Incerteza|O1|1,5;30;4;0.01;0.01;0;1.5;0;0;0") << false;
        // An older file: the covariance of the mean, already widened.
        QTest::newRow("older file")
            << QStringLiteral("Incerteza|O1|1,5;30;0.001;0.002;-0.0005") << true;
        // An emptied value reads as unknown, not as zeros.
        QTest::newRow("emptied") << QStringLiteral("Incerteza|O1|") << false;
    }
    // Saves measured scatter for every vector, checks its exact form on disk, optionally alters
    // the file, then checks which vectors are still known.
    void incerteza()
    {
        QFETCH(QString, mudanca);
        QFETCH(bool, o1Conhecida);
        const QString caminho = Caminho(QStringLiteral("incerteza.CalBal"));
        TRegistroCalibra r = RegistroCheio();
        r.DoisPlanos = true;
        using V = TIncertezasCalibracao;
        for (int k = 0; k < V::Quantos; ++k) {
            TIncertezaVetor v;
            v.N = 4;
            v.M2xx = 0.003 * (k + 1);
            v.M2yy = 0.006;
            v.M2xy = -0.0015;
            v.Autocorrelacao = 0.25;
            v.Fixa = {1e-5, 2e-5, 0};
            r.Incertezas.Vetores[k] = v;
        }
        // Reset marks R22 as typed by hand; on disk it becomes the empty value "R22=".
        r.Incertezas.Vetores[V::R22].reset(); // typed by hand
        // The first initial residual shares O1's scatter, so the round trip compares
        // ResidualInicial too.
        r.Incertezas.ResidualInicial[0] = r.Incertezas.Vetores[V::O1];
        r.Incertezas.Repetibilidade = 2.5f;
        QVERIFY(SalvaArquivoCalibracao(caminho, r));
        const QByteArray bytes = LeBytes(caminho);
        // Only the vector keeps the comma; counts, moments and fixed terms are written with a
        // point and in exponent form (1e-05), not in the locale's style.
        QVERIFY2(bytes.contains(
                     "\r\n[Incerteza]\r\nO1=1,5;30;4;0.003;0.006;-0.0015;0.25;1e-05;2e-05;0\r\n"),
                 bytes);
        QVERIFY(bytes.contains("\r\nRepetibilidade=2.5\r\n"));
        QVERIFY(bytes.contains("\r\nR22=\r\n"));
        // The calibration's own correction needs R22: not known, written empty.
        QVERIFY(bytes.contains("\r\nPeso1=\r\n"));
        // Changes the saved file the way another program keeping the section would, without going
        // through the record.
        if (!mudanca.isEmpty()) {
            const QStringList partes = mudanca.split(u'|');
            QVERIFY(TIniFile::AtualizaArquivo(
                caminho, [&](TIniFile &ini) { ini.GravaString(partes[0], partes[1], partes[2]); }));
        }
        const TRegistroCalibra lido = CarregaArquivoCalibracao(caminho);
        QCOMPARE(lido.Incertezas.Vetores[V::O1].has_value(), o1Conhecida);
        // Only the older-file row holds these numbers, so only it checks how a five-field line is
        // read.
        if (mudanca.contains(QStringLiteral("0.001;0.002")))
            QCOMPARE(*lido.Incertezas.Vetores[V::O1], IncertezaFixa({0.001, 0.002, -0.0005}));
        // No row touches O2, so it must come back exactly as saved, whatever happened to O1.
        QCOMPARE(lido.Incertezas.Vetores[V::O2], r.Incertezas.Vetores[V::O2]);
        QVERIFY(!lido.Incertezas.Vetores[V::R22]);
        // Only an untouched file must give back the whole record, Incertezas included.
        if (mudanca.isEmpty())
            QCOMPARE(lido, r);
    }

    // The calibration's own correction, for whoever reads the file; a
    // calibration with nothing measured writes the file it always did, and
    // one saved over a measured one leaves no stale values.
    void incertezaDaCorrecao()
    {
        // Saves a two-plane record without and then with scatter, checks the ten written
        // correction values, then saves over it with the scatter cleared.
        const QString caminho = Caminho(QStringLiteral("correcao.CalBal"));
        TRegistroCalibra r = RegistroCheio();
        r.DoisPlanos = true;
        // The second trial run's change well apart from the first's (the
        // full record's two changes are too alike to give a correction).
        r.F2M2 = QStringLiteral("200");
        QVERIFY(SalvaArquivoCalibracao(caminho, r));
        // A record whose vectors carry no scatter gets no [Incerteza] section at all.
        QVERIFY(!LeBytes(caminho).contains("[Incerteza]"));
        // Gives each vector the same small fixed covariance, enough for every correction value to
        // come out above zero.
        for (auto &c : r.Incertezas.Vetores)
            c = IncertezaFixa({0.0004, 0.0004, 0});
        QVERIFY(SalvaArquivoCalibracao(caminho, r));
        const TIniFile ini = TIniFile::Carrega(caminho);
        // Five values per plane; ValorNumerico of a missing or empty value cannot pass the check,
        // so each key must be written and positive.
        for (const char *chave :
             {"Peso1", "Angulo1", "Residuo1", "DesvioResiduo1", "ResiduoMaximo1", "Peso2",
              "Angulo2", "Residuo2", "DesvioResiduo2", "ResiduoMaximo2"})
            QVERIFY2(ValorNumerico(ini.LeString(QStringLiteral("Incerteza"), QLatin1String(chave),
                                                QString())) > 0,
                     chave);
        // Clearing Incertezas and saving over the measured file must blank what the earlier save
        // wrote; the "x" default makes a value left from before distinct from the empty text
        // expected.
        r.Incertezas = {};
        QVERIFY(SalvaArquivoCalibracao(caminho, r));
        const TIniFile depois = TIniFile::Carrega(caminho);
        QCOMPARE(
            depois.LeString(QStringLiteral("Incerteza"), QStringLiteral("O1"), QStringLiteral("x")),
            QString());
        QCOMPARE(depois.LeString(QStringLiteral("Incerteza"), QStringLiteral("Peso1"),
                                 QStringLiteral("x")),
                 QString());
        // The cleared record still reads back whole, so blanking the section does not disturb the
        // other fields.
        QCOMPARE(CarregaArquivoCalibracao(caminho), r);

        // Typed by hand, with the model changed: the model is kept.
        const QString digitada = Caminho(QStringLiteral("digitada.CalBal"));
        // A changed trial-mass deviation in a record without measured scatter must still survive a
        // save to a new file.
        r.Incertezas.DesvioPesoProva = 3.0f;
        QVERIFY(SalvaArquivoCalibracao(digitada, r));
        QCOMPARE(CarregaArquivoCalibracao(digitada).Incertezas.DesvioPesoProva, 3.0f);
    }

    // The trial masses' placement uncertainty comes from the file when it
    // holds a sane one (degrees, 0 to 180, either decimal mark), and widens
    // the interval of the correction's angle (a mass placed off its angle
    // turns the correction; its size stays).
    void desvioAnguloProvaDoArquivo_data()
    {
        // Text written as DesvioAnguloProva, and the value the reader must give for it; the
        // negative and the non-numeric rows fall back to 1, the one degree that comUmGrau is
        // measured with.
        QTest::addColumn<QString>("valor");
        QTest::addColumn<float>("lido");
        QTest::newRow("5 graus") << "5" << 5.0f;
        QTest::newRow("vírgula") << "2,5" << 2.5f;
        QTest::newRow("negativo") << "-3" << 1.0f;
        QTest::newRow("texto") << "muito" << 1.0f;
    }
    void desvioAnguloProvaDoArquivo()
    {
        QFETCH(QString, valor);
        QFETCH(float, lido);
        const QString caminho = Caminho(QStringLiteral("desvio.CalBal"));
        TRegistroCalibra r = RegistroCheio();
        r.DoisPlanos = true;
        // Readings without scatter, runs that repeat exactly: the placement
        // is all there is.
        for (auto &c : r.Incertezas.Vetores)
            c = IncertezaFixa({});
        r.Incertezas.Repetibilidade = 0;
        QVERIFY(SalvaArquivoCalibracao(caminho, r));
        // Rereads the file on each call, so after the second save it sees the new Angulo1.
        auto angulo1 = [&] {
            return ValorNumerico(TIniFile::Carrega(caminho).LeString(
                QStringLiteral("Incerteza"), QStringLiteral("Angulo1"), QString()));
        };
        const double comUmGrau = angulo1();
        // With one degree of placement and a 95 % factor, Angulo1 is about 1.96, inside 1.5 to
        // 2.5.
        QVERIFY(comUmGrau > 1.5 && comUmGrau < 2.5); // 95 %: 1.96 x 1 degree
        // Puts the deviation into the saved file as another program would; opening must take it
        // from there.
        QVERIFY(TIniFile::AtualizaArquivo(caminho, [&](TIniFile &ini) {
            ini.GravaString(QStringLiteral("Incerteza"), QStringLiteral("DesvioAnguloProva"),
                            valor);
        }));
        const TRegistroCalibra aberto = CarregaArquivoCalibracao(caminho);
        QCOMPARE(aberto.Incertezas.DesvioAnguloProva, lido);
        // Saving the opened record recomputes Angulo1 with the deviation read from the file.
        QVERIFY(SalvaArquivoCalibracao(caminho, aberto));
        // The interval scales with the deviation: for 5 degrees, 1.96 x 5 = 9.8 is expected within
        // 0.5; for 2.5, about 4.9 within 0.25.
        QVERIFY2(qAbs(angulo1() - comUmGrau * lido) < 0.1 * lido,
                 qPrintable(QStringLiteral("%1 / %2").arg(angulo1()).arg(comUmGrau)));
    }

    // A missing file loads as the default record, and an empty TIniFile gives the defaults each
    // key falls back to.
    void arquivoVazioDaOsPadroes()
    {
        QCOMPARE(CarregaArquivoCalibracao(Caminho(QStringLiteral("nao existe.CalBal"))),
                 TRegistroCalibra());
        const TRegistroCalibra r = LeArquivoCalibracao(TIniFile());
        QCOMPARE(r.ClasseISOG, QStringLiteral("6,3"));
        QCOMPARE(r.Medias, 1);
        QCOMPARE(r.PesoPadrao, QStringLiteral("0"));
        QCOMPARE(r.A1RI, QStringLiteral("0"));
        QCOMPARE(r.RPMRef, 0.0f);
        QVERIFY(r.Iso && r.DoisPlanos && r.Mancal1 && !r.Mg && !r.UsarResidual);
        QVERIFY(r.Campos[0].Titulo.isEmpty());
    }

    void formatoNoDisco()
    {
        const QString caminho = Caminho(QStringLiteral("formato.CalBal"));
        TRegistroCalibra r = RegistroCheio();
        // 1499.6 must appear as "RPMRef=1500": the value is written rounded to a whole number.
        r.RPMRef = 1499.6f;
        QVERIFY(SalvaArquivoCalibracao(caminho, r));
        const QByteArray bytes = LeBytes(caminho);
        QVERIFY(bytes.contains("\r\nRPMRef=1500\r\n"));
        // The literal is split after the first byte because a following "a" would otherwise be
        // read as more hex digits of the same escape.
        QVERIFY(bytes.contains("Pe\xE7"
                               "a=Rotor \xD8 300\r\n")); // Windows-1252
        // On disk a newline becomes backslash-n and each backslash is doubled; in the C++ literal
        // every one of those backslashes is doubled again.
        QVERIFY(bytes.contains("Obs=primeira linha\\nsegunda em C:\\\\novo\\\\teste\\n\\nfim\r\n"));
        // Booleans are written as 0 and 1, and the key for Mg is lowercase "mg".
        QVERIFY(bytes.contains("[Qualidade]\r\nIso=0\r\nGramas=1\r\nGmm=0\r\nmg=1\r\n"));
        QVERIFY(bytes.contains("Medias=5\r\nPlanos=0\r\nMancal1=0\r\n"));
        // Relatorio is never written, only kept from what the file already holds.
        QVERIFY(!bytes.contains("Relatorio"));
        // Sections in their order.
        QStringList secoes;
        // Splitting at '\n' leaves the '\r' on each line; trimmed drops it so section names
        // compare cleanly.
        for (const QByteArray &linha : bytes.split('\n'))
            if (linha.startsWith('['))
                secoes << QString::fromLatin1(linha.trimmed());
        QCOMPARE(secoes,
                 QStringList({"[Qualidade]", "[Balanceamento]", "[Cliente]", "[Campo1]", "[Campo2]",
                              "[Campo3]", "[Campo4]", "[Campo5]", "[Campo6]", "[Campo7]",
                              "[Campo8]", "[Residual]", "[Vetores]", "[Massa]"}));
    }

    // Every value under its own key, in the file's order: a record written
    // and read back through the same wrong key would still round-trip.
    void cadaValorNaSuaChave()
    {
        const QString caminho = Caminho(QStringLiteral("chaves.CalBal"));
        QVERIFY(SalvaArquivoCalibracao(caminho, RegistroCheio()));
        const QByteArray bytes = LeBytes(caminho);
        // Each fragment runs from a section header up to the "[" of the next, so a section with an
        // extra, missing or reordered key fails; [Massa] is last and has no "[" after it. Keys
        // differ from field names (RPMTrabalho is written as RPMRotor, ClasseISOG as IsoG, A1SM as
        // "Plano1SM Amp").
        const QByteArray esperados[] = {
            "[Qualidade]\r\nIso=0\r\nGramas=1\r\nGmm=0\r\nmg=1\r\nPesoRotor=12,5\r\nRPMRotor="
            "1800\r\n"
            "IsoG=2,5\r\nPesoGramaP1=300\r\nPesoGramaP2=250\r\n[",
            "[Balanceamento]\r\nMedias=5\r\nPlanos=0\r\nMancal1=0\r\nPesoPadrao=1,5\r\nRPMRef="
            "1500\r\n[",
            "[Residual]\r\nUsar=1\r\nA1RI=0,12\r\nF1RI=10\r\nA2RI=0,34\r\nF2RI=-20\r\n[",
            "[Vetores]\r\nPlano1SM Amp=1,5\r\nPlano1SM Fase=30\r\nPlano2SM Amp=2,5\r\nPlano2SM "
            "Fase=40\r\n"
            "Plano1M1 Amp=3,5\r\nPlano1M1 Fase=50\r\nPlano2M1 Amp=4,5\r\nPlano2M1 Fase=60\r\n"
            "Plano1M2 Amp=5,5\r\nPlano1M2 Fase=70\r\nPlano2M2 Amp=6,5\r\nPlano2M2 Fase=80\r\n[",
            "[Massa]\r\nPesoP1=2500\r\nAnguloP1=0\r\nRaioP1=150\r\nDivP1=12\r\n"
            "PesoP2=2400\r\nAnguloP2=90\r\nRaioP2=140\r\nDivP2=6\r\n",
        };
        for (const QByteArray &secao : esperados)
            QVERIFY2(bytes.contains(secao), secao.constData());
    }

    // Saving must replace only the keys it knows: an unknown section and an unknown key in
    // [Cliente] stay, the known Nome is overwritten.
    void salvarMantemOutrasChaves()
    {
        const QString caminho = Caminho(QStringLiteral("outras.CalBal"));
        // Seeds the file with a [Relatorio] path in Windows-1252, which the next load must decode
        // into Relatorio.
        GravaBytes(caminho,
                   "[Relatorio]\r\nNome=C:\\Modelos\\Padr\xE3o.fr3\r\n[Extra]\r\nChave=valor\r\n"
                   "[Cliente]\r\nNome=antigo\r\nTelefone=123\r\n");
        QVERIFY(SalvaArquivoCalibracao(caminho, RegistroCheio()));
        const TIniFile ini = TIniFile::Carrega(caminho);
        QCOMPARE(ini.LeString(QStringLiteral("Extra"), QStringLiteral("Chave"), QString()),
                 QStringLiteral("valor"));
        QCOMPARE(ini.LeString(QStringLiteral("Cliente"), QStringLiteral("Telefone"), QString()),
                 QStringLiteral("123"));
        QCOMPARE(ini.LeString(QStringLiteral("Cliente"), QStringLiteral("Nome"), QString()),
                 QStringLiteral("Indústria São João"));
        QCOMPARE(CarregaArquivoCalibracao(caminho).Relatorio,
                 QStringLiteral("C:\\Modelos\\Padrão.fr3"));
    }

    // A save forced to fail must report why, leave the old bytes in place and leave no other file
    // starting with "falha" behind.
    void falhaAoSalvarMantemOArquivo()
    {
        const QString caminho = Caminho(QStringLiteral("falha.CalBal"));
        // Creates a valid file first, so there is something the failed save could damage.
        QVERIFY(SalvaArquivoCalibracao(caminho, TRegistroCalibra()));
        const QByteArray antes = LeBytes(caminho);
        QString erro;
        QVERIFY(!SalvaArquivoCalibracao(caminho, RegistroCheio(), &erro,
                                        TOpcoesGravacao{[] { return false; }}));
        QVERIFY(!erro.isEmpty());
        QCOMPARE(LeBytes(caminho), antes);
        QCOMPARE(QDir(FPasta.path()).entryList({QStringLiteral("falha*")}, QDir::Files),
                 QStringList{QStringLiteral("falha.CalBal")});
    }

    // "RPMRef" is read with this machine's separator; any other text is not
    // kept from before but reset to 0 and named.
    void rpmRefPeloSeparador_data()
    {
        // The locale to read in, the RPMRef text, whether it is accepted, and the expected number;
        // only a whole number reads the same in both locales.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("lido");
        QTest::addColumn<float>("valor");
        QTest::newRow("virgula aqui") << "pt_BR"
                                      << "1499,6" << true << 1499.6f;
        QTest::newRow("virgula onde e ponto") << "en_US"
                                              << "1499,6" << false << 0.0f;
        QTest::newRow("ponto onde e virgula") << "pt_BR"
                                              << "1499.6" << false << 0.0f;
        QTest::newRow("inteiro em qualquer um") << "en_US"
                                                << "1500" << true << 1500.0f;
        QTest::newRow("texto") << "pt_BR"
                               << "abc" << false << 0.0f;
    }
    void rpmRefPeloSeparador()
    {
        QFETCH(QString, locale);
        QFETCH(QString, texto);
        QFETCH(bool, lido);
        // Overrides init's locale for this row only; cleanup puts back the system one.
        QLocale::setDefault(QLocale(locale));
        QStringList invalidos;
        const TRegistroCalibra r = LeArquivoCalibracao(
            TIniFile::DeTexto(QStringLiteral("[Balanceamento]\r\nRPMRef=") + texto), &invalidos);
        QTEST(r.RPMRef, "valor");
        // A refused RPMRef is reset to 0 and named in the invalid list exactly once.
        QCOMPARE(invalidos, lido ? QStringList() : QStringList{QStringLiteral("RPMRef")});
    }

    // A value that is there but that its field could not take gets the key's
    // default, and its key is named; readable values stay as written.
    void valoresIlegiveis_data()
    {
        // Section, key and text to read; campo is a TCampoCalibra carried as int because the data
        // column needs a plain type; lido is the field's text afterwards.
        QTest::addColumn<QString>("secao");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("lido");
        QTest::addColumn<bool>("invalido");
        using C = TCampoCalibra;
        // A refused value reads as "", the same as the empty value in the "vazio e o padrao" row,
        // so it ends up exactly where an absent key would.
        QTest::newRow("lista") << "Vetores"
                               << "Plano1M1 Amp"
                               << "1,2,3" << int(C::A1M1) << "" << true;
        QTest::newRow("nan") << "Massa"
                             << "PesoP1"
                             << "nan" << int(C::PesoM1) << "" << true;
        QTest::newRow("alem do float") << "Vetores"
                                       << "Plano2SM Fase"
                                       << "1E999" << int(C::F2SM) << "" << true;
        QTest::newRow("alem do float minusculo") << "Vetores"
                                                 << "Plano2M2 Amp"
                                                 << "1e999" << int(C::A2M2) << "" << true;
        QTest::newRow("inf") << "Massa"
                             << "RaioP2"
                             << "inf" << int(C::RaioM2) << "" << true;
        QTest::newRow("-inf") << "Massa"
                              << "AnguloP1"
                              << "-inf" << int(C::AnguloM1) << "" << true;
        // DivP sits in a range: 0 and 361 are refused, while 360 is accepted further down.
        QTest::newRow("divisoes zero") << "Massa"
                                       << "DivP1"
                                       << "0" << int(C::Div1) << "" << true;
        QTest::newRow("divisoes demais") << "Massa"
                                         << "DivP2"
                                         << "361" << int(C::Div2) << "" << true;
        // An exponent is refused for a trial weight ("2E3"), while "1E2" is accepted for a phase
        // further down.
        QTest::newRow("peso com expoente") << "Massa"
                                           << "PesoP2"
                                           << "2E3" << int(C::PesoM2) << "" << true;
        QTest::newRow("rotor") << "Qualidade"
                               << "PesoRotor"
                               << "12 kg" << int(C::PesoRotor) << "" << true;
        QTest::newRow("rotor de 1e40 kg") << "Qualidade"
                                          << "PesoRotor"
                                          << "1e40" << int(C::PesoRotor) << "" << true;
        QTest::newRow("rotacao negativa") << "Qualidade"
                                          << "RPMRotor"
                                          << "-1500" << int(C::RPMTrabalho) << "" << true;
        QTest::newRow("raio negativo") << "Massa"
                                       << "RaioP1"
                                       << "-5" << int(C::RaioM1) << "" << true;
        QTest::newRow("angulo alem de uma volta") << "Massa"
                                                  << "AnguloP2"
                                                  << "400" << int(C::AnguloM2) << "" << true;
        QTest::newRow("peso de prova negativo") << "Massa"
                                                << "PesoP1"
                                                << "-10" << int(C::PesoM1) << "" << true;
        QTest::newRow("limite do plano de 1e40") << "Qualidade"
                                                 << "PesoGramaP1"
                                                 << "1e40" << int(C::Gramas1) << "" << true;
        // A negative angle is accepted, but 400 is refused.
        QTest::newRow("angulo negativo serve") << "Massa"
                                               << "AnguloP1"
                                               << "-90" << int(C::AnguloM1) << "-90" << false;
        // "G6,3" is refused and leaves ClasseISOG as "", not as 6,3.
        QTest::newRow("grau vazio, nao 6,3") << "Qualidade"
                                             << "IsoG"
                                             << "G6,3" << int(C::ClasseISO) << "" << true;
        QTest::newRow("ponto serve") << "Massa"
                                     << "PesoP1"
                                     << "2.5" << int(C::PesoM1) << "2.5" << false;
        QTest::newRow("virgula serve") << "Vetores"
                                       << "Plano1SM Amp"
                                       << "0,25" << int(C::A1SM) << "0,25" << false;
        QTest::newRow("expoente serve") << "Vetores"
                                        << "Plano1SM Fase"
                                        << "1E2" << int(C::F1SM) << "1E2" << false;
        QTest::newRow("vazio e o padrao") << "Massa"
                                          << "RaioP1"
                                          << "" << int(C::RaioM1) << "" << false;
        QTest::newRow("divisoes 360") << "Massa"
                                      << "DivP1"
                                      << "360" << int(C::Div1) << "360" << false;
    }
    void valoresIlegiveis()
    {
        QFETCH(QString, secao);
        QFETCH(QString, chave);
        QFETCH(QString, texto);
        QFETCH(int, campo);
        QFETCH(bool, invalido);
        QStringList invalidos;
        const TRegistroCalibra r = LeArquivoCalibracao(
            TIniFile::DeTexto(QStringLiteral("[%1]\r\n%2=%3\r\n").arg(secao, chave, texto)),
            &invalidos);
        // TextoCampo reads the field chosen by the enum, so one slot covers fields of every
        // section.
        QTEST(TextoCampo(r, static_cast<TCampoCalibra>(campo)), "lido");
        // The invalid list names the file's key, not the field, and only that one.
        QCOMPARE(invalidos, invalido ? QStringList{chave} : QStringList());
    }

    // Keys whose fields are not free text: a bad boolean, a bad count and bad numbers are named in
    // file order and reset to false, 1, "0" and "0".
    void outrosIlegiveis()
    {
        QStringList invalidos;
        const TRegistroCalibra r =
            LeArquivoCalibracao(TIniFile::DeTexto(QStringLiteral(
                                    "[Qualidade]\r\nmg=sim\r\n[Balanceamento]\r\nMedias=dez\r\n"
                                    "PesoPadrao=1;2\r\n[Residual]\r\nA1RI=abc\r\n")),
                                &invalidos);
        QCOMPARE(invalidos, QStringList({"mg", "Medias", "PesoPadrao", "A1RI"}));
        QVERIFY(!r.Mg);
        QCOMPARE(r.Medias, 1);
        QCOMPARE(r.PesoPadrao, QStringLiteral("0"));
        QCOMPARE(r.A1RI, QStringLiteral("0"));
    }

    // Refused: what is not a calibration, whatever its name. Opened: a
    // calibration saved by a text editor as UTF-16 or UTF-8.
    void reconheceCalibracao_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("aberta");
        // 4096 bytes from a fixed seed, so each run sees the same noise.
        QByteArray aleatorio(4096, '\0');
        QRandomGenerator gerador(1940);
        for (char &c : aleatorio)
            c = char(gerador.bounded(256));
        // UTF-16 little-endian with its byte-order mark, built by writing each character's low
        // byte and then its high byte.
        QByteArray utf16 = "\xFF\xFE";
        for (const QChar c :
             QStringLiteral("[Massa]\r\nPesoP1=2,5\r\n[Cliente]\r\nNome=Jo\u00e3o\r\n"))
            utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
        QTest::newRow("bytes aleatorios") << aleatorio << false;
        QTest::newRow("texto sem secoes")
            << QByteArray("uma lista de compras\r\nleite\r\n") << false;
        QTest::newRow("arquivo vazio") << QByteArray() << false;
        // Well-formed sections of another of the program's own files must still be refused.
        QTest::newRow("configuracoes do programa")
            << QByteArray("[Configura\xE7\xE3o]\r\nMedias=3\r\n[Calibra\xE7\xE3o]\r\nMassa1=0\r\n")
            << false;
        QTest::newRow("registro de balanceamento")
            << QByteArray("[Dados]\r\nPesoRotor=1\r\n[Gramas]\r\n") << false;
        // The explicit length keeps the two NUL bytes that a C-string constructor would cut off.
        QTest::newRow("nulos num texto") << QByteArray("[Massa]\r\nPesoP1=2\0\0\r\n", 21) << false;
        // A valid start padded past kTamanhoMaximoArquivoTexto is refused by size.
        QTest::newRow("maior que o limite")
            << QByteArray("[Massa]\r\nPesoP1=2\r\n") + QByteArray(kTamanhoMaximoArquivoTexto, ';')
            << false;
        QTest::newRow("utf-16 do Bloco de Notas") << utf16 << true;
        QTest::newRow("utf-8 com marca")
            << QByteArray("\xEF\xBB\xBF[Massa]\r\nPesoP1=2,5\r\n") << true;
    }
    void reconheceCalibracao()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, aberta);
        const QString caminho = Caminho(QStringLiteral("talvez.CalBal"));
        GravaBytes(caminho, bytes);
        // Aberta and an empty Erro must agree; a refused file's message names its path with native
        // separators.
        const TAberturaCalibracao a = AbreArquivoCalibracao(caminho);
        QCOMPARE(a.Aberta, aberta);
        QCOMPARE(a.Erro.isEmpty(), aberta);
        if (aberta) {
            QCOMPARE(a.Registro.PesoM1, QStringLiteral("2,5"));
            QVERIFY(a.Invalidos.isEmpty());
        } else {
            QVERIFY2(a.Erro.contains(QDir::toNativeSeparators(caminho)), qPrintable(a.Erro));
        }
    }

    // A folder named like a calibration file and a missing path must both be refused.
    void pastaOuAusenteNaoAbre()
    {
        QDir(FPasta.path()).mkdir(QStringLiteral("pasta.CalBal"));
        QVERIFY(!AbreArquivoCalibracao(Caminho(QStringLiteral("pasta.CalBal"))).Aberta);
        QVERIFY(!AbreArquivoCalibracao(Caminho(QStringLiteral("falta.CalBal"))).Aberta);
    }

    // Saving over a file that could not be read would throw away what it holds.
    void naoSobrescreveArquivoIlegivel()
    {
        const QString caminho = Caminho(QStringLiteral("binario.CalBal"));
        // The length 21 keeps the trailing NULs that make this file unreadable.
        const QByteArray binario("[Relatorio]\r\nNome=x\0\0", 21);
        GravaBytes(caminho, binario);
        QString erro;
        // The save is refused, with a reason, and the file's bytes stay unchanged.
        QVERIFY(!SalvaArquivoCalibracao(caminho, RegistroCheio(), &erro));
        QVERIFY(!erro.isEmpty());
        QCOMPARE(LeBytes(caminho), binario);
    }

    void obs_data()
    {
        // The record's text and the single line that EscapaLinhas must write for it.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("simples") << "uma linha"
                                 << "uma linha";
        QTest::newRow("quebras") << "a\nb"
                                 << "a\\nb";
        QTest::newRow("crlf do Windows") << "a\r\nb"
                                         << "a\\nb";
        QTest::newRow("barras") << "C:\\novo"
                                << "C:\\\\novo";
        QTest::newRow("barra no fim") << "fim\\"
                                      << "fim\\\\";
    }
    void obs()
    {
        QFETCH(QString, texto);
        QFETCH(QString, gravado);
        QCOMPARE(EscapaLinhas(texto), gravado);
        QString esperado = texto;
        // Reading back gives a bare newline where the text had CRLF; the CR is not restored.
        esperado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(DesescapaLinhas(gravado), esperado);
    }

    void indiceMedias_data()
    {
        // Stored index and the item it maps to: 0 to 14 keep their value, anything outside gives
        // 0.
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("item");
        QTest::newRow("5 e o item 10") << 5 << 5;
        QTest::newRow("ultimo") << 14 << 14;
        QTest::newRow("alem do fim") << 15 << 0;
        QTest::newRow("negativo") << -1 << 0;
    }
    void indiceMedias()
    {
        QFETCH(int, indice);
        QTEST(IndiceMediasDoArquivo(indice), "item");
    }

    // Only arguments naming an existing file with a .CalBal suffix, in any letter case, are kept,
    // in the order given; the missing file, the .txt file and the folder are dropped.
    void argumentos()
    {
        const QStringList existentes = {
            Caminho(QStringLiteral("a.CalBal")), Caminho(QStringLiteral("b.calbal")),
            Caminho(QStringLiteral("c.CALBAL")), Caminho(QStringLiteral("d.txt"))};
        for (const QString &c : existentes)
            GravaBytes(c, "[Qualidade]\r\n");
        QDir(FPasta.path()).mkdir(QStringLiteral("pasta.CalBal"));
        const QStringList args = {QStringLiteral("/usr/bin/Balanceador"),
                                  existentes[2],
                                  Caminho(QStringLiteral("falta.CalBal")),
                                  existentes[3],
                                  existentes[0],
                                  Caminho(QStringLiteral("pasta.CalBal")),
                                  existentes[1]};
        QCOMPARE(ArquivosCalibracaoDosArgumentos(args),
                 QStringList({existentes[2], existentes[0], existentes[1]}));
    }
};

// Creates a QCoreApplication and runs every slot; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestArquivoCalibracao)
#include "tst_ArquivoCalibracao.moc"
