#pragma once

#include "reportengine/ModeloRelatorio.h"

#include <QImage>
#include <QList>
#include <QScrollArea>
#include <QString>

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
class TPreviewRelatorio : public QScrollArea
{
    Q_OBJECT

public:
    explicit TPreviewRelatorio(QWidget *parent = nullptr);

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
    // Page `i` as drawn at the current factor.
    QImage ImagemPagina(int i) const;

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    friend class TFolhasPreview;
    void Reorganiza();
    QSize TamanhoPagina(int i, double fator) const;

    TModeloRelatorio FModelo;
    QString FFiguraPeca;
    QList<int> FImpressas;
    QList<QSizeF> FTamanhosMm;
    TModoZoom FModo = TModoZoom::PaginaToda;
    double FFator = 1.0;
    mutable QList<QImage> FCache; // pages drawn at the current factor
    mutable double FFatorCache = 0;
    QWidget *FFolhas = nullptr;
};
