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
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {

// Renders the drawing at whatever size and pixel ratio the button asks, kept
// in Qt's pixmap cache by drawing, size and mode: buttons ask again on every
// paint, and both vectormeters show the same drawings.
class MotorSvg : public QIconEngine
{
public:
    MotorSvg(QString nome, QByteArray svg) : FNome(std::move(nome)), FSvg(std::move(svg)) {}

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
        const QString chave = QStringLiteral("mv-desenho/%1/%2x%3@%4-%5")
                                  .arg(FNome)
                                  .arg(fisico.width())
                                  .arg(fisico.height())
                                  .arg(scale)
                                  .arg(int(mode));
        QPixmap pm;
        if (QPixmapCache::find(chave, &pm))
            return pm;
        pm = QPixmap(fisico);
        pm.fill(Qt::transparent);
        {
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing, true);
            if (mode == QIcon::Disabled)
                p.setOpacity(0.35);
            QSvgRenderer(FSvg).render(&p, QRectF(QPointF(), QSizeF(fisico)));
        }
        pm.setDevicePixelRatio(scale);
        QPixmapCache::insert(chave, pm);
        return pm;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    QIconEngine *clone() const override { return new MotorSvg(FNome, FSvg); }

private:
    QString FNome;
    QByteArray FSvg;
};

} // namespace

QIcon IconeDesenhado(const QString &nome)
{
    QFile arquivo(QStringLiteral(":/icones/%1.svg").arg(nome));
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return QIcon(new MotorSvg(nome, arquivo.readAll()));
}

#endif
