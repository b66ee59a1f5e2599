/*
 * A QGraphicsScene that edits one page of a report template. Each object is a TItemObjeto holding
 * its own copy of a TObjetoRelatorio in report units, and its index in FItens is its drawing
 * order. Mouse and key events on items go to the scene's drag and resize steps, which move the
 * items and emit GeometriaAlterada with a merge kind. The owner then reads ObjetosAtuais and later
 * calls Mostra with the updated template. The scale FEscala turns on-screen pixel sizes (handles,
 * guide tolerance, pens) into report units, and the grid flag, sheet and guide lines are state
 * shared by all items.
 */
#include "reportwindows/CenaDesenho.h"

#include "reportengine/EdicaoDesenho.h"
#include "reportwindows/ComandosDesenho.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <cmath>

namespace {

// Screen sizes are divided by the scale before use. Keeping the scale at least 0.05 limits a
// handle to 140 report units.
constexpr double kAlcaPixels = 7;     // handle size on screen
constexpr double kToleranciaGuia = 5; // pixels on screen
// Margin around the sheet in the scene rectangle, so the edges of the sheet can be scrolled into
// view.
constexpr double kFolgaCena = 40;     // room around the sheet, report units
const QColor kCorSelecao(0, 120, 215);
const QColor kCorGuia(230, 0, 140);

bool EhLinha(const TObjetoRelatorio &o)
{
    return o.Tipo == TTipoObjeto::Linha;
}

} // namespace

// ---- TItemObjeto ---------------------------------------------------------------

TItemObjeto::TItemObjeto(TCenaDesenho &cena, const TObjetoRelatorio &objeto) : FCena(cena)
{
    // ItemSendsGeometryChanges is needed for itemChange to receive ItemPositionHasChanged, which
    // keeps FObjeto.X and FObjeto.Y in step with setPos.
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    setCacheMode(DeviceCoordinateCache);
    DefineObjeto(objeto);
}

void TItemObjeto::DefineObjeto(const TObjetoRelatorio &objeto)
{
    // The bounding rectangle depends on the object's size and frame, so the scene must be warned
    // before FObjeto changes.
    prepareGeometryChange();
    FObjeto = objeto;
    setPos(objeto.X, objeto.Y);
    update();
}

QRectF TItemObjeto::Local() const
{
    // Width and height can be negative for a line drawn up or left, which is why the box is
    // normalized where one is needed.
    return QRectF(0, 0, FObjeto.Largura, FObjeto.Altura);
}

double TItemObjeto::TamanhoAlca() const
{
    // Turns the pixel handle size into report units. At scale 2 a handle is 3.5 units, and at
    // scale 0.5 it is 14.
    return kAlcaPixels / std::max(0.05, FCena.Escala());
}

QRectF TItemObjeto::boundingRect() const
{
    // Leaves room for the handles and half-outside frames, which extend past the object's box.
    const double folga = TamanhoAlca() + FObjeto.EspessuraMoldura;
    return Local().normalized().adjusted(-folga, -folga, folga, folga);
}

QPainterPath TItemObjeto::shape() const
{
    QPainterPath caminho;
    if (EhLinha(FObjeto)) {
        // A line is picked within a few pixels of it.
        QPainterPath linha;
        linha.moveTo(0, 0);
        linha.lineTo(FObjeto.Largura, FObjeto.Altura);
        QPainterPathStroker tracado;
        // A thin line gets a stroke at least two handles wide, so it can be clicked.
        tracado.setWidth(std::max(FObjeto.EspessuraMoldura, 2 * TamanhoAlca()));
        caminho = tracado.createStroke(linha);
    } else {
        caminho.addRect(Local().normalized());
    }
    if (MostraAlcas()) {
        for (const QPointF &c : Alcas())
            caminho.addRect(QRectF(c.x() - TamanhoAlca(), c.y() - TamanhoAlca(), 2 * TamanhoAlca(),
                                   2 * TamanhoAlca()));
    }
    return caminho;
}

bool TItemObjeto::MostraAlcas() const
{
    // Handles are shown only when this is the one selected item. With several selected, presses
    // always drag.
    return isSelected() && FCena.selectedItems().size() == 1;
}

