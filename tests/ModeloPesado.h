#pragma once

#include "reportengine/FormatoFr3.h"
#include "reportengine/ModeloRelatorio.h"

#include <QByteArray>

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

// A template of one picture that takes long to draw and that the drawing
// cannot leave half way: an SVG of many thousand translucent circles.
inline TModeloRelatorio ModeloFiguraLenta()
{
    QByteArray svg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2000\" height=\"2000\">");
    for (int i = 0; i < 15000; ++i)
        svg += QByteArray("<circle cx=\"") + QByteArray::number(i % 2000) + "\" cy=\"" +
               QByteArray::number(i / 30) + "\" r=\"40\" fill=\"#" +
               QByteArray::number(0x100000 + i * 37 % 0xeffff, 16) + "\" opacity=\"0.5\"/>";
    svg += "</svg>";
    TModeloRelatorio lento;
    lento.Paginas.append(NovaPagina());
    TObjetoRelatorio figura;
    figura.Tipo = TTipoObjeto::Figura;
    figura.Largura = figura.Altura = 700;
    figura.Figura = svg;
    lento.Paginas[0].Objetos.append(figura);
    return lento;
}
