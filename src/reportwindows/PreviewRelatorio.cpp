/*
 * Shows a report template as a column of page sheets in a scroll area, with the page images built
 * by a TPreparacaoRelatorio. Prepara reads the page sizes and resets state, and Reorganiza sizes
 * the sheet widget for the current zoom. Desenha starts a preparation and cancels any running one.
 * Recebe stores the images, or Esgotou records the time limit, and both emit Preparado. Until new
 * images arrive, the sheets paint the cached ones scaled, or white.
 */
#include "reportwindows/PreviewRelatorio.h"

#include "reportengine/PreparacaoRelatorio.h"
#include "reportengine/Renderizador.h"
#include "ui/NomeControle.h"

#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>
#include <algorithm>

namespace {
constexpr int kMargem = 10; // grey around and between the sheets
// 96 pixels per inch over 25.4 mm per inch, about 3.78 pixels per mm at zoom 1.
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
            // Each sheet is centred but never closer than kMargem to the left edge, and sheets
            // stack with kMargem between them, matching the height Reorganiza adds up.
            const QRect folha(std::max(kMargem, (width() - tamanho.width()) / 2), y,
                              tamanho.width(), tamanho.height());
            // Sheets outside the repaint rectangle are skipped but still advance y.
            if (!folha.intersects(evento->rect())) {
            } else if (const QImage imagem = FPreview.ImagemPagina(i); !imagem.isNull()) {
                painter.drawImage(folha, imagem); // scaled while another zoom is drawn
            } else {
                painter.fillRect(folha, Qt::white);
            }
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
    // Reorganiza sets the sheet widget's size itself from the page sizes.
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    FEstado = new QLabel(viewport());
    NomeiaControle(FEstado, QStringLiteral("lblPreparando"), QStringLiteral("Estado do preview"));
    FEstado->setAutoFillBackground(true);
    FEstado->setMargin(6);
    FEstado->setWordWrap(true);
    FEstado->hide();
    FNovoZoom = new QTimer(this);
    FNovoZoom->setSingleShot(true);
    // The 100 ms delay folds a burst of resize events into one redraw.
    FNovoZoom->setInterval(100);
    connect(FNovoZoom, &QTimer::timeout, this, [this] { Desenha(false); });
    Reorganiza();
}

TPreviewRelatorio::~TPreviewRelatorio()
{
    // The window goes with the program: no drawing may run past it.
    EncerraPreparacoes(PrazoRelatorio());
}

void TPreviewRelatorio::Prepara(const TModeloRelatorio &modelo, const QString &figuraPeca)
{
    FModelo = modelo;
    FFiguraPeca = figuraPeca;
    // Only page sizes are read here; the images come later from Desenha. FTamanhosMm[i] is the
    // size of printed page FImpressas[i].
    const TRenderizador renderizador(FModelo, FFiguraPeca);
    FImpressas = renderizador.PaginasImpressas();
    FTamanhosMm.clear();
    for (int indice : FImpressas)
        FTamanhosMm.append(renderizador.TamanhoMm(indice));
    FCache.clear();
    FAvisos.clear();
    FEsgotado = false;
    setAccessibleDescription(QString());
    Reorganiza();
    Desenha(true);
}

void TPreviewRelatorio::Desenha(bool comTexto)
{
    FNovoZoom->stop();
    // A zoom asked while the text was still being prepared prepares it too.
    comTexto = comTexto || FTextoPendente;
    // Remembers that the accessible text is still owed, so a later zoom-only redraw asks for it
    // again.
    FTextoPendente = comTexto;
    if (FPreparacao) {
        // Another template, record or zoom: what was being prepared is no
        // longer wanted.
        FPreparacao->Cancela();
        DescartaPreparacao();
    }
    if (FImpressas.isEmpty()) {
        MostraEstado({});
        emit Preparado();
        return;
    }
    // At zoom 1.5, for example, the images are asked for at 144 dpi and at the screen's pixel
    // ratio.
    const double fator = FatorAtual();
    FFatorPedido = fator;
    auto *preparacao = new TPreparacaoRelatorio(
        FModelo, FFiguraPeca, 96.0 * fator, devicePixelRatioF(), comTexto, PrazoRelatorio(), this);
    FPreparacao = preparacao;
    connect(preparacao, &TPreparacaoRelatorio::Pronto, this,
            [this, comTexto](const TPaginasPreparadas &paginas) { Recebe(paginas, comTexto); });
    connect(preparacao, &TPreparacaoRelatorio::Esgotado, this, &TPreviewRelatorio::Esgotou);
    MostraEstado(QStringLiteral("Preparando…"));
}