QList<QPointF> TItemObjeto::Alcas() const
{
    const double l = FObjeto.Largura, a = FObjeto.Altura;
    if (EhLinha(FObjeto))
        return {{0, 0}, {l, a}};
    // Box handles are numbered clockwise from the top-left corner, 0 to 7. Redimensiona and the
    // cursor table use this numbering.
    return {{0, 0}, {l / 2, 0}, {l, 0}, {l, a / 2}, {l, a}, {l / 2, a}, {0, a}, {0, a / 2}};
}

int TItemObjeto::AlcaEm(const QPointF &local) const
{
    if (!MostraAlcas())
        return -1;
    const QList<QPointF> alcas = Alcas();
    // The hit zone is half a handle plus one screen pixel around each handle centre.
    const double t = TamanhoAlca() / 2 + 1 / std::max(0.05, FCena.Escala());
    // On a small object the middle handles would cover the object itself:
    // there a press moves it instead.
    const double minimo = 3 * TamanhoAlca();
    // For example, at scale 1 the handle is 7 units and the minimum is 21. A box 15 units high
    // then skips the top and bottom middle handles 1 and 5.
    const bool baixo = std::abs(FObjeto.Altura) < minimo,
               estreito = std::abs(FObjeto.Largura) < minimo;
    for (int i = 0; i < alcas.size(); ++i) {
        if (!EhLinha(FObjeto) &&
            ((baixo && (i == 1 || i == 5)) || (estreito && (i == 3 || i == 7))))
            continue;
        if (std::abs(local.x() - alcas[i].x()) <= t && std::abs(local.y() - alcas[i].y()) <= t)
            return EhLinha(FObjeto) ? i * 4 : i; // a line's ends act as corners 0 and 4
    }
    return -1;
}

void TItemObjeto::Redimensiona(int alca, const QRectF &inicial, QPointF cena)
{
    // The pointer snaps to the grid first and is then clamped onto the sheet, so a resize never
    // pulls an edge off the page.
    cena = FCena.NaFolha(FCena.NaGradeSeAtiva(cena));
    double esquerda = inicial.left(), topo = inicial.top();
    double direita = inicial.left() + inicial.width(), base = inicial.top() + inicial.height();
    // Corners move two edges and middle handles move one. Handle 7 (left middle), for example,
    // changes only the left edge.
    if (alca == 0 || alca == 6 || alca == 7)
        esquerda = cena.x();
    if (alca == 2 || alca == 3 || alca == 4)
        direita = cena.x();
    if (alca == 0 || alca == 1 || alca == 2)
        topo = cena.y();
    if (alca == 4 || alca == 5 || alca == 6)
        base = cena.y();
    TObjetoRelatorio o = FObjeto;
    if (EhLinha(o)) {
        // A line keeps signed width and height, so its direction survives being dragged past its
        // other end.
        o.X = esquerda, o.Y = topo, o.Largura = direita - esquerda, o.Altura = base - topo;
    } else {
        // A box dragged over its opposite edge turns round; it never vanishes.
        const QRectF r = QRectF(QPointF(esquerda, topo), QPointF(direita, base)).normalized();
        o.X = r.x(), o.Y = r.y();
        o.Largura = std::max(2.0, r.width()), o.Altura = std::max(2.0, r.height());
    }
    DefineObjeto(o);
}

QVariant TItemObjeto::itemChange(GraphicsItemChange mudanca, const QVariant &valor)
{
    if (mudanca == ItemPositionHasChanged) {
        // Keeps the stored object in step when the scene moves items with setPos during a drag or
        // a key move.
        FObjeto.X = pos().x();
        FObjeto.Y = pos().y();
    } else if (mudanca == ItemSelectedHasChanged) {
        prepareGeometryChange(); // the handles come or go
    }
    return QGraphicsItem::itemChange(mudanca, valor);
}

