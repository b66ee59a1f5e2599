// A template made by the wizard prints a record as a readable report: every
// chosen value beside its label, in the PDF an operator hands to a customer.
#include "reportengine/ExportaPdf.h"
#include "reportengine/ModeloWizard.h"
#include "reportengine/PreencheVariaveis.h"

#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TstRelatorioWizardPdf : public QObject
{
    Q_OBJECT

private slots:
    // Builds a wizard template, fills it from one record, exports it to PDF, then reads the PDF's
    // text back with pdftotext and checks each expected label-value pair.
    void valoresComRotulos()
    {
        // Skips rather than fails when pdftotext is not on the PATH, since the text check cannot
        // run without it.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) ausente");
        TRespostasWizard r;
        r.Campos = {QStringLiteral("Cliente"), QStringLiteral("Peça")};
        r.PesoRotor = r.MostrarRPMTrabalho = r.MostrarGramas = r.MostrarISOG = true;
        r.DoisPlanos = true;
        TModeloRelatorio modelo = CreateFields(r);

        TRelatorio registro;
        // The values test the number formatting: 85.25 keeps two decimals, 1780 and 123 print
        // without decimals because they are above 100, and 6.3 prints as 6, separator, 30.
        registro.PesoRotor = 85.25f;
        registro.RPMTrabalho = 1780.0f;
        registro.Gramas.Inicial[1] = 12.34f;
        registro.Gramas.Final[1] = 0.56f;
        registro.Gramas.Ideal[1] = 1.05f;
        registro.Fase.Inicial[1] = 123.0f;
        registro.ISOG.Inicial[2] = 6.3f;
        // FormataValor selects the screen-style number formatting that the checks below expect.
        PreencheVariaveis(
            modelo, VariaveisRelatorio(registro,
                                       {{QStringLiteral("Cliente"), QStringLiteral("Usina Piloto")},
                                        {QStringLiteral("Peça"), QStringLiteral("Rotor 42")}},
                                       TCasasResultado::FormataValor));
        // The temporary directory deletes the PDF when the test ends.
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("relatorio.pdf"));
        QString erro;
        QVERIFY2(ExportaPdf(modelo, QString(), pdf, &erro), qPrintable(erro));

        QProcess pdftotext;
        // The -layout option keeps a label and its value on the same output line, and "-" sends
        // the text to standard output.
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Waits at most 60 seconds, so a hung pdftotext fails the test instead of blocking it.
        QVERIFY(pdftotext.waitForFinished(60000));
        const QString texto = QString::fromUtf8(pdftotext.readAllStandardOutput());
        // Label and value on one printed line; numbers as the screen shows
        // them (no decimals above 100), with the locale's separator.
        const QString s = QLocale().decimalPoint();
        // The expected separator comes from the default locale, so the checks hold under a comma
        // locale or a point locale.
        const QList<std::pair<QString, QString>> linhas = {
            {QStringLiteral("Cliente:"), QStringLiteral("Usina Piloto")},
            {QStringLiteral("Peça:"), QStringLiteral("Rotor 42")},
            {QStringLiteral("Peso do rotor:"), QStringLiteral("85") + s + QStringLiteral("25 kg")},
            {QStringLiteral("RPM de trabalho:"), QStringLiteral("1780")},
            {QStringLiteral("Massa inicial (g)"), QStringLiteral("12") + s + QStringLiteral("34")},
            {QStringLiteral("Massa final (g)"), QStringLiteral("0") + s + QStringLiteral("56")},
            {QStringLiteral("Massa residual permissível (g)"),
             QStringLiteral("1") + s + QStringLiteral("05")},
            {QStringLiteral("Ângulo inicial (°)"), QStringLiteral("123")},
            {QStringLiteral("Grau ISO G inicial (mm/s)"),
             QStringLiteral("6") + s + QStringLiteral("30")},
        };
        for (const auto &[rotulo, valor] : linhas) {
            // Escaping makes parentheses and the degree sign literal, and ".*" does not cross a
            // newline, so the label and its value must fall on one line.
            const QRegularExpression linha(QRegularExpression::escape(rotulo) +
                                           QStringLiteral("\\s+.*") +
                                           QRegularExpression::escape(valor));
            // A failure prints the pair and the whole extracted text.
            QVERIFY2(linha.match(texto).hasMatch(),
                     qPrintable(rotulo + u' ' + valor + u'\n' + texto));
        }
    }
};

QTEST_MAIN(TstRelatorioWizardPdf)
#include "tst_RelatorioWizardPdf.moc"
