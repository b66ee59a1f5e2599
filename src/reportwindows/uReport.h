#pragma once

#include "reportengine/ModeloRelatorio.h"
#include "reportwindows/ComandosDesenho.h"

#include <QByteArray>
#include <QMainWindow>
#include <functional>

class QDateTime;

class IDialogos;
class QAction;
class QComboBox;
class QLabel;
class QTabWidget;
class QUndoStack;
class TArvoreDados;
class TArvoreRelatorio;
class TCenaDesenho;
class TDialogoPagina;
class TDialogoVariaveis;
class TInspetorObjeto;
class TPreviewRelatorio;
class TVistaDesenho;

// The report template designer "Relatório": the tabs "Designer" (the page
// as it prints, its objects selected, moved, resized and edited) and
// "Preview" (the template as the report window prepares it), the menus
// "Arquivo", "Editar", "Relatório", "Visualizar" and "Ajuda", the object
// inspector, the report tree and the data tree. Every change is one step
// of the undo stack; saves are atomic and never overwrite, unasked, a file
// another program changed since it was opened here.
class TfrmReport : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmReport(IDialogos &dialogos, QWidget *parent = nullptr);
    ~TfrmReport() override;

    // The folder "Abrir" and "Salvar como" start in (the report window's
    // template folder).
    void DefinePastaModelos(std::function<QString()> pasta) { FPastaModelos = std::move(pasta); }

    // Loads the template file `caminho` (an empty path: a new template) and
    // shows the window. Unsaved changes are asked about first; "Cancelar"
    // keeps them on show.
    void AbreModelo(const QString &caminho);

    const TModeloRelatorio &Modelo() const { return FModelo; }
    const QString &Caminho() const { return FCaminho; }
    int PaginaAtual() const { return FPagina; }
    bool Alterado() const;
    // At an ending the system asked for, with no one to answer "Salvar
    // alterações no modelo?": unsaved changes go to a new file beside the
    // template ("Modelo não salvo <data hora>.fr3"), the template's own file
    // untouched. Returns that path, or empty when nothing was changed or it
    // could not be written.
    QString GuardaSemPerguntar(const QDateTime &agora);
    TCenaDesenho &Cena() const { return *FCena; }
    TVistaDesenho &Vista() const { return *FVista; }
    QUndoStack &Pilha() const { return *FPilha; }

    // The commands of the menus.
    void Novo();
    void Abrir();
    bool Salvar();
    bool SalvarComo();
    void Inserir(TTipoObjeto tipo);
    void InserirVariavel(const QString &nome, const QPointF &ponto);
    void InserirFigura();
    void Copiar();
    void Recortar();
    void Colar();
    void Excluir();
    void SelecionarTudo();
    void TrazerParaFrente();
    void EnviarParaTras();
    void NovaPaginaModelo();
    void ExcluirPagina();
    void ConfigurarPagina();
    void Variaveis();
    void MostraPagina(int indice);
    void DefineZoom(double fator);
    // The zoom at which the sheet is as wide as the view ("Largura da página").
    double FatorLarguraPagina() const;

signals:
    // A template was saved to `caminho`.
    void ModeloSalvo(const QString &caminho);

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    // The menus and the tool bar, from their tables.
    void CriaMenus();
    void CriaPaineis();
    void Carrega(const QString &caminho);
    void ComecaModelo(const TModeloRelatorio &modelo, const QString &caminho,
                      const QByteArray &bytesDisco);
    bool Grava(const QString &caminho);
    bool ConfirmaDescarte();

    TVistaEdicao VistaAtual() const;
    // One undoable change: the template becomes `novo`, the designer shows `vista`.
    void Altera(const QString &descricao, const TModeloRelatorio &novo, const TVistaEdicao &vista,
                int mescla = kMesclaNenhuma);
    void AplicaModelo(const TModeloRelatorio &modelo, const TVistaEdicao &vista);
    void SelecaoMudou();
    void GeometriaAlterada(int mescla);
    void AdicionaObjetos(const QString &descricao, const QList<TObjetoRelatorio> &objetos);
    QPointF PontoInsercao() const;
    QList<int> PaginasImpressas() const;
    void MostraStatus(const QString &texto);
    void AtualizaAcoes();

    IDialogos &FDialogos;
    std::function<QString()> FPastaModelos;
    TModeloRelatorio FModelo;
    QString FCaminho;
    QByteArray FBytesDisco; // the file as loaded or last saved; null when none
    int FPagina = 0;
    QUndoStack *FPilha = nullptr;

    QTabWidget *pgctrlReport = nullptr;
    TCenaDesenho *FCena = nullptr;
    TVistaDesenho *FVista = nullptr;
    TPreviewRelatorio *FPreview = nullptr;
    TInspetorObjeto *FInspetor = nullptr;
    TArvoreRelatorio *FArvore = nullptr;
    TArvoreDados *FDados = nullptr;
    TDialogoVariaveis *FDialogoVariaveis = nullptr;
    TDialogoPagina *FDialogoPagina = nullptr;
    QComboBox *cmbxPagina = nullptr;
    QComboBox *cmbxZoomDesenho = nullptr;
    QLabel *pnStatus = nullptr;
    QLabel *pnArquivo = nullptr;
    QAction *FAcaoGrade = nullptr;
    QList<QAction *> FAcoesSelecao;
    bool FJaMostrada = false; // fitted to the screen before the first show
};