void TItemObjeto::mousePressEvent(QGraphicsSceneMouseEvent *evento)
{
    // Only the left button can grab a handle. Any other button takes the normal press path.
    FAlca = evento->button() == Qt::LeftButton ? AlcaEm(evento->pos()) : -1;
    if (FAlca >= 0) {
        // The geometry at the press is kept so that each move recomputes from it instead of
        // building on the previous step.
        FInicioRedimensiona = QRectF(FObjeto.X, FObjeto.Y, FObjeto.Largura, FObjeto.Altura);
        evento->accept();
        return;
    }
    // The base press handles selection first, so isSelected already shows this click. A Ctrl-click
    // only toggles selection and starts no drag.
    QGraphicsItem::mousePressEvent(evento);
    FArrastando = evento->button() == Qt::LeftButton && isSelected() &&
                  !(evento->modifiers() & Qt::ControlModifier);
    if (FArrastando)
        FCena.IniciaArrasto();
}

void TItemObjeto::mouseMoveEvent(QGraphicsSceneMouseEvent *evento)
{
    if (FAlca >= 0) {
        Redimensiona(FAlca, FInicioRedimensiona, evento->scenePos());
        return;
    }
    if (FArrastando)
        FCena.Arrasta(evento->scenePos() - evento->buttonDownScenePos(Qt::LeftButton));
}

void TItemObjeto::mouseReleaseEvent(QGraphicsSceneMouseEvent *evento)
{
    if (FAlca >= 0) {
        FAlca = -1;
        // Clicking a handle without changing the geometry emits no edit.
        if (QRectF(FObjeto.X, FObjeto.Y, FObjeto.Largura, FObjeto.Altura) != FInicioRedimensiona)
            FCena.TerminaRedimensiona();
        return;
    }
    if (FArrastando) {
        FArrastando = false;
        FCena.TerminaArrasto();
    }
    QGraphicsItem::mouseReleaseEvent(evento);
}

void TItemObjeto::hoverMoveEvent(QGraphicsSceneHoverEvent *evento)
{
    // Indexed by handle number: the corners get diagonal cursors and the middle handles get
    // vertical or horizontal ones.
    static const Qt::CursorShape cursores[] = {
        Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
        Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    const int alca = AlcaEm(evento->pos());
    setCursor(alca >= 0 ? cursores[alca] : Qt::SizeAllCursor);
}

void TItemObjeto::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The painter works in item coordinates, so the object is drawn from the origin instead of its
    // page position.
    TObjetoRelatorio local = FObjeto;
    local.X = local.Y = 0;
    FCena.Renderizador().DesenhaObjeto(*painter, local);

    const QRectF caixa = Local().normalized();
    const double pixel = 1.0 / std::max(0.05, FCena.Escala());
    // Objects that print nothing visible (an empty picture, a text without
    // frame) still show where they are; one off the sheet shows it in red.
    const bool foraDaFolha =
        !AreaFolha(FCena.Folha())
             .contains(RetanguloObjeto(FObjeto).adjusted(0.01, 0.01, -0.01, -0.01));
    QPen contorno(foraDaFolha ? QColor(Qt::red) : QColor(160, 160, 160), pixel, Qt::DotLine);
    painter->setBrush(Qt::NoBrush);
    if (!EhLinha(FObjeto)) {
        painter->setPen(contorno);
        painter->drawRect(caixa);
    } else if (foraDaFolha) {
        painter->setPen(contorno);
        painter->drawLine(QPointF(0, 0), QPointF(FObjeto.Largura, FObjeto.Altura));
    }
    if (FObjeto.Tipo == TTipoObjeto::Figura && FObjeto.Figura.isEmpty()) {
        painter->setPen(QColor(120, 120, 120));
        QFont fonte = painter->font();
        // An 11-pixel label at any zoom, never smaller than one unit.
        fonte.setPixelSize(std::max(1, int(11 * pixel)));
        painter->setFont(fonte);
        painter->drawText(caixa, Qt::AlignCenter | Qt::TextWordWrap, FObjeto.Nome);
    }
    if (!isSelected())
        return;
    painter->setPen(QPen(kCorSelecao, pixel, Qt::DashLine));
    if (EhLinha(FObjeto))
        painter->drawLine(QPointF(0, 0), QPointF(FObjeto.Largura, FObjeto.Altura));
    else
        painter->drawRect(caixa);
    if (!MostraAlcas())
        return;
    painter->setPen(QPen(kCorSelecao, pixel));
    painter->setBrush(Qt::white);
    const double t = TamanhoAlca() / 2;
    for (const QPointF &c : Alcas())
        painter->drawRect(QRectF(c.x() - t, c.y() - t, 2 * t, 2 * t));
}

