#include "controlslogic/IconesVectormeter.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// Drawn on a 48 x 48 grid.
const char *const SvgInvertAngle = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48">
<path d="M13 19 h14 l5 19 h-24 z" fill="#5d6b7a" stroke="#2b3a4a" stroke-width="2" stroke-linejoin="round"/>
<circle cx="20" cy="14" r="5" fill="none" stroke="#2b3a4a" stroke-width="2.5"/>
<rect x="14" y="27" width="12" height="2.5" rx="1" fill="#e8edf2"/>
<circle cx="37" cy="12" r="8.5" fill="#1f8a3a"/>
<path d="M37 7.5 v9 M32.5 12 h9" stroke="#ffffff" stroke-width="2.6" stroke-linecap="round"/>
<circle cx="37" cy="33" r="8.5" fill="#c9302c"/>
<path d="M32.5 33 h9" stroke="#ffffff" stroke-width="2.6" stroke-linecap="round"/>
</svg>)";

const char *const SvgArc = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48">
<path d="M8 40 A32 32 0 0 1 40 8" fill="none" stroke="#2b3a4a" stroke-width="3" stroke-linecap="round"/>
<path d="M8 40 L40 40" stroke="#8a96a3" stroke-width="1.5" stroke-dasharray="3 2"/>
<g stroke="#1f6fd1" stroke-width="2.5" stroke-linecap="round">
<path d="M8 40 l-0.1 -6"/><path d="M12.3 24 l-5 -2.5"/><path d="M24 12.3 l-2.6 -5"/><path d="M40 8 l-6 0"/>
</g>
<text x="30" y="34" font-family="DejaVu Sans, Arial, sans-serif" font-size="15" font-weight="bold" fill="#1f6fd1" text-anchor="middle">1°</text>
</svg>)";

const char *const SvgMassDivider = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48">
<circle cx="24" cy="24" r="20" fill="none" stroke="#8a96a3" stroke-width="1.5"/>
<path d="M24 24 L24 4 M24 24 L38.1 9.9" stroke="#2b3a4a" stroke-width="2" stroke-linecap="round"/>
<path d="M24 24 L33 6.5" stroke="#c9302c" stroke-width="2" stroke-dasharray="3 2" stroke-linecap="round"/>
<circle cx="24" cy="9" r="4.5" fill="#1f6fd1" stroke="#0f3f7a" stroke-width="1"/>
<circle cx="34.6" cy="13.4" r="4.5" fill="#1f6fd1" stroke="#0f3f7a" stroke-width="1"/>
<circle cx="24" cy="24" r="2.2" fill="#2b3a4a"/>
<path d="M10 36 h10 M14 32 l-4 4 4 4 M38 36 h-10 M34 32 l4 4 -4 4" fill="none" stroke="#2b3a4a" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)";

const char *const SvgRaio = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48">
<circle cx="21" cy="24" r="17" fill="#e8edf2" stroke="#2b3a4a" stroke-width="2.5"/>
<path d="M21 24 L35 14.5" stroke="#1f6fd1" stroke-width="2.5" stroke-linecap="round"/>
<circle cx="21" cy="24" r="2.5" fill="#2b3a4a"/>
<circle cx="35" cy="14.5" r="3.5" fill="#1f6fd1"/>
<text x="17" y="38" font-family="DejaVu Sans, Arial, sans-serif" font-size="13" font-weight="bold" fill="#2b3a4a" text-anchor="middle">R</text>
<text x="37" y="45" font-family="DejaVu Sans, Arial, sans-serif" font-size="8" font-weight="bold" fill="#1f6fd1" text-anchor="middle">mm</text>
</svg>)";

const char *const SvgPesoPadrao = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48">
<ellipse cx="24" cy="32" rx="17" ry="7" fill="#5d6b7a" stroke="#2b3a4a" stroke-width="1.5"/>
<ellipse cx="24" cy="27" rx="17" ry="7" fill="#8794a1" stroke="#2b3a4a" stroke-width="1.5"/>
<ellipse cx="24" cy="22" rx="17" ry="7" fill="#b8c2cc" stroke="#2b3a4a" stroke-width="1.5"/>
<ellipse cx="24" cy="22" rx="6" ry="2.6" fill="#ffffff" stroke="#2b3a4a" stroke-width="1.5"/>
<path d="M24 3 v9 M20 8.5 l4 4 4 -4" fill="none" stroke="#1f6fd1" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)";

const char *SvgDe(TIconeVectormeter icone)
{
    switch (icone) {
    case TIconeVectormeter::InvertAngle:
        return SvgInvertAngle;
    case TIconeVectormeter::Arc:
        return SvgArc;
    case TIconeVectormeter::MassDivider:
        return SvgMassDivider;
    case TIconeVectormeter::Raio:
        return SvgRaio;
    case TIconeVectormeter::PesoPadrao:
        return SvgPesoPadrao;
    }
    return SvgArc;
}

// Renders the drawing at whatever size and pixel ratio the button asks,
// once per size: buttons ask again on every paint.
class MotorSvg : public QIconEngine
{
public:
    explicit MotorSvg(QByteArray svg) : FSvg(std::move(svg)) {}

    void paint(QPainter *p, const QRect &r, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal escala = p->device() ? p->device()->devicePixelRatioF() : 1.0;
        p->drawPixmap(r, scaledPixmap(r.size(), mode, state, escala));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const QSize fisico = size * scale;
        const QString chave =
            QStringLiteral("%1x%2-%3").arg(fisico.width()).arg(fisico.height()).arg(int(mode));
        auto achado = FCache.constFind(chave);
        if (achado != FCache.constEnd())
            return *achado;
        QPixmap pm(fisico);
        pm.fill(Qt::transparent);
        {
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing, true);
            if (mode == QIcon::Disabled)
                p.setOpacity(0.35);
            QSvgRenderer(FSvg).render(&p, QRectF(QPointF(), QSizeF(fisico)));
        }
        pm.setDevicePixelRatio(scale);
        FCache.insert(chave, pm);
        return pm;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    QIconEngine *clone() const override { return new MotorSvg(FSvg); }

private:
    QByteArray FSvg;
    QHash<QString, QPixmap> FCache;
};

} // namespace

QIcon IconeVectormeter(TIconeVectormeter icone)
{
    return QIcon(new MotorSvg(QByteArray(SvgDe(icone))));
}
