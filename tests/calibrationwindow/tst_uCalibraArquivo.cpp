// The calibration window's files: saving and opening a calibration, the
// client data and custom fields that travel with it, damaged and foreign
// files, and where the file dialogs start.
#include "BancadaCalibra.h"
#include "calibration/ArquivoCalibracao.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

void GravaBytes(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray LeBytes(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString TituloCampo(const TfrmCalibra &j, int n)
{
    return Controle<QLabel>(j, QByteArray("LabelCampo" + QByteArray::number(n)).constData())
        ->text();
}

} // namespace

class TestuCalibraArquivo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void arquivoIdaEVolta()
    {
        TBancada a;
        TfrmCalibra &j = a.J();
        Preenche(j);
        j.DefineDoisPlanos(false);
        j.DefineMancal(2);
        Controle<QCheckBox>(j, "CheckBoxmg")->click();
        Controle<QLineEdit>(j, "lbledtCliente")->setText(QStringLiteral("Indústria São João"));
        Controle<QLineEdit>(j, "lbledtPeca")->setText(QStringLiteral("Rotor Ø 300"));
        Controle<QLineEdit>(j, "lbledtOperador")->setText(QStringLiteral("José"));
        Controle<QPlainTextEdit>(j, "mmObs")
            ->setPlainText(QStringLiteral("linha 1\nlinha 2\n\nC:\\novo"));
        a.Dialogos.Textos << QStringLiteral("Ordem de serviço") << QStringLiteral("Nota");
        QTest::mouseDClick(Controle(j, "LabelCampo1"), Qt::LeftButton);
        QTest::mouseDClick(Controle(j, "lbledtCampo8"), Qt::LeftButton);
        QCOMPARE(TituloCampo(j, 1), QStringLiteral("Ordem de serviço"));
        QCOMPARE(TituloCampo(j, 8), QStringLiteral("Nota"));
        QCOMPARE(a.Dialogos.Pedidos.first().Titulo, QStringLiteral("Nome do Campo"));
        Controle<QLineEdit>(j, "lbledtCampo1")->setText(QStringLiteral("OS-17"));
        a.Principal.Indice = 5;
        a.Principal.FRPMRef = 1499.6f;
        const QString caminho = a.Pasta.filePath(QStringLiteral("rotor"));
        a.Dialogos.Arquivos << caminho;
        QTest::mouseClick(Controle(j, "ButtonSalvaCal"), Qt::LeftButton);
        QVERIFY(LeBytes(caminho + QStringLiteral(".CalBal")).contains("\r\nRPMRef=1500\r\n"));

        TBancada c;
        c.Principal.FRPMRef = 800.0f;
        c.Dialogos.Arquivos << caminho + QStringLiteral(".CalBal");
        // The reference speed of this window differs from its start: the
        // question to save it first is answered "Não".
        c.Dialogos.Respostas << TRespostaMensagem::Nao;
        QTest::mouseClick(Controle(c.J(), "ButtonAbreCal"), Qt::LeftButton);
        QCOMPARE(c.Dialogos.Pedidos.last().Texto, QStringLiteral("Salvar a calibração?"));
        TRegistroCalibra esperado = j.Registro();
        esperado.RPMRef = 1500.0f;
        QCOMPARE(c.J().Registro(), esperado);
        QCOMPARE(c.J().Mancal(), 2);
        QCOMPARE(Controle<QPlainTextEdit>(c.J(), "mmObs")->toPlainText(),
                 QStringLiteral("linha 1\nlinha 2\n\nC:\\novo"));
        QCOMPARE(TituloCampo(c.J(), 8), QStringLiteral("Nota"));
        QCOMPARE(c.Principal.Medias, 10);
        QCOMPARE(c.J().TextoReferencia(), QStringLiteral("1500 RPM"));
        QCOMPARE(c.Principal.Arquivo, QStringLiteral("rotor"));
        QCOMPARE(c.J().MaximoVelocimetro(), 1875);
        QCOMPARE(c.Principal.MaximoVelocimetro, 1875);
        QCOMPARE(c.Principal.MinimoVelocimetro, 1125);
    }

    // Opening another file over a calibration never saved offers to save
    // it first, as closing does: "Cancelar" keeps it and opens nothing,
    // "Não" opens the file, "Sim" saves and then opens.
    void abrirSobreCalibracaoNaoSalva()
    {
        using C = TCampoCalibra;
        TBancada b;
        TfrmCalibra &j = b.J();
        j.DefineDoisPlanos(false);
        const QString outra = b.Pasta.filePath(QStringLiteral("outra.CalBal"));
        b.Dialogos.Arquivos << outra;
        QVERIFY(j.ButtonSalvaCalClick());
        j.DefineTextoDoCampo(C::PesoM1, QStringLiteral("7"));
        const QString medida = b.Pasta.filePath(QStringLiteral("medida.CalBal"));
        for (const TRespostaMensagem resposta :
             {TRespostaMensagem::Cancelar, TRespostaMensagem::Sim, TRespostaMensagem::Nao}) {
            j.DefineTextoDoCampo(C::A1SM, QStringLiteral("3,5"));
            const qsizetype antes = b.Dialogos.Pedidos.size();
            b.Dialogos.Arquivos << outra;
            if (resposta == TRespostaMensagem::Sim)
                b.Dialogos.Arquivos << medida;
            b.Dialogos.Respostas << resposta;
            j.ButtonAbreCalClick();
            QCOMPARE(b.Dialogos.Pedidos[antes + 1].Texto, QStringLiteral("Salvar a calibração?"));
            const bool aberta = resposta != TRespostaMensagem::Cancelar;
            QCOMPARE(j.TextoDoCampo(C::A1SM) != QStringLiteral("3,5"), aberta);
            QCOMPARE(QFile::exists(medida), resposta != TRespostaMensagem::Cancelar);
        }
        // Nothing changed since: no question.
        const qsizetype antes = b.Dialogos.Pedidos.size();
        b.Dialogos.Arquivos << outra;
        j.ButtonAbreCalClick();
        QCOMPARE(b.Dialogos.Pedidos.size(), antes + 1);
    }

    void abrir()
    {
        using C = TCampoCalibra;
        TBancada b;
        TfrmCalibra &j = b.J();
        j.DefineTextoDoCampo(C::PesoM1, QStringLiteral("3"));
        b.Principal.FRPMRef = 1000.0f;
        const QString caminho = b.Pasta.filePath(QStringLiteral("virgula.calbal"));
        GravaBytes(caminho,
                   "[Qualidade]\r\nIso=1\r\nmg=1\r\nIsoG=6,3\r\n"
                   "[Balanceamento]\r\nMedias=5\r\nPlanos=0\r\nMancal1=0\r\nRPMRef=1499,6\r\n"
                   "[Cliente]\r\nFigura=/nao/existe.png\r\n"
                   "[Massa]\r\nPesoP1=2500\r\nRaioP1=150,5\r\nAnguloP2=12.5\r\n"
                   "[Relatorio]\r\nNome=/modelos/Padrao.fr3\r\n");
        // Written where the separator is a comma, opened where it is a point.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(j.AbreArquivosDosArgumentos({QStringLiteral("Balanceador"), caminho}));
        QVERIFY(j.Miligramas());
        QCOMPARE(j.TextoDoCampo(C::PesoM1), QStringLiteral("2500"));
        QCOMPARE(j.ValorDoCampo(C::RaioM1), 150.5);
        QCOMPARE(j.ValorDoCampo(C::AnguloM2), 12.5);
        QCOMPARE(j.TextoDoCampo(C::ClasseISO), QStringLiteral("6,3"));
        // Unreadable here: not kept from before, but reset and named.
        QCOMPARE(b.Principal.FRPMRef, 0.0f);
        QCOMPARE(j.TextoReferencia(), QStringLiteral("0.0 RPM"));
        QCOMPARE(b.Dialogos.Pedidos.size(), 1);
        QCOMPARE(b.UltimaMensagem(), QStringLiteral("Valores inválidos no arquivo: RPMRef"));
        QVERIFY(!j.DoisPlanos() && j.Mancal() == 2);
        QCOMPARE(b.Principal.Indice, 5);
        QCOMPARE(b.Principal.Medias, 10);
        QCOMPARE(Controle<QLabel>(j, "LabelNomeFigura")->text(),
                 QStringLiteral("Figura não encontrada!"));
        QCOMPARE(TituloCampo(j, 1), QString()); // no titles in the file
        QCOMPARE(b.Principal.Modelo, QStringLiteral("/modelos/Padrao.fr3"));
        QCOMPARE(j.Registro().Relatorio, QStringLiteral("/modelos/Padrao.fr3"));
        QCOMPARE(b.Principal.Arquivo, QStringLiteral("virgula"));
        QCOMPARE(j.TextoDoCampo(C::Div1),
                 QStringLiteral("8")); // an empty count is refused by the field
    }

    // A damaged calibration opened after a good one: the refused values do
    // not keep the good one's, so "Finalizar" cannot compute a correction
    // from a mixture of two rotors; it asks for the missing value instead.
    void calibracaoDanificadaNaoMistura()
    {
        using C = TCampoCalibra;
        TBancada b;
        TfrmCalibra &j = b.J();
        j.show();
        Preenche(j);
        const QString boa = b.Pasta.filePath(QStringLiteral("boa.CalBal"));
        b.Dialogos.Arquivos << boa;
        j.ButtonSalvaCalClick();
        QByteArray bytes = LeBytes(boa);
        QVERIFY(bytes.contains("Plano1M1 Amp=15\r\n"));
        bytes.replace("Plano1M1 Amp=15\r\n", "Plano1M1 Amp=1,2,3\r\n");
        bytes.replace("Plano2M2 Fase=250\r\n", "Plano2M2 Fase=nan\r\n");
        bytes.replace("PesoP1=5\r\n", "PesoP1=1e999\r\n");
        const QString danificada = b.Pasta.filePath(QStringLiteral("danificada.CalBal"));
        GravaBytes(danificada, bytes);

        TBancada c;
        TfrmCalibra &k = c.J();
        k.show();
        QVERIFY(k.AbreCalClick(boa));
        QVERIFY(c.Dialogos.Pedidos.isEmpty());
        QVERIFY(k.AbreCalClick(danificada));
        k.FimCalibraClick();
        QVERIFY(k.isVisible());
        QVERIFY2(c.Principal.Chamadas.isEmpty(), qPrintable(c.Principal.Chamadas.join(u',')));
        QCOMPARE(c.UltimaMensagem(), QStringLiteral("Informe a Amplitude\rcom peso de prova"));

        QCOMPARE(c.Dialogos.Pedidos.size(), 2);
        QCOMPARE(c.Dialogos.Pedidos[0].Titulo, QStringLiteral("Atenção"));
        QCOMPARE(
            c.Dialogos.Pedidos[0].Texto,
            QStringLiteral("Valores inválidos no arquivo: Plano1M1 Amp, Plano2M2 Fase, PesoP1"));
        QCOMPARE(k.TextoDoCampo(C::A1M1), QString());
        QCOMPARE(k.TextoDoCampo(C::F2M2), QString());
        QCOMPARE(k.TextoDoCampo(C::PesoM1), QString());
        QCOMPARE(k.TextoDoCampo(C::A2M1), QStringLiteral("9")); // readable values are the file's
        QCOMPARE(c.Principal.Arquivo, QStringLiteral("danificada"));
    }

    // A file missing keys after a full calibration gives those fields the
    // window's starting values, the division count included.
    void chavesAusentesVoltamAoInicio()
    {
        using C = TCampoCalibra;
        TBancada b;
        TfrmCalibra &j = b.J();
        Preenche(j);
        j.DefineTextoDoCampo(C::Div1, QStringLiteral("12"));
        const QString caminho = b.Pasta.filePath(QStringLiteral("parcial.CalBal"));
        GravaBytes(caminho, "[Massa]\r\nPesoP1=7\r\n");
        QVERIFY(j.AbreCalClick(caminho));
        QCOMPARE(j.TextoDoCampo(C::PesoM1), QStringLiteral("7"));
        QCOMPARE(j.TextoDoCampo(C::A1SM), QString());
        QCOMPARE(j.TextoDoCampo(C::RaioM2), QString());
        QCOMPARE(j.TextoDoCampo(C::Div1), QStringLiteral("8"));
        // Every file holds all the readings and trial masses: one that lacks
        // them was cut short, and the operator is told before finishing.
        QCOMPARE(b.Dialogos.Pedidos.size(), 1);
        QVERIFY2(b.Dialogos.Pedidos.front().Texto.startsWith(QStringLiteral(
                     "A calibração está incompleta (faltam: Vetores Plano1SM Amp, ")),
                 qPrintable(b.Dialogos.Pedidos.front().Texto));
        // A whole file says nothing.
        const QString inteira = b.Pasta.filePath(QStringLiteral("inteira.CalBal"));
        QVERIFY(SalvaArquivoCalibracao(inteira, j.Registro()));
        QVERIFY(j.AbreCalClick(inteira));
        QCOMPARE(b.Dialogos.Pedidos.size(), 1);
    }

    // What is not a calibration is refused with a message naming it; the
    // calibration on show and the file name in the status bar stay.
    void arquivoQueNaoECalibracao_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray aleatorio(2048, '\0');
        for (int i = 0; i < aleatorio.size(); ++i)
            aleatorio[i] = char((i * 7919 + 13) % 256);
        QTest::newRow("bytes aleatorios") << aleatorio;
        QTest::newRow("texto qualquer") << QByteArray("Lista:\r\nleite\r\n");
        QTest::newRow("utf-16 sem secoes") << QByteArray("\xFF\xFEo\0i\0", 6);
    }
    void arquivoQueNaoECalibracao()
    {
        QFETCH(QByteArray, bytes);
        TBancada b;
        TfrmCalibra &j = b.J();
        Preenche(j);
        b.Principal.Arquivo = QStringLiteral("anterior");
        const TRegistroCalibra antes = j.Registro();
        const QString caminho = b.Pasta.filePath(QStringLiteral("estranho.CalBal"));
        GravaBytes(caminho, bytes);
        QVERIFY(!j.AbreCalClick(caminho));
        QCOMPARE(b.Dialogos.Pedidos.size(), 1);
        QCOMPARE(b.Dialogos.Pedidos[0].Titulo, QStringLiteral("Atenção"));
        QVERIFY2(b.UltimaMensagem().contains(QDir::toNativeSeparators(caminho)),
                 qPrintable(b.UltimaMensagem()));
        QCOMPARE(j.Registro(), antes);
        QCOMPARE(b.Principal.Arquivo, QStringLiteral("anterior"));
        // Nor does it count as a file opened from the command line.
        QVERIFY(!j.AbreArquivosDosArgumentos({QStringLiteral("Balanceador"), caminho}));
    }

    // Both file dialogs start in the Documents folder with the name
    // "*.CalBal", then where the operator last opened or saved one.
    void dialogosComecamNosDocumentos()
    {
        TBancada b;
        TfrmCalibra &j = b.J();
        const QString documentos = b.Pasta.filePath(QStringLiteral("Documentos"));
        QVERIFY(QDir().mkpath(documentos));
        j.DefinePastaDocumentos(documentos);
        j.DefineDoisPlanos(false);
        j.ButtonAbreCalClick();
        j.ButtonSalvaCalClick();
        QCOMPARE(b.Dialogos.Pedidos.size(), 2);
        QCOMPARE(b.Dialogos.Pedidos[0].Caminho,
                 QDir(documentos).filePath(QStringLiteral("*.CalBal")));
        QCOMPARE(b.Dialogos.Pedidos[1].Caminho,
                 QDir(documentos).filePath(QStringLiteral("*.CalBal")));

        const QString outra = b.Pasta.filePath(QStringLiteral("rotores"));
        QVERIFY(QDir().mkpath(outra));
        b.Dialogos.Arquivos << QDir(outra).filePath(QStringLiteral("bomba"));
        j.ButtonSalvaCalClick();
        j.ButtonAbreCalClick();
        QCOMPARE(b.Dialogos.Pedidos.last().Caminho,
                 QDir(outra).filePath(QStringLiteral("*.CalBal")));

        // A file opened from the command line (or a double-click) counts too.
        const QString terceira = b.Pasta.filePath(QStringLiteral("linha de comando"));
        QVERIFY(QDir().mkpath(terceira));
        const QString arquivo = QDir(terceira).filePath(QStringLiteral("ventilador.CalBal"));
        QVERIFY(QFile::copy(QDir(outra).filePath(QStringLiteral("bomba.CalBal")), arquivo));
        QVERIFY(j.AbreArquivosDosArgumentos({QStringLiteral("Balanceador"), arquivo}));
        j.ButtonSalvaCalClick();
        QCOMPARE(b.Dialogos.Pedidos.last().Caminho,
                 QDir(terceira).filePath(QStringLiteral("*.CalBal")));
    }

    void salvarComFalta()
    {
        TBancada b;
        const QString caminho = b.Pasta.filePath(QStringLiteral("falta.CalBal"));
        b.Dialogos.Arquivos << caminho;
        b.J().ButtonSalvaCalClick();
        QVERIFY(!QFile::exists(caminho));
        QCOMPARE(b.Dialogos.Pedidos.size(), 1);
        QCOMPARE(b.UltimaMensagem(), QStringLiteral("Informe o Peso do Rotor"));
        // One plane is saved without a check.
        b.J().DefineDoisPlanos(false);
        b.J().ButtonSalvaCalClick();
        QVERIFY(QFile::exists(caminho));
    }

    // The save fails for real: the chosen file holds binary bytes, so it is
    // not replaced (what it holds would be lost). The failure's point inside
    // the save is the calibration library's test; here the window tells it.
    void falhaAoSalvarAvisa()
    {
        TBancada b;
        b.J().DefineDoisPlanos(false);
        const QString caminho = b.Pasta.filePath(QStringLiteral("velho.CalBal"));
        const QByteArray velho = QByteArray("[Qualidade]\r\nIsoG=40\r\n") + QByteArray("\0\x01", 2);
        GravaBytes(caminho, velho);
        b.Dialogos.Arquivos << caminho;
        QVERIFY(!b.J().ButtonSalvaCalClick());
        QVERIFY(
            b.UltimaMensagem().startsWith(QStringLiteral("Não foi possível salvar a calibração")));
        QCOMPARE(LeBytes(caminho), velho);
    }
};

QTEST_MAIN(TestuCalibraArquivo)
#include "tst_uCalibraArquivo.moc"
