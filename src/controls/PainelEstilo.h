#pragma once

// TPainelEstilo: a panel with a caption and one of three looks (plain,
// themed, gradient) and a flat rounded border; the vectormeter's panels and
// the vectormeter itself are of this kind.

#include "controlslogic/AjusteTexto.h"

#include <QColor>
#include <QWidget>
#include <utility>

enum class TVisualStyle
{
    vsClassic,
    vsXP,
    vsGradient
};

class TPainelEstilo : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TVisualStyle VisualStyle READ VisualStyle WRITE SetVisualStyle)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(QColor GradientColorStart READ GradientColorStart WRITE SetGradientColorStart)
    Q_PROPERTY(QColor GradientColorStop READ GradientColorStop WRITE SetGradientColorStop)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(bool BorderVisible READ BorderVisible WRITE SetBorderVisible)

public:
    explicit TPainelEstilo(QWidget *parent = nullptr);

    // A carriage return in the caption starts a new line.
    const QString &Caption() const { return FCaption; }
    void SetCaption(const QString &texto);
    TVisualStyle VisualStyle() const { return FVisualStyle; }
    void SetVisualStyle(TVisualStyle s);
    QColor Color() const { return FColor; }
    void SetColor(const QColor &c);
    QColor GradientColorStart() const { return FGradienteInicio; }
    void SetGradientColorStart(const QColor &c);
    QColor GradientColorStop() const { return FGradienteFim; }
    void SetGradientColorStop(const QColor &c);
    QColor FontColor() const { return FCorFonte; }
    // The two ends of the fill the text lies on (the same colour twice
    // unless the look is a gradient; the themed sheen stays close to it).
    std::pair<QColor, QColor> ExtremosDoFundo() const;
    void SetFontColor(const QColor &c);
    bool BorderVisible() const { return FBorda; }
    void SetBorderVisible(bool b);
    // Rounded corners; a square panel paints every pixel itself, which
    // spares a large panel the background fill underneath.
    bool Arredondado() const { return FArredondado; }
    void SetArredondado(bool b);

    // Draws the panel's background, border and caption.
    void PintaPainel(QPainter &p) const;
    // The caption as it is drawn: in the panel's font, or smaller where
    // that would not fit inside the border, so no line is ever cut.
    TextoAjustado TextoPintado() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void AtualizaNomeAcessivel();

    QString FCaption;
    TVisualStyle FVisualStyle = TVisualStyle::vsClassic;
    QColor FColor;
    QColor FGradienteInicio;
    QColor FGradienteFim;
    QColor FCorFonte;
    bool FBorda = true;
    bool FArredondado = true;
};
