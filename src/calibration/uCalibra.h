#pragma once

#include <QWidget>

struct TConfigOpcoes;

// The calibration window "Calibração 2 Planos". Created last; it reads most
// of the options from the settings file. Closing it only hides it.
class TfrmCalibra : public QWidget
{
    Q_OBJECT

public:
    TfrmCalibra(const QString &caminhoIni, TConfigOpcoes &config, QWidget *parent = nullptr);

Q_SIGNALS:
    void Fechou();

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    TConfigOpcoes &FConfig;
};
