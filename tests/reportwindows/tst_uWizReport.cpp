/*
 * Drives the report-template wizard offscreen through its named controls, checking page titles and
 * buttons, what a screen reader hears, the default answers, that cancelling leaves the ini file
 * byte for byte as it was, and that finishing writes a ".fr3" template and reopens with the saved
 * answers. Each test gets a fresh wizard, built in init over an ini in a temporary folder, with a
 * scripted dialogs object whose Arquivos list supplies file answers and whose Pedidos list records
 * what was asked. The helpers C, Clica and VaiAte find controls by object name, click only buttons
 * that are on show, and advance pages with the next button. Each test opens the wizard with
 * NovoModelo first.
 */
#include "ArquivosTeste.h"
#include "ControleNomeado.h"
#include "DialogosRoteiro.h"
#include "TextosAcessiveis.h"
#include "reportengine/FormatoFr3.h"
#include "reports/RespostasWizard.h"
#include "reportwindows/uWizReport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The template wizard, offscreen: its pages, "Relatório.ini" through its
// controls, cancel and finish.
class TstUWizReport : public QObject
{
    Q_OBJECT

private:
    // One folder serves every test in the object: init deletes only the ini, so files such as
    // "logo.png" or saved templates stay between tests.
    QTemporaryDir FPasta;
    // Declared before FWizard, so it is destroyed after the wizard that holds a reference to it.
    std::unique_ptr<TDialogosRoteiro> FDialogos;
    std::unique_ptr<TfrmReportWizard> FWizard;

    // The same path is given to the wizard and read back by the tests, so they see exactly the
    // file the wizard loads and saves.
    QString Ini() const { return FPasta.filePath(QStringLiteral("Relatório.ini")); }
    TfrmReportWizard &Wizard() { return *FWizard; }

    // Typed lookup by object name, so each call returns the concrete widget it needs.
    template <typename T> T *C(const QString &nome) { return Controle<T>(*FWizard, nome); }

    void Clica(const QString &nome)
    {
        // A failed check returns from Clica without clicking, and the failure is recorded against
        // the running test; a hidden or disabled button therefore fails the test instead of being
        // clicked.
        QAbstractButton *b = C<QAbstractButton>(nome);
        QVERIFY2(b->isVisible() && b->isEnabled(), qPrintable(nome));
        b->click();
    }

    void VaiAte(int pagina)
    {
        // Moves forward only: if the wizard is already on pagina or past it, nothing is clicked,
        // so VaiAte(0) on a fresh wizard does nothing.
        while (Wizard().currentId() < pagina)
            Clica(QStringLiteral("btnProximo"));
    }

private slots:
    void init()
    {
        // Every test starts with no ini, so the wizard shows its defaults unless the test writes
        // one first.
        QFile::remove(Ini());
        FDialogos = std::make_unique<TDialogosRoteiro>();
        FWizard =
            std::make_unique<TfrmReportWizard>(Ini(), *FDialogos, [this] { return FPasta.path(); });
    }
    // Only the wizard is released here; init replaces the dialogs object after the next test's
    // wizard is gone.
    void cleanup() { FWizard.reset(); }

