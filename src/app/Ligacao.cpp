#include "app/Ligacao.h"

#include "link/FonteDispositivos.h"
#include "link/ListaPortas.h"

TLigacao::TLigacao(IDialogos &dialogos, const QString &pastaPortas,
                   IFonteDispositivos &dispositivos)
    : Protocolo(Estado),
      Link(Estado, Protocolo, Porta, dispositivos.Hid(), Diagnostico, dialogos,
           [&dispositivos, pastaPortas] {
               return JuntaPortas(dispositivos.PortasDoSistema(), PortasDaPasta(pastaPortas));
           }),
      Saida(PortaSerialSaida, dialogos, [&dispositivos, pastaPortas] {
          return JuntaPortas(dispositivos.PortasDoSistema(), PortasDaPasta(pastaPortas));
      })
{
    Link.ConectaUsb(dispositivos.AvisoUsb());
    // Each keeps off the other's port: "ATT" must not reach other equipment.
    Link.DefinePortaSaida([this] { return Saida.NumeroPorta(); });
    Saida.DefinePortaInterface([this](int numero) { return Link.UsaPorta(numero); });
}
