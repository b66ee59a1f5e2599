#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

struct TObjetoRelatorio;

// Pictures of templates: kept as the original bytes of their file, decoded
// only when drawn, at the size they occupy on the output, so a photo of
// many megapixels costs what its frame needs and no more.

// A picture file larger than this is not one a report can use.
inline constexpr qint64 kTamanhoMaximoArquivoFigura = 64 * 1024 * 1024;
// Beyond this many pixels a picture is refused before decoding: a bound on
// time and memory whatever the file claims.
inline constexpr qint64 kMaximoPixelsFigura = 200'000'000;

struct TArquivoFigura
{
    QByteArray Bytes; // empty when Erro is set
    QString Erro;
};

// Reads a picture file and checks that it can be drawn: every format the
// image reader knows, SVG included. Windows metafiles (.wmf, .emf) go to the
// platform's metafile support.
TArquivoFigura LeArquivoFigura(const QString &caminho);

// The picture's own size in pixels (upright), or an invalid size when it
// cannot be read.
QSize TamanhoFigura(const QByteArray &bytes);

// The picture decoded at `tamanho` pixels (a raster one never above its own
// size). A null image when it cannot be, with the reason in `erro`.
QImage DecodificaFigura(const QByteArray &bytes, QSize tamanho, QString *erro = nullptr);

// Puts a picture into a picture object; with automatic size the frame takes
// the picture's own size, one pixel per report unit (bounded to a sheet).
void CarregaFigura(TObjetoRelatorio &objeto, const QByteArray &bytes);

// Whether the bytes are a Windows metafile (placeable or plain WMF, EMF).
bool EhMetaarquivo(const QByteArray &bytes);

inline const QString kFormatoFiguraNaoSuportado = QStringLiteral("Formato de figura não suportado");
