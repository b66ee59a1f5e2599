/*
 * Reads, checks, measures and decodes report pictures kept as raw bytes. Bytes with a metafile
 * header go to the metafile functions; all other bytes go through QImageReader on an in-memory
 * buffer. The reading functions first install, once per process, a logging filter that mutes info
 * and warning messages from the image-I/O category and still calls the filter installed before it.
 * LeArquivoFigura checks a file before its bytes are kept, CarregaFigura stores bytes in an object
 * and may size its frame, and DecodificaFigura decodes them at the drawing size.
 */
#include "reportengine/Figura.h"

#include "reportengine/FiguraMetaarquivo.h"
#include "reportengine/ModeloRelatorio.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <mutex>

namespace {

QLoggingCategory::CategoryFilter FFiltroAnterior = nullptr;

void FiltroCategorias(QLoggingCategory *categoria)
{
    // The earlier filter runs first, and this one then overrides it for the image category.
    if (FFiltroAnterior)
        FFiltroAnterior(categoria);
    // The image library's own notes on a picture ("libpng warning: iCCP:
    // ...") are no message of this program: what cannot be drawn is told
    // by the report in its own words.
    if (qstrcmp(categoria->categoryName(), "qt.gui.imageio") == 0) {
        categoria->setEnabled(QtInfoMsg, false);
        categoria->setEnabled(QtWarningMsg, false);
    }
}

void SilenciaBibliotecasDeFiguras()
{
    // A second install would return this same filter as the previous one, so the filter would then
    // call itself without end.
    static std::once_flag feito;
    std::call_once(feito,
                   [] { FFiltroAnterior = QLoggingCategory::installFilter(FiltroCategorias); });
}

bool Gira90(QImageIOHandler::Transformations t)
{
    return t & QImageIOHandler::TransformationRotate90;
}

// Size before the photo's own orientation is applied, as the reader wants it.
QSize Armazenado(const QSize &vertical, QImageIOHandler::Transformations t)
{
    // The requested size is upright, but the reader scales in stored orientation: 300×400 upright
    // with a 90° turn asks for 400×300.
    return Gira90(t) ? vertical.transposed() : vertical;
}

} // namespace

bool EhMetaarquivo(const QByteArray &bytes)
{
    if (bytes.startsWith(QByteArray::fromHex("d7cdc69a")))
        return true; // placeable WMF
    // At least 44 bytes are needed so that the signature read at offset 40 is really there.
    if (bytes.size() >= 44 && bytes.mid(40, 4) == " EMF" &&
        bytes.startsWith(QByteArray::fromHex("01000000")))
        return true;
    return bytes.size() >= 18 && (bytes.startsWith(QByteArray::fromHex("01000900")) ||
                                  bytes.startsWith(QByteArray::fromHex("02000900")));
}

