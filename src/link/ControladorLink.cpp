/*
 * Finds and keeps the link to the MV330 interface over a serial port or HID, and reports it to the
 * windows through signals. A search probes each listed port except the auxiliary output port: it
 * opens the port, sends the identification command and starts a one-shot timer. An identification
 * answer (RespostaRecebida) or the timeout (EsperaEsgotada) ends the wait in TerminaEspera, which
 * either moves to the next port or stops. An operator's pick uses the same wait with
 * TEsperaPorta::Escolha and never moves on. FPortaOuvida marks a port that has answered or
 * delivered a line; together with an open HID device it decides LigacaoAtiva. ConfereLigacao emits
 * the two link signals only when their values change.
 */
#include "link/ControladorLink.h"

#include "common/Dialogos.h"
#include "link/AvisoUsb.h"
#include "link/BaudRate.h"
#include "link/Comandos.h"
#include "link/Diagnostico.h"
#include "link/DispositivoHid.h"
#include "link/EstadoInterface.h"
#include "link/PortaSerial.h"
#include "link/Protocolo.h"

namespace {

const QString TextoEncontrado = QStringLiteral("MV330 encontrado");

QString TextoPortaAberta(int numero)
{
    return QStringLiteral("Porta ") + QString::number(numero) + QStringLiteral(" aberta");
}

const QString TextoNaoEncontrado = QStringLiteral("MV330 não encontrado");

QString TextoProcurando(int numero)
{
    return QStringLiteral("Procurando porta ") + QString::number(numero);
}

QString TextoFalhaAbertura(int numero, TFalhaAbertura falha, const QString &motivo)
{
    const QString porta = QStringLiteral("(Porta ") + QString::number(numero);
    switch (falha) {
    case TFalhaAbertura::Ocupada:
        return porta + QStringLiteral(" ocupada por outro programa)");
    case TFalhaAbertura::SemPermissao:
        return porta + QStringLiteral(" sem permissão de acesso)");
    case TFalhaAbertura::NaoEncontrada:
        return porta + QStringLiteral(" não encontrada)");
    default:
        // Any other failure kind shows the port's own reason text.
        return porta + QStringLiteral(" não abriu: ") + motivo + u')';
    }
}

} // namespace

TControladorLink::TControladorLink(TEstadoInterface &estado, TProtocolo &protocolo,
                                   IPortaSerial &porta, IDispositivoHid &hid,
                                   TDiagnostico &diagnostico, IDialogos &dialogos,
                                   FuncaoListaPortas listaPortas, QObject *parent)
    : QObject(parent), FEstado(estado), FProtocolo(protocolo), FPorta(porta), FHid(hid),
      FDiagnostico(diagnostico), FDialogos(dialogos), FListaPortas(std::move(listaPortas))
{
    // One-shot, so each wait ends once; start restarts it from the full interval.
    FRelogioEspera.setSingleShot(true);
    FRelogioEspera.setInterval(EsperaRespostaMs);
    connect(&FRelogioEspera, &QTimer::timeout, this, &TControladorLink::EsperaEsgotada);

    FProtocolo.DefineDiagnostico(&FDiagnostico);
    // Bytes go to the protocol; its identification and accepted-line signals come back to this
    // object.
    connect(&FPorta, &IPortaSerial::bytesRecebidos, &FProtocolo, &TProtocolo::RecebeSerial);
    connect(&FPorta, &IPortaSerial::ligacaoPerdida, this, &TControladorLink::LigacaoPerdida);
    connect(&FProtocolo, &TProtocolo::identificacaoRecebida, this,
            &TControladorLink::RespostaRecebida);
    connect(&FProtocolo, &TProtocolo::linhaAceita, this, &TControladorLink::LinhaOuvida);
    connect(&FHid, &IDispositivoHid::relatorioRecebido, &FProtocolo, &TProtocolo::RecebeHid);
    connect(&FHid, &IDispositivoHid::removido, this, &TControladorLink::HidRemovido);
}