    void PaginasEBotoes()
    {
        Wizard().NovoModelo();
        QCOMPARE(Wizard().windowTitle(), QStringLiteral("Assistente de modelo de relatório"));
        // Index i holds the expected title and subtitle of the page whose id is i, from the
        // welcome page 0 to the final page 5.
        const QList<std::pair<QString, QString>> titulos = {
            {QStringLiteral("Bem vindo ao wizard de configuração"),
             QStringLiteral("Este wizard te auxiliará na configuração de seu modelo de relatório")},
            {QStringLiteral("Logotipo Empresa"),
             QStringLiteral("Defina um logotipo para sua empresa")},
            {QStringLiteral("Desenho da Peça"), QStringLiteral("Defina o desenho da peça")},
            {QStringLiteral("Campos adicionais"),
             QStringLiteral("Defina os campos que deseja adicionar ao relatório")},
            {QStringLiteral("Dados Relatório"),
             QStringLiteral("Selecione os dados que deseja no relatório")},
            {QStringLiteral("Finalização"),
             QStringLiteral(
                 "O Wizard terminou de configurar o seu modelo de relatório, agora você pode "
                 "alterar o tamanho da fonte e as posições dos campos livremente")},
        };
        // The '&' marks the keyboard mnemonic, so it is part of the text; the screen reader test
        // below compares without it.
        QCOMPARE(C<QAbstractButton>(QStringLiteral("btnVoltar"))->text(),
                 QStringLiteral("< &Voltar"));
        QCOMPARE(C<QAbstractButton>(QStringLiteral("btnProximo"))->text(),
                 QStringLiteral("&Próximo >"));
        QCOMPARE(C<QAbstractButton>(QStringLiteral("btnFinalizar"))->text(),
                 QStringLiteral("&Finalizar"));
        QCOMPARE(C<QAbstractButton>(QStringLiteral("btnCancelar"))->text(),
                 QStringLiteral("Cancelar"));
        // VaiAte(i) advances one click from the page reached in the previous pass; on the last
        // page next and cancel disappear and finish appears, and back is hidden only on page 0.
        for (int i = 0; i < titulos.size(); ++i) {
            VaiAte(i);
            QCOMPARE(Wizard().currentId(), i);
            QCOMPARE(Wizard().currentPage()->title(), titulos[i].first);
            QCOMPARE(Wizard().currentPage()->subTitle(), titulos[i].second);
            const bool ultima = i == titulos.size() - 1;
            QCOMPARE(C<QAbstractButton>(QStringLiteral("btnProximo"))->isVisible(), !ultima);
            QCOMPARE(C<QAbstractButton>(QStringLiteral("btnCancelar"))->isVisible(), !ultima);
            QCOMPARE(C<QAbstractButton>(QStringLiteral("btnFinalizar"))->isVisible(), ultima);
            QCOMPARE(C<QAbstractButton>(QStringLiteral("btnVoltar"))->isVisible(), i > 0);
        }
        QCOMPARE(
            C<QLabel>(QStringLiteral("lblFinalizacao"))->text(),
            QStringLiteral(
                "Ao finalizar o wizard, será aberto o editor de relatórios,\nonde será possível "
                "editar diversas características de seu\nrelatório, tais como fontes, cores, "
                "tamanhos, posições,\n quantidade de páginas, etc..."));
        // Back from page 5 lands on page 4, the page visited before it.
        Clica(QStringLiteral("btnVoltar"));
        QCOMPARE(Wizard().currentId(), 4);
    }

    // A screen reader hears what the wizard shows: the window, the page's
    // title and subtitle and the buttons on screen; never a button this page
    // hides nor another page's controls. Reopened after the last page, the
    // first page has its buttons back.
    void LeitorDeTelaOuveSoATela_data()
    {
        // reaberto runs the wizard to its last page, hides it and opens it again before checking;
        // ouvidos must be among the accessible texts and calados must not.
        QTest::addColumn<bool>("reaberto");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QStringList>("ouvidos");
        QTest::addColumn<QStringList>("calados");
        const QString janela = QStringLiteral("Assistente de modelo de relatório");
        const QStringList primeira = {
            janela, QStringLiteral("Bem vindo ao wizard de configuração"),
            QStringLiteral("Este wizard te auxiliará na configuração de seu modelo de relatório"),
            QStringLiteral("Próximo >"), QStringLiteral("Cancelar")};
        // Back and finish are hidden on the first page, and "Logotipo Empresa" is the next page's
        // title, so none of these may be heard.
        const QStringList ocultosNaPrimeira = {QStringLiteral("< Voltar"),
                                               QStringLiteral("Finalizar"),
                                               QStringLiteral("Logotipo Empresa")};
        QTest::newRow("primeira página") << false << 0 << primeira << ocultosNaPrimeira;
        // On page 5 next and cancel are hidden, so their texts join the silent list.
        QTest::newRow("última página")
            << false << 5
            << QStringList{janela, QStringLiteral("Finalização"),
                           QStringLiteral("O Wizard terminou de configurar o seu modelo de "
                                          "relatório, agora você pode alterar o tamanho da "
                                          "fonte e as posições dos campos livremente"),
                           QStringLiteral("< Voltar"), QStringLiteral("Finalizar")}
            << QStringList{QStringLiteral("Próximo >"), QStringLiteral("Cancelar"),
                           QStringLiteral("Logotipo Empresa")};
        QTest::newRow("reaberto") << true << 0 << primeira << ocultosNaPrimeira;
    }
    void LeitorDeTelaOuveSoATela()
    {
        QFETCH(bool, reaberto);
        QFETCH(int, pagina);
        QFETCH(QStringList, ouvidos);
        QFETCH(QStringList, calados);
        Wizard().NovoModelo();
        // Reopening after the last page must restore page 0's buttons, hence the same expected
        // lists as the first row.
        if (reaberto) {
            VaiAte(5);
            Wizard().hide();
            Wizard().NovoModelo();
        }
        VaiAte(pagina);
        // The toolkit's button for commit pages, which this wizard has not.
        calados.append(Wizard().buttonText(QWizard::CommitButton).remove(u'&'));
        // On failure the message joins every text found with " | " so the missing one can be
        // compared with what was read.
        const QStringList textos = TextosAcessiveis(&Wizard());
        for (const QString &t : ouvidos)
            QVERIFY2(textos.contains(t), qPrintable(t + QStringLiteral(" não é lido em: ") +
                                                    textos.join(QStringLiteral(" | "))));
        for (const QString &t : calados)
            QVERIFY2(!textos.contains(t), qPrintable(t + QStringLiteral(" é lido sem aparecer")));
    }

