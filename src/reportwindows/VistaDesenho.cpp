/*
 * Makes a graphics view over the designer's scene into the page editor. The constructor sets
 * rubber-band selection, drops and a cached background. DefineZoom scales the view and passes the
 * same factor to the scene. The drag handlers accept only the variable MIME type and turn a drop
 * into VariavelSolta at a scene point. Pressing and releasing lifts a single selected object while
 * one of its handles is grabbed, then restores its z value.
 */
#include "reportwindows/VistaDesenho.h"

#include "reportwindows/CenaDesenho.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>

TVistaDesenho::TVistaDesenho(TCenaDesenho *cena, QWidget *parent)
    : QGraphicsView(cena, parent), FCena(cena)
{
    setDragMode(QGraphicsView::RubberBandDrag);
    setRubberBandSelectionMode(Qt::IntersectsItemShape);
    setAcceptDrops(true);
    // The sheet, its margins and grid are the same from frame to frame.
    setCacheMode(QGraphicsView::CacheBackground);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setFocusPolicy(Qt::StrongFocus);
}

void TVistaDesenho::DefineZoom(double fator)
{
    // The factor is clamped to 0.1–8.0, so 20 becomes 8.0 and 0 becomes 0.1; the scene receives
    // the clamped value, not the one asked for.
    FZoom = std::clamp(fator, 0.1, 8.0);
    setTransform(QTransform::fromScale(FZoom, FZoom));
    FCena->DefineEscala(FZoom);
    // The background was cached at the old scale; without this the sheet and grid would show at
    // the previous zoom.
    resetCachedContent();
}

void TVistaDesenho::dragEnterEvent(QDragEnterEvent *evento)
{
    if (evento->mimeData()->hasFormat(kTipoMimeVariavel))
        evento->acceptProposedAction();
    else
        evento->ignore();
}

void TVistaDesenho::dragMoveEvent(QDragMoveEvent *evento)
{
    if (evento->mimeData()->hasFormat(kTipoMimeVariavel))
        evento->acceptProposedAction();
    else
        evento->ignore();
}

void TVistaDesenho::dropEvent(QDropEvent *evento)
{
    if (!evento->mimeData()->hasFormat(kTipoMimeVariavel)) {
        evento->ignore();
        return;
    }
    const QString nome = QString::fromUtf8(evento->mimeData()->data(kTipoMimeVariavel));
    evento->acceptProposedAction();
    // The event position is in viewport pixels; mapToScene takes the zoom and scroll into account.
    emit VariavelSolta(nome, mapToScene(evento->position().toPoint()));
}

void TVistaDesenho::mousePressEvent(QMouseEvent *evento)
{
    const QList<QGraphicsItem *> selecionados = FCena->selectedItems();
    if (evento->button() == Qt::LeftButton && selecionados.size() == 1) {
        auto *item = static_cast<TItemObjeto *>(selecionados.first());
        const QPointF local = item->mapFromScene(mapToScene(evento->position().toPoint()));
        if (item->AlcaEm(local) >= 0) {
            FElevado = item;
            FZElevado = item->zValue();
            // The object's previous z value is kept in FZElevado so that release can restore it.
            item->setZValue(1e9);
        }
    }
    QGraphicsView::mousePressEvent(evento);
}

void TVistaDesenho::mouseReleaseEvent(QMouseEvent *evento)
{
    QGraphicsView::mouseReleaseEvent(evento);
    // The item may have left the scene during the drag, so its pointer is used only while the
    // scene still lists it.
    if (FElevado && FCena->items().contains(FElevado))
        FElevado->setZValue(FZElevado);
    FElevado = nullptr;
}
