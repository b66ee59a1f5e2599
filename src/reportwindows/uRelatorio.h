#pragma once

#include <QWidget>

class IDialogos;
struct TConfigRelatorio;

// The report generation window "Relatório". Reads its two folders while created.
class TFrmRelatorio : public QWidget
{
    Q_OBJECT

public:
    TFrmRelatorio(const QString &caminhoIni, const QString &pastaDocumentos,
                  TConfigRelatorio &config, IDialogos &dialogos, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    TConfigRelatorio &FConfig;
};
