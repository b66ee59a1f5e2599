// A balancing job against the interface simulator that ends in a report:
// "Valor final" writes the record into the data folder, the report window
// lists it at once, the operator picks the built-in template (given to the
// empty template folder when the window opens) and the record,
// types two additional fields and exports the PDF at once, whose text holds
// the job's masses, angles, permissible values, verdicts and the typed fields.
#include "BancadaTrabalho.h"
#include "ControlesPrincipal.h"
#include "ControlesVectormeter.h"
#include "common/Ini.h"
#include "reportengine/ModeloPadrao.h"
#include "reports/RelatorioVariaveis.h"
#include "reports/ValoresIniciaisFinais.h"
#include "reportwindows/uRelatorio.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

namespace {

bool Clica(QTableWidget *lista, const QString &nome)
{
    for (int i = 0; i < lista->rowCount(); ++i) {
        if (lista->item(i, 0)->text() != nome)
            continue;
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(lista->item(i, 0)).center());
        return true;
    }
    return false;
}

} // namespace

class TestRelatorioTrabalho : public QObject
{
    Q_OBJECT

    // The program's folder of records and templates (with no template yet),
    // then a finished two-plane calibration against the simulator.
    static QString CalibraComPastaDeDados(TBancadaTrabalho &b)
    {
        const QString pasta = b.Arquivo(QStringLiteral("Documentos/Arquivos de Balanceamento"));
        if (!QDir().mkpath(pasta) || !b.IniciaSimulador())
            return QString();
        b.CriaPrograma();
        if (!b.Conecta())
            return QString();
        CalibraDoisPlanos(b);
        return QTest::currentTestFailed() ? QString() : pasta;
    }

private Q_SLOTS:
    void relatorioDoTrabalho()
    {
        TBancadaTrabalho b;
        QVERIFY(b.Pasta.isValid());
        const QString pasta = CalibraComPastaDeDados(b);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!pasta.isEmpty());

        TFrmRelatorio &r = b.App->Relatorio();
        TAbreArquivoTeste abridor;
        r.DefineAbridor(&abridor);
        auto *dados = r.findChild<QTableWidget *>(QStringLiteral("lstvwDados"));
        auto *modelos = r.findChild<QTableWidget *>(QStringLiteral("lstvwRelatorio"));
        QVERIFY(dados && modelos);
        QCOMPARE(dados->rowCount(), 0);

        const QString registro = QDir(pasta).filePath(QStringLiteral("Trabalho.BalDados"));
        b.Dialogos.Arquivos.append(registro);
        QTest::mouseClick(TControlesPrincipal(b.App->Principal()).tlbtnValorFinal, Qt::LeftButton);
        QVERIFY(QFileInfo::exists(registro));
        QCOMPARE(dados->rowCount(), 1);
        QCOMPARE(dados->item(0, 0)->text(), QStringLiteral("Trabalho.BalDados"));

