#pragma once

#include "link/Diagnostico.h"

#include <QWidget>

class IDialogos;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTextEdit;
class TControladorLink;

// The controls of the options window's tab "Porta Comunicação": the
// interface port, its baud rate, manual entry, "Fixar porta" and the
// diagnostics text. The options window places it; the link controller and
// the diagnostics model do the work.
class PaginaPortaComunicacao : public QWidget
{
    Q_OBJECT

public:
    PaginaPortaComunicacao(TControladorLink &link, TDiagnostico &diagnostico, IDialogos &dialogos,
                           QWidget *parent = nullptr);

    // What the settings keep of the page: "Fixar porta" and the baud rate.
    bool PortaFixa() const;
    void DefinePortaFixa(bool fixa);
    QString BaudRate() const;
    int IndiceBaudRate() const;
    // Selects the rate with this text; an unknown text leaves the rate as it is.
    void DefineBaudRate(const QString &texto);
    // "Digitar Valores": readings are typed by hand.
    bool EntradaManual() const;

    // The text shows the newest entries only; the model keeps them all for the log file.
    static constexpr int LinhasVisiveis = 2000;

signals:
    // "Digitar Valores" changed: the windows enable their reading fields.
    void CheckBoxManualClick(bool ligada);

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void btnLogClick();
    void PreencheListaPortas();
    void SelecionaPorta(int numero);
    void AcrescentaLinha(const QString &texto, TCorRgb cor);
    void InsereLinha(const QString &texto, TCorRgb cor);
    void AparaTexto();
    void Reconstroi();
    void RolaAoFim();
    void MostraSerial(bool visivel);

    // Entries came while the page was hidden: the text is rebuilt when shown.
    bool FDesatualizado = false;
    TControladorLink &FLink;
    TDiagnostico &FDiagnostico;
    IDialogos &FDialogos;

    QComboBox *cmbxPortaSerial = nullptr;
    QPushButton *ButtonBuscaPorta = nullptr;
    QCheckBox *chckbxFixaPorta = nullptr;
    QLabel *LblBaud = nullptr;
    QComboBox *ComboBoxBaudRate = nullptr;
    QCheckBox *CheckBoxManual = nullptr;
    QLabel *LblDiagnostico = nullptr;
    QTextEdit *rchedtDiagnostico = nullptr;
    QPushButton *btnLog = nullptr;
};
