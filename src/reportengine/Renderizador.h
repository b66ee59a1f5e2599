#pragma once

#include "reportengine/Expressao.h"
#include "reportengine/ModeloRelatorio.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPainter;

// Draws the pages of a template with its current variables. One renderer
// for the preview, the designer and the PDF: the painter may be on any
// device at any resolution.
class TRenderizador
{
public:
    // `figuraPeca`: the file of the part's picture, drawn in the object
    // named "PicturePeca"; empty for none.
    explicit TRenderizador(const TModeloRelatorio &modelo, const QString &figuraPeca = {});

    // Indices in the template of the pages that print, in order (data pages
    // do not).
    const QList<int> &PaginasImpressas() const { return FImpressas; }

    // Sheet size of page `indice` in millimetres.
    QSizeF TamanhoMm(int indice) const;

    // Draws page `indice` on `painter`, whose coordinates are device pixels
    // at `pontosPorPolegada` from the sheet's top-left corner.
    void DesenhaPagina(QPainter &painter, int indice, double pontosPorPolegada);

    // The texts of page `indice` as a reader meets them: lines top to bottom,
    // the texts on one line left to right and separated by a blank, values
    // filled in, markup as plain text. What a screen reader says of the page.
    QString TextoPagina(int indice);

    // Draws one object; `painter` is in report units with its origin at the
    // printable area's top-left corner (the designer draws each object so).
    void DesenhaObjeto(QPainter &painter, const TObjetoRelatorio &objeto);

    // In the designer the texts show what is written in them ("[Peso
    // Inicial 1]"), not their values: the operator lays out the fields.
    void DefineMostraExpressoes(bool mostra) { FMostraExpressoes = mostra; }

    // What could not be drawn (an unreadable picture, ...), once each.
    const QStringList &Avisos() const { return FAvisos; }

private:
    void DesenhaTexto(QPainter &painter, const TObjetoRelatorio &objeto);
    void DesenhaFigura(QPainter &painter, const TObjetoRelatorio &objeto);
    void DesenhaMoldura(QPainter &painter, const TObjetoRelatorio &objeto);
    double PontosFonte(const QPainter &painter, double pontos) const;
    void Aviso(const QString &texto);

    const TModeloRelatorio &FModelo;
    TAvaliador FAvaliador;
    QString FFiguraPeca;
    bool FFiguraPecaLida = false;
    QByteArray FBytesFiguraPeca;
    QList<int> FImpressas;
    QStringList FAvisos;
    bool FMostraExpressoes = false;
};
