// The designer's editing commands: every change of the template is one
// undoable step (TComandoModelo) and reaches the page, the trees and the
// inspector through AplicaModelo.
#include "common/Dialogos.h"
#include "reportengine/EdicaoDesenho.h"
#include "reportengine/Figura.h"
#include "reportengine/FormatoFr3.h"
#include "reportengine/FragmentoModelo.h"
#include "reportwindows/ArvoreDados.h"
#include "reportwindows/ArvoreRelatorio.h"
#include "reportwindows/CenaDesenho.h"
#include "reportwindows/DialogoPagina.h"
#include "reportwindows/DialogoVariaveis.h"
#include "reportwindows/InspetorObjeto.h"
#include "reportwindows/PreviewRelatorio.h"
#include "reportwindows/VistaDesenho.h"
#include "reportwindows/uReport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QUndoStack>

namespace {
// A pasted copy of objects still there moves by this much, to be seen.
constexpr double kDeslocamentoColagemMm = 5;
} // namespace

// The "before" view of each undo step: the page on show and the scene's selected indices. Undo can
// then bring back both the page and the selection.
TVistaEdicao TfrmReport::VistaAtual() const
{
    return {FPagina, FCena->Selecao()};
}

// Indices into FModelo.Paginas of the pages whose Tipo is Relatorio, in their order; other page
// kinds are skipped. For example, page kinds [Relatorio, other, Relatorio] give {0, 2}. Only these
// indices reach the page combo box and MostraPagina.
QList<int> TfrmReport::PaginasImpressas() const
{
    QList<int> paginas;
    for (int i = 0; i < FModelo.Paginas.size(); ++i) {
        if (FModelo.Paginas[i].Tipo == TTipoPagina::Relatorio)
            paginas.append(i);
    }
    return paginas;
}

void TfrmReport::Altera(const QString &descricao, const TModeloRelatorio &novo,
                        const TVistaEdicao &vista, int mescla)
{
    // When the template is unchanged and the page is the same, no step is pushed, so a
    // selection-only change never lands on the undo stack.
    if (novo == FModelo && vista.Pagina == FPagina) {
        // Nothing changed in the template: only the view follows.
        FCena->Seleciona(vista.Selecao);
        return;
    }
    // QUndoStack::push runs the command's redo at once. The lambda is the command's way back to
    // AplicaModelo for both the old and the new state, and mescla travels with the command.
    FPilha->push(new TComandoModelo(
        descricao, FModelo, VistaAtual(), novo, vista,
        [this](const TModeloRelatorio &m, const TVistaEdicao &v) { AplicaModelo(m, v); }, mescla));
}

void TfrmReport::AplicaModelo(const TModeloRelatorio &modelo, const TVistaEdicao &vista)
{
    // This must be decided before FModelo is overwritten. The data tree is rebuilt when the
    // variables differ, or when the tree is still empty, as on the first load.
    const bool variaveis =
        modelo.Variaveis != FModelo.Variaveis || FDados->topLevelItemCount() == 0;
    FModelo = modelo;
    const QList<int> impressas = PaginasImpressas();
    // Chooses the requested page if it is a printed one, else 0 when there are none, else the last
    // printed page. For example, with printed {0, 2} and a request for 3 after a deletion, page 2
    // is shown.
    FPagina = impressas.contains(vista.Pagina) ? vista.Pagina
              : impressas.isEmpty()            ? 0
                                               : impressas.last();
    {
        const QSignalBlocker bloqueio(FCena);
        // The scene's signals are blocked during the rebuild, and the selection is set only at the
        // end, once the trees and the combo box are current. The value -1 asks for no page when
        // none is printed.
        FCena->Mostra(FModelo, impressas.isEmpty() ? -1 : FPagina);
    }
    QList<int> selecao;
    // Drops indices beyond the new object count. Undoing an insert, for example, leaves the
    // removed object's index in the stored view.
    for (int i : vista.Selecao) {
        if (i >= 0 && i < FCena->Quantidade())
            selecao.append(i);
    }
    FArvore->Mostra(FModelo);
    if (variaveis)
        FDados->Mostra(FModelo.Variaveis);
    // The variables dialog rewrites texts at a rename: it holds the template
    // as it is now, not as it was when its variables last changed.
    if (FDialogoVariaveis->isVisible())
        FDialogoVariaveis->Mostra(FModelo);
    {
        // The combo box is rebuilt while blocked, so clearing and refilling it do not fire its
        // change signal. Each item's data is the index in FModelo.Paginas, while its text counts
        // only printed pages. With printed {0, 2}, "Página 2" carries 2.
        const QSignalBlocker bloqueio(cmbxPagina);
        cmbxPagina->clear();
        for (int n = 0; n < impressas.size(); ++n)
            cmbxPagina->addItem(QStringLiteral("Página %1").arg(n + 1), impressas[n]);
        cmbxPagina->setCurrentIndex(int(impressas.indexOf(FPagina)));
    }
    FCena->Seleciona(selecao); // the inspector and the tree follow
    // The preview is prepared again only while its tab (index 1) is on show.
    if (pgctrlReport->currentIndex() == 1)
        FPreview->Prepara(FModelo, QString());
    AtualizaAcoes();
}