// ---- TCenaDesenho ---------------------------------------------------------------

TCenaDesenho::TCenaDesenho(QObject *parent) : QGraphicsScene(parent)
{
    // The renderer reads the variables from FVariaveis, so it is rebuilt whenever they change (see
    // Mostra).
    FRenderizador = std::make_unique<TRenderizador>(FVariaveis);
    FRenderizador->DefineMostraExpressoes(true);
    FFolha = NovaPagina();
    // The scene is the sheet plus a margin of kFolgaCena units on each side.
    setSceneRect(AreaFolha(FFolha).adjusted(-kFolgaCena, -kFolgaCena, kFolgaCena, kFolgaCena));
    // Only the items that moved are found again; a page of hundreds of
    // objects stays quick to drag over.
    setItemIndexMethod(QGraphicsScene::BspTreeIndex);
}

void TCenaDesenho::Mostra(const TModeloRelatorio &modelo, int pagina)
{
    // The renderer is replaced only when the variables differ, and existing items are repainted
    // with it.
    if (modelo.Variaveis != FVariaveis.Variaveis) {
        FVariaveis.Variaveis = modelo.Variaveis;
        FRenderizador = std::make_unique<TRenderizador>(FVariaveis);
        FRenderizador->DefineMostraExpressoes(true);
        for (TItemObjeto *item : std::as_const(FItens))
            item->update();
    }
    TPaginaModelo folha =
        pagina >= 0 && pagina < modelo.Paginas.size() ? modelo.Paginas.at(pagina) : TPaginaModelo();
    // The objects are taken out of the page copy, so the comparison with FFolha (also stored
    // without objects) tests only the sheet's own settings.
    const QList<TObjetoRelatorio> objetos = folha.Objetos;
    folha.Objetos.clear();
    if (!(folha == FFolha)) {
        FFolha = folha;
        setSceneRect(AreaFolha(FFolha).adjusted(-kFolgaCena, -kFolgaCena, kFolgaCena, kFolgaCena));
        invalidate(sceneRect(), BackgroundLayer);
        for (TItemObjeto *item : std::as_const(FItens))
            item->update(); // off the sheet or not may have changed
    }
    // Items are reused by index: surplus items are deleted from the end, changed ones are
    // redefined, and new ones are appended with a z value equal to their index.
    while (FItens.size() > objetos.size())
        delete FItens.takeLast();
    for (int i = 0; i < objetos.size(); ++i) {
        if (i < FItens.size()) {
            if (!(FItens[i]->Objeto() == objetos[i]))
                FItens[i]->DefineObjeto(objetos[i]);
            continue;
        }
        auto *item = new TItemObjeto(*this, objetos[i]);
        item->setZValue(i);
        addItem(item);
        FItens.append(item);
    }
}

QList<TObjetoRelatorio> TCenaDesenho::ObjetosAtuais() const
{
    QList<TObjetoRelatorio> objetos;
    objetos.reserve(FItens.size());
    for (const TItemObjeto *item : FItens)
        objetos.append(item->Objeto());
    return objetos;
}

QList<int> TCenaDesenho::Selecao() const
{
    QList<int> indices;
    for (int i = 0; i < FItens.size(); ++i) {
        if (FItens[i]->isSelected())
            indices.append(i);
    }
    return indices;
}

void TCenaDesenho::Seleciona(const QList<int> &indices)
{
    {
        // Signals are blocked while each item is set, then one selectionChanged is emitted instead
        // of one per item.
        const QSignalBlocker bloqueio(this);
        for (int i = 0; i < FItens.size(); ++i)
            FItens[i]->setSelected(indices.contains(i));
    }
    emit selectionChanged();
}