    void PadroesSemArquivoECampos()
    {
        Wizard().NovoModelo();
        auto *campos = C<QSpinBox>(QStringLiteral("spedtCampos"));
        auto *grade = C<QTableWidget>(QStringLiteral("gridCampos"));
        // With no ini the field count defaults to 8 within the range 1 to 8, and the grid has one
        // row per field.
        QCOMPARE(campos->value(), 8);
        QCOMPARE(campos->minimum(), 1);
        QCOMPARE(campos->maximum(), 8);
        QCOMPARE(grade->rowCount(), 8);
        QCOMPARE(grade->horizontalHeaderItem(0)->text(), QStringLiteral("Nome do Campo"));
        QCOMPARE(grade->horizontalHeaderItem(1)->text(), QStringLiteral("Conteúdo"));
        // Two planes is the default and keeps the bearing group disabled; choosing one plane
        // enables it and clears DoisPlanos.
        QVERIFY(C<QRadioButton>(QStringLiteral("rdgrpBalanceamento2Planos"))->isChecked());
        QVERIFY(C<QRadioButton>(QStringLiteral("rdgrpMancal1"))->isChecked());
        QVERIFY(!C<QGroupBox>(QStringLiteral("rdgrpMancal"))->isEnabled());
        C<QRadioButton>(QStringLiteral("rdgrpBalanceamento1Plano"))->click();
        QVERIFY(C<QGroupBox>(QStringLiteral("rdgrpMancal"))->isEnabled());
        QVERIFY(!Wizard().DoisPlanos);

        grade->item(0, 0)->setText(QStringLiteral("Cliente"));
        // Lowering the count to 3 trims the grid to 3 rows while keeping row 0; Respostas reports
        // unnamed rows as empty strings, and nothing is written to the ini before finish.
        campos->setValue(3);
        QCOMPARE(grade->rowCount(), 3);
        QCOMPARE(Wizard().Respostas().Campos,
                 QStringList({QStringLiteral("Cliente"), QString(), QString()}));
        QVERIFY(!QFile::exists(Ini()));
    }

