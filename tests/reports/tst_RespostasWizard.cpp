/*
 * Drives LoadReport and SaveReport against a single "Relatório.ini" in a temporary folder. It
 * feeds the reader raw Latin-1 text and compares the exact bytes the writer produces. Every test
 * uses the same path, and init deletes the file before each one, so no row sees a file left by
 * another. Reading rows compare against a default-constructed TRespostasWizard changed only where
 * the text should have an effect, so any extra field read, or any field lost, fails the equality
 * check.
 */
#include "ArquivosTeste.h"
#include "reports/RespostasWizard.h"

#include <QTemporaryDir>
#include <QTest>

// Registering the type lets it be a QTest data column and be pulled out with QFETCH.
Q_DECLARE_METATYPE(TRespostasWizard)

// "Relatório.ini": defaults, the Boolean rule, the field count and the key
// order on disk.
class TstRespostasWizard : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FPasta;
    // The accented name checks that reading and writing cope with a non-ASCII file name, and all
    // tests share this one path.
    QString Caminho() const { return FPasta.filePath(QStringLiteral("Relatório.ini")); }

    // Latin-1 bytes match what SaveReport writes, so the section "[Relatório]" and accented values
    // reach the reader in the same single-byte encoding.
    void Grava(const QString &texto) { GravaBytes(Caminho(), texto.toLatin1()); }

