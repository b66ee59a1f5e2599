// Line assembly and line handling of the interface protocol, fed with raw
// bytes under a comma and a point locale.
#include "link/Diagnostico.h"
#include "link/EstadoInterface.h"
#include "link/IProcessaCampo.h"
#include "link/Protocolo.h"
#include "link/ValorCampo.h"

#include <QLocale>
#include <QtTest>
#include <functional>

namespace {

// Receiver stub recording each field as "letter=value", whether LeValorCampo accepts the value,
// and an optional callback run after the record is stored.
class TRegistroCampos : public IProcessaCampo
{
public:
    QStringList Campos;
    QList<bool> Lidos; // whether each value reads as the pipeline reads it
    std::function<void(QChar)> AoReceber;
    void ProcessaCampo(QChar letra, const QString &valor) noexcept override
    {
        Campos.append(QString(letra) + u'=' + valor);
        // Scratch target; only the reader's success flag is kept.
        float v = 0.0f;
        Lidos.append(LeValorCampo(valor, v));
        // Runs after the append, so the callback already sees the current field in Campos.
        if (AoReceber)
            AoReceber(letra);
    }
};

// "%" in an expected value stands for the locale's decimal separator.
QStringList ComSeparador(QStringList lista)
{
    // Uses the default locale that each test sets, so "A=12%5" becomes "A=12,5" under pt_BR and
    // "A=12.5" under en_US.
    const QString decimal = QLocale().decimalPoint();
    for (QString &s : lista)
        s.replace(u'%', decimal);
    return lista;
}

} // namespace

class TstProtocolo : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, restoring the locale that tests change with
    // QLocale::setDefault so it does not carry over.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void linhas_data();
    void linhas();
    void diagnostico_data();
    void diagnostico();
    void valorIlegivelNaoParaEntrega();
    void entregaDuranteEntregaEsperaSuaVez();
    void linhaLongaDescartadaAteRetorno();
    void relatorioHidAteByteZero();
    void valorDaLinha_data();
    void valorDaLinha();
};

