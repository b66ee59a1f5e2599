#include "reportwindows/PreviewRelatorio.h"

#include "reportengine/Renderizador.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStringList>
#include <algorithm>

namespace {
constexpr int kMargem = 10; // grey around and between the sheets
constexpr double kPixelsPorMm = 96.0 / 25.4;
} // namespace

// The sheets inside the scroll area.
class TFolhasPreview : public QWidget
{
public:
    explicit TFolhasPreview(TPreviewRelatorio &preview) : QWidget(&preview), FPreview(preview) {}

protected:
    void paintEvent(QPaintEvent *evento) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 128, 128));
        int y = kMargem;
        for (int i = 0; i < FPreview.Paginas(); ++i) {
            const QSize tamanho = FPreview.TamanhoPagina(i, FPreview.FatorAtual());
            const QRect folha(std::max(kMargem, (width() - tamanho.width()) / 2), y,
                              tamanho.width(), tamanho.height());
            if (folha.intersects(evento->rect()))
                painter.drawImage(folha, FPreview.ImagemPagina(i));
            y += tamanho.height() + kMargem;
        }
    }

private:
    TPreviewRelatorio &FPreview;
};

TPreviewRelatorio::TPreviewRelatorio(QWidget *parent) : QScrollArea(parent)
{
    FFolhas = new TFolhasPreview(*this);
    setWidget(FFolhas);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    Reorganiza();
}

void TPreviewRelatorio::Prepara(const TModeloRelatorio &modelo, const QString &figuraPeca)
{
    FModelo = modelo;
    FFiguraPeca = figuraPeca;
    TRenderizador renderizador(FModelo, FFiguraPeca);
    FImpressas = renderizador.PaginasImpressas();
    FTamanhosMm.clear();
    // The painted pages, as a screen reader says them.
    QStringList paginas;
    for (int indice : FImpressas) {
        FTamanhosMm.append(renderizador.TamanhoMm(indice));
        paginas.append(
            QStringLiteral("Página %1 de %2\n").arg(paginas.size() + 1).arg(FImpressas.size()) +
            renderizador.TextoPagina(indice));
    }
    setAccessibleDescription(paginas.join(QStringLiteral("\n\n")));
    FCache.clear();
    Reorganiza();
}

void TPreviewRelatorio::Limpa()
{
    Prepara(TModeloRelatorio(), QString());
}

void TPreviewRelatorio::DefineZoom(TModoZoom modo, double fator)
{
    FModo = modo;
    FFator = fator;
    Reorganiza();
}

double TPreviewRelatorio::FatorAtual() const
{
    if (FModo == TModoZoom::Fator || FTamanhosMm.isEmpty())
        return FFator;
    const QSizeF mm = FTamanhosMm.first();
    const QSize vista = viewport()->size();
    const double largura = (vista.width() - 2 * kMargem) / (mm.width() * kPixelsPorMm);
    if (FModo == TModoZoom::LarguraPagina)
        return std::max(0.05, largura);
    const double altura = (vista.height() - 2 * kMargem) / (mm.height() * kPixelsPorMm);
    return std::max(0.05, std::min(largura, altura));
}

QSize TPreviewRelatorio::TamanhoPagina(int i, double fator) const
{
    const QSizeF mm = FTamanhosMm.at(i);
    return QSize(std::max(1, qRound(mm.width() * kPixelsPorMm * fator)),
                 std::max(1, qRound(mm.height() * kPixelsPorMm * fator)));
}

QImage TPreviewRelatorio::ImagemPagina(int i) const
{
    const double fator = FatorAtual();
    if (fator != FFatorCache) {
        FCache.clear();
        FFatorCache = fator;
    }
    if (FCache.size() != FImpressas.size())
        FCache = QList<QImage>(FImpressas.size());
    QImage &imagem = FCache[i];
    if (imagem.isNull()) {
        const qreal escala = devicePixelRatioF();
        imagem = QImage(TamanhoPagina(i, fator) * escala, QImage::Format_ARGB32_Premultiplied);
        imagem.fill(Qt::white);
        QPainter painter(&imagem);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        TRenderizador(FModelo, FFiguraPeca)
            .DesenhaPagina(painter, FImpressas.at(i), 96.0 * fator * escala);
        imagem.setDevicePixelRatio(escala);
    }
    return imagem;
}

void TPreviewRelatorio::Reorganiza()
{
    const double fator = FatorAtual();
    int largura = 0, altura = kMargem;
    for (int i = 0; i < Paginas(); ++i) {
        const QSize tamanho = TamanhoPagina(i, fator);
        largura = std::max(largura, tamanho.width());
        altura += tamanho.height() + kMargem;
    }
    const QSize vista = viewport()->size();
    FFolhas->resize(std::max(largura + 2 * kMargem, vista.width()),
                    std::max(altura, vista.height()));
    FFolhas->update();
}

void TPreviewRelatorio::resizeEvent(QResizeEvent *evento)
{
    QScrollArea::resizeEvent(evento);
    Reorganiza();
}
