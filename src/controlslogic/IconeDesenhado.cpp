#include "controlslogic/IconeDesenhado.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <algorithm>
#include <array>

namespace {

constexpr std::array kLados{MV_ICONES_LADOS};

// The size drawn for `fisico` pixels: the smallest one not below it (scaled
// down if not exact), else the largest.
int LadoPara(const QSize &fisico)
{
    const int pedido = std::max(fisico.width(), fisico.height());
    const auto achado = std::lower_bound(kLados.begin(), kLados.end(), pedido);
    return achado == kLados.end() ? kLados.back() : *achado;
}

// Reads only the one size a button asks for, when it first asks (Qt's own
// icon reads every size given at once), and keeps what it made in Qt's
// pixmap cache by drawing, size and mode: buttons ask again on every paint,
// and both vectormeters show the same drawings.
class MotorPng : public QIconEngine
{
public:
    explicit MotorPng(QString nome) : FNome(std::move(nome)) {}

    void paint(QPainter *p, const QRect &r, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal escala = p->device() ? p->device()->devicePixelRatioF() : 1.0;
        p->drawPixmap(r, scaledPixmap(r.size() * escala, mode, state, escala));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels already (QIcon passes the logical size
    // times `scale`).
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const QSize fisico = size;
        if (fisico.isEmpty())
            return {};
        const QString chave = QStringLiteral("mv-icone/%1/%2x%3@%4-%5")
                                  .arg(FNome)
                                  .arg(fisico.width())
                                  .arg(fisico.height())
                                  .arg(scale)
                                  .arg(int(mode));
        QPixmap pm;
        if (QPixmapCache::find(chave, &pm))
            return pm;
        const int lado = LadoPara(fisico);
        const QPixmap desenho(QStringLiteral(":/icones/%1-%2.png").arg(FNome).arg(lado));
        pm = QPixmap(fisico);
        pm.fill(Qt::transparent);
        {
            QPainter p(&pm);
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            if (mode == QIcon::Disabled)
                p.setOpacity(0.35);
            p.drawPixmap(QRect(QPoint(), fisico), desenho);
        }
        pm.setDevicePixelRatio(scale);
        QPixmapCache::insert(chave, pm);
        return pm;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    QIconEngine *clone() const override { return new MotorPng(FNome); }

private:
    QString FNome;
};

} // namespace

QIcon IconeDesenhado(const QString &nome)
{
    return QIcon(new MotorPng(nome));
}
