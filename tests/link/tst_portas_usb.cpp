// Port numbering and listing, and how USB devices are described and compared.
#include "link/AvisoUsb.h"
#include "link/DescricaoUsb.h"
#include "link/HidMv330.h"
#include "link/ListaPortas.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test case: each private slot runs as one test, and a slot ending in _data supplies the rows
// that QFETCH reads in the slot of the same name.
class TstPortasUsb : public QObject
{
    Q_OBJECT

private slots:
    void numeroPorNome_data();
    void numeroPorNome();
    void portasDaPasta();
    void juntaPortas();
    void textoPorta_data();
    void textoPorta();
    void descricao_data();
    void descricao();
    void diferenca();
    void marcaDispositivos();
    void hidSemAparelho();
    void avisoSoDoQueMudou();
};

// The rows fix the numbering: COMn keeps n within 1 to 255, ttySn gives n + 1 for n up to 19,
// ttyUSBn gives 21 + n (ttyUSB3 → 24) and ttyACMn gives 41 + n (ttyACM19 → 60); anything else
// gives 0.
void TstPortasUsb::numeroPorNome_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("numero");
    QTest::newRow("COM1") << "COM1" << 1;
    QTest::newRow("COM255") << "COM255" << 255;
    QTest::newRow("COM0") << "COM0" << 0;
    // One past the top of the COM range, so it gets no number rather than a wrapped or clamped
    // one.
    QTest::newRow("COM256") << "COM256" << 0;
    // The prefix is matched with its case, so lowercase "com" is not a COM name.
    QTest::newRow("com minusculo") << "com3" << 0;
    QTest::newRow("ttyS0") << "ttyS0" << 1;
    QTest::newRow("ttyS19") << "ttyS19" << 20;
    // ttyS20 would land on 21, the first ttyUSB number, so the ttyS range stops at 19.
    QTest::newRow("ttyS20 sem numero fixo") << "ttyS20" << 0;
    QTest::newRow("ttyUSB0") << "ttyUSB0" << 21;
    QTest::newRow("ttyUSB3") << "ttyUSB3" << 24;
    QTest::newRow("ttyACM0") << "ttyACM0" << 41;
    QTest::newRow("ttyACM19") << "ttyACM19" << 60;
    // An unknown tty prefix and a prefix without digits (the rows below) both give 0.
    QTest::newRow("ttyAMA0") << "ttyAMA0" << 0;
    QTest::newRow("ttyUSBx") << "ttyUSBx" << 0;
    QTest::newRow("ttyS") << "ttyS" << 0;
}

void TstPortasUsb::numeroPorNome()
{
    QFETCH(QString, nome);
    QFETCH(int, numero);
    QCOMPARE(NumeroPortaPorNome(nome), numero);
}

// Only links named COM plus a number whose target exists are listed: COM8 dangles, COMx has no
// number, ttyS0 is not a COM name and COM9 is a plain file, leaving 7 and 12.
void TstPortasUsb::portasDaPasta()
{
#ifdef Q_OS_WIN
    QSKIP("symbolic links of the ports folder are a Linux matter");
#endif
    QTemporaryDir pasta;
    // A second directory keeps the link targets outside the folder being listed, so the targets
    // themselves never show up as entries.
    QTemporaryDir alvos;
    const QString alvo = alvos.filePath("alvo");
    QFile f(alvo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(QFile::link(alvo, pasta.filePath("COM7")));
    QVERIFY(QFile::link(alvo, pasta.filePath("COM12")));
    QVERIFY(QFile::link(alvos.filePath("sumiu"), pasta.filePath("COM8"))); // simulator gone
    QVERIFY(QFile::link(alvo, pasta.filePath("COMx")));
    QVERIFY(QFile::link(alvo, pasta.filePath("ttyS0")));
    QFile comum(pasta.filePath("COM9")); // not a link
    QVERIFY(comum.open(QIODevice::WriteOnly));
    comum.close();

    QList<int> numeros;
    for (const TPortaInfo &p : PortasDaPasta(pasta.path())) {
        numeros.append(p.Numero);
        // Caminho is the link's own absolute path inside the folder, not the file it points to.
        QCOMPARE(p.Caminho, QDir(pasta.path()).absoluteFilePath("COM" + QString::number(p.Numero)));
    }
    // Sorted first because the test does not rely on the order PortasDaPasta returns.
    std::sort(numeros.begin(), numeros.end());
    QCOMPARE(numeros, (QList<int>{7, 12}));
    // An empty path and a missing folder both give an empty list rather than failing.
    QVERIFY(PortasDaPasta(QString()).isEmpty());
    QVERIFY(PortasDaPasta(pasta.filePath("nao-existe")).isEmpty());
}

// The merged list is ordered by number, and where both lists hold number 9 the folder's entry
// replaces the system's /dev/ttyS8.
void TstPortasUsb::juntaPortas()
{
    const QList<TPortaInfo> sistema{
        {21, "/dev/ttyUSB0", {}}, {1, "/dev/ttyS0", {}}, {9, "/dev/ttyS8", {}}};
    const QList<TPortaInfo> pasta{{9, "/p/COM9", {}}, {3, "/p/COM3", {}}};
    const QList<TPortaInfo> lista = JuntaPortas(sistema, pasta);
    QStringList caminhos;
    for (const TPortaInfo &p : lista)
        caminhos.append(QString::number(p.Numero) + u'=' + p.Caminho);
    QCOMPARE(caminhos, (QStringList{"1=/dev/ttyS0", "3=/p/COM3", "9=/p/COM9", "21=/dev/ttyUSB0"}));

    // With ports numbered 1 to 80 the result stops at MaximoPortas entries, and the last one kept
    // is port 50.
    QList<TPortaInfo> muitas;
    for (int n = 1; n <= 80; ++n)
        muitas.append({n, "/dev/x" + QString::number(n), {}});
    const QList<TPortaInfo> limitada = JuntaPortas(muitas, {});
    QCOMPARE(limitada.size(), MaximoPortas);
    QCOMPARE(limitada.last().Numero, 50);
}

// A path under /dev adds the device name in parentheses; a link in the ports folder or a bare
// Windows name shows only COMn.
void TstPortasUsb::textoPorta_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<QString>("texto");
    QTest::newRow("conversor") << 21 << "/dev/ttyUSB0"
                               << "COM21 (ttyUSB0)";
    QTest::newRow("link da pasta") << 9 << "/home/x/portas/COM9"
                                   << "COM9";
    QTest::newRow("windows") << 3 << "COM3"
                             << "COM3";
}

