#pragma once

#include "reportengine/ModeloRelatorio.h"
#include "reportengine/Renderizador.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QLineF>
#include <QList>
#include <memory>

class TCenaDesenho;

// One object of the template on the designer's page. It draws itself
// through the report engine's renderer (what is edited is what prints) and
// keeps its drawing in a cache, so dragging it over a full page costs a copy
// of pixels, not a new layout.
class TItemObjeto : public QGraphicsItem
{
public:
    TItemObjeto(TCenaDesenho &cena, const TObjetoRelatorio &objeto);

    void DefineObjeto(const TObjetoRelatorio &objeto);
    // The object as it stands now (position included).
    const TObjetoRelatorio &Objeto() const { return FObjeto; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *opcao, QWidget *widget) override;

    // The resize handle under `local` (item coordinates), or -1.
    int AlcaEm(const QPointF &local) const;
    // The handles' centres in item coordinates: eight around a box, the two
    // ends of a line.
    QList<QPointF> Alcas() const;
    // Whether the handles show: the one object selected.
    bool MostraAlcas() const;
    // Resizing by handle `alca` to the point `cena` (scene coordinates).
    void Redimensiona(int alca, const QRectF &inicial, QPointF cena);
    // The view's scale changed: the handles keep their size on screen.
    void EscalaMudou()
    {
        prepareGeometryChange();
        update();
    }

protected:
    QVariant itemChange(GraphicsItemChange mudanca, const QVariant &valor) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *evento) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *evento) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *evento) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *evento) override;

private:
    QRectF Local() const; // the object's own rectangle, as stored (a line may run back)
    double TamanhoAlca() const;

    TCenaDesenho &FCena;
    TObjetoRelatorio FObjeto;
    int FAlca = -1;             // the handle being dragged
    QRectF FInicioRedimensiona; // the object's rectangle (scene) when it began
    bool FArrastando = false;
};

// One page of the template as the designer edits it: the sheet with its
// margins and grid, one item per object in the template's order (drawn last
// on top), selection, moving with the mouse and the arrow keys with the grid,
// the guides and the sheet's edges, resizing by handles.
class TCenaDesenho : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit TCenaDesenho(QObject *parent = nullptr);

    // Shows page `pagina` of `modelo`: only the items whose object changed are
    // drawn again.
    void Mostra(const TModeloRelatorio &modelo, int pagina);
    const TPaginaModelo &Folha() const { return FFolha; }

    int Quantidade() const { return int(FItens.size()); }
    TItemObjeto *Item(int indice) const { return FItens.at(indice); }
    // The objects as they stand now, in the template's order.
    QList<TObjetoRelatorio> ObjetosAtuais() const;

    QList<int> Selecao() const;
    void Seleciona(const QList<int> &indices);

    void DefineGrade(bool ativa);
    bool Grade() const { return FGrade; }
    // The view's scale (1.0: 100 %), for handles and guides of constant size on screen.
    void DefineEscala(double escala);
    double Escala() const { return FEscala; }

    TRenderizador &Renderizador() { return *FRenderizador; }
    const QList<QLineF> &Guias() const { return FGuias; }

    // Moving the selection: by mouse (a shift since the press) and by keys.
    void IniciaArrasto();
    void Arrasta(const QPointF &deslocamento);
    void TerminaArrasto();
    void MoveSelecao(const QPointF &passo);
    // A point of the sheet on the grid when the grid is on.
    QPointF NaGradeSeAtiva(const QPointF &ponto) const;
    // A point kept on the sheet.
    QPointF NaFolha(const QPointF &ponto) const;
    // The end of a resize.
    void TerminaRedimensiona();

signals:
    // Objects were moved or resized; `mescla` says how (TMesclaEdicao).
    void GeometriaAlterada(int mescla);

protected:
    void drawBackground(QPainter *painter, const QRectF &area) override;
    void drawForeground(QPainter *painter, const QRectF &area) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void MostraGuias(const QList<QLineF> &guias);
    QRectF Uniao(const QList<TItemObjeto *> &itens) const;

    TModeloRelatorio FVariaveis; // only the variables: what the renderer reads
    std::unique_ptr<TRenderizador> FRenderizador;
    TPaginaModelo FFolha; // the page shown, without its objects
    QList<TItemObjeto *> FItens;
    bool FGrade = true;
    double FEscala = 1.0;
    QList<QLineF> FGuias;

    struct TArrasto
    {
        bool Ativo = false;
        QList<std::pair<TItemObjeto *, QPointF>> Inicio;
        QRectF Uniao;
        QList<QRectF> Outros;
        bool Moveu = false;
    } FArrasto;
};
