/*
 * Exercises the initial-value and final-value steps of a balancing job. ValorInicial and
 * DefineValorInicial copy final readings into initial ones. ValorFinal proposes a record name,
 * asks for a path through a scripted dialog object and writes a .BalDados file that CarregaDados
 * reads back. TDialogosRoteiro supplies the scripted answers, and its Pedidos list shows which
 * dialogs and messages were shown and in what order. TQuatro gives four records with distinct
 * numbers, so a value copied from the wrong field or plane fails a comparison, and cleanup
 * restores the system locale after every test.
 */
#include "DialogosRoteiro.h"
#include "balance/FormataValor.h"
#include "balance/ISO1940.h"
#include "common/ArquivoAtomico.h"
#include "reports/Locales.h"
#include "reports/TextoIni.h"
#include "reports/ValoresIniciaisFinais.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// These enums are QTest data columns, which needs them registered.
Q_DECLARE_METATYPE(ModoPlanos)
Q_DECLARE_METATYPE(TRespostaMensagem)
Q_DECLARE_METATYPE(TDesfechoValorFinal)

namespace {

// Also records what the save dialog was given.
class TDialogosSalvar : public TDialogosRoteiro
{
public:
    QString CaminhoInicial;
    QString Filtro;

    // Keeps the path and filter passed to the save dialog, then hands the call to the scripted
    // base class so its answer and its Pedidos entry are unchanged.
    QString SalvarArquivo(QWidget *dono, const QString &titulo, const QString &caminho,
                          const QString &filtro) override
    {
        CaminhoInicial = caminho;
        Filtro = filtro;
        return TDialogosRoteiro::SalvarArquivo(dono, titulo, caminho, filtro);
    }
};

// A missing or unopenable file yields an empty array, so it never equals expected content.
QByteArray LeBytes(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The main window's four records with every entry distinct; plane 2 adds 100.
struct TQuatro
{
    TValores Gramas, Fase, gmm, ISOG;

    // For record q (0 to 3) and plane p the base is 10*(q+1)+100*(p-1), and the initial, final and
    // ideal values add 0.25, 0.5 and 0.75. For example, Fase on plane 2 gets 120.25, 120.5 and
    // 120.75. Planes are indexed 1 and 2.
    TQuatro()
    {
        TValores *v[] = {&Gramas, &Fase, &gmm, &ISOG};
        for (int q = 0; q < 4; ++q) {
            for (int p = 1; p <= 2; ++p) {
                const float base =
                    10.0f * static_cast<float>(q + 1) + 100.0f * static_cast<float>(p - 1);
                v[q]->Inicial[p] = base + 0.25f;
                v[q]->Final[p] = base + 0.5f;
                v[q]->Ideal[p] = base + 0.75f;
            }
        }
    }
    QList<TValores *> Todos() { return {&Gramas, &Fase, &gmm, &ISOG}; }
};

} // namespace

class TestValoresIniciaisFinais : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FPasta;

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void valorInicial_data()
    {
        QTest::addColumn<ModoPlanos>("modo");
        QTest::addColumn<int>("mancal");
        QTest::addColumn<TRespostaMensagem>("resposta");
        QTest::addColumn<bool>("copia1");
        QTest::addColumn<bool>("copia2");
        const auto Dois = ModoPlanos::DoisPlanos;
        const auto Um = ModoPlanos::UmPlano;
        const auto Sim = TRespostaMensagem::Sim;
        // Two planes copy both planes whatever the bearing. One plane copies only the bearing's
        // plane. Answering Nao copies nothing and makes ValorInicial return false.
        QTest::newRow("dois planos") << Dois << 1 << Sim << true << true;
        QTest::newRow("dois planos, mancal 2 marcado") << Dois << 2 << Sim << true << true;
        QTest::newRow("um plano, mancal 1") << Um << 1 << Sim << true << false;
        QTest::newRow("um plano, mancal 2") << Um << 2 << Sim << false << true;
        QTest::newRow("resposta nao") << Dois << 1 << TRespostaMensagem::Nao << false << false;
    }
    void valorInicial()
    {
        QFETCH(ModoPlanos, modo);
        QFETCH(int, mancal);
        QFETCH(TRespostaMensagem, resposta);
        QFETCH(bool, copia1);
        QFETCH(bool, copia2);
        const TQuatro antes;
        TQuatro r;
        TDialogosRoteiro dialogos;
        // There is one answer per call because the loop below calls ValorInicial twice and each
        // call asks once, as the Pedidos count of 2 confirms.
        dialogos.Respostas = {resposta, resposta};

        // Twice without a new reading gives the same initial values.
        for (int vez = 0; vez < 2; ++vez) {
            QCOMPARE(ValorInicial(dialogos, nullptr, r.Gramas, r.Fase, r.gmm, r.ISOG, modo, mancal),
                     resposta == TRespostaMensagem::Sim);
            const QList<const TValores *> velhos = {&antes.Gramas, &antes.Fase, &antes.gmm,
                                                    &antes.ISOG};
            const QList<TValores *> novos = r.Todos();
            // Final and ideal values are never touched, and the second pass copies the same finals
            // again, so the expected values do not change between passes.
            for (int q = 0; q < 4; ++q) {
                QCOMPARE(novos[q]->Inicial[1],
                         copia1 ? velhos[q]->Final[1] : velhos[q]->Inicial[1]);
                QCOMPARE(novos[q]->Inicial[2],
                         copia2 ? velhos[q]->Final[2] : velhos[q]->Inicial[2]);
                for (int p = 1; p <= 2; ++p) {
                    QCOMPARE(novos[q]->Final[p], velhos[q]->Final[p]);
                    QCOMPARE(novos[q]->Ideal[p], velhos[q]->Ideal[p]);
                }
            }
        }
        QCOMPARE(dialogos.Pedidos.size(), 2);
        QCOMPARE(dialogos.Pedidos[0].Texto, QStringLiteral("Definir este valor como inicial?"));
        QCOMPARE(dialogos.Pedidos[0].Titulo, QStringLiteral("Confirmação"));
        QCOMPARE(dialogos.Pedidos[0].Icone, TIconeMensagem::Pergunta);
    }