void TstPortasUsb::textoPorta()
{
    QFETCH(int, numero);
    QFETCH(QString, caminho);
    QFETCH(QString, texto);
    QCOMPARE(TextoPorta({numero, caminho, {}}), texto);
}

// Subsystem and driver choose the text: ftdi_sio and cp210x give the converter text even when the
// converter flag is false, cdc_acm gives a communications port, usbhid under hidraw an input
// device, and a tty with no driver or another subsystem gives nothing.
void TstPortasUsb::descricao_data()
{
    QTest::addColumn<QString>("subsistema");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<bool>("conversor");
    QTest::addColumn<QString>("procura");
    QTest::newRow("ftdi") << "tty"
                          << "ftdi_sio" << true << "USB Serial Converter";
    QTest::newRow("cp210x sem usb-serial visivel") << "tty"
                                                   << "cp210x" << false << "USB Serial Converter";
    QTest::newRow("cdc acm") << "tty"
                             << "cdc_acm" << false << "Communications Port";
    QTest::newRow("porta da placa") << "tty"
                                    << "" << false << "";
    QTest::newRow("hid") << "hidraw"
                         << "usbhid" << false << "USB Input Device";
    QTest::newRow("outro") << "block"
                           << "" << false << "";
}

void TstPortasUsb::descricao()
{
    QFETCH(QString, subsistema);
    QFETCH(QString, driver);
    QFETCH(bool, conversor);
    QFETCH(QString, procura);
    // Only containment is checked, so the description may also carry the device name "dev0".
    const QString d = DescricaoDispositivo({subsistema, "dev0", driver, conversor});
    if (procura.isEmpty())
        QVERIFY(d.isEmpty());
    else
        QVERIFY2(d.contains(procura), qPrintable(d));
    // A converter is never taken for a communications port and back.
    if (procura == "USB Serial Converter")
        QVERIFY(!d.contains("Communications Port"));
}

// Devices are matched by their sysfs path: /sys/a, present only before, is removed; /sys/c,
// present only after, is inserted; /sys/b, present in both, is left out of both lists.
void TstPortasUsb::diferenca()
{
    const TDispositivosUsb antes{{"/sys/a", "USB Serial Converter (ttyUSB0)"},
                                 {"/sys/b", "Communications Port (ttyACM0)"}};
    const TDispositivosUsb depois{{"/sys/b", "Communications Port (ttyACM0)"},
                                  {"/sys/c", "USB Input Device (hidraw0)"}};
    const TMudancasUsb m = DiferencaDispositivos(antes, depois);
    // Each change is a pair of path (first) and description (second).
    QCOMPARE(m.Removidos.size(), std::size_t(1));
    QCOMPARE(m.Removidos[0].second, QStringLiteral("USB Serial Converter (ttyUSB0)"));
    QCOMPARE(m.Inseridos.size(), std::size_t(1));
    QCOMPARE(m.Inseridos[0].first, QStringLiteral("/sys/c"));
    QVERIFY(DiferencaDispositivos(antes, antes).Inseridos.empty());
}

