/*
 * Drives the auxiliary output port over the IPortaSerial it is given: it opens the chosen port
 * after looking its path up in the refreshed port list, refuses the interface's own port, writes
 * the template's text encoded as Windows-1252, and splits received bytes into
 * carriage-return-ended commands. An open that fails or a port that is lost starts a timer that
 * retries until the port opens or the choice becomes 0. A "RESULTADO" that arrives while earlier
 * bytes are still going out sets a flag, and the answer is sent when the port reports that
 * everything has been written.
 */
#include "link/PortaSaida.h"

#include "common/Dialogos.h"
#include "common/Windows1252.h"
#include "link/PortaSerial.h"

namespace {

const QString kTitulo = QStringLiteral("Atenção");

QString NomePorta(int numero)
{
    return QStringLiteral("COM") + QString::number(numero);
}

QString TextoPortaDaInterface(int numero)
{
    return QStringLiteral("A porta %1 é usada pela interface MV330 e não pode ser a porta "
                          "de saída auxiliar. Escolha outra porta.")
        .arg(NomePorta(numero));
}

} // namespace

TPortaSaida::TPortaSaida(IPortaSerial &porta, IDialogos &dialogos, FuncaoListaPortas listaPortas,
                         QObject *parent)
    : QObject(parent), FPorta(porta), FDialogos(dialogos), FListaPortas(std::move(listaPortas))
{
    connect(&FPorta, &IPortaSerial::bytesRecebidos, this, &TPortaSaida::RecebeBytes);
    connect(&FPorta, &IPortaSerial::ligacaoPerdida, this, &TPortaSaida::LigacaoPerdida);
    connect(&FPorta, &IPortaSerial::envioConcluido, this, &TPortaSaida::EnvioConcluido);
    FReabertura = new QTimer(this);
    FReabertura->setInterval(IntervaloReaberturaMs);
    connect(FReabertura, &QTimer::timeout, this, &TPortaSaida::Reabre);
}

// Number 0 means no output port, so there is nothing to retry; an already open port needs no retry
// either.
void TPortaSaida::TentaDeNovoDepois()
{
    if (FNumeroPorta != 0 && !FPorta.EstaAberta())
        FReabertura->start();
}

void TPortaSaida::Reabre()
{
    // The timer stops itself once the choice is cleared or the port has come back by another
    // route.
    if (FNumeroPorta == 0 || FPorta.EstaAberta()) {
        FReabertura->stop();
        return;
    }
    // Quietly: the loss was told once; the list on the tab is left alone.
    FPortas = FListaPortas ? FListaPortas() : QList<TPortaInfo>{};
    QString erro;
    // Only success stops the timer; a failure stays silent, so nothing is reported every two
    // seconds.
    if (Abre(FNumeroPorta, erro) && FPorta.EstaAberta()) {
        FReabertura->stop();
        emit status(
            QStringLiteral("Porta de saída %1 aberta de novo").arg(NomePorta(FNumeroPorta)));
    }
}

void TPortaSaida::DefineBaudRate(qint32 baud)
{
    if (baud > 0)
        FPorta.DefineBaudRate(baud);
}

bool TPortaSaida::PortaAberta() const
{
    return FPorta.EstaAberta();
}

void TPortaSaida::AtualizaListaPortas()
{
    FPortas = FListaPortas ? FListaPortas() : QList<TPortaInfo>{};
    emit portasAtualizadas(FPortas);
}

void TPortaSaida::Avisa(const QString &texto)
{
    FDialogos.Aviso(nullptr, texto, kTitulo, TIconeMensagem::Atencao);
}

// Closing first and clearing the receive state keeps half a line or a pending answer from the old
// port out of the new one. Number 0 succeeds with the port closed. The path comes from FPortas, so
// the list must be refreshed before this call; if two entries share a number, the last one wins.
bool TPortaSaida::Abre(int numero, QString &erro)
{
    FPorta.Fecha();
    FLinha.clear();
    FDescartando = false;
    FAposCR = false;
    FRespostaPendente = false;
    if (numero == 0)
        return true;
    if (FPortaInterface && FPortaInterface(numero)) {
        erro = TextoPortaDaInterface(numero);
        return false;
    }
    QString caminho;
    for (const TPortaInfo &p : FPortas) {
        if (p.Numero == numero)
            caminho = p.Caminho;
    }
    if (caminho.isEmpty()) {
        erro = QStringLiteral("A porta de saída %1 não foi encontrada.").arg(NomePorta(numero));
        return false;
    }
    if (!FPorta.Abre(caminho)) {
        erro = QStringLiteral("Não foi possível abrir a porta de saída %1: %2")
                   .arg(NomePorta(numero), FPorta.MotivoFalha());
        return false;
    }
    return true;
}