// Each row runs under both locales: hid picks RecebeHid over RecebeSerial, entregas are fed in
// order, and respondeu and resto give the identification flag and the unfinished line left
// afterwards.
void TstProtocolo::linhas_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("hid");
    QTest::addColumn<QList<QByteArray>>("entregas");
    QTest::addColumn<QStringList>("campos");
    QTest::addColumn<bool>("respondeu");
    QTest::addColumn<QString>("resto");

    using L = QList<QByteArray>;
    for (const QString &locale : {QStringLiteral("pt_BR"), QStringLiteral("en_US")}) {
        // The locale prefixes each row name so names stay unique across both passes of the loop.
        auto linha = [&](const char *nome) -> QTestData & {
            return QTest::newRow(qPrintable(locale + u' ' + QLatin1String(nome))) << locale;
        };
        // Whichever mark arrives, point or comma, the field comes out with the locale's separator.
        const QStringList leitura{"A=12%5", "B=270", "C=3", "D=90", "E=1480"};
        linha("leitura completa") << false << L{"A12.5\rB270\rC3\rD90\rE1480\r"} << leitura << false
                                  << "";
        linha("virgula tambem") << false << L{"A12,5\rB270\rC3\rD90\rE1480\r"} << leitura << false
                                << "";
        linha("partida entre 1 e 2")
            << false << L{"A1", "2.5\rB270\rC3\rD90\rE1480\r"} << leitura << false << "";
        linha("um byte por entrega")
            << false << L{"A", "1", "2", ".", "5", "\r"} << QStringList{"A=12%5"} << false << "";
        linha("avancos de linha ignorados")
            << false << L{"A12.5\r\nB270\r\n"} << QStringList{"A=12%5", "B=270"} << false << "";
        // An accepted identification sets Respondeu and drops the rest of its delivery, so A1
        // never reaches the receiver.
        linha("identificacao descarta o resto")
            << false << L{"ATT=MV330\rA1\r"} << QStringList{} << true << "";
        linha("identificacao com versao")
            << false << L{"ATT=MV330 v2.1\r"} << QStringList{} << true << "";
        linha("identificacao de outro modelo")
            << false << L{"ATT=MV2\r"} << QStringList{} << false << "";
        // A refused line drops the rest of its delivery: the first A2 is lost, while the A2 in the
        // next delivery is kept.
        linha("letra recusada descarta entrega")
            << false << L{"X1\rA2\r", "A2\r"} << QStringList{"A=2"} << false << "";
        linha("minuscula recusada") << false << L{"a1\rA2\r"} << QStringList{} << false << "";
        linha("sinal recusado") << false << L{"A-1\rB2\r"} << QStringList{} << false << "";
        linha("expoente recusado") << false << L{"A1e3\r"} << QStringList{} << false << "";
        linha("branco recusado") << false << L{"A 1\r"} << QStringList{} << false << "";
        linha("F simples") << false << L{"F\r"} << QStringList{"F=F"} << false << "";
        linha("F com digitos") << false << L{"F12\r"} << QStringList{"F=12"} << false << "";
        // An empty value passes the line checks; only the value reader refuses it later.
        linha("valor vazio passa") << false << L{"E\r"} << QStringList{"E="} << false << "";
        linha("dois separadores passam a verificacao")
            << false << L{"A1.2.3\r"} << QStringList{"A=1%2%3"} << false << "";
        linha("linhas vazias") << false << L{"\r\r\r"} << QStringList{} << false << "";
        // The unterminated "E14" stays in LinhaRecebida for the next delivery.
        linha("resto fica para a proxima entrega")
            << false << L{"G1200\rE14"} << QStringList{"G=1200"} << false << "E14";
        // The length is given explicitly because the literal starts with a zero byte; the bad
        // bytes drop A1, and B2 in the next delivery still counts.
        linha("lixo binario") << false
                              << L{QByteArray("\x00\xff\x80"
                                              "A1\r",
                                              7),
                                   "B2\r"}
                              << QStringList{"B=2"} << false << "";
        // Over HID, blanks, signs and line feeds are stripped instead of refused, and the
        // identification is never accepted.
        linha("hid: branco retirado")
            << true << L{"A1 2.5\r"} << QStringList{"A=12%5"} << false << "";
        linha("hid: identificacao nunca responde")
            << true << L{"ATT=MV330\r"} << QStringList{} << false << "";
        linha("hid: sinal retirado") << true << L{"A-1\r"} << QStringList{"A=1"} << false << "";
        linha("hid: avanco de linha retirado")
            << true << L{"G9\n00\r"} << QStringList{"G=900"} << false << "";
    }
}

void TstProtocolo::linhas()
{
    QFETCH(QString, locale);
    QFETCH(bool, hid);
    QFETCH(QList<QByteArray>, entregas);
    QFETCH(QStringList, campos);
    QFETCH(bool, respondeu);
    QFETCH(QString, resto);

    // The locale is set before the protocol is built and fed.
    QLocale::setDefault(QLocale(locale));
    TEstadoInterface estado;
    TRegistroCampos registro;
    TProtocolo protocolo(estado);
    protocolo.DefineReceptor(&registro);
    for (const QByteArray &bytes : entregas) {
        if (hid)
            protocolo.RecebeHid(bytes);
        else
            protocolo.RecebeSerial(bytes);
    }
    QCOMPARE(registro.Campos, ComSeparador(campos));
    QCOMPARE(estado.Respondeu, respondeu);
    QCOMPARE(protocolo.LinhaRecebida(), resto);
}

