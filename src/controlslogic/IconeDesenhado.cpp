#include "controlslogic/IconeDesenhado.h"

#ifdef MV_ICONES_PNG

QIcon IconeDesenhado(const QString &nome)
{
    QIcon icone;
    for (const int lado : {MV_ICONES_PNG})
        icone.addFile(QStringLiteral(":/icones/%1-%2.png").arg(nome).arg(lado), QSize(lado, lado));
    return icone;
}

#else

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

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

QIcon IconeDesenhado(const QString &nome)
{
    QFile arquivo(QStringLiteral(":/icones/%1.svg").arg(nome));
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return QIcon(new MotorSvg(arquivo.readAll()));
}

#endif
