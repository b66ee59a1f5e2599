#pragma once

#include "app/JanelaAjuda.h"

#include <QElapsedTimer>
#include <QMainWindow>

#include <array>

class QComboBox;
class QLabel;
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;
class TBarraRotacao;
class TVectormeter;
struct TConfigPrincipal;

// The main window: tool bar, the two plane panels and the status bar. This
// class holds its start-up, activation and closing; the result display and
// the reading path attach to the controls it exposes.
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    // Reads its settings (section "Configuração") while created.
    TfrmMain(const QString &caminhoIni, TConfigPrincipal &config, QWidget *parent = nullptr);

    // A calibration file was named on the command line: the calibration
    // window comes up at the first activation.
    bool HasParams = false;
    // The number the averaging selector shows.
    int Medias() const;

    QToolButton *tlbtnCalibrar = nullptr;
    QToolButton *tlbtnEscala = nullptr;
    QToolButton *tlbtnValorInicial = nullptr;
    QToolButton *tlbtnValorFinal = nullptr;
    QLabel *LabelRotacaoMain = nullptr;
    TBarraRotacao *AdvTrackBar = nullptr;
    QToolButton *ToolButtonRefazMedia = nullptr;
    QLabel *lblMedia = nullptr;
    QComboBox *cmbxMedia = nullptr;
    QToolButton *ToolButtonOpcoes = nullptr;
    QToolButton *ToolButtonRelatorio = nullptr;
    QToolButton *tlbtnSobre = nullptr;
    QToolButton *tlbtnAjuda = nullptr;
    QLabel *lblEstab = nullptr;
    QWidget *pnlClient = nullptr;
    QWidget *pnlPlano1 = nullptr;
    QWidget *pnlPlano2 = nullptr;
    QLabel *pnSerialPort = nullptr;
    QLabel *pnFilePath = nullptr;
    QLabel *StatusPaneMess = nullptr;
    QLabel *RzStatusCalibra = nullptr;
    // Plane 1 and plane 2.
    std::array<TVectormeter *, 2> Vectormeter{};

    // The one-second silence timer of the reading path.
    QTimer *TimerTempoporta = nullptr;

    // Copies the window's own settings into `FConfig` (position, size,
    // state, averaging index) for the writer at closing.
    void GuardaConfig();

    // Brings the window to the front, as a second start of the program asks.
    void TrazParaFrente();

    void tlbtnAjudaClick();

Q_SIGNALS:
    // The settings are written in answer to this, before the program ends.
    void Fechando();
    void MostrarCalibracao();
    // The averaging selector changed to this number of readings.
    void MediasMudou(int medias);
    void NovoRelatorio();
    void NovoModelo();
    void Sobre();

protected:
    void changeEvent(QEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void CriaToolBar();
    void CriaPlanos();
    void CriaVectormeter(int plano, QWidget *painel);
    void CriaStatusBar();
    void LeConfig(const QString &caminhoIni);
    void AplicaGeometria();
    void cmbxMediaChange(int indice);
    void AjustaLeituras();

    TConfigPrincipal &FConfig;
    QToolBar *FBarra = nullptr;
    bool FAjustando = false;
    QElapsedTimer FRelogio;
    TLimiteAjuda FLimiteAjuda;
};