TControladorLink::~TControladorLink()
{
    // Only the HID device is closed here; the serial port is left to its owner.
    FHid.Fecha();
}

void TControladorLink::ConectaUsb(IAvisoUsb &usb)
{
    connect(&usb, &IAvisoUsb::OnUsbInsertion, this, &TControladorLink::USBConectou);
    // An insertion feeds both paths: the serial re-arm runs first, then the HID probe, in
    // connection order.
    connect(&usb, &IAvisoUsb::OnUsbInsertion, this, &TControladorLink::DispositivoChegou);
    connect(&usb, &IAvisoUsb::OnUsbRemoval, this, &TControladorLink::USBDesconectou);
}

// ---- serial port -------------------------------------------------------

void TControladorLink::AtualizaListaPortas()
{
    // Without a listing function the list is empty, so a search finds no port.
    FPortas = FListaPortas ? FListaPortas() : QList<TPortaInfo>{};
    emit portasAtualizadas(FPortas);
}

void TControladorLink::Seleciona(int numero)
{
    emit portaSelecionada(numero);
}

QString TControladorLink::CaminhoDaPorta(int numero) const
{
    for (const TPortaInfo &p : FPortas) {
        if (p.Numero == numero)
            return p.Caminho;
    }
    return {};
}

void TControladorLink::FechaPorta()
{
    FPorta.Fecha();
    // Unheard before ConfereLigacao, so a closed port can never stay reported as active.
    FPortaOuvida = false;
    ConfereLigacao();
}

void TControladorLink::AbrePorta(int numero)
{
    FPorta.Fecha();
    FPortaOuvida = false;
    // Kept even for 0, which opens nothing and leaves the port closed.
    FPortaEmUso = numero;
    if (numero != 0) {
        FProtocolo.Reinicia();
        const QString caminho = CaminhoDaPorta(numero);
        // A number missing from the last listing is reported as not found without trying to open
        // it.
        if (caminho.isEmpty())
            FDiagnostico.Adiciona(TextoFalhaAbertura(numero, TFalhaAbertura::NaoEncontrada, {}),
                                  TDiagnostico::CorRoxa);
        else if (!FPorta.Abre(caminho))
            FDiagnostico.Adiciona(
                TextoFalhaAbertura(numero, FPorta.UltimaFalha(), FPorta.MotivoFalha()),
                TDiagnostico::CorRoxa);
    }
    // Said once, for the port as it ends up (a reopened port never flickers).
    ConfereLigacao();
}

void TControladorLink::ConfereLigacao()
{
    const bool ligada = Ligada();
    if (ligada != FLigadaAvisada) {
        FLigadaAvisada = ligada;
        emit ligacaoMudou(ligada);
    }
    const bool ativa = LigacaoAtiva();
    if (ativa != FAtivaAvisada) {
        FAtivaAvisada = ativa;
        emit ligacaoAtivaMudou(ativa);
    }
}

void TControladorLink::AbrePortaArmazenada(int numero)
{
    FNumeroPorta = numero;
    AtualizaListaPortas();
    Seleciona(numero);
    AbrePorta(numero);
}

void TControladorLink::DefineBaudRatePorIndice(int indice)
{
    const qint32 baud = BaudRatePorIndice(indice);
    if (baud > 0)
        FPorta.DefineBaudRate(baud);
}

void TControladorLink::BuscaPorta()
{
    Busca(false);
}

// No search when readings are typed, the serial port is not in use (HID), a
// wait is running or the interface is heard.
bool TControladorLink::BuscaCabe() const
{
    return !FEntradaManual && FSerialVisivel && FEspera == TEsperaPorta::Nenhuma && !LigacaoAtiva();
}

void TControladorLink::BuscaAposSilencio()
{
    if (!BuscaCabe())
        return;
    // A fixed port is never searched; it is only reopened when closed.
    if (FPortaFixa) {
        if (!FPorta.EstaAberta())
            AbrePortaArmazenada(FNumeroPorta);
        return;
    }
    Busca(true);
}

