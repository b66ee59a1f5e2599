// Which names a save dialog may hand back and still name a file: a pattern
// such as the proposed "*.CalBal" never does, nor a name Windows refuses.
#include "common/NomeArquivo.h"

#include <QTest>

class TestNomeArquivo : public QObject
{
    Q_OBJECT

private slots:
    void motivo_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("trecho"); // empty: a good name
        QTest::newRow("plain") << QStringLiteral("Bomba 01.CalBal") << QString();
        QTest::newRow("accents, dots inside")
            << QStringLiteral("Peça v1.2 — São Paulo.BalDados") << QString();
        // A reserved word is refused only as the whole name before the extension, as the
        // nul.CalBal row shows; here CON is just a prefix.
        QTest::newRow("reserved word inside a name") << QStringLiteral("CONSOLE.fr3") << QString();
        QTest::newRow("pattern of the dialog")
            << QStringLiteral("*.CalBal") << QStringLiteral("não podem ser usados");
        // Each row checks only a fragment of the Portuguese message, here the list of forbidden
        // characters.
        QTest::newRow("question mark") << QStringLiteral("a?.fr3") << QStringLiteral("* ?");
        QTest::newRow("colon") << QStringLiteral("c:d.pdf") << QStringLiteral("não podem");
        QTest::newRow("control character")
            << QStringLiteral("a\tb.log") << QStringLiteral("não podem");
        QTest::newRow("empty") << QString() << QStringLiteral("Digite um nome");
        // A name made only of blanks counts as empty.
        QTest::newRow("blank") << QStringLiteral("   ") << QStringLiteral("Digite um nome");
        QTest::newRow("ends in a dot")
            << QStringLiteral("rotor.") << QStringLiteral("ponto ou espaço");
        QTest::newRow("ends in a space")
            << QStringLiteral("rotor ") << QStringLiteral("ponto ou espaço");
        // Lower case and an extension do not make a reserved device name acceptable.
        QTest::newRow("device") << QStringLiteral("nul.CalBal") << QStringLiteral("reservado");
        QTest::newRow("port") << QStringLiteral("COM3") << QStringLiteral("reservado");
    }
    void motivo()
    {
        QFETCH(QString, nome);
        QFETCH(QString, trecho);
        const QString motivo = MotivoNomeArquivoInvalido(nome);
        // An empty reason means the name is accepted, and any text in it means the name is
        // refused.
        if (trecho.isEmpty())
            QVERIFY2(motivo.isEmpty(), qPrintable(motivo));
        else
            QVERIFY2(motivo.contains(trecho), qPrintable(motivo));
    }
};

QTEST_APPLESS_MAIN(TestNomeArquivo)
#include "tst_NomeArquivo.moc"
