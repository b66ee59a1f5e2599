#include "BancadaDesenho.h"
#include "BancadaRelatorio.h"
#include "reportengine/EdicaoDesenho.h"
#include "reportengine/FragmentoModelo.h"
#include "reportwindows/PreviewRelatorio.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <QWidgetAction>

namespace {

QString Falado(QWidget *controle)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(controle);
    return i ? i->text(QAccessible::Name) : QString();
}

// A control inside another control (a spin box's line edit, a tab bar's
// scroll buttons) is that control's business.
bool Interno(QWidget *w, QWidget *janela)
{
    for (QWidget *p = w->parentWidget(); p && p != janela; p = p->parentWidget()) {
        if (qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QComboBox *>(p) ||
            qobject_cast<QTabBar *>(p) || p->inherits("QDialogButtonBox") ||
            p->objectName().startsWith(u"qt_"))
            return true;
    }
    return w->objectName().startsWith(u"qt_");
}

} // namespace

// The report template designer, offscreen: opening, selecting, moving,
// resizing, editing, undo, the clipboard, pages, saving and what must never
// be lost.
class TstUReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<TBancadaDesenho> B;

    // Opens `modelo` saved to "modelo.fr3" in the designer, shown.
    QString Abre(const TModeloRelatorio &modelo)
    {
        const QString caminho = B->Arquivo(QStringLiteral("modelo.fr3"));
        if (!SalvaModelo(caminho, modelo))
            return {};
        B->J().AbreModelo(caminho);
        if (!QTest::qWaitForWindowExposed(&B->J()))
            return {};
        B->J().DefineZoom(1.0);
        return caminho;
    }