void TControladorLink::BuscaNaPartida()
{
    const bool guardadaAberta = FNumeroPorta != 0 && FPorta.EstaAberta();
    if (guardadaAberta || FPortaFixa || !BuscaCabe())
        return;
    AtualizaListaPortas();
    // Searches only with something to probe, so the start never shows the no-port notice.
    if (!PortasDeSonda().isEmpty())
        Busca(true);
}

QList<TPortaInfo> TControladorLink::PortasDeSonda() const
{
    const int saida = FPortaSaida ? FPortaSaida() : 0;
    QList<TPortaInfo> sondas;
    for (const TPortaInfo &p : FPortas) {
        if (p.Numero != saida)
            sondas.append(p);
    }
    return sondas;
}

bool TControladorLink::UsaPorta(int numero) const
{
    // A port counts as used when it is the stored one, or the open port in use that has been
    // heard.
    return numero != 0 && (numero == FNumeroPorta ||
                           (FPorta.EstaAberta() && numero == FPortaEmUso && FPortaOuvida));
}

void TControladorLink::LiberaPorta(int numero)
{
    // Closes the open port only when it is neither the stored port nor heard.
    if (numero != 0 && !UsaPorta(numero) && FPorta.EstaAberta() && numero == FPortaEmUso)
        FechaPorta();
}

bool TControladorLink::LigacaoAtiva() const
{
    return FHid.EmUso() || (FPorta.EstaAberta() && FPortaOuvida);
}

// The operator's search tells every time that there is no port; a search
// started by the program (re-arm, USB arrival) tells it once per run. Never
// as a box that waits: these run from timers and device events.
void TControladorLink::Busca(bool automatica)
{
    // The wait is cancelled first so a stale timeout cannot end the new search, and Respondeu is
    // cleared so only a fresh answer counts.
    CancelaEspera();
    FEstado.Respondeu = false;
    FechaPorta();
    AtualizaListaPortas();
    FSondas = PortasDeSonda();
    if (FSondas.isEmpty()) {
        // Typed readings never warn; the operator's search always does; an automatic search warns
        // only if no notice came before.
        if (!FEntradaManual && !(automatica && FAvisouSemPortas)) {
            FAvisouSemPortas = true;
            FDialogos.Aviso(
                nullptr,
                QStringLiteral(
                    "Você não possui portas de comunicação, verifique se o cabo USB está "
                    "conectado ou se os drivers estão instalados corretamente!"),
                QStringLiteral("Informação"), TIconeMensagem::Atencao);
        }
        return;
    }
    Seleciona(FSondas.first().Numero);
    FEspera = TEsperaPorta::Busca;
    FIndiceSonda = 0;
    ComecaSonda();
}

void TControladorLink::ComecaSonda()
{
    const TPortaInfo porta = FSondas.at(FIndiceSonda);
    FEstado.BuscaEsgotada = false;
    Seleciona(porta.Numero);
    AbrePorta(porta.Numero);
    // Written only to an open port, so a port that failed to open waits out its timer and counts
    // as silent.
    EnviaComando(ComandoIdentificacao());
    emit statusOpcoes(TextoProcurando(porta.Numero));
    // Each probe has its own full second from its own request.
    FRelogioEspera.start();
}

