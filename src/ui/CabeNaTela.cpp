#include "ui/CabeNaTela.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The window manager's frame is not known before the first show: room for a
// title bar and borders.
constexpr int kMolduraLargura = 16;
constexpr int kMolduraAltura = 40;

} // namespace

void CentraNaTela(QWidget &janela)
{
    const QScreen *tela = janela.screen() ? janela.screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    // The layout may want more than the size set in code.
    janela.resize(janela.size().expandedTo(janela.minimumSizeHint()));
    CabeNaTela(janela);
    const QRect area = tela->availableGeometry();
    janela.move(area.left() + qMax(0, (area.width() - janela.width() - kMolduraLargura) / 2),
                area.top() + qMax(0, (area.height() - janela.height() - kMolduraAltura) / 2));
}

QSize MolduraEstimada()
{
    return {kMolduraLargura, kMolduraAltura};
}

void CabeNaTela(QWidget &janela)
{
    const QScreen *tela = janela.screen() ? janela.screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QRect area = tela->availableGeometry();
    const QSize limite(area.width() - kMolduraLargura, area.height() - kMolduraAltura);
    if (janela.width() <= limite.width() && janela.height() <= limite.height())
        return;
    janela.resize(janela.size().boundedTo(limite).expandedTo(janela.minimumSize()));
    janela.move(area.left() + (area.width() - janela.width() - kMolduraLargura) / 2,
                area.top() + (area.height() - janela.height() - kMolduraAltura) / 2);
}
