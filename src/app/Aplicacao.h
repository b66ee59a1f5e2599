#pragma once

#include "common/Configuracao.h"

#include <QObject>
#include <QStringList>

#include <memory>

class IDialogos;
class TFormOpcoes;
class TFrmRelatorio;
class TfrmAbout;
class TfrmCalibra;
class TfrmMain;
class TfrmReport;
class TfrmReportWizard;

// Builds the program's windows in their fixed order (each reads its part of
// the settings file while it is created) and connects them. All wiring lives
// here, in one visible place.
class TAplicacao : public QObject
{
    Q_OBJECT

public:
    TAplicacao(const QString &caminhoIni, const QString &pastaDocumentos, IDialogos &dialogos);
    ~TAplicacao() override;

    TfrmMain &Principal() const { return *FMain; }
    TFormOpcoes &Opcoes() const { return *FOpcoes; }
    TFrmRelatorio &Relatorio() const { return *FRelatorio; }
    TfrmReport &Designer() const { return *FDesigner; }
    TfrmReportWizard &Assistente() const { return *FAssistente; }
    TfrmAbout &Sobre() const { return *FSobre; }
    TfrmCalibra &Calibra() const { return *FCalibra; }
    const TConfiguracao &Config() const { return FConfig; }

    // Writes every key of the settings file; a failure is ignored, as the
    // program must end anyway. Returns whether the file was written.
    bool GravaConfig();

private:
    void Conecta();

    QString FCaminhoIni;
    bool FOpcoesPosicionada = false;
    TConfiguracao FConfig;
    std::unique_ptr<TfrmMain> FMain;
    std::unique_ptr<TFormOpcoes> FOpcoes;
    std::unique_ptr<TFrmRelatorio> FRelatorio;
    std::unique_ptr<TfrmReport> FDesigner;
    std::unique_ptr<TfrmReportWizard> FAssistente;
    std::unique_ptr<TfrmAbout> FSobre;
    std::unique_ptr<TfrmCalibra> FCalibra;
};