    // "Valor final" right after an initial value taken at calibration finish:
    // the record holds equal initial and final values, and what the
    // calibration window and the ISO calculator hold.
    void valorFinalGrava()
    {
        TQuatro r;
        // Marking initial values first makes initial equal final in every record, and the file
        // read back must keep that for both planes.
        DefineValorInicial(r.Gramas, r.Fase, r.gmm, r.ISOG, ModoPlanos::DoisPlanos, 1);
        TISO1940 iso;
        iso.setISOG(6.3f);
        iso.setPeso(120.0f);
        iso.setRPM(3000.0f);
        iso.setRaio1(100.0f);
        iso.setRaio2(100.0f);
        iso.CalcularQualidade();
        QVERIFY(iso.ResidualRotorGmmKg() > 0.0f);
        TDadosBalanceamento dados;
        dados.PesoRotor = QStringLiteral("120");
        // Comma decimals such as "6,3" and "100,5" must be read under every default locale, and
        // Raio2 coming back as 100.5 shows it.
        dados.ClasseISOG = QStringLiteral("6,3");
        dados.RPMTrabalho = QStringLiteral("3000");
        dados.Raio1 = QStringLiteral("100");
        dados.Raio2 = QStringLiteral("100,5");
        dados.Miligramas = true;
        dados.RPMBalanceamento = 2950.0f;
        dados.ResidualRotorKg = iso.ResidualRotorGmmKg();
        dados.ResidualporPlano = iso.ResidualPlanoPorPlanoGmm();
        dados.Gramas = r.Gramas;
        dados.Fase = r.Fase;
        dados.gmm = r.gmm;
        dados.ISOG = r.ISOG;

        for (const QLocale &locale : kLocales) {
            QLocale::setDefault(locale);
            TDialogosSalvar dialogos;
            // A separate file per locale keeps one pass from overwriting another's record.
            const QString escolhido = FPasta.filePath(QStringLiteral("job ") + locale.name());
            dialogos.Arquivos = {escolhido};
            const TResultadoValorFinal resultado =
                ValorFinal(dialogos, nullptr, FPasta.path(), dados, TCasasResultado::Quatro);
            QCOMPARE(resultado.Desfecho, TDesfechoValorFinal::Gravado);
            // The chosen name has no extension, so .BalDados is appended.
            QCOMPARE(resultado.Caminho, escolhido + QStringLiteral(".BalDados"));
            QCOMPARE(dialogos.Filtro, QStringLiteral("Arquivo de Dados MV380 (*.BalDados)"));
            // With no part name, the dialog opens on a wildcard in the given folder.
            QCOMPARE(dialogos.CaminhoInicial,
                     QDir(FPasta.path()).filePath(QStringLiteral("*.BalDados")));
            QCOMPARE(dialogos.Pedidos.size(), 1); // only the dialog, no message

            TRelatorio lido;
            QVERIFY(CarregaDados(resultado.Caminho, lido));
            QCOMPARE(lido.RPMBalanceamento, 2950.0f);
            QCOMPARE(lido.Raio2, 100.5f);
            // The residuals are stored as formatted text. The expected value is therefore the
            // float parsed back from FormataValor's output, not the raw ISO result.
            QCOMPARE(lido.ResidualRotorKg, *LeNumeroFloat(FormataValor(iso.ResidualRotorGmmKg())));
            QCOMPARE(lido.ResidualporPlano,
                     *LeNumeroFloat(FormataValor(iso.ResidualPlanoPorPlanoGmm())));
            QVERIFY(lido.Miligramas);
            for (const TValores *v : {&lido.Gramas, &lido.Fase, &lido.gmm, &lido.ISOG}) {
                QCOMPARE(v->Inicial[1], v->Final[1]);
                QCOMPARE(v->Inicial[2], v->Final[2]);
            }
            QCOMPARE(lido.Gramas.Final[2], r.Gramas.Final[2]);
            QCOMPARE(lido.ISOG.Ideal[1], r.ISOG.Ideal[1]);
        }
    }

