#pragma once

#include "reportengine/Expressao.h"
#include "reportengine/ModeloRelatorio.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <atomic>

class QPainter;

// Markup never goes deeper than this many tables in tables: each level
// multiplies the rich-text layout's work (20 levels took minutes).
inline constexpr int kMaximoTabelasAninhadas = 4;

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

    // Drawing stops between objects once `prazo` has passed or `cancelado`
    // (when given) is set; Interrompido() then says so and the page drawn
    // is incomplete. A preparation away from the window gives both.
    void DefinePrazo(QDeadlineTimer prazo, const std::atomic<bool> *cancelado = nullptr)
    {
        FPrazo = prazo;
        FCancelado = cancelado;
    }
    bool Interrompido() const { return FInterrompido; }

private:
    bool Para();
    bool Visivel(const TObjetoRelatorio &objeto) const;
    void DesenhaTexto(QPainter &painter, const TObjetoRelatorio &objeto);
    QString TextoDe(const TObjetoRelatorio &objeto, bool marcacao);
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
    QDeadlineTimer FPrazo = QDeadlineTimer(QDeadlineTimer::Forever);
    const std::atomic<bool> *FCancelado = nullptr;
    bool FInterrompido = false;
};
