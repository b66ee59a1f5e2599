#pragma once

#include "reports/RespostasWizard.h"

#include <QWizard>
#include <functional>

class IDialogos;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTableWidget;

// The report template wizard "Relatório": asks for a logo, a part drawing,
// the additional fields and the balancing data wanted, keeps the answers in
// "Relatório.ini" and, on "&Finalizar", saves a fresh template where the
// operator chooses and asks for it to be opened in the designer.
class TfrmReportWizard : public QWizard
{
    Q_OBJECT

public:
    // `caminhoIni`: the "Relatório.ini" file. `pastaModelos` gives the folder
    // the save dialog starts in.
    TfrmReportWizard(const QString &caminhoIni, IDialogos &dialogos,
                     std::function<QString()> pastaModelos = {}, QWidget *parent = nullptr);

    // "Novo Modelo": shows the wizard with the stored answers on its first page.
    void NovoModelo();

    void LoadReport();
    void SaveReport();
    // The answers as the controls hold them.
    TRespostasWizard Respostas() const;

    bool DoisPlanos = true;
    int QualMancal = 1;

signals:
    // A template was saved at `caminho`: the designer opens it.
    void ModeloCriado(const QString &caminho);

public slots:
    // "&Finalizar".
    void accept() override;

private:
    QWizardPage *CriaPaginaBoasVindas();
    QWizardPage *CriaPaginaFigura(const QString &titulo, const QString &subtitulo,
                                  const QString &sufixo, QLineEdit *&edit, QLabel *&imagem);
    QWizardPage *CriaPaginaCampos();
    QWizardPage *CriaPaginaDados();
    QWizardPage *CriaPaginaFinalizacao();
    QCheckBox *NovaCaixa(const QString &nome, const QString &texto);

    void EscolheFigura(QLineEdit *edit, QLabel *imagem);
    void MostraFigura(const QString &caminho, QLabel *imagem);
    void spedtCamposChange();
    QList<std::pair<QString, QString>> CamposNomeados() const;
    void rdgrpBalanceamentoClick();
    void rdgrpMancalClick();
    void AjustaBotoes(int pagina);

    QString FCaminhoIni;
    IDialogos &FDialogos;
    std::function<QString()> FPastaModelos;

    QLineEdit *edtLogotipo = nullptr;
    QLabel *imgLogotipo = nullptr;
    QLineEdit *edtDesenhoPeca = nullptr;
    QLabel *imgDesenhoPeca = nullptr;
    QSpinBox *spedtCampos = nullptr;
    QTableWidget *gridCampos = nullptr;
    QCheckBox *chckgmm = nullptr;
    QCheckBox *chckgramas = nullptr;
    QCheckBox *chckISOG = nullptr;
    QCheckBox *chckRaio = nullptr;
    QCheckBox *chckRPMTrabalho = nullptr;
    QCheckBox *chckRPMBalanceamento = nullptr;
    QCheckBox *chckPesoRotor = nullptr;
    QCheckBox *chckResidualRotor = nullptr;
    QCheckBox *chckResidualPlano = nullptr;
    QGroupBox *rdgrpBalanceamento = nullptr;
    QRadioButton *rdbUmPlano = nullptr;
    QRadioButton *rdbDoisPlanos = nullptr;
    QGroupBox *rdgrpMancal = nullptr;
    QRadioButton *rdbMancal1 = nullptr;
    QRadioButton *rdbMancal2 = nullptr;
};
