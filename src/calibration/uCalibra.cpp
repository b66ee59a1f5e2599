/*
 * A plain calibration window that names and sizes itself and loads the calibration options from
 * the settings file into the shared config. Closing it only hides it and emits Fechou.
 */
#include "calibration/uCalibra.h"

#include "common/Configuracao.h"
#include "common/Ini.h"
#include "common/NomeControle.h"

#include <QCloseEvent>

TfrmCalibra::TfrmCalibra(const QString &caminhoIni, TConfigOpcoes &config, QWidget *parent)
    : QWidget(parent, Qt::Window), FConfig(config)
{
    NomeiaControle(this, QStringLiteral("frmCalibra"), QStringLiteral("Calibração 2 Planos"));
    setWindowTitle(QStringLiteral("Calibração 2 Planos"));
    resize(760, 520);
    LeConfigCalibra(TIniFile::Carrega(caminhoIni), FConfig);
}

void TfrmCalibra::closeEvent(QCloseEvent *evento)
{
    evento->ignore();
    hide();
    Q_EMIT Fechou();
}