void TfrmReport::SelecaoMudou()
{
    // The selection is made of indices into the scene's current objects, and those objects are
    // what the inspector edits.
    const QList<int> selecao = FCena->Selecao();
    QList<TObjetoRelatorio> objetos;
    const QList<TObjetoRelatorio> atuais = FCena->ObjetosAtuais();
    for (int i : selecao)
        objetos.append(atuais[i]);
    FInspetor->Mostra(objetos);
    FArvore->MostraSelecao(FPagina, selecao);
    AtualizaAcoes();
}

void TfrmReport::GeometriaAlterada(int mescla)
{
    // Nothing happens when no page is on show. Otherwise the scene's object list replaces the
    // page's objects in a copy, and that copy becomes one step. kMesclaNenhuma names the step
    // "Redimensionar" and any other mescla names it "Mover".
    if (FPagina >= FModelo.Paginas.size())
        return;
    TModeloRelatorio novo = FModelo;
    novo.Paginas[FPagina].Objetos = FCena->ObjetosAtuais();
    Altera(mescla == kMesclaNenhuma ? QStringLiteral("Redimensionar") : QStringLiteral("Mover"),
           novo, VistaAtual(), mescla);
    // Called explicitly so the inspector shows the new coordinates even when the selection itself
    // did not change.
    SelecaoMudou(); // the inspector shows the new geometry
}

void TfrmReport::MostraPagina(int indice)
{
    // Non-printed indices and the page already on show are ignored.
    if (indice == FPagina || !PaginasImpressas().contains(indice))
        return;
    // Uses the same template, so switching pages pushes no undo step and clears the selection.
    AplicaModelo(FModelo, {indice, {}});
    FVista->ensureVisible(QRectF(AreaFolha(FCena->Folha()).topLeft(), QSizeF(1, 1)));
}

void TfrmReport::DefineZoom(double fator)
{
    FVista->DefineZoom(fator);
    const QSignalBlocker bloqueio(cmbxZoomDesenho);
    // The combo box is matched on the zoom the view actually took, not on the requested one. When
    // no entry matches, it shows a percentage: 0.875 shows "88%".
    const int i = cmbxZoomDesenho->findData(FVista->Zoom());
    if (i >= 0) {
        cmbxZoomDesenho->setCurrentIndex(i);
    } else {
        cmbxZoomDesenho->setCurrentIndex(-1);
        cmbxZoomDesenho->setEditText(QStringLiteral("%1%").arg(qRound(FVista->Zoom() * 100)));
    }
}

double TfrmReport::FatorLarguraPagina() const
{
    // The page's whole scene (the sheet and the grey room around it), so no
    // horizontal scroll bar is left.
    const double largura = FCena->sceneRect().width();
    // A scene 1000 units wide in an 802-pixel viewport gives (802 - 2) / 1000 = 0.8. The result
    // never goes below 0.1, and it is 1.0 when the scene has no width.
    const double vista = FVista->viewport()->width() - 2;
    return largura > 0 ? std::max(0.1, vista / largura) : 1.0;
}

QPointF TfrmReport::PontoInsercao() const
{
    // The top-left of what the operator sees, on the grid, inside the margins.
    const QRectF visivel = FVista->mapToScene(FVista->viewport()->rect()).boundingRect();
    const QRectF area = AreaImpressao(FCena->Folha());
    // Starts 10 mm in from the visible top-left and is clamped into the printable area while
    // leaving 100 × 40 units of room. std::max keeps each clamp's upper bound from falling below
    // its lower bound on a tiny area.
    QPointF ponto = visivel.topLeft() + QPointF(MmParaUnidades(10), MmParaUnidades(10));
    ponto.setX(std::clamp(ponto.x(), area.left(), std::max(area.left(), area.right() - 100)));
    ponto.setY(std::clamp(ponto.y(), area.top(), std::max(area.top(), area.bottom() - 40)));
    ponto = FCena->NaGradeSeAtiva(ponto);
    // A new object lands on free paper, not on a title or an earlier insert.
    return PontoLivre(FCena->ObjetosAtuais(), ponto, QSizeF(MmParaUnidades(40), MmParaUnidades(6)),
                      MmParaUnidades(5), area.bottom() - 40,
                      [this](QPointF p) { return FCena->NaGradeSeAtiva(p); });
}

