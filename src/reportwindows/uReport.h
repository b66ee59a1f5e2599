#pragma once

#include <QWidget>

// The report template designer window "Relatório".
class TfrmReport : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmReport(QWidget *parent = nullptr);
};
