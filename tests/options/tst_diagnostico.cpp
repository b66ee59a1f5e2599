// The diagnostics text: ageing, saving, and the port page that shows it.
#include "ControleNomeado.h"
#include "link/AuxiliaresLink.h"
#include "options/PaginaPortaComunicacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

// Each private slot runs as one test, in declaration order. Qt's test runner calls `cleanup` after
// each of them.
class TstDiagnostico : public QObject
{
    Q_OBJECT

private slots:
    // `textoComDataHora` sets the default locale once per data row. Restoring the system locale
    // here keeps the last row's locale from changing how later tests format dates and times.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void envelheceUmaHoraDepoisDaPrimeira();
    void textoComDataHora_data();
    void textoComDataHora();
    void salvaArquivo();
    void salvaEmPastaInexistente();
    void paginaTemControlesNomeados();
    void paginaMostraEntradasColoridas();
    void paginaMostraSoAsMaisNovas();
    void paginaListaEscolheEEsconde();
    void paginaSalvaPeloDialogo();
};

// The first `Adiciona` starts a countdown of `TickLog` calls. The 3600th tick clears every entry,
// emits `limpo` once, sets `ContaTicks` back to 0 and stops ageing until the next entry arrives.
void TstDiagnostico::envelheceUmaHoraDepoisDaPrimeira()
{
    TDiagnostico d;
    int limpezas = 0;
    connect(&d, &TDiagnostico::limpo, [&] { ++limpezas; });
    QVERIFY(!d.EnvelhecimentoAtivo());
    d.Adiciona("(MV330 encontrado)", TDiagnostico::CorRoxa);
    QVERIFY(d.EnvelhecimentoAtivo());
    // 3599 ticks, one short of the hour. Entries are added at i = 0, 500, …, 3500, which is eight
    // more. The last of them is only 100 ticks old when everything is cleared, so the hour is
    // counted from the first entry only.
    for (int i = 0; i < 3599; ++i) {
        d.TickLog();
        if (i % 500 == 0)
            d.Adiciona("A1 (Amplitude)",
                       TDiagnostico::CorAmplitude); // later entries do not restart the hour
    }
    QVERIFY(!d.Entradas().empty());
    QCOMPARE(limpezas, 0);
    // The 3600th tick.
    d.TickLog();
    QVERIFY(d.Entradas().empty());
    QCOMPARE(limpezas, 1);
    QVERIFY(!d.EnvelhecimentoAtivo());
    QCOMPARE(d.ContaTicks(), 0);
    // The next entry starts a new hour.
    d.Adiciona("E1 (RPM)", TDiagnostico::CorRpm);
    QVERIFY(d.EnvelhecimentoAtivo());
}

// Each row gives the same moment and its expected text. pt_BR writes day/month/year on a 24-hour
// clock. en_US writes month/day with a two-digit year on a 12-hour clock. Both keep the reading's
// text and " - " in front.
void TstDiagnostico::textoComDataHora_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("pt_BR") << "pt_BR"
                           << "A1 (Amplitude) - 05/03/2026 14:07:09";
    QTest::newRow("en_US") << "en_US"
                           << "A1 (Amplitude) - 3/5/26 2:07:09 PM";
}

void TstDiagnostico::textoComDataHora()
{
    QFETCH(QString, locale);
    QFETCH(QString, esperado);
    QLocale::setDefault(QLocale(locale));
    // The entry holds only milliseconds since the epoch. `TextoCompleto` must turn that number
    // back into local date and time to match the row.
    const QDateTime quando(QDate(2026, 3, 5), QTime(14, 7, 9));
    const TEntradaDiagnostico e{"A1 (Amplitude)", TDiagnostico::CorAmplitude,
                                quando.toMSecsSinceEpoch()};
    QCOMPARE(TDiagnostico::TextoCompleto(e), esperado);
}

