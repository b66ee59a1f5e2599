#include "reportengine/ExportaPdf.h"

#include "common/ArquivoAtomico.h"
#include "reportengine/InfoPdf.h"
#include "reportengine/Renderizador.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

QPageLayout Layout(QSizeF mm)
{
    // QPageSize names sizes upright; a wide sheet is an upright one turned.
    const bool paisagem = mm.width() > mm.height();
    const QSizeF vertical = paisagem ? mm.transposed() : mm;
    return QPageLayout(QPageSize(vertical, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       paisagem ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

// An existing file is replaced only when it is a PDF already (or empty):
// a record, a template or a picture named as output by mistake stays whole.
QString RecusaSubstituir(const QString &caminho)
{
    const QFileInfo info(caminho);
    if (!info.exists() || !info.isFile() || info.size() == 0)
        return {}; // absent, or refused by the save itself with its reason
    QFile arquivo(caminho);
    if (arquivo.open(QIODevice::ReadOnly) && arquivo.read(5) == "%PDF-")
        return {};
    return QStringLiteral("o arquivo já existe e não é um PDF; não foi substituído");
}

} // namespace

TResultadoPdf GeraPdf(const TModeloRelatorio &modelo, const QString &figuraPeca)
{
    TResultadoPdf resultado;
    TRenderizador renderizador(modelo, figuraPeca);
    const QList<int> &paginas = renderizador.PaginasImpressas();

    QBuffer buffer(&resultado.Pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(modelo.Titulo);
        pdf.setCreator(kCriadorPdf);
        pdf.setResolution(kResolucaoPdf);
        pdf.setPageLayout(
            Layout(paginas.isEmpty() ? QSizeF(210, 297) : renderizador.TamanhoMm(paginas.first())));
        QPainter painter(&pdf);
        for (int i = 0; i < paginas.size(); ++i) {
            if (i > 0) {
                pdf.setPageLayout(Layout(renderizador.TamanhoMm(paginas[i])));
                pdf.newPage();
            }
            // Colour pictures go into the PDF as JPEG; Qt 6.4's writer uses
            // quality 94 where 95 is asked and offers no setting. Accepted
            // as it is: re-encoding ourselves would only lose more.
            renderizador.DesenhaPagina(painter, paginas[i], kResolucaoPdf);
        }
        painter.end();
    }
    buffer.close();
    resultado.Avisos = renderizador.Avisos();
    auto comInfo =
        AcrescentaInfoPdf(resultado.Pdf, {{"Author", kAutorPdf}, {"Subject", kAutorPdf}});
    if (!comInfo) {
        resultado.Pdf.clear();
        resultado.Erro = QStringLiteral("Não foi possível registrar autor e assunto no PDF.");
        return resultado;
    }
    resultado.Pdf = std::move(*comInfo);
    return resultado;
}

bool ExportaPdf(const TModeloRelatorio &modelo, const QString &figuraPeca, const QString &caminho,
                QString *erro, QStringList *avisos)
{
    if (QString recusa = RecusaSubstituir(caminho); !recusa.isEmpty()) {
        if (erro)
            *erro = recusa;
        return false;
    }
    TResultadoPdf resultado = GeraPdf(modelo, figuraPeca);
    if (avisos)
        *avisos = resultado.Avisos;
    if (!resultado.Erro.isEmpty()) {
        if (erro)
            *erro = resultado.Erro;
        return false;
    }
    return GravaArquivoAtomico(caminho, resultado.Pdf, erro);
}