QSize TamanhoFigura(const QByteArray &bytes)
{
    SilenciaBibliotecasDeFiguras();
    if (EhMetaarquivo(bytes))
        return TamanhoMetaarquivo(bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader leitor(&buffer);
    leitor.setAutoTransform(true);
    // The size comes from the header without decoding; the swap makes it upright when the photo is
    // turned 90°.
    const QSize tamanho = leitor.size();
    if (!tamanho.isValid())
        return {};
    return Gira90(leitor.transformation()) ? tamanho.transposed() : tamanho;
}

QImage DecodificaFigura(const QByteArray &bytes, QSize tamanho, QString *erro)
{
    SilenciaBibliotecasDeFiguras();
    auto falha = [erro](const QString &motivo) {
        if (erro)
            *erro = motivo;
        return QImage();
    };
    if (bytes.isEmpty())
        return falha(QStringLiteral("figura vazia"));
    if (EhMetaarquivo(bytes))
        return DesenhaMetaarquivo(bytes, tamanho, erro);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader leitor(&buffer);
    leitor.setAutoTransform(true);
    if (!leitor.canRead())
        return falha(kFormatoFiguraNaoSuportado);
    const QSize proprio = leitor.size();
    const bool vetorial = leitor.format() == "svg" || leitor.format() == "svgz";
    if (!vetorial) {
        if (!proprio.isValid() || proprio.isEmpty())
            return falha(QStringLiteral("figura sem tamanho válido"));
        // The product is taken in 64 bits so that huge dimensions do not overflow int. SVG skips
        // these checks because it renders at any size.
        if (qint64(proprio.width()) * proprio.height() > kMaximoPixelsFigura)
            return falha(QStringLiteral("figura grande demais (%1 × %2 pixels)")
                             .arg(proprio.width())
                             .arg(proprio.height()));
    }
    const QImageIOHandler::Transformations giro = leitor.transformation();
    QSize alvo = Armazenado(tamanho, giro);
    // A raster picture is never enlarged, but each side is bounded on its own. A request of
    // 5000×100 for a 4000×3000 photo decodes at 4000×100.
    if (!vetorial && proprio.isValid())
        alvo = alvo.boundedTo(proprio);
    // With an invalid or empty request, the picture decodes at its own size.
    if (alvo.isValid() && !alvo.isEmpty() && alvo != proprio)
        leitor.setScaledSize(alvo);
    QImage imagem = leitor.read();
    if (imagem.isNull())
        return falha(QStringLiteral("figura ilegível: %1").arg(leitor.errorString()));
    return imagem;
}

TArquivoFigura LeArquivoFigura(const QString &caminho)
{
    SilenciaBibliotecasDeFiguras();
    TArquivoFigura figura;
    // Opening a pipe or a device could wait for ever, or never end reading.
    const QFileInfo info(caminho);
    // A path that does not exist falls through to open, which fails with its own message.
    if (info.exists() && !info.isFile()) {
        figura.Erro = QStringLiteral("A figura \"%1\" não é um arquivo comum (é uma pasta, um "
                                     "dispositivo, um FIFO ou um socket).")
                          .arg(caminho);
        return figura;
    }
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        figura.Erro = QStringLiteral("Não foi possível abrir a figura \"%1\".").arg(caminho);
        return figura;
    }
    // Never more than the bound, even from a file that grows while read.
    const QByteArray bytes = arquivo.read(kTamanhoMaximoArquivoFigura + 1);
    if (arquivo.size() > kTamanhoMaximoArquivoFigura ||
        bytes.size() > kTamanhoMaximoArquivoFigura) {
        figura.Erro = QStringLiteral("A figura \"%1\" é grande demais (mais de %2 MB).")
                          .arg(caminho)
                          .arg(kTamanhoMaximoArquivoFigura / (1024 * 1024));
        return figura;
    }
    QString motivo;
    if (EhMetaarquivo(bytes)) {
        // A metafile must yield a valid size; other bytes only need a reader that recognises them.
        if (!TamanhoMetaarquivo(bytes).isValid()) {
            figura.Erro = kFormatoFiguraNaoSuportado;
            return figura;
        }
    } else {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader leitor(&buffer);
        if (!leitor.canRead()) {
            figura.Erro = kFormatoFiguraNaoSuportado;
            return figura;
        }
    }
    figura.Bytes = bytes;
    return figura;
}

void CarregaFigura(TObjetoRelatorio &objeto, const QByteArray &bytes)
{
    objeto.Figura = bytes;
    // A frame with a manual size keeps that size; only the bytes change.
    if (!objeto.TamanhoAutomatico)
        return;
    // Larger than an A3 sheet is never what an automatic size means.
    constexpr int kMaximo = 1600;
    const QSize tamanho = TamanhoFigura(bytes);
    if (tamanho.isValid() && !tamanho.isEmpty()) {
        // The aspect ratio is kept: a 3200×2400 picture gets a 1600×1200 frame. An unreadable size
        // leaves the frame as it was.
        const QSize limitado = tamanho.width() > kMaximo || tamanho.height() > kMaximo
                                   ? tamanho.scaled(kMaximo, kMaximo, Qt::KeepAspectRatio)
                                   : tamanho;
        objeto.Largura = limitado.width();
        objeto.Altura = limitado.height();
    }
}
