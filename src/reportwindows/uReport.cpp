#include "reportwindows/uReport.h"

#include "ui/NomeControle.h"

TfrmReport::TfrmReport(QWidget *parent) : QWidget(parent, Qt::Window)
{
    NomeiaControle(this, QStringLiteral("frmReport"), QStringLiteral("Relatório"));
    setWindowTitle(QStringLiteral("Relatório"));
    resize(900, 650);
}
