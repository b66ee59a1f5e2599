#pragma once

#include <QDialog>

// The about box: product name, build version and maker.
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget *parent = nullptr);
};