// The poll's mark over a made-up sysfs: the same while nothing changes, and
// different when a device comes, goes, moves to another USB port under the
// same name, or its class folder appears.
void TstPortasUsb::marcaDispositivos()
{
#ifdef Q_OS_WIN
    QSKIP("the class folders are a Linux matter");
#endif
    // A fake sysfs under a temporary folder: class/tty and class/hidraw hold relative links into
    // devices/, the layout MarcaDispositivos reads.
    QTemporaryDir sys;
    QDir raiz(sys.path());
    const QString tty = sys.filePath("class/tty");
    const QString hidraw = sys.filePath("class/hidraw");
    QVERIFY(raiz.mkpath("class/tty"));
    // Removes any link of the same name first, so one name can be pointed at another USB port.
    auto dispositivo = [&](const QString &pasta, const QString &nome, const QString &onde) {
        QVERIFY(raiz.mkpath("devices/" + onde + '/' + nome));
        QFile::remove(pasta + '/' + nome);
        QVERIFY(QFile::link("../../devices/" + onde + '/' + nome, pasta + '/' + nome));
    };
    dispositivo(tty, "ttyS0", "platform/serial8250");
    // class/hidraw does not exist yet; a missing class folder adds nothing, so the mark holds only
    // ttyS0.
    const QStringList pastas{tty, hidraw};
    const QStringList inicio = MarcaDispositivos(pastas);
    QCOMPARE(inicio.size(), 1);
    QCOMPARE(MarcaDispositivos(pastas), inicio);

    dispositivo(tty, "ttyUSB0", "usb1/1-1");
    const QStringList comConversor = MarcaDispositivos(pastas);
    QVERIFY(comConversor != inicio);
    QVERIFY(QFile::remove(tty + "/ttyUSB0"));
    // Removing the converter gives back exactly the starting mark.
    QCOMPARE(MarcaDispositivos(pastas), inicio);

    // Pulled and plugged into another port between two polls: same name.
    dispositivo(tty, "ttyUSB0", "usb1/1-1");
    // The same name now points at 1-2, and the mark must differ, so it depends on the link's
    // target and not only on the name.
    dispositivo(tty, "ttyUSB0", "usb1/1-2");
    QVERIFY(MarcaDispositivos(pastas) != comConversor);

    QVERIFY(QFile::remove(tty + "/ttyUSB0"));
    QVERIFY(raiz.mkpath("class/hidraw"));
    dispositivo(hidraw, "hidraw0", "usb1/1-3");
    // With the converter gone, one tty device plus one hidraw device from the newly made class
    // folder give two entries.
    QCOMPARE(MarcaDispositivos(pastas).size(), 2);
}

// Opening a path with no device fails and leaves the object unused; Fecha may be called twice, and
// the path stays empty.
void TstPortasUsb::hidSemAparelho()
{
    THidMv330 hid;
    QVERIFY(!hid.Abre("/dev/nao-ha-hidraw"));
    QVERIFY(!hid.EmUso());
    hid.Fecha();
    hid.Fecha();
    QVERIFY(hid.Caminho().isEmpty());
}

void TstPortasUsb::avisoSoDoQueMudou()
{
    // What the listener tells after a missed notice or a poll: nothing while
    // the same devices are there, and a removal before an arrival.
    IAvisoUsb aviso;
    QStringList eventos;
    // Both signals carry the sender, which must be the notifier itself; a "+" or "-" prefix
    // records which signal fired.
    QObject::connect(&aviso, &IAvisoUsb::OnUsbInsertion, [&](QObject *origem, const QString &tipo) {
        QCOMPARE(origem, &aviso);
        eventos << u'+' + tipo;
    });
    QObject::connect(&aviso, &IAvisoUsb::OnUsbRemoval, [&](QObject *origem, const QString &tipo) {
        QCOMPARE(origem, &aviso);
        eventos << u'-' + tipo;
    });
    const TDispositivosUsb antes{{"/sys/a", "USB Serial Converter (ttyUSB0)"},
                                 {"/sys/b", "Communications Port (ttyACM0)"}};
    AvisaDiferenca(aviso, antes, antes);
    // Equal lists, including two empty ones, emit nothing.
    AvisaDiferenca(aviso, {}, {});
    QCOMPARE(eventos, QStringList());

    const TDispositivosUsb depois{{"/sys/c", "USB Input Device (hidraw0)"},
                                  {"/sys/b", "Communications Port (ttyACM0)"}};
    // /sys/b sits at another position in the list yet is not reported, so order within the lists
    // does not count as a change.
    AvisaDiferenca(aviso, antes, depois);
    QCOMPARE(eventos,
             (QStringList{"-USB Serial Converter (ttyUSB0)", "+USB Input Device (hidraw0)"}));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstPortasUsb)
#include "tst_portas_usb.moc"