void TControladorLink::EscolhePorta(int numero)
{
    // The pick sends "ATT": never to the equipment on the output port.
    if (numero != 0 && FPortaSaida && FPortaSaida() == numero) {
        FDialogos.Aviso(nullptr,
                        QStringLiteral("A porta COM%1 é a porta de saída auxiliar e não pode ser "
                                       "a porta da interface MV330. Escolha outra porta.")
                            .arg(numero),
                        QStringLiteral("Atenção"), TIconeMensagem::Atencao);
        // The selector goes back to the stored port and nothing is opened.
        Seleciona(FNumeroPorta);
        return;
    }
    CancelaEspera();
    FEstado.InterfaceConectada = false;
    // Only a fresh answer from this port counts.
    FEstado.Respondeu = false;
    FEstado.BuscaEsgotada = false;
    FNumeroPorta = numero; // the operator's choice is kept
    AbrePorta(numero);
    // Even when the open fails the wait still runs, ending as not found at the timeout.
    if (FPorta.EstaAberta()) {
        FPerdaMostrada = false;
        emit statusPortaSerial(TextoPortaAberta(numero));
        EnviaComando(ComandoIdentificacao());
    }
    emit statusOpcoes(TextoProcurando(numero));
    FEspera = TEsperaPorta::Escolha;
    FRelogioEspera.start();
}

void TControladorLink::EsperaEsgotada()
{
    // Set even with no wait running, so the state records the timeout either way.
    FEstado.BuscaEsgotada = true;
    if (FEspera != TEsperaPorta::Nenhuma)
        TerminaEspera();
}

void TControladorLink::RespostaRecebida()
{
    // An answer marks the port heard even outside a wait.
    FPortaOuvida = true;
    ConfereLigacao();
    if (FEspera != TEsperaPorta::Nenhuma)
        TerminaEspera();
}

void TControladorLink::EntradaBusca(const QString &texto)
{
    FDiagnostico.Adiciona(texto, TDiagnostico::CorRoxa);
}

void TControladorLink::TerminaEspera()
{
    FRelogioEspera.stop();
    // Respondeu, not FPortaOuvida, decides the outcome: it was cleared when this search or pick
    // began.
    const bool respondeu = FEstado.Respondeu;

    if (FEspera == TEsperaPorta::Escolha) {
        FEspera = TEsperaPorta::Nenhuma;
        emit statusOpcoes(respondeu ? TextoEncontrado : TextoNaoEncontrado);
        emit esperaTerminada(respondeu);
        return;
    }

    if (respondeu) {
        FEspera = TEsperaPorta::Nenhuma;
        // The port that answered becomes the stored port, as an operator's pick would.
        FNumeroPorta = FPortaEmUso;
        emit statusOpcoes(TextoEncontrado);
        // The main window names the port the search found, as for a port picked.
        emit statusPortaSerial(TextoPortaAberta(FPortaEmUso));
        FEstado.VersaoHardware = QStringLiteral("USB");
        FEstado.InterfaceConectada = true;
        ConfereLigacao();
        EntradaBusca(QStringLiteral("(MV330 encontrado)"));
        emit esperaTerminada(true);
        return;
    }

    emit statusOpcoes(TextoNaoEncontrado);
    EntradaBusca(QStringLiteral("(MV330 não encontrado)"));
    FEstado.VersaoHardware = QStringLiteral("Serial");
    FEstado.InterfaceConectada = false;
    ConfereLigacao();
    // With three probes, a failure at index 0 moves to 1; at index 2 the increment gives 3, not
    // below 3, so the search stops.
    if (++FIndiceSonda < FSondas.size()) {
        ComecaSonda();
        return;
    }
    // The last port tried stays open.
    FEspera = TEsperaPorta::Nenhuma;
    emit esperaTerminada(false);
}

void TControladorLink::CancelaEspera()
{
    FRelogioEspera.stop();
    FEspera = TEsperaPorta::Nenhuma;
}

void TControladorLink::Habilita_Serial(bool mostra)
{
    // Hiding the serial port cancels any wait so a pending timeout cannot continue the probes.
    if (!mostra)
        CancelaEspera();
    FSerialVisivel = mostra;
    emit serialVisivel(mostra);
}

bool TControladorLink::Ligada() const
{
    // True for an open port even if it never answered; LigacaoAtiva needs it heard.
    return FEstado.InterfaceConectada || FPorta.EstaAberta();
}

bool TControladorLink::PortaAberta() const
{
    return FPorta.EstaAberta();
}