// Each line gets its letter's label and a colour (A and C share one, B and D another); G is
// labelled differently over serial and HID, and identification or refused letters are not logged.
void TstProtocolo::diagnostico_data()
{
    QTest::addColumn<bool>("hid");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<QList<TCorRgb>>("cores");

    QTest::newRow("rotulos e cores")
        << false << QByteArray("A1\rB2\rC3\rD4\rE5\rF\rG6\r")
        << QStringList{"A1 (Amplitude)",
                       "B2 (Fase)",
                       "C3 (Amplitude)",
                       "D4 (Fase)",
                       "E5 (RPM)",
                       "F (Calibrar)",
                       "G6 (Rotação sem estabilização)"}
        << QList<TCorRgb>{0xFFFF0000, 0xFF0000FF, 0xFFFF0000, 0xFF0000FF,
                          0xFF008000, 0xFF0167E5, 0xFF800080};
    QTest::newRow("G pelo hid") << true << QByteArray("G6\r") << QStringList{"G6 (Rotação)"}
                                << QList<TCorRgb>{0xFF800080};
    QTest::newRow("identificacao nao registrada")
        << false << QByteArray("ATT=MV330\r") << QStringList{} << QList<TCorRgb>{};
    // The bad value is still logged before the rest of its delivery, B2, is dropped.
    QTest::newRow("valor invalido registrado e recusado")
        << false << QByteArray("A-1\rB2\r") << QStringList{"A-1 (Amplitude)"}
        << QList<TCorRgb>{0xFFFF0000};
    QTest::newRow("letra recusada nao registrada")
        << false << QByteArray("X1\r") << QStringList{} << QList<TCorRgb>{};
}

void TstProtocolo::diagnostico()
{
    QFETCH(bool, hid);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, textos);
    QFETCH(QList<TCorRgb>, cores);

    TEstadoInterface estado;
    TDiagnostico diagnostico;
    TProtocolo protocolo(estado);
    // Only a diagnostic log is attached; the protocol logs lines without any receiver.
    protocolo.DefineDiagnostico(&diagnostico);
    if (hid)
        protocolo.RecebeHid(bytes);
    else
        protocolo.RecebeSerial(bytes);

    QStringList obtidos;
    QList<TCorRgb> coresObtidas;
    for (const TEntradaDiagnostico &e : diagnostico.Entradas()) {
        obtidos.append(e.Texto);
        coresObtidas.append(e.Cor);
    }
    QCOMPARE(obtidos, textos);
    QCOMPARE(coresObtidas, cores);
}

// A line whose value does not read (two marks, no digit, too large for a
// float) passes the line checks and is refused by the reader's result, not
// by anything raised: the lines after it in the same delivery still count.
void TstProtocolo::valorIlegivelNaoParaEntrega()
{
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    TEstadoInterface estado;
    TRegistroCampos registro;
    TProtocolo protocolo(estado);
    protocolo.DefineReceptor(&registro);
    // Fifty digits are beyond float's range, so the value passes the line checks but does not
    // read.
    const QByteArray grande(50, '9');
    protocolo.RecebeSerial("A1\rB1,2,3\rE\rC" + grande + "\rD2,5\r");
    QCOMPARE(registro.Campos,
             (QStringList{"A=1", "B=1,2,3", "E=", "C=" + QString::fromLatin1(grande), "D=2,5"}));
    // B (two separators), E (empty) and C (too large) fail to read; A and D, with the pt_BR comma,
    // succeed.
    QCOMPARE(registro.Lidos, (QList<bool>{true, false, false, false, true}));
    QVERIFY(protocolo.LinhaRecebida().isEmpty());
}

// Bytes delivered while a line is being acted on (an event loop run inside
// the receiver) wait for the delivery in progress: a reading is never
// handled in the middle of another one.
void TstProtocolo::entregaDuranteEntregaEsperaSuaVez()
{
    TEstadoInterface estado;
    TRegistroCampos registro;
    TProtocolo protocolo(estado);
    protocolo.DefineReceptor(&registro);
    // The extra delivery goes in while the first field, A, is being handled; the expected order
    // shows it waits until B and E of the current delivery are done.
    registro.AoReceber = [&](QChar letra) {
        if (letra == u'A' && registro.Campos.size() == 1)
            protocolo.RecebeSerial("C3\rE9\r");
    };
    protocolo.RecebeSerial("A1\rB2\rE5\r");
    QCOMPARE(registro.Campos, (QStringList{"A=1", "B=2", "E=5", "C=3", "E=9"}));
    QVERIFY(protocolo.LinhaRecebida().isEmpty());
}