private slots:
    void init() { QFile::remove(Caminho()); }

    void LeituraDeArquivoIncompleto_data()
    {
        QTest::addColumn<QString>("texto"); // null: no file
        QTest::addColumn<TRespostasWizard>("esperado");

        const TRespostasWizard padrao;
        QTest::newRow("sem arquivo") << QString() << padrao;
        QTest::newRow("vazio") << QStringLiteral("") << padrao;
        QTest::newRow("outra seção")
            << QStringLiteral("[Outra]\r\nNumeroCampos=2\r\nDoisPlanos=0\r\n") << padrao;

        TRespostasWizard parcial;
        parcial.Logotipo = QStringLiteral("C:\\logo.png");
        parcial.MostrarRaio = true;
        parcial.PesoRotor = true;
        // Any non-zero number counts as true: 5 and -1 both set their flag, while 0 leaves
        // MostrarGMM at its default.
        QTest::newRow("parcial, booleano não zero")
            << QStringLiteral("[Relatório]\r\nLogotipo=C:\\logo.png\r\nMostrarRaio=5\r\nPesoRotor=-"
                              "1\r\nMostrarGMM=0\r\n")
            << parcial;

        // A count that does not parse keeps the default number of fields, yet Campo1 is still read
        // into the first one.
        QTest::newRow("número de campos não numérico")
            << QStringLiteral("[Relatório]\r\nNumeroCampos=oito\r\nCampo1=A\r\n") << [] {
                   TRespostasWizard r;
                   r.Campos[0] = QStringLiteral("A");
                   return r;
               }();

        // With a count of 2 only Campo1 and Campo2 are read. Campo3 is present but ignored, and
        // the list shrinks to two entries.
        QTest::newRow("nomes além da contagem não lidos")
            << QStringLiteral(
                   "[Relatório]\r\nNumeroCampos=2\r\nCampo1=A\r\nCampo2=B\r\nCampo3=C\r\n")
            << [] {
                   TRespostasWizard r;
                   r.Campos = {QStringLiteral("A"), QStringLiteral("B")};
                   return r;
               }();

        // A count of 50 is over the maximum, so the count is rejected and the fields keep their
        // defaults.
        QTest::newRow("contagem acima do máximo")
            << QStringLiteral("[Relatório]\r\nNumeroCampos=50\r\n") << padrao;
        // A count of zero still leaves one empty field rather than an empty list.
        QTest::newRow("contagem zero")
            << QStringLiteral("[Relatório]\r\nNumeroCampos=0\r\n") << [] {
                   TRespostasWizard r;
                   r.Campos = {QString()};
                   return r;
               }();

        TRespostasWizard umPlano;
        umPlano.DoisPlanos = false;
        umPlano.QualMancal = 2;
        QTest::newRow("um plano, mancal 2")
            << QStringLiteral("[Relatório]\r\nDoisPlanos=0\r\nQualMancal=2\r\n") << umPlano;
        umPlano.QualMancal = 1;
        // An unknown bearing number such as 7 falls back to 1, which is what umPlano now expects.
        QTest::newRow("mancal desconhecido")
            << QStringLiteral("[Relatório]\r\nDoisPlanos=0\r\nQualMancal=7\r\n") << umPlano;
    }
    void LeituraDeArquivoIncompleto()
    {
        QFETCH(QString, texto);
        QFETCH(TRespostasWizard, esperado);
        if (!texto.isNull())
            Grava(texto);
        const TRespostasWizard lido = LoadReport(Caminho());
        // Comparing Campos first prints the two differing lists on failure, and the equality check
        // then covers every other field.
        QCOMPARE(lido.Campos, esperado.Campos);
        QVERIFY(lido == esperado);
    }

    void GravacaoNovaNaOrdemDasChaves()
    {
        TRespostasWizard r;
        r.Logotipo = QStringLiteral("C:\\Logotipo Peça.png");
        r.Campos = {QStringLiteral("Cliente"), QString(), QStringLiteral("Nº série")};
        r.MostrarRaio = r.MostrarGramas = r.ResidualPorPlano = true;
        r.DoisPlanos = false;
        r.QualMancal = 2;
        QString erro;
        // The nested folder does not exist yet, so the save must create it.
        const QString caminho = FPasta.filePath(QStringLiteral("nova/pasta/Relatório.ini"));
        QVERIFY2(SaveReport(caminho, r, &erro), qPrintable(erro));
        // Keys come out in a fixed order with CRLF line ends. Desenho is written even when empty,
        // and the residual keys keep the spellings "Residual Rotor" and "ResidualporPlano".
        const QByteArray esperado = QStringLiteral("[Relatório]\r\n"
                                                   "Logotipo=C:\\Logotipo Peça.png\r\n"
                                                   "Desenho=\r\n"
                                                   "NumeroCampos=3\r\n"
                                                   "Campo1=Cliente\r\n"
                                                   "Campo2=\r\n"
                                                   "Campo3=Nº série\r\n"
                                                   "MostrarRaio=1\r\n"
                                                   "MostrarRPMTrabalho=0\r\n"
                                                   "MostrarRPMBalanceamento=0\r\n"
                                                   "MostrarGMM=0\r\n"
                                                   "MostrarGramas=1\r\n"
                                                   "MostrarISOG=0\r\n"
                                                   "PesoRotor=0\r\n"
                                                   "DoisPlanos=0\r\n"
                                                   "Residual Rotor=0\r\n"
                                                   "ResidualporPlano=1\r\n"
                                                   "QualMancal=2\r\n")
                                        .toLatin1(); // Windows-1252 for these characters
        QCOMPARE(LeBytes(caminho), esperado);
        QVERIFY(LoadReport(caminho) == r);
    }

    void MenosCamposMantemOsNomesAntigos()
    {
        TRespostasWizard r;
        for (int i = 0; i < 8; ++i)
            r.Campos[i] = QStringLiteral("Nome %1").arg(i + 1);
        QVERIFY(SaveReport(Caminho(), r));
        // After cutting the list to three and saving again, Campo4 to Campo8 from the first save
        // must still be in the file. NumeroCampos=3 is what stops the reader from returning them.
        r.Campos = r.Campos.mid(0, 3);
        r.Campos[0] = QStringLiteral("Cliente");
        QVERIFY(SaveReport(Caminho(), r));

        const QString texto = QString::fromLatin1(LeBytes(Caminho()));
        QVERIFY(texto.contains(QStringLiteral("NumeroCampos=3\r\n")));
        QVERIFY(texto.contains(QStringLiteral("Campo1=Cliente\r\n")));
        for (int i = 4; i <= 8; ++i)
            QVERIFY(texto.contains(QStringLiteral("Campo%1=Nome %1\r\n").arg(i)));
        QCOMPARE(LoadReport(Caminho()).Campos,
                 QStringList({QStringLiteral("Cliente"), QStringLiteral("Nome 2"),
                              QStringLiteral("Nome 3")}));
    }

    void MancalIdaEVolta_data()
    {
        QTest::addColumn<int>("mancal");
        QTest::newRow("Mancal 1") << 1;
        QTest::newRow("Mancal 2") << 2;
    }
    void MancalIdaEVolta()
    {
        QFETCH(int, mancal);
        TRespostasWizard r;
        r.DoisPlanos = false;
        r.QualMancal = mancal;
        QVERIFY(SaveReport(Caminho(), r));
        const TRespostasWizard lido = LoadReport(Caminho());
        QCOMPARE(lido.QualMancal, mancal);
        // With one plane, Planos() lists only the chosen bearing, here 1 or 2.
        QCOMPARE(lido.Planos(), QList<int>{mancal});
    }

    void ArquivoIlegivelNaoESubstituido()
    {
        // Sixty-four zero bytes are not a readable INI. SaveReport must refuse, say why in erro,
        // and leave the bytes as they were.
        QByteArray binario(64, '\0');
        GravaBytes(Caminho(), binario);
        QString erro;
        QVERIFY(!SaveReport(Caminho(), TRespostasWizard(), &erro));
        QVERIFY(!erro.isEmpty());
        QCOMPARE(LeBytes(Caminho()), binario);
    }
};

QTEST_GUILESS_MAIN(TstRespostasWizard)
#include "tst_RespostasWizard.moc"
