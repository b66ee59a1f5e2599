#pragma once
// Test doubles shared by the link tests: a pseudo-terminal posing as a port,
// the simulator as a process, a dialogs recorder, a fake HID device and a
// recorder of the fields the protocol hands on.

#include "DispositivosRoteiro.h"
#include "common/Dialogos.h"
#include "link/ControladorLink.h"
#include "link/Diagnostico.h"
#include "link/DispositivoHid.h"
#include "link/EstadoInterface.h"
#include "link/IProcessaCampo.h"
#include "link/ListaPortas.h"
#include "link/PortaSerialQt.h"
#include "link/Protocolo.h"

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

// Lets the program's own timers run for `ms`, and observes that they have:
// a timer started now fires after every timer already due before it, so
// whatever those were to do is done, however loaded the machine. For checks
// that something does not happen within a time the program sets itself.
inline bool DeixaPassar(int ms)
{
    QTimer marca;
    marca.setSingleShot(true);
    marca.setTimerType(Qt::PreciseTimer);
    bool passou = false;
    QObject::connect(&marca, &QTimer::timeout, [&passou] { passou = true; });
    marca.start(ms);
    return QTest::qWaitFor([&passou] { return passou; }, ms + 60000);
}

// A pseudo-terminal whose slave is seen as port "COMn" in a folder.
class TPtyTeste
{
public:
    TPtyTeste(const QString &pasta, int numero) : Numero(numero)
    {
        FMestre = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        ::grantpt(FMestre);
        ::unlockpt(FMestre);
        Escravo = QString::fromLocal8Bit(::ptsname(FMestre));
        FEscravo = ::open(Escravo.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        termios t{};
        ::tcgetattr(FEscravo, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(FEscravo, TCSANOW, &t);
        Link = QDir(pasta).absoluteFilePath(QStringLiteral("COM") + QString::number(numero));
        QFile::link(Escravo, Link);
    }
    ~TPtyTeste() { Fecha(); }

    TPortaInfo Info() const { return {Numero, Link, Escravo}; }

    // Everything the program has written so far.
    QByteArray Recebido()
    {
        char buffer[1024];
        ssize_t n;
        while (FMestre >= 0 && (n = ::read(FMestre, buffer, sizeof buffer)) > 0)
            FRecebido.append(buffer, n);
        return FRecebido;
    }
    void Escreve(const QByteArray &bytes)
    {
        QVERIFY(::write(FMestre, bytes.constData(), size_t(bytes.size())) == bytes.size());
    }
    // Much more than the pseudo-terminal holds: written as the program reads it.
    bool EscreveTudo(const QByteArray &bytes, int prazoMs = 60000)
    {
        QDeadlineTimer prazo(prazoMs);
        qsizetype feito = 0;
        while (feito < bytes.size() && !prazo.hasExpired()) {
            const ssize_t n =
                ::write(FMestre, bytes.constData() + feito, size_t(bytes.size() - feito));
            if (n > 0)
                feito += n;
            else
                QTest::qWait(1);
        }
        return feito == bytes.size();
    }
    // The cable is pulled: both of our ends go away.
    void Fecha()
    {
        if (FEscravo >= 0)
            ::close(std::exchange(FEscravo, -1));
        if (FMestre >= 0)
            ::close(std::exchange(FMestre, -1));
        QFile::remove(Link);
    }

    int Numero;
    QString Escravo;
    QString Link;

private:
    int FMestre = -1;
    int FEscravo = -1;
    QByteArray FRecebido;
};

// mv330sim as a child process on "COMn" in a folder.
class TSimuladorProcesso
{
public:
    bool Inicia(const QString &pasta, int numero, QStringList extra = {})
    {
        Link = QDir(pasta).absoluteFilePath(QStringLiteral("COM") + QString::number(numero));
        FProcesso.setProgram(QStringLiteral(MV330SIM));
        FProcesso.setArguments(QStringList{"--pasta", pasta, "--porta", QString::number(numero),
                                           "--intervalo", "20", "--subida", "60", "--ruido", "0"} +
                               extra);
        FProcesso.setProcessChannelMode(QProcess::SeparateChannels);
        FProcesso.start();
        if (!FProcesso.waitForStarted(20000))
            return false;
        return EsperaSaida("pronto");
    }
    // Waits (events processed) for a line of the simulator's output containing texto.
    bool EsperaSaida(const char *texto, int ms = 20000)
    {
        QDeadlineTimer prazo(ms);
        while (!prazo.hasExpired()) {
            Saida += FProcesso.readAllStandardOutput();
            if (Saida.contains(texto))
                return true;
            QTest::qWait(10);
        }
        return false;
    }
    void Comando(const QByteArray &linha) { FProcesso.write(linha + '\n'); }
    void Termina()
    {
        if (FProcesso.state() != QProcess::NotRunning) {
            FProcesso.terminate();
            FProcesso.waitForFinished(5000);
        }
    }
    ~TSimuladorProcesso() { Termina(); }

    QString Link;
    QByteArray Saida;
    QProcess FProcesso;
};

class TDialogosRegistro : public IDialogos
{
public:
    QStringList Mensagens; // "titulo|texto|icone", waiting or not
    int Bloqueantes = 0;   // of them, boxes that waited for the operator
    QString ArquivoEscolhido;
    TRespostaMensagem Mensagem(QWidget *, const QString &texto, const QString &titulo,
                               TIconeMensagem icone, TBotoesMensagem) override
    {
        ++Bloqueantes;
        Mensagens.append(titulo + u'|' + texto + u'|' + QString::number(int(icone)));
        return TRespostaMensagem::Ok;
    }
    void Aviso(QWidget *, const QString &texto, const QString &titulo,
               TIconeMensagem icone) override
    {
        Mensagens.append(titulo + u'|' + texto + u'|' + QString::number(int(icone)));
    }
    std::optional<QString> EntradaTexto(QWidget *, const QString &, const QString &,
                                        const QString &) override
    {
        return std::nullopt;
    }
    QString AbrirArquivo(QWidget *, const QString &, const QString &, const QString &) override
    {
        return {};
    }
    QString SalvarArquivo(QWidget *, const QString &, const QString &, const QString &) override
    {
        return ArquivoEscolhido;
    }
};

class TRegistroCampos : public IProcessaCampo
{
public:
    QStringList Campos;
    void ProcessaCampo(QChar letra, const QString &valor) noexcept override
    {
        Campos.append(QString(letra) + u'=' + valor);
    }
    QStringList ComLetra(QChar letra) const
    {
        QStringList r;
        for (const QString &c : Campos)
            if (c.front() == letra)
                r.append(c.mid(2));
        return r;
    }
};

// The link's objects wired as the program wires them, on ports in a temporary folder.
struct TBancada
{
    QTemporaryDir Pasta;
    TEstadoInterface Estado;
    TProtocolo Protocolo{Estado};
    TDiagnostico Diagnostico;
    TPortaSerialQt Porta;
    THidFalso Hid;
    TDialogosRegistro Dialogos;
    TControladorLink Link{Estado, Protocolo, Porta, Hid, Diagnostico, Dialogos, [this] {
                              return PortasDaPasta(Pasta.path());
                          }};
    TRegistroCampos Campos;
    QStringList StatusOpcoes;
    QStringList StatusSerial;
    QList<bool> Terminadas;
    QList<bool> SerialVisivel;
    QList<bool> Ligacoes; // ligacaoMudou, in order
    QList<bool> Ativas;   // ligacaoAtivaMudou, in order

    TBancada()
    {
        Protocolo.DefineReceptor(&Campos);
        QObject::connect(&Link, &TControladorLink::statusOpcoes,
                         [this](const QString &s) { StatusOpcoes.append(s); });
        QObject::connect(&Link, &TControladorLink::statusPortaSerial,
                         [this](const QString &s) { StatusSerial.append(s); });
        QObject::connect(&Link, &TControladorLink::esperaTerminada,
                         [this](bool b) { Terminadas.append(b); });
        QObject::connect(&Link, &TControladorLink::serialVisivel,
                         [this](bool b) { SerialVisivel.append(b); });
        QObject::connect(&Link, &TControladorLink::ligacaoMudou,
                         [this](bool b) { Ligacoes.append(b); });
        QObject::connect(&Link, &TControladorLink::ligacaoAtivaMudou,
                         [this](bool b) { Ativas.append(b); });
    }

    QStringList Diagnosticos() const
    {
        QStringList r;
        for (const TEntradaDiagnostico &e : Diagnostico.Entradas())
            r.append(e.Texto);
        return r;
    }
};