    void CancelarNaoMexeNoArquivo()
    {
        // The comment line, the CRLF endings and Campo7, which lies beyond NumeroCampos=2, would
        // not survive a rewrite, so equal bytes after cancel show the file was left alone.
        const QByteArray antes = // Windows-1252, as the program writes it
            QStringLiteral(
                "; nota\r\n[Relatório]\r\nNumeroCampos=2\r\nCampo1=A\r\nCampo7=velho\r\n")
                .toLatin1();
        GravaBytes(Ini(), antes);
        Wizard().NovoModelo();
        // NumeroCampos=2 sets the count to 2 and Campo1=A names the first row.
        QCOMPARE(C<QSpinBox>(QStringLiteral("spedtCampos"))->value(), 2);
        QCOMPARE(C<QTableWidget>(QStringLiteral("gridCampos"))->item(0, 0)->text(),
                 QStringLiteral("A"));
        C<QCheckBox>(QStringLiteral("chckISOG"))->setChecked(true);
        C<QSpinBox>(QStringLiteral("spedtCampos"))->setValue(5);
        // Cancel comes after changes to a check box and to the field count; the wizard closes, and
        // 207 checks that no dialog was asked for.
        Clica(QStringLiteral("btnCancelar"));
        QVERIFY(!Wizard().isVisible());
        QCOMPARE(LeBytes(Ini()), antes);
        QVERIFY(FDialogos->Pedidos.isEmpty());
    }

    void FinalizarGravaEAbre_data()
    {
        // Each bearing is tried, since the radius and verdict names written to the template carry
        // its number.
        QTest::addColumn<int>("mancal");
        QTest::newRow("Mancal 1") << 1;
        QTest::newRow("Mancal 2") << 2;
    }
    void FinalizarGravaEAbre()
    {
        QFETCH(int, mancal);
        Wizard().NovoModelo();
        // A third row left without a name is no field of the template (it
        // would be a box with no label in the report window).
        C<QSpinBox>(QStringLiteral("spedtCampos"))->setValue(3);
        C<QTableWidget>(QStringLiteral("gridCampos"))
            ->item(2, 1)
            ->setText(QStringLiteral("sem nome"));
        C<QTableWidget>(QStringLiteral("gridCampos"))
            ->item(0, 0)
            ->setText(QStringLiteral("Cliente"));
        C<QTableWidget>(QStringLiteral("gridCampos"))->item(1, 0)->setText(QStringLiteral("Peça"));
        // "Conteúdo": what the field holds until the report window's is typed.
        C<QTableWidget>(QStringLiteral("gridCampos"))
            ->item(0, 1)
            ->setText(QStringLiteral("Usina d'Água"));
        C<QCheckBox>(QStringLiteral("chckRaio"))->setChecked(true);
        C<QRadioButton>(QStringLiteral("rdgrpBalanceamento1Plano"))->click();
        // Choosing one plane first enables the bearing group, so this click takes effect.
        C<QRadioButton>(QStringLiteral("rdgrpMancal%1").arg(mancal))->click();
        VaiAte(5);

        // The spy is attached before finish, so the single ModeloCriado emission is caught.
        QSignalSpy criado(&Wizard(), &TfrmReportWizard::ModeloCriado);
        const QString modelo = FPasta.filePath(QStringLiteral("Novo modelo"));
        // The scripted answer has no extension; the expected signal argument and file carry ".fr3"
        // added to it.
        FDialogos->Arquivos = {modelo};
        Clica(QStringLiteral("btnFinalizar"));
        QVERIFY(!Wizard().isVisible());
        QCOMPARE(criado.size(), 1);
        QCOMPARE(criado.at(0).at(0).toString(), modelo + QStringLiteral(".fr3"));
        const TLeituraModelo lido = CarregaModelo(modelo + QStringLiteral(".fr3"));
        QVERIFY(lido.Ok());
        QCOMPARE(lido.Modelo.NomesCategoria(QStringLiteral("Dados Adicionais")),
                 QStringList({QStringLiteral("Cliente"), QStringLiteral("Peça")}));
        // The content is stored as a quoted literal with its apostrophe doubled: "Usina d'Água"
        // becomes "'Usina d''Água'", and an empty content becomes "' '".
        QCOMPARE(lido.Modelo.Variavel(QStringLiteral("Cliente"))->Valor,
                 QStringLiteral("'Usina d''Água'"));
        QCOMPARE(lido.Modelo.Variavel(QStringLiteral("Peça"))->Valor, QStringLiteral("' '"));
        // The radius chosen, then what every wizard report has: number, dates,
        // the verdict of its one plane and of the rotor.
        QCOMPARE(
            lido.Modelo.NomesCategoria(QStringLiteral("Balanceamento")),
            (QStringList{QStringLiteral("Raio %1").arg(mancal), QStringLiteral("Número Relatório"),
                         QStringLiteral("Data Inicial"), QStringLiteral("Data Final"),
                         QStringLiteral("Data Emissão"), QStringLiteral("Situação %1").arg(mancal),
                         QStringLiteral("Situação Rotor")}));

        // Opening the wizard again shows what was saved.
        FWizard = std::make_unique<TfrmReportWizard>(Ini(), *FDialogos);
        // This wizard is built without the folder lambda and reads the ini saved by the finish
        // above, starting again on page 0.
        Wizard().NovoModelo();
        QCOMPARE(Wizard().currentId(), 0);
        QVERIFY(C<QRadioButton>(QStringLiteral("rdgrpMancal%1").arg(mancal))->isChecked());
        QVERIFY(C<QRadioButton>(QStringLiteral("rdgrpBalanceamento1Plano"))->isChecked());
        QCOMPARE(Wizard().QualMancal, mancal);
        QCOMPARE(C<QSpinBox>(QStringLiteral("spedtCampos"))->value(), 3);
        QVERIFY(C<QCheckBox>(QStringLiteral("chckRaio"))->isChecked());
    }

