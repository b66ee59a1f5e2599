#include "reportwindows/uReport.h"

#include "reportengine/FormatoFr3.h"
#include "reportwindows/PreviewRelatorio.h"
#include "ui/NomeControle.h"

#include <QDir>
#include <QLabel>
#include <QVBoxLayout>

TfrmReport::TfrmReport(QWidget *parent) : QWidget(parent, Qt::Window)
{
    NomeiaControle(this, QStringLiteral("frmReport"), QStringLiteral("Relatório"));
    setWindowTitle(QStringLiteral("Relatório"));
    resize(900, 650);
    FAviso = new QLabel(this);
    FAviso->setObjectName(QStringLiteral("lblSomenteLeitura"));
    FAviso->setWordWrap(true);
    FPreview = new TPreviewRelatorio(this);
    NomeiaControle(FPreview, QStringLiteral("frxDesigner"), QStringLiteral("Modelo"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FAviso);
    layout->addWidget(FPreview, 1);
}

void TfrmReport::AbreModelo(const QString &caminho)
{
    const TLeituraModelo leitura = CarregaModelo(caminho);
    FPreview->Prepara(leitura.Modelo, QString());
    QString aviso =
        QStringLiteral("Somente leitura: o editor de modelos ainda não está disponível.");
    if (!caminho.isEmpty())
        aviso += QStringLiteral(" Modelo: ") + QDir::toNativeSeparators(caminho);
    if (!leitura.Ok() && !caminho.isEmpty())
        aviso += u'\n' + leitura.Erro;
    FAviso->setText(aviso);
    show();
    raise();
}