// `Salva` ends every entry's line with CR LF, including the last. So splitting two entries on '\n'
// gives three pieces: the first ends in '\r', and the last is empty.
void TstDiagnostico::salvaArquivo()
{
    QTemporaryDir pasta;
    TDiagnostico d;
    d.Adiciona("(MV330 encontrado)", TDiagnostico::CorRoxa);
    d.Adiciona("E1480 (RPM)", TDiagnostico::CorRpm);
    const QString arquivo = pasta.filePath("diag.log");
    QVERIFY(d.Salva(arquivo));
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = f.readAll().split('\n');
    QCOMPARE(linhas.size(), 3);
    QVERIFY(linhas[0].startsWith("(MV330 encontrado) - "));
    QVERIFY(linhas[0].endsWith('\r'));
    QVERIFY(linhas[1].startsWith("E1480 (RPM) - "));
    QVERIFY(linhas[2].isEmpty());
}

// A missing folder makes `Salva` return false and fill the optional error string with a message.
void TstDiagnostico::salvaEmPastaInexistente()
{
    TDiagnostico d;
    d.Adiciona("x", 0);
    QString erro;
    QVERIFY(!d.Salva("/nao/existe/diag.log", &erro));
    QVERIFY(!erro.isEmpty());
}

// Every control is looked up by object name. Each must exist and carry a non-empty accessible
// name. Its caption, tooltip, baud choices and read-only state are then checked.
void TstDiagnostico::paginaTemControlesNomeados()
{
    TBancada b;
    PaginaPortaComunicacao pagina(b.Link, b.Diagnostico, b.Dialogos);
    for (const char *nome : {"cmbxPortaSerial", "ButtonBuscaPorta", "chckbxFixaPorta", "LblBaud",
                             "ComboBoxBaudRate", "CheckBoxManual", "rchedtDiagnostico", "btnLog"}) {
        auto *w = pagina.findChild<QWidget *>(nome);
        QVERIFY2(w, nome);
        QVERIFY2(!w->accessibleName().isEmpty(), nome);
    }
    QCOMPARE(Controle<QPushButton>(pagina, QStringLiteral("ButtonBuscaPorta"))->text(),
             QStringLiteral("Busca Porta"));
    QCOMPARE(Controle<QCheckBox>(pagina, QStringLiteral("chckbxFixaPorta"))->text(),
             QStringLiteral("Fixar porta"));
    QCOMPARE(Controle<QCheckBox>(pagina, QStringLiteral("CheckBoxManual"))->text(),
             QStringLiteral("Digitar Valores"));
    QCOMPARE(Controle<QPushButton>(pagina, QStringLiteral("btnLog"))->text(),
             QStringLiteral("Salvar Arquivo"));
    QCOMPARE(Controle<QLabel>(pagina, QStringLiteral("LblBaud"))->text(),
             QStringLiteral("Baud Rate:"));
    QCOMPARE(Controle<QComboBox>(pagina, QStringLiteral("cmbxPortaSerial"))->toolTip(),
             QStringLiteral("Selecione a porta serial"));
    // Ten baud rates are offered, and 9600 is the one selected on a new page.
    QCOMPARE(Controle<QComboBox>(pagina, QStringLiteral("ComboBoxBaudRate"))->count(), 10);
    QCOMPARE(Controle<QComboBox>(pagina, QStringLiteral("ComboBoxBaudRate"))->currentText(),
             QStringLiteral("9600"));
    QVERIFY(Controle<QTextEdit>(pagina, QStringLiteral("rchedtDiagnostico"))->isReadOnly());
}

