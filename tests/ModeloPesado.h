#pragma once

#include "reportengine/FormatoFr3.h"
#include "reportengine/ModeloRelatorio.h"

// A template that takes far longer to draw than any budget the tests set:
// a page filled with as many polar diagrams as a template may hold.
inline TModeloRelatorio ModeloPesado()
{
    TModeloRelatorio pesado;
    pesado.Paginas.append(NovaPagina());
    TObjetoRelatorio diagrama;
    diagrama.Tipo = TTipoObjeto::DiagramaPolar;
    diagrama.Largura = diagrama.Altura = 300;
    for (int i = 0; i < kMaximoObjetos; ++i)
        pesado.Paginas[0].Objetos.append(diagrama);
    return pesado;
}
