#pragma once

#include <QWidget>

// The report template wizard "Relatório".
class TfrmReportWizard : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmReportWizard(QWidget *parent = nullptr);
};