    // Cancelling the save dialog keeps the wizard and its answers; nothing
    // is opened.
    void FinalizarSemEscolherArquivo()
    {
        // Arquivos is left empty, so the scripted save dialog supplies no file.
        Wizard().NovoModelo();
        VaiAte(5);
        QSignalSpy criado(&Wizard(), &TfrmReportWizard::ModeloCriado);
        Clica(QStringLiteral("btnFinalizar"));
        QVERIFY(Wizard().isVisible());
        QCOMPARE(Wizard().currentId(), 5);
        QCOMPARE(criado.size(), 0);
        // The save request is built from the folder returned by the init lambda plus "*.fr3".
        QCOMPARE(FDialogos->Pedidos.last().Caminho, FPasta.filePath(QStringLiteral("*.fr3")));
    }

    void FiguraEscolhidaEPreview()
    {
        // A 60 by 30 image lets the preview's pixmap size be compared exactly.
        QImage figura(60, 30, QImage::Format_RGB32);
        figura.fill(Qt::red);
        const QString caminho = FPasta.filePath(QStringLiteral("logo.png"));
        QVERIFY(figura.save(caminho));
        Wizard().NovoModelo();
        // Page 1 holds the company logo controls.
        VaiAte(1);
        FDialogos->Arquivos = {caminho};
        // "..." alone: its hint says what it is for.
        QCOMPARE(C<QPushButton>(QStringLiteral("btnLogotipo"))->toolTip(),
                 QStringLiteral("Procurar Logotipo Empresa"));
        Clica(QStringLiteral("btnLogotipo"));
        // The edit may show native separators, so they are normalised before comparing with the
        // Qt-style path.
        QCOMPARE(QDir::fromNativeSeparators(C<QLineEdit>(QStringLiteral("edtLogotipo"))->text()),
                 caminho);
        QCOMPARE(C<QLabel>(QStringLiteral("imgLogotipo"))->pixmap().size(), QSize(60, 30));

        // A stored path that names no file: no preview, the path kept.
        TRespostasWizard r;
        // The drawing path names no file, while the logo path names the PNG saved above.
        r.Desenho = FPasta.filePath(QStringLiteral("sumiu.png"));
        r.Logotipo = caminho;
        // Writing the answers directly, then calling NovoModelo, reloads them: the missing drawing
        // gets no preview but keeps its path, and the logo gets one.
        QVERIFY(SaveReport(Ini(), r));
        Wizard().NovoModelo();
        QVERIFY(C<QLabel>(QStringLiteral("imgDesenhoPeca"))->pixmap().isNull());
        QCOMPARE(C<QLineEdit>(QStringLiteral("edtDesenhoPeca"))->text(), r.Desenho);
        QVERIFY(!C<QLabel>(QStringLiteral("imgLogotipo"))->pixmap().isNull());
    }
};

// Creates the application and runs every private slot as a test, with init and cleanup around each
// one.
QTEST_MAIN(TstUWizReport)
#include "tst_uWizReport.moc"
