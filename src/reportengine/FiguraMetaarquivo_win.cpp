#include "reportengine/Figura.h"
#include "reportengine/FiguraMetaarquivo.h"

#include <cstring>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// GDI plays both kinds: an enhanced metafile as it is, a Windows metafile
// after SetWinMetaFileBits has turned it into an enhanced one.

namespace {

// Sizes are in pixels of a 96 dpi screen, as pictures of other formats are.
constexpr int kPontosPorPolegada = 96;

// The 22-byte header that placeable WMF files put before the metafile:
// the picture's box in units of `unidadesPorPolegada`.
struct TCabecalhoColocavel
{
    qint16 Esquerda, Topo, Direita, Base;
    quint16 UnidadesPorPolegada;
};
constexpr int kTamanhoCabecalhoColocavel = 22;

bool EhColocavel(const QByteArray &bytes)
{
    return bytes.size() > kTamanhoCabecalhoColocavel &&
           bytes.startsWith(QByteArray::fromHex("d7cdc69a"));
}

bool EhEmf(const QByteArray &bytes)
{
    return bytes.size() >= 44 && bytes.mid(40, 4) == " EMF";
}

TCabecalhoColocavel LeColocavel(const QByteArray &bytes)
{
    TCabecalhoColocavel c{};
    const char *p = bytes.constData() + 6; // after the key and the handle
    std::memcpy(&c.Esquerda, p, 2);
    std::memcpy(&c.Topo, p + 2, 2);
    std::memcpy(&c.Direita, p + 4, 2);
    std::memcpy(&c.Base, p + 6, 2);
    std::memcpy(&c.UnidadesPorPolegada, p + 8, 2);
    return c;
}

QSize TamanhoColocavel(const TCabecalhoColocavel &c)
{
    if (c.UnidadesPorPolegada == 0)
        return {};
    const QSize tamanho((c.Direita - c.Esquerda) * kPontosPorPolegada / c.UnidadesPorPolegada,
                        (c.Base - c.Topo) * kPontosPorPolegada / c.UnidadesPorPolegada);
    return tamanho.isEmpty() ? QSize() : tamanho;
}

// The metafile as an enhanced one, or null. A WMF without the placeable
// header carries no size: it is given the size asked for.
HENHMETAFILE AbreMetaarquivo(const QByteArray &bytes, QSize pedido)
{
    if (EhEmf(bytes))
        return SetEnhMetaFileBits(UINT(bytes.size()),
                                  reinterpret_cast<const BYTE *>(bytes.constData()));
    METAFILEPICT imagem{};
    imagem.mm = MM_ANISOTROPIC;
    QByteArray wmf = bytes;
    QSize tamanho = pedido;
    if (EhColocavel(bytes)) {
        tamanho = TamanhoColocavel(LeColocavel(bytes));
        wmf = bytes.mid(kTamanhoCabecalhoColocavel);
    }
    if (!tamanho.isValid() || tamanho.isEmpty())
        return nullptr;
    // Extents in hundredths of a millimetre.
    imagem.xExt = tamanho.width() * 2540 / kPontosPorPolegada;
    imagem.yExt = tamanho.height() * 2540 / kPontosPorPolegada;
    return SetWinMetaFileBits(UINT(wmf.size()), reinterpret_cast<const BYTE *>(wmf.constData()),
                              nullptr, &imagem);
}

QSize TamanhoEmf(HENHMETAFILE emf)
{
    ENHMETAHEADER cabecalho{};
    if (!GetEnhMetaFileHeader(emf, sizeof cabecalho, &cabecalho))
        return {};
    // The frame is in hundredths of a millimetre.
    const RECTL &q = cabecalho.rclFrame;
    const QSize tamanho(int((q.right - q.left) * kPontosPorPolegada / 2540),
                        int((q.bottom - q.top) * kPontosPorPolegada / 2540));
    return tamanho.isEmpty() ? QSize() : tamanho;
}

QImage Falha(QString *erro)
{
    if (erro)
        *erro = kFormatoFiguraNaoSuportado;
    return {};
}

} // namespace

QImage DesenhaMetaarquivo(const QByteArray &bytes, QSize tamanho, QString *erro)
{
    if (!tamanho.isValid() || tamanho.isEmpty())
        tamanho = TamanhoMetaarquivo(bytes);
    if (!tamanho.isValid() || tamanho.isEmpty())
        return Falha(erro);
    HENHMETAFILE emf = AbreMetaarquivo(bytes, tamanho);
    if (!emf)
        return Falha(erro);

    // A top-down 32-bit DIB section: its rows are a QImage's rows.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = tamanho.width();
    info.bmiHeader.biHeight = -tamanho.height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = dc ? CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    QImage imagem;
    if (bitmap && bits) {
        HGDIOBJ anterior = SelectObject(dc, bitmap);
        const RECT area{0, 0, tamanho.width(), tamanho.height()};
        FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        const bool tocou = PlayEnhMetaFile(dc, emf, &area);
        GdiFlush();
        if (tocou)
            imagem = QImage(static_cast<const uchar *>(bits), tamanho.width(), tamanho.height(),
                            tamanho.width() * 4, QImage::Format_RGB32)
                         .copy();
        SelectObject(dc, anterior);
    }
    if (bitmap)
        DeleteObject(bitmap);
    if (dc)
        DeleteDC(dc);
    DeleteEnhMetaFile(emf);
    return imagem.isNull() ? Falha(erro) : imagem;
}

QSize TamanhoMetaarquivo(const QByteArray &bytes)
{
    if (EhColocavel(bytes))
        return TamanhoColocavel(LeColocavel(bytes));
    if (!EhEmf(bytes))
        return {}; // a bare WMF says nothing of its size
    HENHMETAFILE emf = AbreMetaarquivo(bytes, {});
    if (!emf)
        return {};
    const QSize tamanho = TamanhoEmf(emf);
    DeleteEnhMetaFile(emf);
    return tamanho;
}