void TControladorLink::EnviaComando(const QByteArray &comando)
{
    if (FPorta.EstaAberta())
        FPorta.Escreve(comando);
}

// The port is being closed after a failure: the interface is no longer
// connected, so the re-arm looks for it until it answers again.
void TControladorLink::LigacaoPerdida(const QString &motivo)
{
    FEstado.InterfaceConectada = false;
    FPortaOuvida = false;
    FDiagnostico.Adiciona(QStringLiteral("(Porta ") + QString::number(FPortaEmUso) +
                              QStringLiteral(" perdida: ") + motivo + u')',
                          TDiagnostico::CorRoxa);
    FPerdaMostrada = true;
    emit statusPortaSerial(QStringLiteral("Porta ") + QString::number(FPortaEmUso) +
                           QStringLiteral(" fechada"));
    // The port closes on the next turn.
    QMetaObject::invokeMethod(this, &TControladorLink::ConfereLigacao, Qt::QueuedConnection);
}

void TControladorLink::LinhaOuvida()
{
    // Any accepted line counts as hearing the port, as an identification answer does.
    FPortaOuvida = true;
    ConfereLigacao();
    // Readings flow again: the loss shown in the status bar is over.
    if (FPerdaMostrada) {
        FPerdaMostrada = false;
        emit statusPortaSerial(TextoPortaAberta(FPortaEmUso));
    }
}

// ---- USB device changes -----------------------------------------------

void TControladorLink::USBConectou(QObject *, const QString &ADevType, const QString &,
                                   const QString &)
{
    const bool conversor = ADevType.contains(QLatin1StringView("USB Serial Converter"));
    const bool portaCom = ADevType.contains(QLatin1StringView("Communications Port"));
    // "Communications Port" counts only after a search found the interface over USB; a converter
    // always re-arms.
    if (conversor || (portaCom && FEstado.VersaoHardware == QLatin1StringView("USB"))) {
        Habilita_Serial(true);
        Busca(true);
    }
}

void TControladorLink::USBDesconectou(QObject *, const QString &ADevType, const QString &,
                                      const QString &)
{
    if (ADevType.contains(QLatin1StringView("Communications Port")) ||
        ADevType.contains(QStringLiteral("Porta de Comunicação MV330"))) {
        FEstado.InterfaceConectada = false;
        FechaPorta();
    }
    // The HID reader notices a pulled device too; this catches it when idle.
    if (FHid.EmUso() && !FHid.Enumera().contains(FHid.Caminho()))
        HidRemovido();
}

// ---- HID ----------------------------------------------------------------

void TControladorLink::DispositivoChegou()
{
    ProcuraHid();
}

void TControladorLink::ProcuraHid()
{
    // The first path that opens is used; once a device is open, later paths skip opening and
    // repeat the notices below.
    for (const QString &caminho : FHid.Enumera()) {
        if (!FHid.EmUso()) {
            if (!FHid.Abre(caminho)) {
                FDiagnostico.Adiciona(QStringLiteral("(MV330 HID não pôde ser aberto: ") + caminho +
                                          u')',
                                      TDiagnostico::CorRoxa);
                continue;
            }
            FProtocolo.Reinicia();
        }
        // Hiding serial cancels any wait, and the open port is closed, so HID becomes the only
        // link.
        Habilita_Serial(false);
        FEstado.Respondeu = true;
        FEstado.InterfaceConectada = true;
        ConfereLigacao();
        emit statusOpcoes(TextoEncontrado);
        FPerdaMostrada = false;
        emit statusPortaSerial(QStringLiteral("MV330 HID OK "));
        if (FPorta.EstaAberta())
            FechaPorta();
    }
}

void TControladorLink::HidRemovido()
{
    // A second removal notice, from the reader or from the USB event, finds nothing in use and
    // returns.
    if (!FHid.EmUso())
        return;
    FHid.Fecha();
    FEstado.InterfaceConectada = false;
    ConfereLigacao();
    emit statusPortaSerial(QStringLiteral("MV330 HID removido "));
}