void TCenaDesenho::DefineGrade(bool ativa)
{
    FGrade = ativa;
    invalidate(sceneRect(), BackgroundLayer);
}

void TCenaDesenho::DefineEscala(double escala)
{
    FEscala = escala;
    // Each item is told, since its handle size and hit area depend on the scale.
    for (TItemObjeto *item : std::as_const(FItens))
        item->EscalaMudou();
}

QPointF TCenaDesenho::NaGradeSeAtiva(const QPointF &ponto) const
{
    if (!FGrade)
        return ponto;
    const double passo = MmParaUnidades(kPassoGradeMm);
    return {NaGrade(ponto.x(), passo), NaGrade(ponto.y(), passo)};
}

QPointF TCenaDesenho::NaFolha(const QPointF &ponto) const
{
    const QRectF folha = AreaFolha(FFolha);
    // Clamps each coordinate into the sheet rectangle from AreaFolha.
    return {std::clamp(ponto.x(), folha.left(), folha.right()),
            std::clamp(ponto.y(), folha.top(), folha.bottom())};
}

QRectF TCenaDesenho::Uniao(const QList<TItemObjeto *> &itens) const
{
    QRectF uniao;
    for (const TItemObjeto *item : itens)
        uniao = uniao.isNull() ? RetanguloObjeto(item->Objeto())
                               : uniao.united(RetanguloObjeto(item->Objeto()));
    return uniao;
}

void TCenaDesenho::IniciaArrasto()
{
    // Records where each selected item started and the rectangles of all the others, which the
    // alignment guides snap against.
    FArrasto = TArrasto();
    QList<TItemObjeto *> selecionados;
    for (TItemObjeto *item : std::as_const(FItens)) {
        if (item->isSelected()) {
            selecionados.append(item);
            FArrasto.Inicio.append({item, item->pos()});
        } else {
            FArrasto.Outros.append(RetanguloObjeto(item->Objeto()));
        }
    }
    FArrasto.Uniao = Uniao(selecionados);
    // With nothing selected the drag stays inactive and Arrasta does nothing.
    FArrasto.Ativo = !selecionados.isEmpty();
}

void TCenaDesenho::Arrasta(const QPointF &deslocamento)
{
    if (!FArrasto.Ativo)
        return;
    const QRectF &uniao = FArrasto.Uniao;
    // Only the top-left of the whole selection is snapped, so the items keep their spacing
    // relative to one another.
    QRectF alvo(NaGradeSeAtiva(uniao.topLeft() + deslocamento), uniao.size());
    // The guide tolerance is 5 screen pixels in report units, for example 10 units at scale 0.5.
    const TGuias guias = AlinhaGuias(alvo, FArrasto.Outros, AreaImpressao(FFolha),
                                     kToleranciaGuia / std::max(0.05, FEscala));
    alvo.translate(guias.Ajuste);
    // The clamped position minus the original top-left gives one offset applied to every selected
    // item.
    const QPointF d = LimitaNaFolha(alvo, FFolha) - uniao.topLeft();
    for (const auto &[item, inicio] : std::as_const(FArrasto.Inicio))
        item->setPos(inicio + d);
    FArrasto.Moveu = FArrasto.Moveu || !d.isNull();
    MostraGuias(guias.Linhas);
}

void TCenaDesenho::TerminaArrasto()
{
    MostraGuias({});
    // Positions are compared as well as the Moveu flag, so dragging away and back to the start
    // emits no edit.
    const bool moveu = FArrasto.Ativo && FArrasto.Moveu &&
                       std::any_of(FArrasto.Inicio.begin(), FArrasto.Inicio.end(),
                                   [](const auto &par) { return par.first->pos() != par.second; });
    FArrasto = TArrasto();
    if (moveu)
        emit GeometriaAlterada(kMesclaArrasto);
}

void TCenaDesenho::TerminaRedimensiona()
{
    emit GeometriaAlterada(kMesclaNenhuma);
}

