#include "app/Aplicacao.h"

#include "app/Main.h"
#include "app/uSobre.h"
#include "calibration/uCalibra.h"
#include "common/Ini.h"
#include "options/uOpcoes.h"
#include "reports/uRelatorio.h"
#include "reports/uReport.h"
#include "reports/uWizReport.h"

#include <QToolButton>

TAplicacao::TAplicacao(const QString &caminhoIni, const QString &pastaDocumentos,
                       IDialogos &dialogos)
    : FCaminhoIni(caminhoIni)
{
    // This order fixes the order in which the settings are read.
    FMain = std::make_unique<TfrmMain>(caminhoIni, FConfig.Principal);
    FOpcoes = std::make_unique<TFormOpcoes>(caminhoIni, FConfig.Opcoes, FMain.get());
    FOpcoes->DefineVectormeters(FMain->Vectormeter[0], FMain->Vectormeter[1]);
    FRelatorio = std::make_unique<TFrmRelatorio>(caminhoIni, pastaDocumentos, FConfig.Relatorio,
                                                 dialogos);
    FDesigner = std::make_unique<TfrmReport>();
    FAssistente = std::make_unique<TfrmReportWizard>();
    FSobre = std::make_unique<TfrmAbout>(FMain.get());
    FCalibra = std::make_unique<TfrmCalibra>(caminhoIni, FConfig.Opcoes);
    // The calibration window read most options: they take effect now.
    FOpcoes->AplicaConfig();
    FCalibra->hide();
    Conecta();
}

TAplicacao::~TAplicacao()
{
    // The options window and the about box are owned by the main window's
    // object tree only for their placement; release them first.
    FSobre.reset();
    FOpcoes.reset();
}

void TAplicacao::Conecta()
{
    TfrmMain *main = FMain.get();
    connect(main, &TfrmMain::Fechando, this, &TAplicacao::GravaConfig);

    connect(main->ToolButtonOpcoes, &QToolButton::toggled, FOpcoes.get(), [this](bool baixo) {
        if (baixo && !FOpcoesPosicionada) {
            FOpcoes->Posiciona(FMain.get(), FMain->ToolButtonOpcoes);
            FOpcoesPosicionada = true;
        }
        FOpcoes->setVisible(baixo);
    });
    connect(FOpcoes.get(), &TFormOpcoes::Fechou, main->ToolButtonOpcoes,
            [main] { main->ToolButtonOpcoes->setChecked(false); });

    connect(main->tlbtnCalibrar, &QToolButton::toggled, FCalibra.get(), &QWidget::setVisible);
    connect(FCalibra.get(), &TfrmCalibra::Fechou, main->tlbtnCalibrar,
            [main] { main->tlbtnCalibrar->setChecked(false); });
    connect(main, &TfrmMain::MostrarCalibracao, FCalibra.get(), [this] {
        FMain->tlbtnCalibrar->setChecked(true);
        FCalibra->show();
        FCalibra->raise();
        FCalibra->activateWindow();
    });

    connect(main, &TfrmMain::Sobre, FSobre.get(), &QDialog::open);
    connect(main, &TfrmMain::NovoRelatorio, FRelatorio.get(), [this] {
        FRelatorio->show();
        FRelatorio->raise();
    });
    connect(main, &TfrmMain::NovoModelo, FAssistente.get(), [this] {
        FAssistente->show();
        FAssistente->raise();
    });
}

bool TAplicacao::GravaConfig()
{
    // Keys and sections of other programs or versions in the file stay.
    FOpcoes->GuardaConfig();
    TIniFile ini = TIniFile::Carrega(FCaminhoIni);
    GravaConfiguracao(ini, FConfig);
    return ini.Salva(FCaminhoIni);
}