void TfrmReport::AdicionaObjetos(const QString &descricao, const QList<TObjetoRelatorio> &objetos)
{
    // When no page is on show or no objects are given, nothing happens.
    if (FPagina >= FModelo.Paginas.size() || objetos.isEmpty())
        return;
    TModeloRelatorio novo = FModelo;
    QList<TObjetoRelatorio> &lista = novo.Paginas[FPagina].Objetos;
    // The limit counts existing objects plus new ones, so a paste that would pass it is refused
    // whole, not in part.
    if (lista.size() + objetos.size() > kMaximoObjetos) {
        FDialogos.Mensagem(
            this, QStringLiteral("Um modelo tem no máximo %1 objetos.").arg(kMaximoObjetos),
            QStringLiteral("Atenção"), TIconeMensagem::Atencao);
        return;
    }
    QList<int> novos;
    for (TObjetoRelatorio o : objetos) {
        const QRectF r = RetanguloObjeto(o);
        // Each object is shifted by the distance between its own corner and the corner
        // LimitaNaFolha returns for it.
        const QPointF canto = LimitaNaFolha(r, novo.Paginas[FPagina]);
        o.X += canto.x() - r.x();
        o.Y += canto.y() - r.y();
        // The appended positions become the step's selection, so the new objects end up selected.
        novos.append(int(lista.size()));
        lista.append(o);
    }
    Altera(descricao, novo, {FPagina, novos});
    FVista->setFocus();
}

void TfrmReport::Inserir(TTipoObjeto tipo)
{
    // A picture needs a file first, so it goes through InserirFigura.
    if (tipo == TTipoObjeto::Figura) {
        InserirFigura();
        return;
    }
    // The description comes from the type name in lower case, for example "Inserir texto".
    AdicionaObjetos(QStringLiteral("Inserir %1").arg(NomeTipo(tipo).toLower()),
                    {NovoObjeto(FModelo, tipo, PontoInsercao())});
}

void TfrmReport::InserirVariavel(const QString &nome, const QPointF &ponto)
{
    // The text is the variable's name in brackets: "Cliente" gives "[Cliente]". The drop point is
    // snapped to the grid when the grid is on.
    AdicionaObjetos(QStringLiteral("Inserir variável"),
                    {NovoObjeto(FModelo, TTipoObjeto::Texto, FCena->NaGradeSeAtiva(ponto),
                                u'[' + nome + u']')});
}

void TfrmReport::InserirFigura()
{
    const std::optional<QByteArray> figura = EscolheFigura(FDialogos, this);
    // A cancelled file choice inserts nothing.
    if (!figura)
        return;
    TObjetoRelatorio o = NovoObjeto(FModelo, TTipoObjeto::Figura, PontoInsercao());
    CarregaFigura(o, *figura);
    // A picture larger than the printable area is shown whole, in shape.
    const QRectF area = AreaImpressao(FCena->Folha());
    // Scales the picture down while keeping its aspect ratio and moves it to the area's top-left.
    // A 360 × 90 picture in a 180 × 270 area becomes 180 × 45.
    if (o.Largura > area.width() || o.Altura > area.height()) {
        const QSizeF cabe = QSizeF(o.Largura, o.Altura).scaled(area.size(), Qt::KeepAspectRatio);
        o.Largura = cabe.width();
        o.Altura = cabe.height();
        o.X = area.left();
        o.Y = area.top();
    }
    AdicionaObjetos(QStringLiteral("Inserir figura"), {o});
}

void TfrmReport::Copiar()
{
    const QList<int> selecao = FCena->Selecao();
    if (selecao.isEmpty())
        return;
    QList<TObjetoRelatorio> objetos;
    for (int i : selecao)
        objetos.append(FModelo.Paginas[FPagina].Objetos[i]);
    auto *dados = new QMimeData;
    dados->setData(kTipoMimeFragmento, GravaFragmento(objetos));
    QApplication::clipboard()->setMimeData(dados);
    MostraStatus(QStringLiteral("%1 objeto(s) copiado(s).").arg(objetos.size()));
}

void TfrmReport::Recortar()
{
    // The copy must come first, because Excluir clears the selection.
    if (FCena->Selecao().isEmpty())
        return;
    Copiar();
    Excluir();
}

