#pragma once

#include <QGraphicsView>

class TCenaDesenho;

// The MIME type of a variable dragged from the data tree: its name in UTF-8.
inline const QString kTipoMimeVariavel = QStringLiteral("application/x-balanceador-variavel");

// The view of the designer's page: zoom (1.0 shows the sheet at its real
// size on a 96 dpi screen, as the preview does), rubber-band selection and
// the drop of a variable from the data tree.
class TVistaDesenho : public QGraphicsView
{
    Q_OBJECT

public:
    explicit TVistaDesenho(TCenaDesenho *cena, QWidget *parent = nullptr);

    void DefineZoom(double fator);
    double Zoom() const { return FZoom; }

signals:
    // A variable was dropped at `ponto` (scene coordinates).
    void VariavelSolta(const QString &nome, const QPointF &ponto);

protected:
    void dragEnterEvent(QDragEnterEvent *evento) override;
    void dragMoveEvent(QDragMoveEvent *evento) override;
    void dropEvent(QDropEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;

private:
    TCenaDesenho *FCena;
    double FZoom = 1.0;
    // The selected object whose handle is being dragged, lifted above the
    // others meanwhile: a handle is reachable even under another object.
    QGraphicsItem *FElevado = nullptr;
    double FZElevado = 0;
};