void TPreviewRelatorio::Recebe(const TPaginasPreparadas &paginas, bool comTexto)
{
    DescartaPreparacao();
    FCache = paginas.Imagens;
    if (comTexto)
        setAccessibleDescription(paginas.Texto);
    for (const QString &aviso : paginas.Avisos)
        if (!FAvisos.contains(aviso))
            FAvisos.append(aviso);
    MostraEstado({});
    FFolhas->update();
    // Cleared only by a preparation that carried the text.
    FTextoPendente = FTextoPendente && !comTexto;
    emit Preparado();
    // The view changed size while this was drawn.
    if (FatorAtual() != FFatorPedido)
        FNovoZoom->start();
}

void TPreviewRelatorio::Esgotou()
{
    DescartaPreparacao();
    FEsgotado = true;
    FCache.clear();
    const QString mensagem = MensagemPrazoEsgotado(PrazoRelatorio());
    FAvisos.append(mensagem);
    MostraEstado(mensagem);
    FFolhas->update();
    emit Preparado();
}

void TPreviewRelatorio::MostraEstado(const QString &texto)
{
    FEstado->setText(texto);
    FEstado->setVisible(!texto.isEmpty());
    if (!texto.isEmpty()) {
        // The banner is at most 400 pixels wide, narrower on a small view, and sits kMargem below
        // the top.
        FEstado->setFixedWidth(std::min(viewport()->width() - 2 * kMargem, 400));
        FEstado->adjustSize();
        FEstado->move((viewport()->width() - FEstado->width()) / 2, kMargem);
        FEstado->raise();
    }
}

void TPreviewRelatorio::DescartaPreparacao()
{
    // Deleted later (it may be the sender), but gone for us now: whoever
    // hears Preparado next sees nothing pending.
    FPreparacao->deleteLater();
    FPreparacao = nullptr;
}

bool TPreviewRelatorio::Preparando() const
{
    return FPreparacao != nullptr;
}

void TPreviewRelatorio::Limpa()
{
    Prepara(TModeloRelatorio(), QString());
}

void TPreviewRelatorio::DefineZoom(TModoZoom modo, double fator)
{
    const double antes = FatorAtual();
    FModo = modo;
    FFator = fator;
    Reorganiza();
    if (FatorAtual() != antes && !FImpressas.isEmpty() && !FEsgotado)
        Desenha(false);
}

double TPreviewRelatorio::FatorAtual() const
{
    // A fixed factor, or no pages, returns FFator. Fit modes use the first page: a 210 mm wide
    // page in an 814-pixel viewport gives (814 − 20) / (210 × 3.78) ≈ 1.0, never below 0.05.
    if (FModo == TModoZoom::Fator || FTamanhosMm.isEmpty())
        return FFator;
    const QSizeF mm = FTamanhosMm.first();
    const QSize vista = viewport()->size();
    const double largura = (vista.width() - 2 * kMargem) / (mm.width() * kPixelsPorMm);
    if (FModo == TModoZoom::LarguraPagina)
        return std::max(0.05, largura);
    // Whole-page fit takes the smaller of the width and height factors.
    const double altura = (vista.height() - 2 * kMargem) / (mm.height() * kPixelsPorMm);
    return std::max(0.05, std::min(largura, altura));
}

QSize TPreviewRelatorio::TamanhoPagina(int i, double fator) const
{
    const QSizeF mm = FTamanhosMm.at(i);
    // Rounded, and at least 1 pixel each way, so a tiny zoom still gives a sheet that can be
    // drawn.
    return QSize(std::max(1, qRound(mm.width() * kPixelsPorMm * fator)),
                 std::max(1, qRound(mm.height() * kPixelsPorMm * fator)));
}

QImage TPreviewRelatorio::ImagemPagina(int i) const
{
    // Gives an empty QImage for a page not in the cache, which the sheets then paint white.
    return FCache.value(i);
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
    // At least the viewport's size, so the grey fills the view even behind one small page.
    FFolhas->resize(std::max(largura + 2 * kMargem, vista.width()),
                    std::max(altura, vista.height()));
    FFolhas->update();
}

void TPreviewRelatorio::resizeEvent(QResizeEvent *evento)
{
    QScrollArea::resizeEvent(evento);
    // The sheet widget is resized first for the new fit factor. No redraw is started while a
    // preparation runs, because Recebe restarts the timer itself when the factor differs from the
    // one it asked for.
    Reorganiza();
    // The state banner stays centred over the new width.
    MostraEstado(FEstado->text());
    // The fit modes follow the view: drawn again once the resize settles
    // (the old pages, scaled, meanwhile).
    if (FModo != TModoZoom::Fator && !FImpressas.isEmpty() && !FEsgotado && !FPreparacao &&
        FatorAtual() != FFatorPedido)
        FNovoZoom->start();
}
