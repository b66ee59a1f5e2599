// A balancing job with the auxiliary output port: the interface simulator on
// one pseudo-terminal and, on another, the equipment that receives the
// result line and sends "BALANCE" and "RESULTADO".
#include "BancadaTrabalho.h"
#include "ControlesPrincipal.h"
#include "common/Ini.h"
#include "link/PortaSaida.h"

namespace {

constexpr int PortaSaida = 7;

} // namespace

class TestPortaSaidaTrabalho : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trabalhoComSaida()
    {
        TBancadaTrabalho b;
        QVERIFY(b.Pasta.isValid());
        TIniFile ini;
        ini.GravaBooleano(QStringLiteral("Saida"), QStringLiteral("Ativo"), true);
        ini.GravaInteiro(QStringLiteral("Saida"), QStringLiteral("COM Port"), PortaSaida);
        ini.GravaString(QStringLiteral("Saida"), QStringLiteral("TextoSaida"),
                        QStringLiteral("R%ROT P%GMM1 Q%gmm2\\r"));
        QVERIFY(ini.Salva(b.Arquivo(QStringLiteral("MV330.ini"))));
        QDir().mkpath(b.Portas());
        QVERIFY(b.Simulador.Inicia(b.Portas(), PortaSimulador,
                                   {QStringLiteral("--saida"), QString::number(PortaSaida)}));
        b.CriaPrograma();
        TPortaSaida &saida = b.App->Ligacao().Saida;
        QVERIFY(saida.PortaAberta());
        QVERIFY(saida.Ativa());
        QVERIFY(b.Dialogos.Pedidos.isEmpty());
        QVERIFY(b.Conecta());
        CalibraDoisPlanos(b);
        if (QTest::currentTestFailed())
            return;

        // One line per completed average, with the values the program shows.
        QVERIFY(b.Remede());
        QTRY_COMPARE_WITH_TIMEOUT(Linhas(b).size(), 1, EsperaMs);
        QCOMPARE(Linhas(b).first(), LinhaEsperada(b));
        QVERIFY(b.Remede());
        QTRY_COMPARE_WITH_TIMEOUT(Linhas(b).size(), 2, EsperaMs);
        QVERIFY(DeixaPassar(500));
        QCOMPARE(Linhas(b).size(), 2); // the same cycle never sends twice

        // "BALANCE" restarts the average, whose completion sends again.
        const qsizetype reles = b.Reles().size();
        b.Simulador.Comando("balance");
        QVERIFY(b.Simulador.EsperaSaida("ok BALANCE enviado"));
        // Both relay commands of the cycle (off at the restart, then the
        // verdict), as "Refazer Medidas" gives them, so none is still on its
        // way when "RESULTADO" is checked for sending none.
        QTRY_VERIFY_WITH_TIMEOUT(b.Reles().size() >= reles + 2, EsperaMs);
        QTRY_COMPARE_WITH_TIMEOUT(Linhas(b).size(), 3, EsperaMs);
        QVERIFY(b.App->Pipeline().Estado().ResultadoEnviado);

        // "RESULTADO" answers at once, without a new average, "Ativa" or not.
        const qsizetype relesAntes = b.Reles().size();
        b.App->Ligacao().Saida.DefineAtiva(false);
        b.Simulador.Comando("resultado");
        QTRY_COMPARE_WITH_TIMEOUT(Linhas(b).size(), 4, EsperaMs);
        QCOMPARE(Linhas(b).last(), LinhaEsperada(b));
        QCOMPARE(b.Reles().size(), relesAntes);
        // The interface's "ATT" never went to the other equipment.
        QVERIFY(!b.Simulador.Saida.contains("saida<- ATT"));
    }

private:
    static QList<QByteArray> Linhas(TBancadaTrabalho &b)
    {
        b.Simulador.Saida += b.Simulador.FProcesso.readAllStandardOutput();
        QList<QByteArray> linhas;
        for (const QByteArray &linha : b.Simulador.Saida.split('\n'))
            if (linha.startsWith("saida<- "))
                linhas.append(linha.mid(8));
        return linhas;
    }
    static QByteArray LinhaEsperada(TBancadaTrabalho &b)
    {
        const TDadosCorrecao &d = b.App->Dados();
        const float rotacao = b.App->Pipeline().Estado().Rotacao;
        return QStringLiteral("R%1 P%2 Q%3")
            .arg(qRound(rotacao), 5, 10, QLatin1Char('0'))
            .arg(FormataValor(d.gmm.Final[1]), FormataValor(d.gmm.Final[2]))
            .toLatin1();
    }
};

QTEST_MAIN(TestPortaSaidaTrabalho)
#include "tst_PortaSaidaTrabalho.moc"
