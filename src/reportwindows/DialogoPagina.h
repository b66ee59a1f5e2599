#pragma once

#include "reportengine/ModeloRelatorio.h"

#include <QDialog>

class IDialogos;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;

// "Configurar página": paper, orientation, margins and background of a page.
// Shown with open(); on "OK" the page as set is given by Pagina().
class TDialogoPagina : public QDialog
{
    Q_OBJECT

public:
    TDialogoPagina(IDialogos &dialogos, QWidget *parent = nullptr);

    void Mostra(const TPaginaModelo &pagina);
    // The page as set in the dialog (its objects are those given to Mostra).
    TPaginaModelo Pagina() const;

private:
    void PapelMudou();
    void MostraFundo();

    IDialogos &FDialogos;
    TPaginaModelo FPagina;
    QComboBox *cmbxPapel = nullptr, *cmbxOrientacao = nullptr;
    QDoubleSpinBox *spedtLarguraPapel = nullptr, *spedtAlturaPapel = nullptr;
    QDoubleSpinBox *spedtMargemEsquerda = nullptr, *spedtMargemSuperior = nullptr,
                   *spedtMargemDireita = nullptr, *spedtMargemInferior = nullptr;
    QPushButton *btnFundo = nullptr;
};