    // The proposed name: the part and the day, safe on every file system.
    void nomeProposto_data()
    {
        QTest::addColumn<QString>("peca");
        QTest::addColumn<QString>("esperado");
        // Spaces are trimmed and runs of them collapsed, each reserved character becomes its own
        // '-', and trailing dots go. An empty or unusable part falls back to "Registro", and the
        // day follows as year-month-day.
        QTest::newRow("part") << QStringLiteral("Bomba-01")
                              << QStringLiteral("Bomba-01-2026-12-13");
        QTest::newRow("spaces kept, doubled ones not")
            << QStringLiteral("  Ventilador   3 ") << QStringLiteral("Ventilador 3-2026-12-13");
        QTest::newRow("reserved characters") << QStringLiteral("A/B:C*D?\"E<F>G|H\\I")
                                             << QStringLiteral("A-B-C-D--E-F-G-H-I-2026-12-13");
        QTest::newRow("no trailing dot")
            << QStringLiteral("Motor...") << QStringLiteral("Motor-2026-12-13");
        QTest::newRow("no part") << QStringLiteral("") << QStringLiteral("Registro-2026-12-13");
        QTest::newRow("nothing usable")
            << QStringLiteral("/// ...") << QStringLiteral("Registro-2026-12-13");
    }
    void nomeProposto()
    {
        QFETCH(QString, peca);
        QFETCH(QString, esperado);
        QCOMPARE(NomeRegistroProposto(peca, QDate(2026, 12, 13)), esperado);
    }

