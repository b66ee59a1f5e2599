// The report window as the operator uses it: folders and lists, the click
// algorithm, the rebuild, the additional fields, the part picture, the PDF
// and what happens when files vanish or are not what they claim to be.
#include "ArquivosTeste.h"
#include "BancadaRelatorio.h"
#include "ModeloPesado.h"
#include "reportengine/PreparacaoRelatorio.h"
#include "reportwindows/PreviewRelatorio.h"

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleOptionGroupBox>
#include <QToolButton>

namespace {

QString Falado(QWidget *controle)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(controle);
    return i ? i->text(QAccessible::Name) : QString();
}

QList<QLineEdit *> Campos(TFrmRelatorio &j)
{
    QList<QLineEdit *> campos;
    for (int i = 1;; ++i) {
        auto *campo = j.findChild<QLineEdit *>(QStringLiteral("lbledtCampo%1").arg(i));
        if (!campo)
            return campos;
        campos.append(campo);
    }
}

QStringList Rotulos(TFrmRelatorio &j)
{
    QStringList rotulos;
    for (QLineEdit *campo : Campos(j))
        rotulos.append(Falado(campo));
    return rotulos;
}

const QStringList kBotoesDados = {QStringLiteral("btnFigura"), QStringLiteral("btnRetiraFigura"),
                                  QStringLiteral("btnSalvarDados"),
                                  QStringLiteral("btnAbrirDados")};

} // namespace

