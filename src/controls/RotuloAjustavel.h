#pragma once

#include <QLabel>

// A centred plain-text label whose font is as large as its width allows,
// between the window's own size and `ampliacao` times it, so each line keeps
// to one row (a phrase is never broken before its unit). Only below the
// window's own size do words wrap.
class TRotuloAjustavel : public QLabel
{
public:
    explicit TRotuloAjustavel(qreal ampliacao, QWidget *parent = nullptr);

    // The text, shown when not empty and hidden when empty.
    void Mostra(const QString &texto);
    // Two labels side by side under two panels of the same height (the
    // planes' lines): each is shown while either has text, and both are as
    // tall as the taller, so the panels above them stay level.
    void FormaPar(TRotuloAjustavel &outro);

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    void Ajusta();
    void Alinha();
    int AlturaDoTexto() const;

    qreal FBase;
    qreal FAmpliacao;
    TRotuloAjustavel *FPar = nullptr;
};