    // The dialog opens on that name, numbered when a record has it already.
    void valorFinalPropoeNome()
    {
        TDadosBalanceamento dados;
        dados.Certificado.Peca = QStringLiteral("Bomba-01");
        dados.Certificado.DataFinal = QDateTime(QDate(2026, 12, 13), QTime(10, 0));
        // An empty file already holding the proposed name forces the "-2" suffix.
        QFile(FPasta.filePath(QStringLiteral("Bomba-01-2026-12-13.BalDados")))
            .open(QIODevice::WriteOnly);
        TDialogosSalvar dialogos;
        // Arquivos is empty here, and only the initial path given to the dialog is checked.
        ValorFinal(dialogos, nullptr, FPasta.path(), dados, TCasasResultado::Quatro);
        QCOMPARE(dialogos.CaminhoInicial,
                 QDir(FPasta.path()).filePath(QStringLiteral("Bomba-01-2026-12-13-2.BalDados")));
    }

    void valorFinalNaoGrava_data()
    {
        QTest::addColumn<QString>("escolhido");
        QTest::addColumn<TRespostaMensagem>("resposta");
        QTest::addColumn<bool>("falha");
        QTest::addColumn<TDesfechoValorFinal>("desfecho");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("dialogo cancelado") << QString() << TRespostaMensagem::Sim << false
                                           << TDesfechoValorFinal::Cancelado << QString();
        // The name typed without extension names an existing record, which
        // the dialog never asked about.
        QTest::newRow("nao substitui")
            << QStringLiteral("antigo") << TRespostaMensagem::Nao << false
            << TDesfechoValorFinal::Cancelado << QStringLiteral("Confirmação");
        // This name already carries the extension, so no overwrite question appears. The write
        // callback reports failure, and the only message is the warning naming the file, answered
        // with Ok.
        QTest::newRow("gravacao falha")
            << QStringLiteral("antigo.BalDados") << TRespostaMensagem::Ok << true
            << TDesfechoValorFinal::Falhou << QStringLiteral("Atenção");
    }
    void valorFinalNaoGrava()
    {
        QFETCH(QString, escolhido);
        QFETCH(TRespostaMensagem, resposta);
        QFETCH(bool, falha);
        QFETCH(TDesfechoValorFinal, desfecho);
        QFETCH(QString, titulo);
        // A fresh folder per row lets the listing below prove that no other file, complete or
        // partial, was left behind.
        QTemporaryDir pasta;
        const QString antigo = pasta.filePath(QStringLiteral("antigo.BalDados"));
        {
            QFile f(antigo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Dados]\r\nPesoRotor=7\r\n");
        }
        TDialogosRoteiro dialogos;
        // An empty row value becomes a null path, which the first row expects to end as Cancelado
        // with no message.
        dialogos.Arquivos = {escolhido.isEmpty() ? QString() : pasta.filePath(escolhido)};
        dialogos.Respostas = {resposta};

        // The callable returns false only when falha is set, which is how the failing row makes
        // the write fail.
        const TOpcoesGravacao gravacao{[falha] { return !falha; }};
        const TResultadoValorFinal resultado =
            ValorFinal(dialogos, nullptr, pasta.path(), TDadosBalanceamento{},
                       TCasasResultado::FormataValor, gravacao);
        QCOMPARE(resultado.Desfecho, desfecho);
        QCOMPARE(LeBytes(antigo), QByteArray("[Dados]\r\nPesoRotor=7\r\n"));
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("antigo.BalDados")});
        // A cancelled dialog shows nothing else. The other rows add exactly one message after the
        // dialog, and its title and its text naming the old file are checked.
        QCOMPARE(dialogos.Pedidos.size(), titulo.isEmpty() ? 1 : 2);
        if (!titulo.isEmpty()) {
            QCOMPARE(dialogos.Pedidos[1].Titulo, titulo);
            QVERIFY(dialogos.Pedidos[1].Texto.contains(QStringLiteral("antigo.BalDados")));
        }
    }
};

QTEST_GUILESS_MAIN(TestValoresIniciaisFinais)
#include "tst_ValoresIniciaisFinais.moc"
