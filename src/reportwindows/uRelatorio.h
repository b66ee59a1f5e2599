#pragma once

#include "reportengine/ModeloRelatorio.h"
#include "reports/DadosAdicionais.h"
#include "reports/Relatorio.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class TIniFile;

class IAbreArquivo;
class IDialogos;
class QComboBox;
class QFileSystemWatcher;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTableWidget;
class QTimer;
class QToolButton;
class TEscolhePasta;
class TPreviewRelatorio;
struct TConfigRelatorio;

// The report generation window "Relatório": a template from the template
// folder and a balancing record from the data folder, the template's
// additional fields, the part's picture, the preview and the PDF export.
// Reads its two folders while created and again whenever a file comes or
// goes in them; closing it only hides it.
class TFrmRelatorio : public QWidget
{
    Q_OBJECT

public:
    // `config` as LeConfig left it: the window follows and changes it.
    TFrmRelatorio(TConfigRelatorio &config, IDialogos &dialogos, QWidget *parent = nullptr);
    ~TFrmRelatorio() override;

    // The window's keys of the settings file, read at the program's start
    // (the window itself is built when first needed): the templates' and
    // records' folders, by default "Arquivos de Balanceamento" in
    // `pastaDocumentos`; without that folder, when a default is needed, the
    // operator is told.
    static void LeConfig(const TIniFile &configuracao, const QString &pastaDocumentos,
                         TConfigRelatorio &config, IDialogos &dialogos);

    // Where the option "Resultado com 4 casas decimais" is read at each rebuild.
    void DefineQuatroCasas(std::function<bool()> quatroCasas);
    // Who opens the exported PDF; the system's viewer unless told otherwise.
    void DefineAbridor(IAbreArquivo *abridor);

    // "Novo Relatório": shows the window in front; a template folder with no
    // template gets the built-in one first, so there is always one to pick.
    void Mostra();
    // Rescans the data folder (after "Valor final" wrote a record).
    void DirectoryDadosChange();
    // A template named by a calibration file: its folder becomes the template
    // folder when it exists, and the first entry whose name begins with the
    // file's name is selected and handled as a click. False when none matches.
    bool SelecionaModeloRelatorio(const QString &caminho);
    // A record opened from outside (a double-click on a ".BalDados"): its
    // folder becomes the data folder, the record is selected and handled as
    // a click, and the window is shown. False when the file is not there.
    bool SelecionaRegistro(const QString &caminho);

    // What the window holds, as the operator sees it in the preview.
    const TRelatorio &Relatorio() const { return FRelatorio; }
    const QString &FiguraRotor() const { return FFiguraRotor; }
    const TModeloRelatorio &Modelo() const { return FModelo; }
    const TPreviewRelatorio &Preview() const { return *FPreview; }

public slots:
    // The designer saved the template `caminho`. When it is the selected
    // template and a record is selected, the template is read again and the
    // preview rebuilt as "Remontar Relatório" does, with the typed fields and
    // the part picture; a report emptied by closing the window stays empty.
    // Additional fields added, renamed or removed in the designer are made
    // again, each keeping what was typed under its name.
    void ModeloSalvoNoDesigner(const QString &caminho);

signals:
    // "Editar Relatório": the selected template's file (empty when none).
    void EditarRelatorio(const QString &caminho);
    void Fechou();

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    void CriaControles();
    QWidget *CriaDadosAdicionais();
    QWidget *CriaArquivo();
    QWidget *CriaBarra();
    QToolButton *NovoBotao(QWidget *pai, const QString &nome, const QString &dica, int icone);

    void DirectoryModeloRelatorioChange();
    void VigiaPastas();
    void PastaMudouNoDisco(const QString &pasta);
    void lstvwRelatorioClick(QTableWidget *lista);
    void MontaPreview();
    void PreparaRelatorio();
    void CarregaModeloSelecionado(bool avisa);
    void MostraAvisos();
    void RecriaCampos(const QStringList &nomes);
    void CampoEditado();
    void RemontaComCampos();
    void cmbxZoomChange();
    void TlbtnReDoClick();
    void tlbtnGeraRelatorioClick();
    void btnFiguraClick();
    void btnRetiraFiguraClick();
    void btnSalvarDadosClick();
    void btnAbrirDadosClick();
    QString CaminhoSelecionado(const QTableWidget *lista) const;
    QStringList NomesCampos() const;
    QList<TCampoAdicional> CamposAdicionais() const;

    TConfigRelatorio &FConfig;
    IDialogos &FDialogos;
    std::unique_ptr<IAbreArquivo> FAbridorSistema;
    IAbreArquivo *FAbridor = nullptr;
    std::function<bool()> FQuatroCasas;

    TModeloRelatorio FModelo; // the loaded report
    TRelatorio FRelatorio;
    QString FFiguraRotor;
    QString FCaminhoRegistro;    // the record read into FRelatorio
    QStringList FAvisosModelo;   // what the template reader skipped
    QStringList FAvisosRegistro; // what the record cannot support (values, verdicts)
    QList<QLineEdit *> FCampos;  // the additional fields, in template order
    QList<QLabel *> FRotulos;
    QFileSystemWatcher *FVigia = nullptr;
    QTimer *FReleModelos = nullptr; // coalesces the changes of one save
    QTimer *FReleDados = nullptr;
    QTimer *FReleCampos = nullptr; // one rebuild for a burst of typing

    QToolButton *btnFigura = nullptr;
    QToolButton *btnRetiraFigura = nullptr;
    QToolButton *btnSalvarDados = nullptr;
    QToolButton *btnAbrirDados = nullptr;
    QLineEdit *edtFigura = nullptr;
    QScrollArea *ScrollBox = nullptr;
    QWidget *FAreaCampos = nullptr;
    TEscolhePasta *DirectoryModeloRelatorio = nullptr;
    QTableWidget *lstvwRelatorio = nullptr;
    TEscolhePasta *DirectoryDados = nullptr;
    QTableWidget *lstvwDados = nullptr;
    QGroupBox *grpbxPreview = nullptr;
    TPreviewRelatorio *FPreview = nullptr;
    QComboBox *cmbxZoom = nullptr;
    QToolButton *tlbtnGeraRelatorio = nullptr;
    QToolButton *TlbtnReDo = nullptr;
    QToolButton *tlbtnEditarRelatorio = nullptr;
    QLabel *lblAvisos = nullptr; // what the report could not show, without a box
};