void TPortaSaida::AbrePortaArmazenada(int numero)
{
    FNumeroPorta = numero;
    AtualizaListaPortas();
    QString erro;
    if (!Abre(numero, erro)) {
        emit status(erro);
        Avisa(erro);
        TentaDeNovoDepois();
    }
}

int TPortaSaida::EscolhePorta(int numero)
{
    // The check runs before anything is closed, so the port in use stays open and the returned
    // choice is unchanged.
    if (numero != 0 && FPortaInterface && FPortaInterface(numero)) {
        Avisa(TextoPortaDaInterface(numero));
        return FNumeroPorta;
    }
    FPorta.Fecha();
    AtualizaListaPortas();
    FNumeroPorta = numero;
    QString erro;
    if (!Abre(numero, erro)) {
        emit status(erro);
        Avisa(erro);
        TentaDeNovoDepois();
    } else if (numero != 0) {
        emit status(QStringLiteral("Porta de saída %1 aberta").arg(NomePorta(numero)));
    }
    return FNumeroPorta;
}

QString TPortaSaida::Envia()
{
    // Without FValores the template is built from default-constructed values.
    const TTextoSaida texto = MontaTextoSaida(FModelo, FValores ? FValores() : TValoresSaida{});
    if (!texto.Ok())
        return texto.Mensagem();
    // A valid template that produces empty text writes nothing and counts as success.
    if (!texto.Texto.isEmpty())
        FPorta.Escreve(CodificaWindows1252(texto.Texto));
    return QString();
}

void TPortaSaida::EnviaAutomatico()
{
    if (!FAtiva || !FPorta.EstaAberta())
        return;
    const QString erro = Envia();
    if (!erro.isEmpty())
        emit status(erro);
}

void TPortaSaida::EnviaTeste()
{
    if (!FAtiva) {
        // Nothing is sent; a button that does nothing in silence looks broken.
        emit status(QStringLiteral("Saída desligada: marque \"Ativa\" para enviar."));
        return;
    }
    if (!FPorta.EstaAberta()) {
        emit status(QStringLiteral("A porta de saída não está aberta; nada foi enviado."));
        return;
    }
    const QString erro = Envia();
    if (!erro.isEmpty())
        Avisa(erro);
}

void TPortaSaida::ProcessaComandoSaida(const QByteArray &linha)
{
    const QByteArray comando = linha.toUpper();
    if (comando.startsWith("BALANCE")) {
        emit balancePedido();
        return;
    }
    // Asked by the other equipment: sent whatever "Ativa" says, silent on failure.
    if (!comando.startsWith("RESULTADO") || !FPorta.EstaAberta())
        return;
    // For example, three "RESULTADO" requests arriving while an earlier answer is still unsent set
    // the flag once, and EnvioConcluido then sends a single fresh answer.
    if (FPorta.BytesPorEnviar() > 0) {
        FRespostaPendente = true;
        return;
    }
    Envia();
}

void TPortaSaida::EnvioConcluido()
{
    if (std::exchange(FRespostaPendente, false) && FPorta.EstaAberta())
        Envia();
}

void TPortaSaida::RecebeBytes(const QByteArray &bytes)
{
    for (const char c : bytes) {
        // FAposCR applies only to the byte right after a CR; every other byte clears it.
        const bool aposCR = std::exchange(FAposCR, false);
        if (c == '\r') {
            FAposCR = true;
            // A CR that ends a discarded line ends the discarding and yields no command.
            if (FDescartando) {
                FDescartando = false;
                continue;
            }
            FLinha.append(c);
            const QByteArray linha = std::exchange(FLinha, QByteArray());
            ProcessaComandoSaida(linha);
            continue;
        }
        // A peer ending its commands with CR LF: the LF belongs to the line before.
        if (c == '\n' && aposCR)
            continue;
        if (FDescartando)
            continue;
        // With 256 bytes already held, one more non-CR byte empties the buffer, so the longest
        // accepted line is 256 characters plus its CR.
        if (FLinha.size() >= MaximoLinha) {
            FLinha.clear();
            FDescartando = true;
            continue;
        }
        FLinha.append(c);
    }
}

void TPortaSaida::LigacaoPerdida(const QString &motivo)
{
    // Losing the link drops the partial line and any pending answer, so nothing from the lost
    // connection reaches a reopened port.
    FLinha.clear();
    FDescartando = false;
    FAposCR = false;
    FRespostaPendente = false;
    emit status(
        QStringLiteral("Porta de saída %1 perdida: %2").arg(NomePorta(FNumeroPorta), motivo));
    TentaDeNovoDepois();
}