void TfrmReport::Colar()
{
    const QMimeData *dados = QApplication::clipboard()->mimeData();
    TLeituraFragmento fragmento;
    // A missing or foreign clipboard still goes through LeFragmento, with no bytes, so its Erro
    // text is what the operator reads.
    if (!dados || !dados->hasFormat(kTipoMimeFragmento))
        fragmento = LeFragmento(QByteArray());
    else
        fragmento = LeFragmento(dados->data(kTipoMimeFragmento));
    if (!fragmento.Erro.isEmpty()) {
        FDialogos.Mensagem(this, fragmento.Erro, QStringLiteral("Informação"),
                           TIconeMensagem::Informacao);
        return;
    }
    if (FPagina >= FModelo.Paginas.size())
        return;
    AdicionaObjetos(QStringLiteral("Colar"),
                    PreparaColagem(fragmento.Objetos, FModelo, FModelo.Paginas[FPagina],
                                   MmParaUnidades(kDeslocamentoColagemMm)));
}

void TfrmReport::Excluir()
{
    const QList<int> selecao = FCena->Selecao();
    if (selecao.isEmpty() || FPagina >= FModelo.Paginas.size())
        return;
    TModeloRelatorio novo = FModelo;
    QList<TObjetoRelatorio> &lista = novo.Paginas[FPagina].Objetos;
    // Walks the selection from its end. With ascending indices {1, 3}, removing 3 first leaves
    // index 1 on the same object.
    for (auto i = selecao.crbegin(); i != selecao.crend(); ++i)
        lista.removeAt(*i);
    Altera(QStringLiteral("Excluir"), novo, {FPagina, {}});
}

void TfrmReport::SelecionarTudo()
{
    // Changes only the selection, so no undo step is pushed.
    QList<int> todos;
    for (int i = 0; i < FCena->Quantidade(); ++i)
        todos.append(i);
    FCena->Seleciona(todos);
}

void TfrmReport::TrazerParaFrente()
{
    if (FCena->Selecao().isEmpty())
        return;
    TModeloRelatorio novo = FModelo;
    // The helper reorders the page in the copy and returns the moved objects' new indices, which
    // stay selected.
    const QList<int> novos = ::TrazParaFrente(novo.Paginas[FPagina], FCena->Selecao());
    Altera(QStringLiteral("Trazer para a frente"), novo, {FPagina, novos});
}

void TfrmReport::EnviarParaTras()
{
    if (FCena->Selecao().isEmpty())
        return;
    TModeloRelatorio novo = FModelo;
    const QList<int> novos = ::EnviaParaTras(novo.Paginas[FPagina], FCena->Selecao());
    Altera(QStringLiteral("Enviar para trás"), novo, {FPagina, novos});
}

void TfrmReport::NovaPaginaModelo()
{
    // At kMaximoPaginas pages the command does nothing, with no message.
    if (FModelo.Paginas.size() >= kMaximoPaginas)
        return;
    TModeloRelatorio novo = FModelo;
    // The new page takes the paper and margins of the page on show.
    TPaginaModelo pagina = FPagina < novo.Paginas.size() ? novo.Paginas[FPagina] : NovaPagina();
    pagina.Tipo = TTipoPagina::Relatorio;
    pagina.Objetos.clear();
    novo.Paginas.append(pagina);
    Altera(QStringLiteral("Nova página"), novo, {int(novo.Paginas.size()) - 1, {}});
}

void TfrmReport::ExcluirPagina()
{
    // At least one printed page must remain.
    if (PaginasImpressas().size() <= 1) {
        FDialogos.Mensagem(this, QStringLiteral("O modelo precisa de ao menos uma página."),
                           QStringLiteral("Informação"), TIconeMensagem::Informacao);
        return;
    }
    TModeloRelatorio novo = FModelo;
    novo.Paginas.removeAt(FPagina);
    // Shows the previous index. Deleting page 0 shows what was page 1, and a non-printed target
    // falls to the last printed page in AplicaModelo.
    Altera(QStringLiteral("Excluir página"), novo, {std::max(0, FPagina - 1), {}});
}

void TfrmReport::ConfigurarPagina()
{
    if (FPagina >= FModelo.Paginas.size())
        return;
    FDialogoPagina->Mostra(FModelo.Paginas[FPagina]);
    // open() shows the dialog window-modal and returns at once; nothing here waits for its answer.
    FDialogoPagina->open();
}

void TfrmReport::Variaveis()
{
    FDialogoVariaveis->Mostra(FModelo);
    // The dialog is non-modal. When it is already open, show and raise bring it forward, and
    // AplicaModelo keeps it current while it is visible.
    FDialogoVariaveis->show();
    FDialogoVariaveis->raise();
}