class TestuRelatorio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controles()
    {
        TBancadaRelatorio b;
        TFrmRelatorio &j = b.J();
        QCOMPARE(j.windowTitle(), QStringLiteral("Relatório"));
        // A plain widget made window: a screen reader must meet a window.
        QAccessibleInterface *janela = QAccessible::queryAccessibleInterface(&j);
        QCOMPARE(janela->role(), QAccessible::Window);
        QCOMPARE(janela->text(QAccessible::Name), QStringLiteral("Relatório"));
        const struct
        {
            const char *nome;
            const char *dica;
        } botoes[] = {{"btnFigura", "Adicionar figura da peça"},
                      {"btnRetiraFigura", "Retirar figura da peça"},
                      {"btnSalvarDados", "Salvar dados adicionais"},
                      {"btnAbrirDados", "Abrir dados adicionais"},
                      {"tlbtnGeraRelatorio", "Gerar Relatório"},
                      {"TlbtnReDo", "Remontar Relatório"},
                      {"tlbtnEditarRelatorio", "Editar Relatório"}};
        for (const auto &botao : botoes) {
            auto *bt = b.C<QToolButton>(QString::fromLatin1(botao.nome));
            QCOMPARE(bt->toolTip(), QString::fromUtf8(botao.dica));
            QVERIFY(!Falado(bt).isEmpty());
        }
        QCOMPARE(b.C<QToolButton>(QStringLiteral("tlbtnGeraRelatorio"))->text(),
                 QStringLiteral("Gerar PDF"));
        for (const QString &nome : kBotoesDados)
            QVERIFY2(!b.C(nome)->isEnabled(), qPrintable(nome));
        QVERIFY(b.C<QLineEdit>(QStringLiteral("edtFigura"))->isReadOnly());
        auto *zoom = b.C<QComboBox>(QStringLiteral("cmbxZoom"));
        QStringList itens;
        for (int i = 0; i < zoom->count(); ++i)
            itens.append(zoom->itemText(i));
        QCOMPARE(itens, (QStringList{"25%", "50%", "75%", "100%", QStringLiteral("Toda página"),
                                     QStringLiteral("Largura da página")}));
        QCOMPARE(j.Preview().ModoZoom(), TModoZoom::PaginaToda);
        QCOMPARE(b.ListaModelos()->horizontalHeaderItem(0)->text(), QStringLiteral("Modelos"));
        QCOMPARE(b.ListaDados()->horizontalHeaderItem(0)->text(), QStringLiteral("Arquivos"));
        QCOMPARE(b.C<QGroupBox>(QStringLiteral("grpbxPreview"))->title(),
                 QStringLiteral("Preview"));
        QVERIFY(b.C(QStringLiteral("ScrollBox")));
        QCOMPARE(b.C(QStringLiteral("DirectoryModeloRelatorio"))->width() > 0, true);
        // The built-in report is loaded until a template is chosen.
        QCOMPARE(j.Modelo().Titulo, QStringLiteral("Relatório de Balanceamento"));
    }

    // Lists hold the folder's files of their kind, sorted by name without
    // regard to letter case; folders and subfolders' files are not listed.
    void listasDasPastas()
    {
        TBancadaRelatorio b;
        b.EscreveModelo(QStringLiteral("b.fr3"), {});
        b.EscreveModelo(QStringLiteral("A.fr3"), {});
        b.EscreveModelo(QStringLiteral("c.FR3"), {});
        QDir(b.Modelos()).mkpath(QStringLiteral("sub.fr3"));
        b.EscreveModelo(QStringLiteral("sub.fr3/d.fr3"), {});
        QFile(QDir(b.Modelos()).filePath(QStringLiteral("nota.txt"))).open(QIODevice::WriteOnly);
        // Browsing for the folder again rescans it.
        b.Dialogos.Pastas.append(b.Modelos());
        QTest::mouseClick(b.C<QToolButton>(QStringLiteral("DirectoryModeloRelatorioProcura")),
                          Qt::LeftButton);
        QCOMPARE(b.Dialogos.Pedidos.last().Titulo, QStringLiteral("Selecione o diretório"));
        QCOMPARE(TBancadaRelatorio::Nomes(b.ListaModelos()),
                 (QStringList{"A.fr3", "b.fr3", "c.FR3", "Rotor.fr3"}));
        const QString outra = b.Pasta.filePath(QStringLiteral("outra"));
        QDir().mkpath(outra);
        QFile(QDir(outra).filePath(QStringLiteral("x.BalDados"))).open(QIODevice::WriteOnly);
        b.Dialogos.Pastas.append(outra);
        QTest::mouseClick(b.C<QToolButton>(QStringLiteral("DirectoryDadosProcura")),
                          Qt::LeftButton);
        QCOMPARE(TBancadaRelatorio::Nomes(b.ListaDados()), QStringList{"x.BalDados"});
        QCOMPARE(QDir::fromNativeSeparators(b.Config.DirDados), outra);
        // A cancelled browse changes nothing.
        QTest::mouseClick(b.C<QToolButton>(QStringLiteral("DirectoryDadosProcura")),
                          Qt::LeftButton);
        QCOMPARE(QDir::fromNativeSeparators(b.Config.DirDados), outra);
    }

    // A template saved by the wizard or the designer, or a record written by
    // another program, shows up without browsing again; the template on show
    // stays selected through the rescan.
    void listasSeguemAsPastas()
    {
        TBancadaRelatorio b;
        b.ListaModelos()->selectRow(0);
        const QString rotor = b.ListaModelos()->item(0, 0)->text();
        b.EscreveModelo(QStringLiteral("Novo.fr3"), {});
        QTRY_COMPARE(TBancadaRelatorio::Nomes(b.ListaModelos()), (QStringList{"Novo.fr3", rotor}));
        QCOMPARE(b.ListaModelos()->selectedItems().value(0)->text(), rotor);
        QFile(QDir(b.Dados()).filePath(QStringLiteral("externo.BalDados")))
            .open(QIODevice::WriteOnly);
        QTRY_VERIFY(
            TBancadaRelatorio::Nomes(b.ListaDados()).contains(QStringLiteral("externo.BalDados")));
        QVERIFY(QFile::remove(QDir(b.Modelos()).filePath(QStringLiteral("Novo.fr3"))));
        QTRY_COMPARE(TBancadaRelatorio::Nomes(b.ListaModelos()), QStringList{rotor});
    }

    // A record chosen before a template fills the record but shows nothing;
    // the template then builds the report from it, its fields starting with
    // the template's own content.
    void registroAntesDoModelo()
    {
        TBancadaRelatorio b;
        TFrmRelatorio &j = b.J();
        QVERIFY(TBancadaRelatorio::Clica(b.ListaDados(), QStringLiteral("Trabalho.BalDados")));
        QCOMPARE(j.Relatorio().PesoRotor, 10.0f);
        QCOMPARE(j.Relatorio().Gramas.Inicial[1], 12.5f);
        QCOMPARE(j.Preview().Paginas(), 0);
        QCOMPARE(j.Modelo().Titulo, QStringLiteral("Relatório de Balanceamento"));

        QVERIFY(TBancadaRelatorio::Clica(b.ListaModelos(), QStringLiteral("Rotor.fr3")));
        QCOMPARE(Rotulos(j), (QStringList{QStringLiteral("Cliente"), QStringLiteral("Peça")}));
        for (QLineEdit *campo : Campos(j))
            QCOMPARE(campo->text(), QStringLiteral("padrão"));
        for (const QString &nome : kBotoesDados)
            QVERIFY2(b.C(nome)->isEnabled(), qPrintable(nome));
        QCOMPARE(b.Valor(QStringLiteral("Peso Inicial 1")), ComSeparador("'12#50'"));
        QCOMPARE(b.Valor(QStringLiteral("Peso Rotor")), ComSeparador("'10#00'"));
        QCOMPARE(b.Valor(QStringLiteral("Miligramas")), QStringLiteral("False"));
        QCOMPARE(b.Valor(QStringLiteral("Cliente")), QStringLiteral("'padrão'"));
        QCOMPARE(j.Preview().Paginas(), 1);
        QCOMPARE(j.Preview().Modelo(), j.Modelo());
        QCOMPARE(b.C<QComboBox>(QStringLiteral("cmbxZoom"))->currentText(), QStringLiteral("100%"));
        QCOMPARE(j.Preview().ModoZoom(), TModoZoom::Fator);
        QCOMPARE(j.Preview().FatorAtual(), 1.0);
        QCOMPARE(b.C<QGroupBox>(QStringLiteral("grpbxPreview"))->title(), QStringLiteral("Rotor"));
        // The preview really draws the page (not a blank sheet).
        QVERIFY(b.PreviewPronto());
        const QImage pagina = j.Preview().ImagemPagina(0);
        QVERIFY(!pagina.isNull());
        int tinta = 0;
        for (int y = 0; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x)
                tinta += pagina.pixelColor(x, y).lightness() < 128;
        QVERIFY(tinta > 20);
    }

    // A template alone shows its own stored values and builds its fields.
    void modeloSozinho()
    {
        TBancadaRelatorio b;
        QVERIFY(TBancadaRelatorio::Clica(b.ListaModelos(), QStringLiteral("Rotor.fr3")));
        QCOMPARE(b.Valor(QStringLiteral("Cliente")), QStringLiteral("'padrão'"));
        QCOMPARE(b.Valor(QStringLiteral("Peso Inicial 1")), QStringLiteral("'0'"));
        QCOMPARE(b.J().Preview().Paginas(), 1);
        QCOMPARE(b.C<QGroupBox>(QStringLiteral("grpbxPreview"))->title(),
                 QStringLiteral("Preview"));
        // "Remontar Relatório" needs a record as well.
        QTest::mouseClick(b.C<QToolButton>(QStringLiteral("TlbtnReDo")), Qt::LeftButton);
        QCOMPARE(b.Valor(QStringLiteral("Cliente")), QStringLiteral("'padrão'"));
    }

    // The preview follows the fields once typing pauses; the PDF exported
    // at once holds what was just typed; another template keeps each text
    // whose caption it has.
    void digitacaoChegaAoRelatorio()
    {
        TBancadaRelatorio b;
        TFrmRelatorio &j = b.J();
        QVERIFY(TBancadaRelatorio::Clica(b.ListaModelos(), QStringLiteral("Rotor.fr3")));
        QVERIFY(TBancadaRelatorio::Clica(b.ListaDados(), QStringLiteral("Trabalho.BalDados")));
        const QList<QLineEdit *> campos = Campos(j);
        QCOMPARE(campos.size(), 2);
        campos[0]->clear();
        campos[1]->clear();
        QTest::keyClicks(campos[0], QStringLiteral("Usina d'Água"));
        QTest::keyClicks(campos[1], QStringLiteral("Rotor 7"));
        QVERIFY(QTest::qWaitFor(
            [&] { return b.Valor(QStringLiteral("Peça")) == QStringLiteral("'Rotor 7'"); }));
        QCOMPARE(b.Valor(QStringLiteral("Cliente")), QStringLiteral("'Usina d''Água'"));
        QVERIFY(b.PreviewPronto());
        QCOMPARE(j.Preview().Modelo(), j.Modelo());
        // A screen reader hears the rebuilt pages, not a blank picture.
        QAccessibleInterface *preview =
            QAccessible::queryAccessibleInterface(b.C(QStringLiteral("frxPreview")));
        QVERIFY(preview);
        const QString falado = preview->text(QAccessible::Description);
        QVERIFY2(falado.startsWith(QStringLiteral("Página 1 de 1\nPeso 12")), qPrintable(falado));
        // The additional category comes last, after "Miligramas", in field order.
        const QList<TVariavelModelo> &v = j.Modelo().Variaveis;
        QCOMPARE(v.at(v.size() - 3).Nome, QStringLiteral(" Dados Adicionais"));
        QCOMPARE(v.at(v.size() - 4).Nome, QStringLiteral("Miligramas"));
        QCOMPARE(v.first().Nome, QStringLiteral(" Balanceamento"));

        // Typed and exported straight away, before the pause: in the PDF.
        QTest::keyClicks(campos[1], QStringLiteral("-B"));
        const QString pdf = b.Pasta.filePath(QStringLiteral("agora.pdf"));
        b.Dialogos.Arquivos.append(pdf);
        QTest::mouseClick(b.C<QToolButton>(QStringLiteral("tlbtnGeraRelatorio")), Qt::LeftButton);
        QVERIFY(QFileInfo::exists(pdf));
        QCOMPARE(b.Valor(QStringLiteral("Peça")), QStringLiteral("'Rotor 7-B'"));
        QVERIFY(b.PreviewPronto());
        QCOMPARE(j.Preview().Modelo(), j.Modelo());

        b.EscreveModelo(QStringLiteral("Outro.fr3"),
                        {QStringLiteral("Operador"), QStringLiteral("Cliente")});
        b.J().SelecionaModeloRelatorio(QDir(b.Modelos()).filePath(QStringLiteral("Outro.fr3")));
        QCOMPARE(Rotulos(j), (QStringList{QStringLiteral("Operador"), QStringLiteral("Cliente")}));
        QCOMPARE(Campos(j)[0]->text(), QStringLiteral("padrão"));
        QCOMPARE(Campos(j)[1]->text(), QStringLiteral("Usina d'Água"));
        QCOMPARE(b.Valor(QStringLiteral("Cliente")), QStringLiteral("'Usina d''Água'"));
    }

    // The window fits the 800 x 600 screen it opens on: the bar's buttons and
    // the preview are whole inside it; the keyboard starts in the first field.
    void cabeNaTelaPequena()
    {
        TBancadaRelatorio b;
        TFrmRelatorio &j = b.J();
        const QRect tela = j.screen()->availableGeometry();
        QVERIFY2(tela.width() <= 800, "a tela de teste deveria ser pequena");
        QVERIFY(tela.contains(j.frameGeometry()));
        QVERIFY(j.minimumSizeHint().width() <= tela.width());
        for (const char *nome :
             {"cmbxZoom", "tlbtnGeraRelatorio", "TlbtnReDo", "tlbtnEditarRelatorio", "frxPreview",
              "lstvwRelatorio", "lstvwDados"}) {
            QWidget *w = b.C(QString::fromLatin1(nome));
            const QRect onde(w->mapTo(&j, QPoint(0, 0)), w->size());
            QVERIFY2(w->isVisible() && j.rect().contains(onde), nome);
            QVERIFY2(w->width() >= w->minimumSizeHint().width(), nome);
        }
        // The list boxes' titles are whole ("Lista de Dados de Balanceamento").
        for (const char *nome : {"grpbxModelos", "grpbxDados"}) {
            auto *grupo = b.C<QGroupBox>(QString::fromLatin1(nome));
            QStyleOptionGroupBox opcao;
            opcao.initFrom(grupo);
            opcao.text = grupo->title();
            opcao.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect titulo = grupo->style()->subControlRect(QStyle::CC_GroupBox, &opcao,
                                                                QStyle::SC_GroupBoxLabel, grupo);
            QVERIFY2(grupo->rect().contains(titulo), nome);
            const QRect onde(grupo->mapTo(&j, QPoint(0, 0)), grupo->size());
            QVERIFY2(QRect(b.C(QStringLiteral("grpbxArquivo"))->mapTo(&j, QPoint(0, 0)),
                           b.C(QStringLiteral("grpbxArquivo"))->size())
                         .contains(onde),
                     nome);
        }
        // Buttons on the bar say what they do, not by icon alone.
        for (const char *nome : {"tlbtnGeraRelatorio", "TlbtnReDo", "tlbtnEditarRelatorio"})
            QVERIFY2(!b.C<QToolButton>(QString::fromLatin1(nome))->text().isEmpty(), nome);

        QVERIFY(TBancadaRelatorio::Clica(b.ListaModelos(), QStringLiteral("Rotor.fr3")));
        j.hide();
        j.Mostra();
        QVERIFY(QTest::qWaitForWindowActive(&j));
        QCOMPARE(j.focusWidget(), Campos(j).first());
        QVERIFY(!(b.C(QStringLiteral("edtFigura"))->focusPolicy() & Qt::TabFocus));
    }

    // The four-decimal option switches the results at the next rebuild,
    // not the rotor data.
    void quatroCasas()
    {
        TBancadaRelatorio b;
        QVERIFY(TBancadaRelatorio::Clica(b.ListaModelos(), QStringLiteral("Rotor.fr3")));
        QVERIFY(TBancadaRelatorio::Clica(b.ListaDados(), QStringLiteral("Trabalho.BalDados")));
        QCOMPARE(b.Valor(QStringLiteral("Peso Inicial 1")), ComSeparador("'12#50'"));
        b.QuatroCasas = true;
        QCOMPARE(b.Valor(QStringLiteral("Peso Inicial 1")), ComSeparador("'12#50'"));
        QTest::mouseClick(b.C<QToolButton>(QStringLiteral("TlbtnReDo")), Qt::LeftButton);
        QCOMPARE(b.Valor(QStringLiteral("Peso Inicial 1")), ComSeparador("'12#5000'"));
        QCOMPARE(b.Valor(QStringLiteral("Atual Gramas 1")), ComSeparador("'0#2500'"));
        QCOMPARE(b.Valor(QStringLiteral("Peso Rotor")), ComSeparador("'10#00'"));
        QCOMPARE(b.Valor(QStringLiteral("RPM Trabalho")), QStringLiteral("'1500'"));
    }

    void tituloPreview_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("simples") << "Rotor.fr3"
                                 << "Rotor";
        QTest::newRow("no meio") << "a.fr3.b.fr3"
                                 << "a.b";
        QTest::newRow("colado") << "x.fr3x.fr3"
                                << "xx";
    }
    void tituloPreview()
    {
        QFETCH(QString, arquivo);
        QFETCH(QString, titulo);
        TBancadaRelatorio b;
        b.EscreveModelo(arquivo, {});
        b.J().DirectoryDadosChange();
        QVERIFY(TBancadaRelatorio::Clica(b.ListaDados(), QStringLiteral("Trabalho.BalDados")));
        QVERIFY(b.J().SelecionaModeloRelatorio(QDir(b.Modelos()).filePath(arquivo)));
        QCOMPARE(b.C<QGroupBox>(QStringLiteral("grpbxPreview"))->title(), titulo);
        // No additional variables for a template without the category.
        QVERIFY(Campos(b.J()).isEmpty());
    }

    // The part picture: added, refused when it is not a picture, removed
    // after the question; removed, nothing is loaded any more.
    void figuraDaPeca()
    {
        TBancadaRelatorio b;
        TFrmRelatorio &j = b.J();
        QVERIFY(TBancadaRelatorio::Clica(b.ListaModelos(), QStringLiteral("Rotor.fr3")));
        const QString foto = b.Pasta.filePath(QStringLiteral("peca.png"));
        QImage imagem(20, 10, QImage::Format_RGB32);
        imagem.fill(Qt::red);
        QVERIFY(imagem.save(foto));
        auto *edt = b.C<QLineEdit>(QStringLiteral("edtFigura"));
        auto *figura = b.C<QToolButton>(QStringLiteral("btnFigura"));

        QTest::mouseClick(figura, Qt::LeftButton); // cancelled
        QVERIFY(j.FiguraRotor().isEmpty());
        b.Dialogos.Arquivos.append(foto);
        QTest::mouseClick(figura, Qt::LeftButton);
        QCOMPARE(QDir::fromNativeSeparators(j.FiguraRotor()), foto);
        QCOMPARE(edt->text(), j.FiguraRotor());
        QCOMPARE(j.Preview().FiguraPeca(), j.FiguraRotor());

        const QString falsa = b.Pasta.filePath(QStringLiteral("falsa.jpg"));
        QFile f(falsa);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("isto nao e uma figura");
        f.close();
        const int antes = int(b.Dialogos.Pedidos.size());
        b.Dialogos.Arquivos.append(falsa);
        QTest::mouseClick(figura, Qt::LeftButton);
        QCOMPARE(b.Dialogos.Pedidos.size(), antes + 2);
        QVERIFY2(b.UltimaMensagem().contains(QStringLiteral("falsa.jpg")),
                 qPrintable(b.UltimaMensagem()));
        QCOMPARE(QDir::fromNativeSeparators(j.FiguraRotor()), foto);

        auto *retira = b.C<QToolButton>(QStringLiteral("btnRetiraFigura"));
        b.Dialogos.Respostas.append(TRespostaMensagem::Nao);
        QTest::mouseClick(retira, Qt::LeftButton);
        QCOMPARE(b.UltimaMensagem(), QStringLiteral("Deseja realmente apagar a figura?"));
        QCOMPARE(b.Dialogos.Pedidos.last().Titulo, QStringLiteral("Informação"));
        QCOMPARE(QDir::fromNativeSeparators(j.FiguraRotor()), foto);
        QTest::mouseClick(retira, Qt::LeftButton); // Sim
        QVERIFY(j.FiguraRotor().isEmpty());
        QVERIFY(edt->text().isEmpty());
        QVERIFY(j.Preview().FiguraPeca().isEmpty());
        // Drawn again without a picture file: the photo's red is gone.
        QVERIFY(b.PreviewPronto());
        const QImage pagina = j.Preview().ImagemPagina(0);
        bool vermelho = false;
        for (int y = 0; y < pagina.height() && !vermelho; y += 2)
            for (int x = 0; x < pagina.width() && !vermelho; x += 2)
                vermelho = pagina.pixelColor(x, y) == QColor(Qt::red);
        QVERIFY(!vermelho);
    }

    // A record deleted after it was listed: the error is told and nothing
    // changes, the selection included.
    void registroApagado()
    {
        TBancadaRelatorio b;
        TFrmRelatorio &j = b.J();
        b.EscreveRegistro(QStringLiteral("Outro.BalDados"), 3.0f);
        b.J().DirectoryDadosChange();
        QVERIFY(TBancadaRelatorio::Clica(b.ListaModelos(), QStringLiteral("Rotor.fr3")));
        QVERIFY(TBancadaRelatorio::Clica(b.ListaDados(), QStringLiteral("Trabalho.BalDados")));
        const TModeloRelatorio antes = j.Modelo();
        QVERIFY(QFile::remove(QDir(b.Dados()).filePath(QStringLiteral("Outro.BalDados"))));
        const int pedidos = int(b.Dialogos.Pedidos.size());
        QVERIFY(TBancadaRelatorio::Clica(b.ListaDados(), QStringLiteral("Outro.BalDados")));
        QCOMPARE(b.Dialogos.Pedidos.size(), pedidos + 1);
        QVERIFY2(b.UltimaMensagem().contains(QStringLiteral("Outro.BalDados")),
                 qPrintable(b.UltimaMensagem()));
        QCOMPARE(j.Relatorio().Gramas.Inicial[1], 12.5f);
        QCOMPARE(j.Modelo(), antes);
        QCOMPARE(j.Preview().Modelo(), antes);
        QCOMPARE(b.ListaDados()->selectedItems().first()->text(),
                 QStringLiteral("Trabalho.BalDados"));
    }

    // A template gone when it is loaded: an empty report, no message.
    void modeloAusente()
    {
        TBancadaRelatorio b;
        QVERIFY(QFile::remove(QDir(b.Modelos()).filePath(QStringLiteral("Rotor.fr3"))));
        QVERIFY(TBancadaRelatorio::Clica(b.ListaDados(), QStringLiteral("Trabalho.BalDados")));
        QVERIFY(TBancadaRelatorio::Clica(b.ListaModelos(), QStringLiteral("Rotor.fr3")));
        QVERIFY(b.Dialogos.Pedidos.isEmpty());
        QVERIFY(Campos(b.J()).isEmpty());
        QCOMPARE(b.J().Preview().Paginas(), 0);
        QCOMPARE(b.J().Modelo().Paginas.size(), 0);

        // One that is there but is no template is told, and also gives an empty report.
        QFile mau(QDir(b.Modelos()).filePath(QStringLiteral("Mau.fr3")));
        QVERIFY(mau.open(QIODevice::WriteOnly));
        mau.write("isto nao e um modelo");
        mau.close();
        b.J().SelecionaModeloRelatorio(mau.fileName());
        QCOMPARE(b.Dialogos.Pedidos.size(), 1);
        QCOMPARE(b.Dialogos.Pedidos.first().Titulo, QStringLiteral("Atenção"));
        QVERIFY(b.J().Modelo().Vazio() || b.J().Modelo().Paginas.isEmpty());
    }

    void pdf()
    {
        TBancadaRelatorio b;
        QVERIFY(TBancadaRelatorio::Clica(b.ListaModelos(), QStringLiteral("Rotor.fr3")));
        QVERIFY(TBancadaRelatorio::Clica(b.ListaDados(), QStringLiteral("Trabalho.BalDados")));
        auto *gera = b.C<QToolButton>(QStringLiteral("tlbtnGeraRelatorio"));
        QTest::mouseClick(gera, Qt::LeftButton); // cancelled
        QVERIFY(b.Abridor.Abertos.isEmpty());
        // The record names the PDF proposed.
        QCOMPARE(QDir::fromNativeSeparators(b.Dialogos.Pedidos.last().Caminho),
                 QDir(b.Dados()).filePath(QStringLiteral("Trabalho.pdf")));

        const QString semExtensao = b.Pasta.filePath(QStringLiteral("relatorio"));
        b.Dialogos.Arquivos.append(semExtensao);
        QTest::mouseClick(gera, Qt::LeftButton);
        QFile pdf(semExtensao + QStringLiteral(".pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
        QCOMPARE(b.Abridor.Abertos, QStringList{semExtensao + QStringLiteral(".pdf")});
        auto *avisos = b.C<QLabel>(QStringLiteral("lblAvisos"));
        const QString onde = QDir::toNativeSeparators(semExtensao + QStringLiteral(".pdf"));
        QCOMPARE(avisos->text(), QStringLiteral("PDF gravado em \"%1\".").arg(onde));

        // No viewer on the system: where the file is, and why nothing opened.
        b.Abridor.HaVisualizador = false;
        b.Dialogos.Arquivos.append(semExtensao + QStringLiteral(".pdf"));
        const qsizetype pedidos = b.Dialogos.Pedidos.size();
        QTest::mouseClick(gera, Qt::LeftButton);
        QCOMPARE(avisos->text(), QStringLiteral("PDF gravado em \"%1\"; nenhum visualizador de PDF "
                                                "pôde ser aberto.")
                                     .arg(onde));
        QCOMPARE(b.Dialogos.Pedidos.size(), pedidos + 1); // only the save dialog
    }

    // What the record cannot support is told beside the buttons, as the
    // export's "Aviso:" lines tell it: here a job saved with no limit.
    void avisosDoRegistro()
    {
        TBancadaRelatorio b;
        b.EscreveRegistro(QStringLiteral("SemLimite.BalDados"), 3.0f);
        b.J().DirectoryDadosChange();
        QVERIFY(TBancadaRelatorio::Clica(b.ListaModelos(), QStringLiteral("Rotor.fr3")));
        QVERIFY(TBancadaRelatorio::Clica(b.ListaDados(), QStringLiteral("SemLimite.BalDados")));
        QVERIFY(b.PreviewPronto());
        const QString avisos = b.C<QLabel>(QStringLiteral("lblAvisos"))->text();
        QVERIFY2(avisos.contains(QStringLiteral("Plano 1 sem veredito: sem residual permissível")),
                 qPrintable(avisos));
        // A sound record clears them.
        TDadosBalanceamento d;
        d.PesoRotor = QStringLiteral("10");
        d.RPMTrabalho = QStringLiteral("1500");
        d.UmPlano = true;
        d.Mancal1 = true;
        d.Gramas.Final[1] = 0.25f;
        d.Gramas.Ideal[1] = 1.0f;
        d.gmm.Final[1] = 25.0f;
        d.gmm.Ideal[1] = 100.0f;
        QVERIFY(SalvaDadosBalanceamento(QDir(b.Dados()).filePath(QStringLiteral("Bom.BalDados")), d,
                                        TCasasResultado::FormataValor));
        b.J().DirectoryDadosChange();
        QVERIFY(TBancadaRelatorio::Clica(b.ListaDados(), QStringLiteral("Bom.BalDados")));
        QVERIFY(b.PreviewPronto());
        QVERIFY2(
            !b.C<QLabel>(QStringLiteral("lblAvisos"))->text().contains(QStringLiteral("veredito")),
            qPrintable(b.C<QLabel>(QStringLiteral("lblAvisos"))->text()));
    }

    // A PDF path that cannot be written: a clear message, no file, no viewer.
    void pdfIgravavel()
    {
        TBancadaRelatorio b;
        QVERIFY(TBancadaRelatorio::Clica(b.ListaModelos(), QStringLiteral("Rotor.fr3")));
        const QString caminho = b.Pasta.filePath(QStringLiteral("nao/existe/r.pdf"));
        b.Dialogos.Arquivos.append(caminho);
        QTest::mouseClick(b.C<QToolButton>(QStringLiteral("tlbtnGeraRelatorio")), Qt::LeftButton);
        QVERIFY2(b.UltimaMensagem().startsWith(QStringLiteral("Não foi possível gravar")),
                 qPrintable(b.UltimaMensagem()));
        QVERIFY(!QFileInfo::exists(caminho));
        QVERIFY(b.Abridor.Abertos.isEmpty());
    }

    // Additional data saved and opened again: the texts and the picture path
    // come back; the report waits for the rebuild.
    void dadosAdicionais()
    {
        TBancadaRelatorio b;
        TFrmRelatorio &j = b.J();
        QVERIFY(TBancadaRelatorio::Clica(b.ListaModelos(), QStringLiteral("Rotor.fr3")));
        Campos(j)[0]->clear();
        QTest::keyClicks(Campos(j)[0], QStringLiteral("Usina"));
        const QString arquivo = b.Pasta.filePath(QStringLiteral("extra.Dados"));
        b.Dialogos.Arquivos.append(arquivo);
        QTest::mouseClick(b.C<QToolButton>(QStringLiteral("btnSalvarDados")), Qt::LeftButton);
        QVERIFY(QFileInfo::exists(arquivo));
        Campos(j)[0]->clear();
        b.Dialogos.Arquivos.append(arquivo);
        QTest::mouseClick(b.C<QToolButton>(QStringLiteral("btnAbrirDados")), Qt::LeftButton);
        QCOMPARE(Campos(j)[0]->text(), QStringLiteral("Usina"));
        QCOMPARE(b.Valor(QStringLiteral("Cliente")), QStringLiteral("'padrão'"));
    }

    // A calibration file's template: its folder becomes the template folder
    // and the entry is handled as a click; an unknown one selects nothing.
    void modeloDaCalibracao()
    {
        TBancadaRelatorio b;
        const QString outra = b.Pasta.filePath(QStringLiteral("outros modelos"));
        QDir().mkpath(outra);
        QVERIFY(SalvaModelo(QDir(outra).filePath(QStringLiteral("Cal.fr3")),
                            ModeloCom({QStringLiteral("Operador")})));
        QVERIFY(b.J().SelecionaModeloRelatorio(QDir(outra).filePath(QStringLiteral("Cal.fr3"))));
        QCOMPARE(QDir::fromNativeSeparators(b.Config.DirRel), outra);
        QCOMPARE(b.ListaModelos()->selectedItems().first()->text(), QStringLiteral("Cal.fr3"));
        QCOMPARE(Rotulos(b.J()), QStringList{QStringLiteral("Operador")});
        QVERIFY(!b.J().SelecionaModeloRelatorio(QDir(outra).filePath(QStringLiteral("X.fr3"))));
        QVERIFY(b.ListaModelos()->selectedItems().isEmpty());
    }

    // Closing hides the window and empties the report; the choices stay, and
    // "Remontar Relatório" builds the selected template again.
    void fechar()
    {
        TBancadaRelatorio b;
        TFrmRelatorio &j = b.J();
        QVERIFY(TBancadaRelatorio::Clica(b.ListaModelos(), QStringLiteral("Rotor.fr3")));
        QVERIFY(TBancadaRelatorio::Clica(b.ListaDados(), QStringLiteral("Trabalho.BalDados")));
        QSignalSpy fechou(&j, &TFrmRelatorio::Fechou);
        j.close();
        QVERIFY(!j.isVisible());
        QCOMPARE(fechou.size(), 1);
        QVERIFY(j.Modelo().Vazio());
        QCOMPARE(j.Preview().Paginas(), 0);
        j.show();
        QCOMPARE(Campos(j).size(), 2);
        QCOMPARE(j.Relatorio().Gramas.Inicial[1], 12.5f);
        QTest::mouseClick(b.C<QToolButton>(QStringLiteral("TlbtnReDo")), Qt::LeftButton);
        QCOMPARE(j.Preview().Paginas(), 1);
        QCOMPARE(b.Valor(QStringLiteral("Peso Inicial 1")), ComSeparador("'12#50'"));
    }
    // A template that takes long to draw: the click returns at once with
    // "Preparando…" on the preview; past the time budget the preparation is
    // abandoned and told beside the buttons (no box), and no PDF is made of
    // it; choosing another template meanwhile discards it.
    void modeloPesado()
    {
        qputenv("MV_PRAZO_RELATORIO_MS", "300");
        const auto restaura = qScopeGuard([] { qunsetenv("MV_PRAZO_RELATORIO_MS"); });
        TBancadaRelatorio b;
        QVERIFY(
            SalvaModelo(QDir(b.Modelos()).filePath(QStringLiteral("Pesado.fr3")), ModeloPesado()));
        QTRY_VERIFY(
            TBancadaRelatorio::Nomes(b.ListaModelos()).contains(QStringLiteral("Pesado.fr3")));
        auto *avisos = b.C<QLabel>(QStringLiteral("lblAvisos"));
        auto *estado = b.C<QLabel>(QStringLiteral("lblPreparando"));

        for (const bool troca : {true, false}) {
            QVERIFY(TBancadaRelatorio::Clica(b.ListaModelos(), QStringLiteral("Pesado.fr3")));
            QVERIFY(b.J().Preview().Preparando());
            QVERIFY(estado->isVisible());
            QCOMPARE(estado->text(), QStringLiteral("Preparando…"));
            if (troca) {
                QVERIFY(TBancadaRelatorio::Clica(b.ListaModelos(), QStringLiteral("Rotor.fr3")));
                QVERIFY(b.PreviewPronto());
                QVERIFY(!b.J().Preview().Esgotado());
                QVERIFY(!b.J().Preview().ImagemPagina(0).isNull());
                QVERIFY(!estado->isVisible());
                QVERIFY2(!avisos->text().contains(QStringLiteral("não ficou pronto")),
                         qPrintable(avisos->text()));
                // Ready: the line beside the buttons no longer says it is preparing.
                QVERIFY2(!avisos->text().contains(QStringLiteral("Preparando")),
                         qPrintable(avisos->text()));
                continue;
            }
            QTRY_VERIFY(b.J().Preview().Esgotado());
            QVERIFY2(avisos->text().contains(QStringLiteral("não ficou pronto em 0,3 s")) ||
                         avisos->text().contains(QStringLiteral("não ficou pronto em 0.3 s")),
                     qPrintable(avisos->text()));
            QVERIFY(estado->isVisible());
            QVERIFY(b.Dialogos.Pedidos.isEmpty());
            QTest::mouseClick(b.C<QToolButton>(QStringLiteral("tlbtnGeraRelatorio")),
                              Qt::LeftButton);
            QVERIFY(b.Dialogos.Pedidos.isEmpty());
            QVERIFY(avisos->text().contains(QStringLiteral("O PDF não foi gerado")));
        }
    }

    // A window closed while a template is drawn (the program ending) waits
    // for its drawing to stop: none may run on into the application's end,
    // whose fonts it draws with.
    void fechadaDuranteDesenho()
    {
        {
            TBancadaRelatorio b;
            QVERIFY(SalvaModelo(QDir(b.Modelos()).filePath(QStringLiteral("Lento.fr3")),
                                ModeloFiguraLenta()));
            QTRY_VERIFY(
                TBancadaRelatorio::Nomes(b.ListaModelos()).contains(QStringLiteral("Lento.fr3")));
            QVERIFY(TBancadaRelatorio::Clica(b.ListaModelos(), QStringLiteral("Lento.fr3")));
            QVERIFY(b.J().Preview().Preparando());
            QCOMPARE(PreparacoesEmAndamento(), 1);
        }
        QCOMPARE(PreparacoesEmAndamento(), 0);
    }

    // What the report cannot show is said in the window, without a box: an
    // object of a kind this program does not know, a picture too large to
    // draw (20000 × 20000).
    void avisosNaJanela()
    {
        TBancadaRelatorio b;
        TModeloRelatorio m;
        m.Paginas.append(NovaPagina());
        TObjetoRelatorio figura;
        figura.Tipo = TTipoObjeto::Figura;
        figura.Nome = QStringLiteral("Planta");
        figura.Largura = figura.Altura = 100;
        figura.Figura = PngSoCabecalho(20000, 20000);
        m.Paginas[0].Objetos.append(figura);
        QByteArray bytes = GravaModelo(m);
        bytes.replace("</Pagina>", "<Grafico nome=\"G\"/></Pagina>");
        GravaBytes(QDir(b.Modelos()).filePath(QStringLiteral("Avisos.fr3")), bytes);
        QTRY_VERIFY(
            TBancadaRelatorio::Nomes(b.ListaModelos()).contains(QStringLiteral("Avisos.fr3")));
        QVERIFY(TBancadaRelatorio::Clica(b.ListaModelos(), QStringLiteral("Avisos.fr3")));
        QVERIFY(b.PreviewPronto());
        const QString avisos = b.C<QLabel>(QStringLiteral("lblAvisos"))->text();
        QVERIFY2(avisos.contains(QStringLiteral("Figura \"Planta\" não desenhada")),
                 qPrintable(avisos));
        QVERIFY2(avisos.contains(QStringLiteral("tipo \"Grafico\" desconhecido")),
                 qPrintable(avisos));
        QVERIFY(b.Dialogos.Pedidos.isEmpty());
    }
};

QTEST_MAIN(TestuRelatorio)
#include "tst_uRelatorio.moc"
