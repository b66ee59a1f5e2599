#include "app/Ligacao.h"

#include "link/ListaPortas.h"

TLigacao::TLigacao(IDialogos &dialogos, const QString &pastaPortas)
    : Protocolo(Estado),
      Link(Estado, Protocolo, Porta, Hid, Diagnostico, dialogos,
           [pastaPortas] { return ListaPortas(pastaPortas); })
{
    Link.ConectaUsb(Usb);
}
