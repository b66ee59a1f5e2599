#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Windows metafiles (.wmf, .emf) are drawn by the platform when it can:
// one file per platform. Both return a null image and the reason when the
// picture cannot be drawn.
QImage DesenhaMetaarquivo(const QByteArray &bytes, QSize tamanho, QString *erro);
// The metafile's own size in pixels, or an invalid size.
QSize TamanhoMetaarquivo(const QByteArray &bytes);
