#pragma once

#include <QWidget>

class QLabel;
class TPreviewRelatorio;

// The report template designer window "Relatório". Until the editor is
// built it shows the template read-only, with its stored values, drawn by
// the same renderer as the preview and the PDF.
class TfrmReport : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmReport(QWidget *parent = nullptr);

    // Loads the template file `caminho` (an empty or missing path shows an
    // empty report) and shows the window.
    void AbreModelo(const QString &caminho);

private:
    QLabel *FAviso = nullptr;
    TPreviewRelatorio *FPreview = nullptr;
};