void TCenaDesenho::MoveSelecao(const QPointF &passo)
{
    QList<TItemObjeto *> selecionados;
    for (TItemObjeto *item : std::as_const(FItens)) {
        if (item->isSelected())
            selecionados.append(item);
    }
    if (selecionados.isEmpty())
        return;
    const QRectF uniao = Uniao(selecionados);
    // The selection is moved as a whole and kept on the sheet. When the clamp leaves no movement,
    // nothing is emitted.
    const QPointF d = LimitaNaFolha(uniao.translated(passo), FFolha) - uniao.topLeft();
    if (d.isNull())
        return;
    for (TItemObjeto *item : selecionados)
        item->setPos(item->pos() + d);
    emit GeometriaAlterada(kMesclaTeclado);
}

void TCenaDesenho::keyPressEvent(QKeyEvent *evento)
{
    // Arrows: a grid step; with Shift a tenth of it.
    const double passo = MmParaUnidades(evento->modifiers() & Qt::ShiftModifier ? kPassoGradeMm / 10
                                                                                : kPassoGradeMm);
    QPointF direcao;
    switch (evento->key()) {
    case Qt::Key_Left:
        direcao = {-passo, 0};
        break;
    case Qt::Key_Right:
        direcao = {passo, 0};
        break;
    case Qt::Key_Up:
        direcao = {0, -passo};
        break;
    case Qt::Key_Down:
        direcao = {0, passo};
        break;
    default:
        QGraphicsScene::keyPressEvent(evento);
        return;
    }
    // With nothing selected the key is ignored, so the view scrolls.
    if (selectedItems().isEmpty()) {
        evento->ignore(); // the view scrolls
        return;
    }
    MoveSelecao(direcao);
    evento->accept();
}

void TCenaDesenho::MostraGuias(const QList<QLineF> &guias)
{
    // Same guides as before: nothing to repaint.
    if (guias == FGuias)
        return;
    const auto atualiza = [this](const QList<QLineF> &linhas) {
        // Both the old and the new guides are repainted with a margin of 2 screen pixels, so stale
        // lines are erased.
        const double folga = 2 / std::max(0.05, FEscala);
        for (const QLineF &l : linhas)
            update(QRectF(l.p1(), l.p2()).normalized().adjusted(-folga, -folga, folga, folga));
    };
    atualiza(FGuias);
    FGuias = guias;
    atualiza(FGuias);
}

void TCenaDesenho::drawBackground(QPainter *painter, const QRectF &area)
{
    painter->fillRect(area, QColor(128, 128, 128));
    const QRectF folha = AreaFolha(FFolha);
    // An invalid background colour means a white sheet.
    painter->fillRect(folha, FFolha.Fundo.isValid() ? FFolha.Fundo : QColor(Qt::white));
    const double pixel = 1.0 / std::max(0.05, FEscala);
    if (FGrade) {
        // A dot every 5 mm: the 1 mm grid itself would grey the sheet.
        const double passo = MmParaUnidades(5);
        painter->setPen(QPen(QColor(190, 190, 190), 1.5 * pixel));
        const QRectF visivel = area.intersected(folha);
        QList<QPointF> pontos;
        // Dots start at the first multiple of the step inside the visible part of the sheet, so
        // they line up with the grid's origin whatever area is redrawn.
        for (double x = std::ceil(visivel.left() / passo) * passo; x <= visivel.right(); x += passo)
            for (double y = std::ceil(visivel.top() / passo) * passo; y <= visivel.bottom();
                 y += passo)
                pontos.append({x, y});
        painter->drawPoints(pontos.constData(), int(pontos.size()));
    }
    painter->setPen(QPen(QColor(150, 150, 200), pixel, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    // The print area is outlined with a dashed line inside the sheet.
    painter->drawRect(AreaImpressao(FFolha));
}

void TCenaDesenho::drawForeground(QPainter *painter, const QRectF &)
{
    if (FGuias.isEmpty())
        return;
    // Guides are one screen pixel wide at any zoom.
    painter->setPen(QPen(kCorGuia, 1.0 / std::max(0.05, FEscala)));
    painter->drawLines(FGuias.constData(), int(FGuias.size()));
}