void TstProtocolo::linhaLongaDescartadaAteRetorno()
{
    TEstadoInterface estado;
    TRegistroCampos registro;
    TProtocolo protocolo(estado);
    protocolo.DefineReceptor(&registro);

    // 256 characters are still a line; one more and the line is noise up to its CR.
    protocolo.RecebeSerial("A" + QByteArray(255, '1') + "\r");
    QCOMPARE(registro.Campos.size(), 1);

    // A thousand deliveries of 67 bytes without a CR; the pending line must never exceed
    // TamanhoMaximoLinha.
    for (int i = 0; i < 1000; ++i) {
        protocolo.RecebeSerial(QByteArray(64, '7') + "A12");
        QVERIFY(protocolo.LinhaRecebida().size() <= TProtocolo::TamanhoMaximoLinha);
    }
    // This CR ends the dropped line, so none of the "A12" fragments count and only B5 follows.
    protocolo.RecebeSerial("\rB5\r");
    QCOMPARE(registro.Campos.size(), 2);
    QCOMPARE(registro.Campos.last(), QStringLiteral("B=5"));
}

void TstProtocolo::relatorioHidAteByteZero()
{
    TEstadoInterface estado;
    TRegistroCampos registro;
    TProtocolo protocolo(estado);
    protocolo.DefineReceptor(&registro);
    // A HID report ends at its first zero byte; the length is explicit because of the embedded
    // zero, and B99 after it is ignored.
    protocolo.RecebeHid(QByteArray("E1480\r\0B99\r", 11));
    QCOMPARE(registro.Campos, QStringList{"E=1480"});
}

// A line's value is read with the separator of the system's locale, the
// one the interface is set to; the other mark is not a decimal separator
// there (nor a thousands mark).
void TstProtocolo::valorDaLinha_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<float>("valor");
    QTest::newRow("pt virgula") << "pt_BR"
                                << "12,5" << true << 12.5f;
    QTest::newRow("en ponto") << "en_US"
                              << "12.5" << true << 12.5f;
    QTest::newRow("inteiro") << "pt_BR"
                             << "1480" << true << 1480.0f;
    QTest::newRow("dois separadores") << "pt_BR"
                                      << "1,2,3" << false << -1.0f;
    QTest::newRow("vazio") << "en_US"
                           << "" << false << -1.0f;
    QTest::newRow("so separador") << "en_US"
                                  << "." << false << -1.0f;
    // Forty nines overflow a float and are refused, not read as infinity.
    QTest::newRow("grande demais para float") << "en_US" << QString(40, u'9') << false << -1.0f;
    QTest::newRow("pt ponto") << "pt_BR"
                              << "12.5" << false << -1.0f;
    // Under en_US the comma is not taken as thousands grouping, so "1,480" is refused.
    QTest::newRow("en virgula") << "en_US"
                                << "1,480" << false << -1.0f;
}

void TstProtocolo::valorDaLinha()
{
    QFETCH(QString, locale);
    QFETCH(QString, texto);
    QFETCH(bool, ok);
    QFETCH(float, valor);
    QLocale::setDefault(QLocale(locale));
    // The -1 preset, expected again on failure, checks that a refused value leaves v untouched.
    float v = -1.0f;
    QCOMPARE(LeValorCampo(texto, v), ok);
    QCOMPARE(v, valor);
}

QTEST_GUILESS_MAIN(TstProtocolo)
#include "tst_protocolo.moc"