        // "Relatório" → "Novo Relatório".
        auto *menu = b.App->Principal().findChild<QMenu *>(QStringLiteral("PopupMenuRelatorio"));
        QVERIFY(menu);
        for (QAction *acao : menu->actions())
            if (acao->text().remove(u'&') == QStringLiteral("Novo Relatório"))
                acao->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&r));

        // A first report needs no wizard: the empty template folder was given
        // the built-in template, byte for byte.
        const QString padrao = QStringLiteral("Relatório de Balanceamento.fr3");
        QFile modelo(QDir(pasta).filePath(padrao));
        QVERIFY(modelo.open(QIODevice::ReadOnly));
        QCOMPARE(modelo.readAll(), BytesModeloPadrao());
        QVERIFY(Clica(modelos, padrao));
        QVERIFY(Clica(dados, QStringLiteral("Trabalho.BalDados")));
        QLineEdit *cliente = nullptr;
        QLineEdit *peca = nullptr;
        for (QLabel *rotulo : r.findChildren<QLabel *>()) {
            if (rotulo->text() == QStringLiteral("Cliente"))
                cliente = qobject_cast<QLineEdit *>(rotulo->buddy());
            if (rotulo->text() == QStringLiteral("Peça"))
                peca = qobject_cast<QLineEdit *>(rotulo->buddy());
        }
        QVERIFY(cliente && peca);
        QTest::keyClicks(cliente, QStringLiteral("Usina Piloto"));
        QTest::keyClicks(peca, QStringLiteral("Rotor 42"));
        // Exported straight away, without "Remontar": what was typed is in it.

        const QString pdf = b.Arquivo(QStringLiteral("Relatorio.pdf"));
        b.Dialogos.Arquivos.append(pdf);
        QTest::mouseClick(r.findChild<QToolButton *>(QStringLiteral("tlbtnGeraRelatorio")),
                          Qt::LeftButton);
        QVERIFY(QFileInfo::exists(pdf));
        QCOMPARE(abridor.Abertos, QStringList{pdf});

        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext não instalado: o texto do PDF não foi conferido");
        const QString texto = TextoDoPdf(pdf);
        QVERIFY(!texto.isEmpty());
        QVERIFY(texto.contains(QStringLiteral("Usina Piloto")));
        QVERIFY(texto.contains(QStringLiteral("Rotor 42")));
        // A certificate: numbered by the record, dated, with a verdict per
        // plane and for the rotor and the target in words.
        QVERIFY(texto.contains(QStringLiteral("Nº Trabalho")));
        QVERIFY(texto.contains(QStringLiteral("Resultado do rotor: ")));
        QVERIFY(texto.contains(QStringLiteral("Plano 1: ")) &&
                texto.contains(QStringLiteral("Plano 2: ")));
        QVERIFY(texto.contains(QStringLiteral("ISO 1940-1 G ")));
        QVERIFY(r.Relatorio().Certificado.DataFinal.isValid());
        // The job's numbers as the report prints them, from the record the
        // program wrote (its values agree with the job: ConfereValorFinal).
        const TRelatorio &lido = r.Relatorio();
        QVERIFY(lido.Gramas.Ideal[1] > 0 && lido.Gramas.Inicial[1] > 0);
        const QStringList nomes = {
            QStringLiteral("Peso Inicial 1"),   QStringLiteral("Peso Inicial 2"),
            QStringLiteral("Peso Final 1"),     QStringLiteral("Peso Final 2"),
            QStringLiteral("Ângulo Inicial 1"), QStringLiteral("Ângulo Inicial 2"),
            QStringLiteral("Ângulo Final 1"),   QStringLiteral("Ângulo Final 2"),
            QStringLiteral("Ideal Gramas 1"),   QStringLiteral("Ideal Gramas 2"),
            QStringLiteral("Ideal ISOG 1"),     QStringLiteral("Ideal gmm 1")};
        for (const TVariavelRelatorio &v :
             VariaveisRelatorio(lido, {}, TCasasResultado::FormataValor)) {
            if (nomes.contains(v.Nome))
                QVERIFY2(texto.contains(v.Texto.trimmed()),
                         qPrintable(v.Nome + QStringLiteral(" = ") + v.Texto));
        }
    }

    // The job's end without a hunt: "Valor final" proposes a name from the
    // part and the day, then offers the report of the record in the status
    // bar; one press opens it on that record with the built-in template,
    // also when the calibration names a template that is gone (the
    // operator's template folder stays where it was).
    void relatorioAoFimDoTrabalho_data()
    {
        QTest::addColumn<bool>("modeloSumiu");
        QTest::newRow("sem modelo na calibração") << false;
        QTest::newRow("modelo da calibração apagado") << true;
    }
    void relatorioAoFimDoTrabalho()
    {
        QFETCH(bool, modeloSumiu);
        TBancadaTrabalho b;
        const QString pasta = CalibraComPastaDeDados(b);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!pasta.isEmpty());

        TfrmMain &main = b.App->Principal();
        auto *abrir = main.findChild<QToolButton *>(QStringLiteral("btnAbrirRelatorio"));
        QVERIFY(abrir && !abrir->isVisibleTo(&main));
        // Plane 1's correction removed instead: its holes travel with the record.
        TControlesVectormeter(main.Vectormeter(1)).InvertAngle->click();
        const QStringList furos = b.App->Dados().Detalhes.Furacao[0];
        QVERIFY(!furos.isEmpty() && furos.first().startsWith(QStringLiteral("Furar Ø ")));
        const QString registro = QDir(pasta).filePath(QStringLiteral("Trabalho.BalDados"));
        b.Dialogos.Arquivos.append(registro);
        QTest::mouseClick(TControlesPrincipal(main).tlbtnValorFinal, Qt::LeftButton);
        QVERIFY(QFileInfo::exists(registro));
        const QString proposto = QDir(pasta).filePath(
            NomeRegistroProposto(QString(), QDate::currentDate()) + QStringLiteral(".BalDados"));
        QVERIFY2(std::any_of(b.Dialogos.Pedidos.cbegin(), b.Dialogos.Pedidos.cend(),
                             [&](const auto &p) { return p.Caminho == proposto; }),
                 qPrintable(proposto));

        QVERIFY(abrir->isVisibleTo(&main));
        QCOMPARE(abrir->accessibleName(), QStringLiteral("Abrir relatório"));
        const QString pastaModelos = b.App->Config().Relatorio.DirRel;
        if (modeloSumiu) {
            const QString outra = b.Arquivo(QStringLiteral("modelos antigos"));
            QVERIFY(QDir().mkpath(outra));
            TRegistroCalibra cal = b.App->Trabalho().Calibracao();
            cal.Relatorio = QDir(outra).filePath(QStringLiteral("Apagado.fr3"));
            b.App->Trabalho().DefineCalibracao(cal);
        }
        QTest::mouseClick(abrir, Qt::LeftButton);
        TFrmRelatorio &r = b.App->Relatorio();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        auto *modelos = r.findChild<QTableWidget *>(QStringLiteral("lstvwRelatorio"));
        auto *dados = r.findChild<QTableWidget *>(QStringLiteral("lstvwDados"));
        QCOMPARE(modelos->selectedItems().size(), 1);
        QCOMPARE(modelos->selectedItems().first()->text(), kNomeModeloPadrao);
        QCOMPARE(dados->selectedItems().first()->text(), QStringLiteral("Trabalho.BalDados"));
        QVERIFY(r.Relatorio().Certificado.DataFinal.isValid());
        QCOMPARE(r.Relatorio().Detalhes.Furacao[0], furos);
        QCOMPARE(r.Relatorio().Detalhes.Estatico, b.App->Dados().Detalhes.Estatico);
        QCOMPARE(b.App->Config().Relatorio.DirRel, pastaModelos);
    }

    // A calibration file naming a template selects it in the report window
    // when the calibration is opened.
    void modeloDaCalibracao()
    {
        TBancadaTrabalho b;
        const QString pasta = b.Arquivo(QStringLiteral("modelos da usina"));
        QVERIFY(QDir().mkpath(pasta));
        const QString modelo = QDir(pasta).filePath(QStringLiteral("Usina.fr3"));
        QFile arquivo(modelo);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(BytesModeloPadrao());
        arquivo.close();
        TIniFile cal;
        cal.GravaString(QStringLiteral("Qualidade"), QStringLiteral("Iso"), QStringLiteral("1"));
        cal.GravaString(QStringLiteral("Relatorio"), QStringLiteral("Nome"), modelo);
        const QString caminhoCal = b.Arquivo(QStringLiteral("rotor.CalBal"));
        QVERIFY(cal.Salva(caminhoCal));

        b.CriaPrograma(QStringLiteral("MV330.ini"), {caminhoCal});
        TFrmRelatorio &r = b.App->Relatorio();
        auto *modelos = r.findChild<QTableWidget *>(QStringLiteral("lstvwRelatorio"));
        QVERIFY(modelos);
        QCOMPARE(modelos->selectedItems().size(), 1);
        QCOMPARE(modelos->selectedItems().first()->text(), QStringLiteral("Usina.fr3"));
        QCOMPARE(r.Modelo().NomesCategoria(QStringLiteral("Dados Adicionais")),
                 (QStringList{QStringLiteral("Cliente"), QStringLiteral("Peça"),
                              QStringLiteral("Operador")}));
    }
};

QTEST_MAIN(TestRelatorioTrabalho)
#include "tst_RelatorioTrabalho.moc"
