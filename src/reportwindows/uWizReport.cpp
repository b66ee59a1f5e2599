#include "reportwindows/uWizReport.h"

#include "ui/NomeControle.h"

TfrmReportWizard::TfrmReportWizard(QWidget *parent) : QWidget(parent, Qt::Window)
{
    NomeiaControle(this, QStringLiteral("frmReportWizard"), QStringLiteral("Relatório"));
    setWindowTitle(QStringLiteral("Relatório"));
    resize(600, 450);
}