private slots:
    void init()
    {
        B = std::make_unique<TBancadaDesenho>();
        B->J().resize(1200, 900);
    }
    void cleanup()
    {
        B->Dialogos.Respostas = {TRespostaMensagem::Nao};
        B.reset();
    }

    // Its design size is taller than a 1366 x 768 laptop screen: opened
    // there (here: whatever screen the test has), it fits, title bar included.
    void CabeNaTela()
    {
        B = std::make_unique<TBancadaDesenho>();
        Abre(ModeloDesenho());
        const QRect area = B->J().screen()->availableGeometry();
        QVERIFY2(B->J().width() <= area.width() && B->J().height() + 30 <= area.height(),
                 qPrintable(QStringLiteral("%1x%2 em %3x%4")
                                .arg(B->J().width())
                                .arg(B->J().height())
                                .arg(area.width())
                                .arg(area.height())));
    }

    // "Largura da página" makes the sheet as wide as the view, whatever the
    // window's size, and the box shows the factor it chose.
    void ZoomLarguraDaPagina()
    {
        B = std::make_unique<TBancadaDesenho>();
        Abre(ModeloDesenho());
        for (const QSize tamanho : {QSize(1100, 700), QSize(1600, 900)}) {
            B->J().resize(tamanho);
            QApplication::processEvents();
            auto *zoom = Controle<QComboBox>(B->J(), QStringLiteral("cmbxZoomDesenho"));
            const int i = zoom->findText(QStringLiteral("Largura da página"));
            QVERIFY(i >= 0);
            zoom->setCurrentIndex(i);
            emit zoom->activated(i);
            const double folha = AreaFolha(B->Cena().Folha()).width() * B->Vista().Zoom();
            const int vista = B->Vista().viewport()->width();
            QVERIFY2(folha <= vista && folha > 0.9 * vista,
                     qPrintable(QStringLiteral("%1 em %2").arg(folha).arg(vista)));
            QCOMPARE(zoom->currentText(),
                     QStringLiteral("%1%").arg(qRound(B->Vista().Zoom() * 100)));
        }
    }

    // At its design width (and on a 1024 px screen) the whole tool bar shows, the zoom and page
    // lists included, also once the undo button names a step.
    void BarraInteiraNoTamanhoDoProjeto()
    {
        B = std::make_unique<TBancadaDesenho>();
        Abre(ModeloDesenho());
        B->Acao(QStringLiteral("actInserirTexto"))->trigger();
        QVERIFY(B->Acao(QStringLiteral("actDesfazer"))->isEnabled());
        // The design width, and the 1003 px the window takes on a 1024 px screen.
        for (int largura : {1100, 1003}) {
            B->J().resize(largura, 700);
            QApplication::processEvents();
            for (const char *nome : {"cmbxZoomDesenho", "cmbxPagina"})
                QVERIFY2(Controle<QWidget>(B->J(), QString::fromLatin1(nome))->isVisible(), nome);
            auto *barra = Controle<QToolBar>(B->J(), QStringLiteral("tlbrPadrao"));
            for (QAction *acao : barra->actions()) {
                if (!acao->isSeparator() && !qobject_cast<QWidgetAction *>(acao))
                    QVERIFY2(barra->widgetForAction(acao)->isVisible(),
                             qPrintable(acao->objectName()));
            }
        }
        // The hint keeps the whole text.
        QCOMPARE(B->Acao(QStringLiteral("actInserirTexto"))->toolTip(),
                 QStringLiteral("Inserir texto"));
    }

    void JanelaMenusEAbas()
    {
        Abre(ModeloDesenho());
        QCOMPARE(B->J().windowTitle(), QStringLiteral("Editor de modelo de relatório"));
        auto *abas = Controle<QTabWidget>(B->J(), QStringLiteral("pgctrlReport"));
        QCOMPARE(abas->tabText(0), QStringLiteral("Designer"));
        QCOMPARE(abas->tabText(1), QStringLiteral("Preview"));
        QStringList menus;
        for (QAction *a : B->J().menuBar()->actions())
            menus.append(a->text().remove(u'&'));
        QCOMPARE(menus, QStringList({"Arquivo", "Editar", "Relatório", "Visualizar", "Ajuda"}));
        // Desktop shortcuts.
        QCOMPARE(B->Acao(QStringLiteral("actSalvar"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+S")));
        QVERIFY(B->Acao(QStringLiteral("actRefazer"))
                    ->shortcuts()
                    .contains(QKeySequence(QStringLiteral("Ctrl+Y"))));
        QCOMPARE(B->Acao(QStringLiteral("actExcluir"))->shortcut(), QKeySequence(Qt::Key_Delete));
        QCOMPARE(B->Acao(QStringLiteral("actDesfazer"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Z")));

        // Every control a screen reader reaches has its name and says what it is.
        for (QWidget *w : B->J().findChildren<QWidget *>()) {
            const bool controle = w->focusPolicy() != Qt::NoFocus || qobject_cast<QLabel *>(w);
            if (!controle || Interno(w, &B->J()) || qobject_cast<QMenu *>(w) ||
                w->inherits("QMenuBar") || w->inherits("QDockWidgetTitleButton") ||
                w->inherits("QScrollBar"))
                continue;
            QVERIFY2(!w->objectName().isEmpty(), w->metaObject()->className());
            if (qobject_cast<QLabel *>(w))
                continue; // a label speaks its own text, even when empty
            QVERIFY2(!Falado(w).isEmpty(), qPrintable(w->objectName()));
        }

        // "Preview" prepares the template as it is edited.
        abas->setCurrentIndex(1);
        auto *preview = Controle<TPreviewRelatorio>(B->J(), QStringLiteral("frxPreview"));
        QCOMPARE(preview->Paginas(), 1);
        QCOMPARE(preview->Modelo(), B->J().Modelo());
    }

    // At the window's design size and on a large screen the object
    // inspector fits its dock: no sideways scrolling, every field whole and
    // at least its usable width, with the longest font line on show.
    void InspetorCabeNaDoca_data()
    {
        QTest::addColumn<QSize>("tamanho");
        QTest::newRow("1003x601") << QSize(1003, 601);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void InspetorCabeNaDoca()
    {
        QFETCH(QSize, tamanho);
        TModeloRelatorio m = ModeloDesenho();
        TObjetoRelatorio &texto = m.Paginas[0].Objetos[0];
        texto.Fonte = QStringLiteral("Liberation Sans Narrow");
        texto.Negrito = texto.Italico = true;
        Abre(m);
        B->J().resize(tamanho);
        B->Cena().Seleciona({0});
        QApplication::processEvents();
        auto *rolagem = Controle<QScrollArea>(B->J(), QStringLiteral("sbInspetor"));
        QTRY_COMPARE(rolagem->horizontalScrollBar()->maximum(), 0);
        QWidget *viewport = rolagem->viewport();
        for (QWidget *w : rolagem->widget()->findChildren<QWidget *>()) {
            const bool campo = qobject_cast<QAbstractSpinBox *>(w) ||
                               qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
                               qobject_cast<QAbstractButton *>(w) ||
                               qobject_cast<QPlainTextEdit *>(w);
            if (!campo || Interno(w, rolagem->widget()))
                continue;
            const QRect onde(w->mapTo(viewport, QPoint(0, 0)), w->size());
            QVERIFY2(onde.left() >= 0 && onde.right() < viewport->width(),
                     qPrintable(QStringLiteral("%1 em %2..%3 de %4")
                                    .arg(w->objectName())
                                    .arg(onde.left())
                                    .arg(onde.right())
                                    .arg(viewport->width())));
            QVERIFY2(w->width() >= w->minimumSizeHint().width(), qPrintable(w->objectName()));
        }
    }

    // Opening, selecting by click and Ctrl-click, the inspector following,
    // saving under another name and opening that again.
    void AbreSelecionaSalvaComoReabre()
    {
        const TModeloRelatorio original = ModeloDesenho();
        Abre(original);
        QCOMPARE(B->J().Modelo(), original);
        QCOMPARE(B->Cena().Quantidade(), 3);
        QVERIFY(!B->J().Alterado());

        QTest::mouseClick(B->Viewport(), Qt::LeftButton, {}, B->CentroDe(0));
        QCOMPARE(B->Cena().Selecao(), QList<int>{0});
        QCOMPARE(Texto(B->J(), QStringLiteral("lblSelecao")), QStringLiteral("Memo1 (Texto)"));
        QCOMPARE(Controle<QPlainTextEdit>(B->J(), QStringLiteral("memoTexto"))->toPlainText(),
                 QStringLiteral("Peso [Peso Inicial 1] g"));
        QTest::mouseClick(B->Viewport(), Qt::LeftButton, Qt::ControlModifier, B->CentroDe(2));
        QCOMPARE(B->Cena().Selecao(), QList<int>({0, 2}));
        QCOMPARE(Texto(B->J(), QStringLiteral("lblSelecao")),
                 QStringLiteral("2 objetos selecionados"));
        auto *arvore = Controle<QTreeWidget>(B->J(), QStringLiteral("ArvoreRelatorio"));
        QCOMPARE(arvore->selectedItems().size(), 2);
        // A click on the empty sheet clears the selection.
        QTest::mouseClick(B->Viewport(), Qt::LeftButton, {}, B->NaTela(QPointF(600, 900)));
        QVERIFY(B->Cena().Selecao().isEmpty());
        // A rubber band over the two texts.
        B->Arrasta(B->NaTela(QPointF(10, 190)), B->NaTela(QPointF(300, 230)));
        QCOMPARE(B->Cena().Selecao(), QList<int>({0, 1}));
        QVERIFY(!B->J().Alterado());

        const QString copia = B->Arquivo(QStringLiteral("copia"));
        B->Dialogos.Arquivos = {copia};
        B->Acao(QStringLiteral("actSalvarComo"))->trigger();
        QCOMPARE(B->J().Caminho(), copia + QStringLiteral(".fr3"));
        QCOMPARE(LeBytes(copia + QStringLiteral(".fr3")), GravaModelo(original));
        B->J().AbreModelo(copia + QStringLiteral(".fr3"));
        QCOMPARE(B->J().Modelo(), original);
    }

    // The operator's whole round: each kind of object added, moved and
    // resized by mouse and keys, fonts and colours changed, undone back to
    // the very bytes opened, redone, copied and pasted, the page set up,
    // saved, and the template then prepared with a record by the report window.
    void EdicaoCompletaDesfeitaERefeita()
    {
        const TModeloRelatorio original = ModeloDesenho();
        Abre(original);
        const QByteArray bytesOriginais = B->Bytes();
        const QString logo = B->Arquivo(QStringLiteral("logo.jpg"));
        GravaBytes(logo, FiguraJpeg(400, 200));

        // Insert each kind.
        B->Acao(QStringLiteral("actInserirTexto"))->trigger();
        B->Dialogos.Arquivos = {logo};
        B->Acao(QStringLiteral("actInserirFigura"))->trigger();
        B->Acao(QStringLiteral("actInserirLinha"))->trigger();
        B->Acao(QStringLiteral("actInserirRetangulo"))->trigger();
        B->Acao(QStringLiteral("actInserirDiagrama"))->trigger();
        B->J().InserirVariavel(QStringLiteral("Cliente"), QPointF(300, 600));
        // The template is replaced at each step: read it afresh each time.
        const auto O = [this](int i) { return B->J().Modelo().Paginas[0].Objetos.at(i); };
        QCOMPARE(B->J().Modelo().Paginas[0].Objetos.size(), 9);
        QCOMPARE(O(3).Tipo, TTipoObjeto::Texto);
        QCOMPARE(O(4).Tipo, TTipoObjeto::Figura);
        QCOMPARE(QSizeF(O(4).Largura, O(4).Altura), QSizeF(400, 200)); // its own size
        QCOMPARE(O(5).Tipo, TTipoObjeto::Linha);
        QCOMPARE(O(6).Tipo, TTipoObjeto::Retangulo);
        QCOMPARE(O(7).Tipo, TTipoObjeto::DiagramaPolar);
        QCOMPARE(O(8).Texto, QStringLiteral("[Cliente]"));
        QVERIFY(B->J().Alterado());

        // Move the variable text by mouse: lands on the 1 mm grid.
        B->Cena().Seleciona({8});
        const QPointF antes(O(8).X, O(8).Y);
        B->Arrasta(B->CentroDe(8), B->CentroDe(8) + QPoint(57, 31));
        const double passo = MmParaUnidades(1);
        QVERIFY(O(8).X > antes.x() + 40);
        QVERIFY(qAbs(O(8).X / passo - qRound(O(8).X / passo)) < 1e-6);
        QVERIFY(qAbs(O(8).Y / passo - qRound(O(8).Y / passo)) < 1e-6);
        // Keys: 1 mm, and with Shift 0.1 mm.
        const double x = O(8).X;
        B->Vista().setFocus();
        QTest::keyClick(B->Viewport(), Qt::Key_Right);
        QCOMPARE(O(8).X, x + passo);
        QTest::keyClick(B->Viewport(), Qt::Key_Left, Qt::ShiftModifier);
        QVERIFY(qAbs(O(8).X - (x + passo * 0.9)) < 1e-9);
        // Resize by the bottom-right handle.
        const double largura = O(8).Largura;
        const QPoint canto = B->NaTela(QPointF(O(8).X + O(8).Largura, O(8).Y + O(8).Altura));
        B->Arrasta(canto, canto + QPoint(40, 10));
        QVERIFY2(O(8).Largura > largura + 30, qPrintable(QString::number(O(8).Largura)));
        // The line's far end.
        B->Cena().Seleciona({5});
        B->Vista().ensureVisible(RetanguloObjeto(O(5)), 80, 80);
        const QPoint fim = B->NaTela(QPointF(O(5).X + O(5).Largura, O(5).Y));
        B->Arrasta(fim, fim + QPoint(0, 60));
        QVERIFY(O(5).Altura > 50);

        // Font and colours through the inspector (the dialogs answer).
        B->Cena().Seleciona({0, 8});
        B->Dialogos.Fontes = {
            TFonteEscolhida{QStringLiteral("Liberation Serif"), 14, true, false, false}};
        Controle<QAbstractButton>(B->J(), QStringLiteral("btnFonte"))->click();
        QCOMPARE(O(0).Fonte, QStringLiteral("Liberation Serif"));
        QCOMPARE(O(8).TamanhoFonte, 14.0);
        QVERIFY(O(8).Negrito);
        B->Dialogos.Cores = {0xff0000ffu};
        Controle<QAbstractButton>(B->J(), QStringLiteral("btnCorTexto"))->click();
        QCOMPARE(O(0).Cor, QColor(Qt::blue));
        // Geometry typed in mm.
        B->Cena().Seleciona({6});
        auto *largura6 = Controle<QDoubleSpinBox>(B->J(), QStringLiteral("spedtLargura"));
        largura6->setValue(80);
        QVERIFY(qAbs(O(6).Largura - MmParaUnidades(80)) < 1e-9);

        // Copy and paste: renamed, moved aside, selected.
        B->Cena().Seleciona({3});
        QTest::keySequence(&B->J(), QKeySequence::Copy);
        QTest::keySequence(&B->J(), QKeySequence::Paste);
        QCOMPARE(B->J().Modelo().Paginas[0].Objetos.size(), 10);
        QCOMPARE(O(9).Texto, O(3).Texto);
        QVERIFY(O(9).Nome != O(3).Nome);
        QCOMPARE(B->Cena().Selecao(), QList<int>{9});

        // Page settings: landscape, wider margin.
        B->J().ConfigurarPagina();
        auto *dialogo = Controle<QDialog>(B->J(), QStringLiteral("dlgPagina"));
        Controle<QComboBox>(*dialogo, QStringLiteral("cmbxOrientacao"))->setCurrentIndex(1);
        Controle<QComboBox>(*dialogo, QStringLiteral("cmbxOrientacao"))->activated(1);
        Controle<QDoubleSpinBox>(*dialogo, QStringLiteral("spedtMargemEsquerda"))->setValue(20);
        Controle<QAbstractButton>(*dialogo, QStringLiteral("btnOkPagina"))->click();
        QVERIFY(B->J().Modelo().Paginas[0].Paisagem);
        QCOMPARE(B->J().Modelo().Paginas[0].LarguraMm, 297.0);
        QCOMPARE(B->J().Modelo().Paginas[0].MargemEsquerda, 20.0);

        // Undo everything: the very bytes that were opened.
        const QByteArray editados = B->Bytes();
        const int passos = B->J().Pilha().index();
        QVERIFY(passos >= 12);
        while (B->J().Pilha().canUndo())
            QTest::keySequence(&B->J(), QKeySequence::Undo);
        QCOMPARE(B->Bytes(), bytesOriginais);
        QVERIFY(!B->J().Alterado());
        QCOMPARE(B->Cena().Quantidade(), 3);
        // And redo it all with Ctrl+Y.
        while (B->J().Pilha().canRedo())
            QTest::keyClick(&B->J(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(B->Bytes(), editados);
        QCOMPARE(B->Cena().Quantidade(), 10);

        // Saved (Ctrl+S) into the report window's folder, then prepared with a record.
        TBancadaRelatorio relatorio;
        const QString destino = QDir(relatorio.Modelos()).filePath(QStringLiteral("Editado"));
        B->Dialogos.Arquivos = {destino};
        B->Acao(QStringLiteral("actSalvarComo"))->trigger();
        QVERIFY(!B->J().Alterado());
        QCOMPARE(LeBytes(destino + QStringLiteral(".fr3")), editados);
        // The template list rescans when its folder is chosen again.
        relatorio.Dialogos.Pastas << relatorio.Modelos();
        relatorio.C<QToolButton>(QStringLiteral("DirectoryModeloRelatorioProcura"))->click();
        QVERIFY(
            TBancadaRelatorio::Clica(relatorio.ListaDados(), QStringLiteral("Trabalho.BalDados")));
        QVERIFY(TBancadaRelatorio::Clica(relatorio.ListaModelos(), QStringLiteral("Editado.fr3")));
        QCOMPARE(relatorio.Valor(QStringLiteral("Peso Inicial 1")),
                 ComSeparador(QStringLiteral("'12#50'")));
        QCOMPARE(relatorio.J().Modelo().Paginas[0].Objetos.size(), 10);
        QVERIFY(relatorio.J().Modelo().Paginas[0].Paisagem);
    }

    // Consecutive drags of one object are one undo step; another object's
    // drag is a step of its own.
    void ArrastosSeguidosDeUmObjetoSaoUmPasso()
    {
        Abre(ModeloDesenho());
        B->Cena().Seleciona({0});
        B->Arrasta(B->CentroDe(0), B->CentroDe(0) + QPoint(30, 0));
        B->Arrasta(B->CentroDe(0), B->CentroDe(0) + QPoint(30, 40));
        QCOMPARE(B->J().Pilha().count(), 1);
        B->Cena().Seleciona({1});
        B->Arrasta(B->CentroDe(1), B->CentroDe(1) + QPoint(0, 40));
        QCOMPARE(B->J().Pilha().count(), 2);
        B->J().Pilha().undo();
        B->J().Pilha().undo();
        QCOMPARE(B->J().Modelo(), ModeloDesenho());
    }

    // Dragged far beyond the sheet, an object stays on it.
    void ArrastoFicaNaFolha()
    {
        Abre(ModeloDesenho());
        B->J().DefineZoom(0.5);
        B->Cena().Seleciona({0});
        B->Arrasta(B->CentroDe(0), B->CentroDe(0) + QPoint(-600, 900), {}, 10);
        const TObjetoRelatorio &o = B->J().Modelo().Paginas[0].Objetos[0];
        const QRectF folha = AreaFolha(B->J().Modelo().Paginas[0]);
        QVERIFY2(folha.contains(RetanguloObjeto(o)),
                 qPrintable(QStringLiteral("%1,%2").arg(o.X).arg(o.Y)));
        QCOMPARE(o.X, folha.left());
        QCOMPARE(o.Y + o.Altura, folha.bottom());
    }

    // Deleting a page and undoing it gives the page back with its objects.
    void DesfazerExclusaoDePagina()
    {
        TModeloRelatorio m = ModeloDesenho();
        TPaginaModelo segunda = NovaPagina(TPapel::A3, true);
        segunda.Objetos = {m.Paginas[0].Objetos[0]};
        m.Paginas.append(segunda);
        Abre(m);
        B->J().MostraPagina(1);
        QCOMPARE(B->Cena().Folha().Papel, TPapel::A3);
        B->Acao(QStringLiteral("actExcluirPagina"))->trigger();
        QCOMPARE(B->J().Modelo().Paginas.size(), 1);
        QCOMPARE(B->J().PaginaAtual(), 0);
        QCOMPARE(B->Cena().Quantidade(), 3);
        QTest::keySequence(&B->J(), QKeySequence::Undo);
        QCOMPARE(B->J().Modelo(), m);
        QCOMPARE(B->J().PaginaAtual(), 1);
        QCOMPARE(B->Cena().Quantidade(), 1);
        // The last page is not deleted.
        B->Acao(QStringLiteral("actExcluirPagina"))->trigger();
        B->Acao(QStringLiteral("actExcluirPagina"))->trigger();
        QCOMPARE(B->J().Modelo().Paginas.size(), 1);
        QCOMPARE(B->Dialogos.Pedidos.last().Texto,
                 QStringLiteral("O modelo precisa de ao menos uma página."));
    }

    // What the clipboard holds from elsewhere is refused with a message;
    // objects copied in one designer paste in another.
    void AreaDeTransferencia_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("texto comum") << QStringLiteral("text/plain") << QByteArray("Usina X");
        QTest::newRow("nosso tipo, outro conteúdo")
            << kTipoMimeFragmento << QByteArray("<html>não</html>");
        QTest::newRow("nosso tipo, grande demais")
            << kTipoMimeFragmento << QByteArray(kTamanhoMaximoFragmento + 10, 'x');
    }
    void AreaDeTransferencia()
    {
        QFETCH(QString, tipo);
        QFETCH(QByteArray, bytes);
        Abre(ModeloDesenho());
        auto *dados = new QMimeData;
        dados->setData(tipo, bytes);
        QApplication::clipboard()->setMimeData(dados);
        B->Acao(QStringLiteral("actColar"))->trigger();
        QCOMPARE(B->Cena().Quantidade(), 3);
        QVERIFY(!B->J().Alterado());
        QCOMPARE(B->Dialogos.Pedidos.size(), 1);

        // Between two designer windows.
        B->Cena().Seleciona({0, 2});
        B->Acao(QStringLiteral("actCopiar"))->trigger();
        TBancadaDesenho outra;
        outra.J().AbreModelo(QString());
        outra.Acao(QStringLiteral("actColar"))->trigger();
        QCOMPARE(outra.J().Modelo().Paginas[0].Objetos,
                 QList<TObjetoRelatorio>({B->J().Modelo().Paginas[0].Objetos[0],
                                          B->J().Modelo().Paginas[0].Objetos[2]}));
    }

    // A file another program changed since it was opened here is not
    // replaced unasked; "Não" keeps it and the edits.
    void AlteradoPorOutroPrograma()
    {
        const QString caminho = Abre(ModeloDesenho());
        B->Acao(QStringLiteral("actInserirLinha"))->trigger();
        const QByteArray deOutro = "<?xml version=\"1.0\"?><ModeloRelatorio versao=\"1\"/>";
        GravaBytes(caminho, deOutro);
        B->Dialogos.Respostas = {TRespostaMensagem::Nao};
        QVERIFY(!B->J().Salvar());
        QCOMPARE(LeBytes(caminho), deOutro);
        QVERIFY(B->J().Alterado());
        QVERIFY(B->Dialogos.Pedidos.last().Texto.contains(
            QStringLiteral("alterado por outro programa")));
        B->Dialogos.Respostas = {TRespostaMensagem::Sim};
        QVERIFY(B->J().Salvar());
        QCOMPARE(LeBytes(caminho), B->Bytes());
        // Saved by us, it is ours again: no question.
        B->Acao(QStringLiteral("actInserirLinha"))->trigger();
        const qsizetype perguntas = B->Dialogos.Pedidos.size();
        QVERIFY(B->J().Salvar());
        QCOMPARE(B->Dialogos.Pedidos.size(), perguntas);
    }

    // A file that became read-only: told, the edits stay in the window.
    void ArquivoSomenteLeitura()
    {
        const QString caminho = Abre(ModeloDesenho());
        B->Acao(QStringLiteral("actInserirRetangulo"))->trigger();
        // Read-only for the program: its folder takes no new file. (Root
        // writes anyway; a folder in the file's place stops even root.)
        QFile::setPermissions(B->Pasta.path(), QFile::ReadOwner | QFile::ExeOwner);
        const bool salvo = B->J().Salvar();
        QFile::setPermissions(B->Pasta.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (salvo) {
            QVERIFY(QFile::remove(caminho));
            QVERIFY(QDir().mkpath(caminho + QStringLiteral("/dentro")));
            B->Acao(QStringLiteral("actInserirRetangulo"))->trigger();
            QVERIFY(!B->J().Salvar());
            QVERIFY(QFileInfo(caminho).isDir());
        }
        QVERIFY(B->J().Alterado());
        QVERIFY(B->Cena().Quantidade() >= 4);
        QVERIFY(B->Dialogos.Pedidos.last().Texto.contains(QDir::toNativeSeparators(caminho)));
    }

    // New objects land on free paper, not on the title or on each other.
    void InsercaoEmPapelLivre()
    {
        TModeloRelatorio m;
        TPaginaModelo pagina = NovaPagina();
        TObjetoRelatorio titulo;
        titulo.Nome = QStringLiteral("Titulo");
        titulo.Largura = 700;
        titulo.Altura = 60;
        titulo.Texto = QStringLiteral("Relatório");
        pagina.Objetos.append(titulo);
        m.Paginas.append(pagina);
        Abre(m);
        for (int i = 0; i < 3; ++i)
            B->Acao(QStringLiteral("actInserirTexto"))->trigger();
        const QList<TObjetoRelatorio> objetos = B->Cena().ObjetosAtuais();
        QCOMPARE(objetos.size(), 4);
        for (int a = 0; a < objetos.size(); ++a)
            for (int b = a + 1; b < objetos.size(); ++b) {
                const QRectF ra(objetos[a].X, objetos[a].Y, objetos[a].Largura, objetos[a].Altura);
                const QRectF rb(objetos[b].X, objetos[b].Y, objetos[b].Largura, objetos[b].Altura);
                QVERIFY2(!ra.intersects(rb), qPrintable(objetos[a].Nome + u' ' + objetos[b].Nome));
            }
    }

    // Closing with unsaved changes asks; "Cancelar" keeps the window.
    void FecharPerguntaSeSalva()
    {
        const QString caminho = Abre(ModeloDesenho());
        B->Acao(QStringLiteral("actInserirTexto"))->trigger();
        B->Dialogos.Respostas = {TRespostaMensagem::Cancelar};
        B->J().close();
        QVERIFY(B->J().isVisible());
        QCOMPARE(B->Dialogos.Pedidos.last().Texto, QStringLiteral("Salvar alterações no modelo?"));
        B->Dialogos.Respostas = {TRespostaMensagem::Sim};
        B->J().close();
        QVERIFY(!B->J().isVisible());
        QCOMPARE(CarregaModelo(caminho).Modelo.Paginas[0].Objetos.size(), 4);
        // Opening another template with changes asks too.
        B->J().AbreModelo(caminho);
        B->Acao(QStringLiteral("actInserirTexto"))->trigger();
        B->Dialogos.Respostas = {TRespostaMensagem::Nao};
        B->J().AbreModelo(caminho);
        QCOMPARE(B->Cena().Quantidade(), 4);
    }

    // The variables dialog: add, rename, delete, the balancing variables;
    // each an undo step, the data tree following.
    void Variaveis()
    {
        Abre(ModeloDesenho());
        B->J().Variaveis();
        auto *dialogo = Controle<QDialog>(B->J(), QStringLiteral("dlgVariaveis"));
        B->Dialogos.Textos = {QStringLiteral("Operador")};
        Controle<QAbstractButton>(*dialogo, QStringLiteral("btnAdicionarVariavel"))->click();
        QVERIFY(B->J().Modelo().Variavel(QStringLiteral("Operador")));
        Controle<QAbstractButton>(*dialogo, QStringLiteral("btnVariaveisBalanceamento"))->click();
        QVERIFY(B->J().Modelo().Variavel(QStringLiteral("Total Atual ISOG")));
        QCOMPARE(B->J().Modelo().NomesCategoria(QStringLiteral("Dados Adicionais")),
                 QStringList({QStringLiteral("Cliente"), QStringLiteral("Operador")}));
        auto *dados = Controle<QTreeWidget>(B->J(), QStringLiteral("ArvoreDados"));
        QCOMPARE(dados->topLevelItemCount(), 2);
        QCOMPARE(B->J().Pilha().count(), 2);
        B->J().Pilha().undo();
        B->J().Pilha().undo();
        QCOMPARE(B->J().Modelo(), ModeloDesenho());
    }

    // A field the wizard left unnamed is a variable without a name: shown as
    // such in the data tree, not as a blank row, and not insertable.
    void VariavelSemNomeNaArvore()
    {
        TModeloRelatorio m = ModeloDesenho();
        m.DefineVariavel(QString(), QStringLiteral("' '"));
        Abre(m);
        auto *dados = Controle<QTreeWidget>(B->J(), QStringLiteral("ArvoreDados"));
        const QList<QTreeWidgetItem *> semNome =
            dados->findItems(QStringLiteral("(sem nome)"), Qt::MatchRecursive);
        QCOMPARE(semNome.size(), 1);
        QVERIFY(!(semNome.first()->flags() & Qt::ItemIsDragEnabled));
        dados->setCurrentItem(semNome.first());
        QTest::keyClick(dados, Qt::Key_Return);
        QCOMPARE(B->J().Pilha().count(), 0);
    }

    // Renaming a variable the texts print asks whether they follow; "Sim"
    // rewrites their "[Nome]" with the rename as one undo step, "Não" renames
    // only. A text changed after the dialog opened is not lost by the rename.
    void RenomearVariavelUsadaNosTextos_data()
    {
        QTest::addColumn<TRespostaMensagem>("resposta");
        QTest::addColumn<QString>("texto");
        QTest::newRow("Sim") << TRespostaMensagem::Sim << "Cliente: [Empresa] 1";
        QTest::newRow("Não") << TRespostaMensagem::Nao << "Cliente: [Cliente] 1";
    }
    void RenomearVariavelUsadaNosTextos()
    {
        QFETCH(TRespostaMensagem, resposta);
        QFETCH(QString, texto);
        Abre(ModeloDesenho());
        B->J().Variaveis();
        B->Cena().Seleciona({0});
        Controle<QPlainTextEdit>(B->J(), QStringLiteral("memoTexto"))
            ->setPlainText(QStringLiteral("Peso: [Peso Inicial 1]"));
        const TModeloRelatorio editado = B->J().Modelo();

        auto *dialogo = Controle<QDialog>(B->J(), QStringLiteral("dlgVariaveis"));
        Controle<QListWidget>(*dialogo, QStringLiteral("lstVariaveis"))->setCurrentRow(3);
        B->Dialogos.Textos = {QStringLiteral("Empresa")};
        B->Dialogos.Respostas = {resposta};
        Controle<QAbstractButton>(*dialogo, QStringLiteral("btnRenomearVariavel"))->click();
        QCOMPARE(B->Dialogos.Pedidos.last().Texto,
                 QStringLiteral("Atualizar os textos que usam [Cliente]?"));
        const QList<TObjetoRelatorio> &objetos = B->J().Modelo().Paginas[0].Objetos;
        QCOMPARE(objetos[1].Texto, texto);
        QCOMPARE(objetos[0].Texto, QStringLiteral("Peso: [Peso Inicial 1]"));
        QVERIFY(B->J().Modelo().Variavel(QStringLiteral("Empresa")));
        QVERIFY(!B->J().Modelo().Variavel(QStringLiteral("Cliente")));
        B->J().Pilha().undo();
        QCOMPARE(B->J().Modelo(), editado);
    }

    // Deleting a variable the texts print warns first; "Não" keeps it. One
    // no text prints goes without a question.
    void ExcluirVariavelUsadaAvisa()
    {
        Abre(ModeloDesenho());
        B->J().Variaveis();
        auto *dialogo = Controle<QDialog>(B->J(), QStringLiteral("dlgVariaveis"));
        auto *lista = Controle<QListWidget>(*dialogo, QStringLiteral("lstVariaveis"));
        auto *excluir = Controle<QAbstractButton>(*dialogo, QStringLiteral("btnExcluirVariavel"));
        lista->setCurrentRow(3);
        B->Dialogos.Respostas = {TRespostaMensagem::Nao};
        excluir->click();
        QCOMPARE(B->Dialogos.Pedidos.size(), 1);
        QVERIFY(B->Dialogos.Pedidos.last().Texto.contains(QStringLiteral("[Cliente]")));
        QCOMPARE(B->Dialogos.Pedidos.last().Titulo, QStringLiteral("Atenção"));
        QCOMPARE(B->J().Modelo(), ModeloDesenho());
        // A category takes its variables along: the same warning.
        lista->setCurrentRow(2);
        B->Dialogos.Respostas = {TRespostaMensagem::Nao};
        excluir->click();
        QCOMPARE(B->Dialogos.Pedidos.size(), 2);
        QCOMPARE(B->J().Modelo(), ModeloDesenho());
        lista->setCurrentRow(3);
        B->Dialogos.Respostas = {TRespostaMensagem::Sim};
        excluir->click();
        QVERIFY(!B->J().Modelo().Variavel(QStringLiteral("Cliente")));

        B->Dialogos.Textos = {QStringLiteral("Operador")};
        Controle<QAbstractButton>(*dialogo, QStringLiteral("btnAdicionarVariavel"))->click();
        const qsizetype pedidos = B->Dialogos.Pedidos.size();
        lista->setCurrentRow(int(B->J().Modelo().Variaveis.size()) - 1);
        excluir->click();
        QVERIFY(!B->J().Modelo().Variavel(QStringLiteral("Operador")));
        QCOMPARE(B->Dialogos.Pedidos.size(), pedidos);
    }
};

QTEST_MAIN(TstUReport)
#include "tst_uReport.moc"