// Hours of readings: the text keeps only the newest lines, the model all of them.
void TstDiagnostico::paginaMostraSoAsMaisNovas()
{
    TBancada b;
    PaginaPortaComunicacao pagina(b.Link, b.Diagnostico, b.Dialogos);
    pagina.show();
    // Twice the visible limit plus 7 entries. The text must keep at least `LinhasVisiveis` blocks
    // and at most a tenth more, end with the newest line, and leave all `total` entries in the
    // model.
    const int total = PaginaPortaComunicacao::LinhasVisiveis * 2 + 7;
    for (int i = 0; i < total; ++i)
        b.Diagnostico.Adiciona(QStringLiteral("linha %1").arg(i), TDiagnostico::CorRoxa);
    const QTextDocument *doc =
        Controle<QTextEdit>(pagina, QStringLiteral("rchedtDiagnostico"))->document();
    QVERIFY(doc->blockCount() >= PaginaPortaComunicacao::LinhasVisiveis);
    QVERIFY(doc->blockCount() <= PaginaPortaComunicacao::LinhasVisiveis * 11 / 10);
    QVERIFY(doc->lastBlock().text().startsWith(QStringLiteral("linha %1").arg(total - 1)));
    QCOMPARE(int(b.Diagnostico.Entradas().size()), total);
}

// Three entries arrive at three moments: before the page exists, while it is hidden and after it
// is shown. All three must appear as blocks in arrival order, each drawn in its own colour.
void TstDiagnostico::paginaMostraEntradasColoridas()
{
    TBancada b;
    b.Diagnostico.Adiciona("(MV330 encontrado)", TDiagnostico::CorRoxa); // before the page exists
    PaginaPortaComunicacao pagina(b.Link, b.Diagnostico, b.Dialogos);
    // A serial reading that starts with "A" becomes block 1, expected in red. The "B" reading
    // becomes block 2 in blue. The entry added before the page, block 0, is purple.
    b.Protocolo.RecebeSerial("A12.5\r");
    // Entries that came while the page was hidden are there when it is shown.
    pagina.show();
    b.Protocolo.RecebeSerial("B270\r");

    const QTextDocument *doc =
        Controle<QTextEdit>(pagina, QStringLiteral("rchedtDiagnostico"))->document();
    QCOMPARE(doc->blockCount(), 3);
    QVERIFY(doc->findBlockByNumber(1).text().startsWith("A12"));
    QCOMPARE(doc->findBlockByNumber(1).begin().fragment().charFormat().foreground().color(),
             QColor(255, 0, 0));
    QCOMPARE(doc->findBlockByNumber(2).begin().fragment().charFormat().foreground().color(),
             QColor(0, 0, 255));
    QCOMPARE(doc->findBlockByNumber(0).begin().fragment().charFormat().foreground().color(),
             QColor(128, 0, 128));

    // A full hour of ticks after the first entry clears the model, and the page's text must become
    // empty with it.
    for (int i = 0; i < TDiagnostico::TicksPorHora; ++i)
        b.Diagnostico.TickLog();
    QVERIFY(
        Controle<QTextEdit>(pagina, QStringLiteral("rchedtDiagnostico"))->toPlainText().isEmpty());
}

