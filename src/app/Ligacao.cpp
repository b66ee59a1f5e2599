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
    // A stored output port that is the interface's own (hand-edited settings)
    // was refused: the search must still find the interface there.
    Link.DefinePortaSaida([this] {
        const int saida = Saida.NumeroPorta();
        return saida == Link.NumeroPorta() ? 0 : saida;
    });
    Saida.DefinePortaInterface([this](int numero) {
        if (Link.UsaPorta(numero))
            return true;
        Link.LiberaPorta(numero); // only probed: the output port takes it
        return false;
    });
}
