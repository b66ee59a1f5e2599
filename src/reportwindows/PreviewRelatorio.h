#pragma once

#include "reportengine/ModeloRelatorio.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QStringList>

class QLabel;
class QTimer;
class TPreparacaoRelatorio;
struct TPaginasPreparadas;

// How the preview scales its pages.
enum class TModoZoom
{
    Fator,        // a fixed factor: 1.0 is the sheet's real size
    PaginaToda,   // "Toda página": a whole page fits the view
    LarguraPagina // "Largura da página": the page's width fills the view
};

// The embedded preview: the prepared pages of a template, one under the
// other, drawn by the report engine's renderer (the same that writes the
// PDF). It keeps its own copy of the template and the part picture's path,
// so it shows what was prepared until it is prepared again. Its accessible
// description is the prepared pages' text, for a screen reader.
// The pages are drawn away from the window's thread (TPreparacaoRelatorio),
// within the time budget: meanwhile "Preparando…" shows (a zoom keeps the
// old pages, scaled); preparing again discards what was being prepared.
class TPreviewRelatorio : public QScrollArea
{
    Q_OBJECT

public:
    explicit TPreviewRelatorio(QWidget *parent = nullptr);
    ~TPreviewRelatorio() override;

    // Builds the pages of `modelo`; "PicturePeca" comes from `figuraPeca`.
    void Prepara(const TModeloRelatorio &modelo, const QString &figuraPeca);
    void Limpa();

    void DefineZoom(TModoZoom modo, double fator = 1.0);
    TModoZoom ModoZoom() const { return FModo; }
    // The factor the pages are drawn at now (the fit modes compute theirs).
    double FatorAtual() const;

    // What was prepared last: for the window's tests and the PDF.
    const TModeloRelatorio &Modelo() const { return FModelo; }
    const QString &FiguraPeca() const { return FFiguraPeca; }
    int Paginas() const { return int(FImpressas.size()); }
    // Page `i` as prepared last (null while the first preparation runs).
    QImage ImagemPagina(int i) const;
    bool Preparando() const;
    // The last preparation passed the time budget and was abandoned.
    bool Esgotado() const { return FEsgotado; }
    // What could not be drawn, and the budget passing: the window shows it.
    const QStringList &Avisos() const { return FAvisos; }

signals:
    // A preparation ended, drawn or abandoned; Avisos() holds what to tell.
    void Preparado();

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    friend class TFolhasPreview;
    void Reorganiza();
    QSize TamanhoPagina(int i, double fator) const;
    void Desenha(bool comTexto);
    void Recebe(const TPaginasPreparadas &paginas, bool comTexto);
    void Esgotou();
    void DescartaPreparacao();
    void MostraEstado(const QString &texto);

    TModeloRelatorio FModelo;
    QString FFiguraPeca;
    QList<int> FImpressas;
    QList<QSizeF> FTamanhosMm;
    TModoZoom FModo = TModoZoom::PaginaToda;
    double FFator = 1.0;
    QList<QImage> FCache;    // the pages as drawn last
    double FFatorPedido = 0; // the factor of the last drawing asked
    QWidget *FFolhas = nullptr;
    QLabel *FEstado = nullptr;   // "Preparando…", or why nothing shows
    QTimer *FNovoZoom = nullptr; // a resize draws again once it settles
    QPointer<TPreparacaoRelatorio> FPreparacao;
    QStringList FAvisos;
    bool FEsgotado = false;      // not drawn again until prepared again
    bool FTextoPendente = false; // the accessible text is still to come
};