// Two test serial ports, numbered 2 and 5, exist in the bench folder. Each combo item's data is
// its port number. Choosing a port from code only selects it; the link acts on the `activated`
// signal.
void TstDiagnostico::paginaListaEscolheEEsconde()
{
    TBancada b;
    TPtyTeste p2(b.Pasta.path(), 2);
    TPtyTeste p5(b.Pasta.path(), 5);
    PaginaPortaComunicacao pagina(b.Link, b.Diagnostico, b.Dialogos);
    pagina.show();
    b.Link.AbrePortaArmazenada(5);
    QCOMPARE(Controle<QComboBox>(pagina, QStringLiteral("cmbxPortaSerial"))->count(), 2);
    QCOMPARE(Controle<QComboBox>(pagina, QStringLiteral("cmbxPortaSerial"))->itemData(0).toInt(),
             2);
    QCOMPARE(Controle<QComboBox>(pagina, QStringLiteral("cmbxPortaSerial"))->currentData().toInt(),
             5);
    QVERIFY(b.StatusOpcoes.isEmpty()); // selecting from code is not the operator's pick

    // The operator's pick.
    Controle<QComboBox>(pagina, QStringLiteral("cmbxPortaSerial"))->setCurrentIndex(0);
    // `setCurrentIndex` does not emit `activated`. Emitting it by hand plays the operator's click,
    // and that click makes the link search port 2 and report it in `StatusOpcoes`.
    emit Controle<QComboBox>(pagina, QStringLiteral("cmbxPortaSerial"))->activated(0);
    QCOMPARE(b.Link.NumeroPorta(), 2);
    QCOMPARE(b.StatusOpcoes, QStringList{"Procurando porta 2"});

    // Changing the baud combo's text must reach the port's baud rate at once.
    Controle<QComboBox>(pagina, QStringLiteral("ComboBoxBaudRate"))->setCurrentText("19200");
    QCOMPARE(b.Porta.BaudRate(), 19200);

    // With serial disabled, the five serial controls are hidden and the manual checkbox stays.
    // Enabling serial shows them again.
    b.Link.Habilita_Serial(false);
    for (const char *nome :
         {"cmbxPortaSerial", "ButtonBuscaPorta", "chckbxFixaPorta", "LblBaud", "ComboBoxBaudRate"})
        QVERIFY2(!Controle<QWidget>(pagina, QLatin1StringView(nome))->isVisible(), nome);
    QVERIFY(Controle<QCheckBox>(pagina, QStringLiteral("CheckBoxManual"))->isVisible());
    b.Link.Habilita_Serial(true);
    QVERIFY(Controle<QComboBox>(pagina, QStringLiteral("cmbxPortaSerial"))->isVisible());

    // Manual entry: no warning for an empty port list, and the windows are told.
    QList<bool> manual;
    connect(&pagina, &PaginaPortaComunicacao::CheckBoxManualClick,
            [&](bool m) { manual.append(m); });
    // Closing both ports leaves nothing for the search to find. With manual entry on, `Busca
    // Porta` must add no message to `Dialogos`.
    p2.Fecha();
    p5.Fecha();
    auto *caixaManual = Controle<QCheckBox>(pagina, QStringLiteral("CheckBoxManual"));
    QTest::mouseClick(caixaManual, Qt::LeftButton, {}, QPoint(4, caixaManual->height() / 2));
    QCOMPARE(manual, QList<bool>{true});
    QTest::mouseClick(Controle<QPushButton>(pagina, QStringLiteral("ButtonBuscaPorta")),
                      Qt::LeftButton);
    QVERIFY(b.Dialogos.Mensagens.isEmpty());
}

// The fake dialog returns `ArquivoEscolhido` as the user's choice. A valid path writes the file.
// An empty path is a cancel and shows nothing. A missing folder shows exactly one warning whose
// text starts with "Atenção|".
void TstDiagnostico::paginaSalvaPeloDialogo()
{
    TBancada b;
    PaginaPortaComunicacao pagina(b.Link, b.Diagnostico, b.Dialogos);
    b.Diagnostico.Adiciona("(MV330 encontrado)", TDiagnostico::CorRoxa);
    b.Dialogos.ArquivoEscolhido = b.Pasta.filePath("x.log");
    QTest::mouseClick(Controle<QPushButton>(pagina, QStringLiteral("btnLog")), Qt::LeftButton);
    QVERIFY(QFile::exists(b.Dialogos.ArquivoEscolhido));
    b.Dialogos.ArquivoEscolhido.clear(); // cancelled
    Controle<QPushButton>(pagina, QStringLiteral("btnLog"))->click();
    b.Dialogos.ArquivoEscolhido = "/nao/existe/x.log";
    Controle<QPushButton>(pagina, QStringLiteral("btnLog"))->click();
    // The count of one also proves the cancelled click added no message.
    QCOMPARE(b.Dialogos.Mensagens.size(), 1);
    QVERIFY(b.Dialogos.Mensagens[0].startsWith("Atenção|"));
}

// The tests show widgets, so this needs the full application object `QTEST_MAIN` creates.
QTEST_MAIN(TstDiagnostico)
#include "tst_diagnostico.moc"
