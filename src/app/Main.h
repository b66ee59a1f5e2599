#pragma once

#include <QMainWindow>

#include <array>

class QComboBox;
class QLabel;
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

    // State the reading path and the result display share with this window.
    bool GhostFilled = false;
    bool PrimeiraMedida = true;
    bool Respondeu = false;
    bool HasParams = false;
    int Medias = 2;
    QString VersaoHardware;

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

    // Copies the window's own settings into `FConfig` (position, size,
    // state, averaging index, hardware kind) for the writer at closing.
    void GuardaConfig();

    // Brings the window to the front, as a second start of the program asks.
    void TrazParaFrente();

    void tlbtnAjudaClick();

Q_SIGNALS:
    // The settings are written in answer to this, before the program ends.
    void Fechando();
    void MostrarCalibracao();
    void NovoRelatorio();
    void NovoModelo();
    void Sobre();

protected:
    void changeEvent(QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void CriaToolBar();
    void CriaPlanos();
    void CriaVectormeter(int plano, QWidget *painel);
    void CriaStatusBar();
    void LeConfig(const QString &caminhoIni);
    void AplicaGeometria();
    void cmbxMediaChange(int indice);

    TConfigPrincipal &FConfig;
};
