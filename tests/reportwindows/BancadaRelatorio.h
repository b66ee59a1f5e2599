/*
 * Fixtures for the report window tests. TBancadaRelatorio makes template and data folders in a
 * temporary directory and writes an ini pointing at them. It also writes a sample template and a
 * balancing record, reads the ini into Config, then shows a TFrmRelatorio with scripted dialogs
 * and a recording file opener. Helpers click list entries by name, list their names, read
 * variables of the loaded template, fetch the last dialog text and wait for the preview.
 */
#pragma once

#include "ControleNomeado.h"
#include "DialogosRoteiro.h"
#include "common/Configuracao.h"
#include "common/Ini.h"
#include "reportengine/FormatoFr3.h"
#include "reports/ArquivoDados.h"
#include "reportwindows/AbreArquivo.h"
#include "reportwindows/PreviewRelatorio.h"
#include "reportwindows/uRelatorio.h"

#include <QDir>
#include <QLocale>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Records the files the window asks to open instead of opening them.
class TAbreArquivoTeste : public IAbreArquivo
{
public:
    QStringList Abertos;
    bool HaVisualizador = true; // false: the system has no program for it
    bool Abre(const QString &caminho) override
    {
        Abertos.append(caminho);
        // The path is recorded even when false is returned, so a test can see an open was tried
        // without a viewer.
        return HaVisualizador;
    }
};

// `texto` with each '#' replaced by the locale's decimal separator.
inline QString ComSeparador(QString texto)
{
    // "'12#50'" becomes "'12,50'" under a comma locale, so expected values follow the locale the
    // test runs in.
    return texto.replace(u'#', QLocale().decimalPoint());
}

// A template with a page that prints the initial mass of plane 1 and,
// unless empty, the additional fields `campos`.
inline TModeloRelatorio ModeloCom(const QStringList &campos)
{
    TModeloRelatorio m;
    m.Titulo = QStringLiteral("Teste");
    m.AdicionaCategoria(QStringLiteral("Balanceamento"));
    m.DefineVariavel(QStringLiteral("Peso Inicial 1"), QStringLiteral("'0'"));
    // With no campos the template has no "Dados Adicionais" category at all, not an empty one.
    if (!campos.isEmpty()) {
        m.AdicionaCategoria(QStringLiteral("Dados Adicionais"));
        for (const QString &c : campos)
            m.DefineVariavel(c, QStringLiteral("'padrão'"));
    }
    TPaginaModelo pagina = NovaPagina();
    TObjetoRelatorio texto;
    texto.Nome = QStringLiteral("Memo1");
    texto.X = 10;
    texto.Y = 10;
    texto.Largura = 400;
    texto.Altura = 40;
    texto.Texto = QStringLiteral("Peso [Peso Inicial 1]");
    pagina.Objetos.append(texto);
    TObjetoRelatorio figura;
    figura.Tipo = TTipoObjeto::Figura;
    figura.Nome = QStringLiteral("PicturePeca");
    figura.X = 10;
    figura.Y = 60;
    figura.Largura = 100;
    figura.Altura = 100;
    pagina.Objetos.append(figura);
    m.Paginas.append(pagina);
    return m;
}

// A report window over a template folder and a data folder in a temporary folder.
struct TBancadaRelatorio
{
    QTemporaryDir Pasta;
    TConfigRelatorio Config;
    TDialogosRoteiro Dialogos;
    TAbreArquivoTeste Abridor;
    // Read through the lambda at each call, so a test can flip it after the window is built.
    bool QuatroCasas = false;
    // Declared last, so it is destroyed before Abridor, Dialogos, Config and Pasta, which it uses.
    std::unique_ptr<TFrmRelatorio> Janela;

    QString Modelos() const { return Pasta.filePath(QStringLiteral("modelos")); }
    QString Dados() const { return Pasta.filePath(QStringLiteral("dados")); }

    TBancadaRelatorio()
    {
        // Both folders must exist before the ini, template and record are written into them.
        QDir().mkpath(Modelos());
        QDir().mkpath(Dados());
        TIniFile ini;
        ini.GravaString(QStringLiteral("Opcoes"), QStringLiteral("DirRel"), Modelos());
        ini.GravaString(QStringLiteral("Opcoes"), QStringLiteral("DirDados"), Dados());
        // The ini records both folders under "Opcoes"; LeConfig reads them back into Config.
        const QString caminhoIni = Pasta.filePath(QStringLiteral("MV330.ini"));
        ini.Salva(caminhoIni);
        EscreveModelo(QStringLiteral("Rotor.fr3"),
                      {QStringLiteral("Cliente"), QStringLiteral("Peça")});
        EscreveRegistro(QStringLiteral("Trabalho.BalDados"), 12.5f);
        // Config must be read before the window is constructed, since the window is built from it.
        TFrmRelatorio::LeConfig(TIniFile::Carrega(caminhoIni),
                                Pasta.filePath(QStringLiteral("doc")), Config, Dialogos);
        Janela = std::make_unique<TFrmRelatorio>(Config, Dialogos);
        Janela->DefineAbridor(&Abridor);
        Janela->DefineQuatroCasas([this] { return QuatroCasas; });
        Janela->show();
        // A failed check here is recorded and ends the constructor early.
        QVERIFY(QTest::qWaitForWindowExposed(Janela.get()));
    }

    void EscreveModelo(const QString &nome, const QStringList &campos)
    {
        QVERIFY(SalvaModelo(QDir(Modelos()).filePath(nome), ModeloCom(campos)));
    }
    void EscreveRegistro(const QString &nome, float pesoInicial1)
    {
        TDadosBalanceamento d;
        d.PesoRotor = QStringLiteral("10");
        d.RPMTrabalho = QStringLiteral("1500");
        // Index 1 is plane 1; the Final value 0.25 gives tests a second result to check.
        d.Gramas.Inicial[1] = pesoInicial1;
        d.Gramas.Final[1] = 0.25f;
        QVERIFY(SalvaDadosBalanceamento(QDir(Dados()).filePath(nome), d,
                                        TCasasResultado::FormataValor));
    }

    TFrmRelatorio &J() { return *Janela; }
    // The preview is drawn away from the window's thread: wait for it.
    bool PreviewPronto()
    {
        // qWaitFor keeps processing events and polls until preparation ends; it returns false at
        // its default timeout.
        return QTest::qWaitFor([this] { return !J().Preview().Preparando(); });
    }
    template <typename T = QWidget> T *C(const QString &nome) { return Controle<T>(J(), nome); }
    QTableWidget *ListaModelos() { return C<QTableWidget>(QStringLiteral("lstvwRelatorio")); }
    QTableWidget *ListaDados() { return C<QTableWidget>(QStringLiteral("lstvwDados")); }

    static QStringList Nomes(const QTableWidget *lista)
    {
        QStringList nomes;
        // Every row is expected to have an item in column 0.
        for (int i = 0; i < lista->rowCount(); ++i)
            nomes.append(lista->item(i, 0)->text());
        return nomes;
    }
    // A mouse click on the entry `nome`, as the operator clicks it.
    static bool Clica(QTableWidget *lista, const QString &nome)
    {
        for (int i = 0; i < lista->rowCount(); ++i) {
            if (lista->item(i, 0)->text() != nome)
                continue;
            // Scrolling first puts the entry's rect inside the viewport, so the click lands on it.
            lista->scrollToItem(lista->item(i, 0));
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                              lista->visualItemRect(lista->item(i, 0)).center());
            return true;
        }
        // False when no row has that text; nothing is clicked.
        return false;
    }
    // The value of a report variable in the loaded report, or "(ausente)".
    QString Valor(const QString &nome) const
    {
        const TVariavelModelo *v = Janela->Modelo().Variavel(nome);
        // "(ausente)" tells a missing variable apart from one whose value is empty.
        return v ? v->Valor : QStringLiteral("(ausente)");
    }
    QString UltimaMensagem() const
    {
        // Empty when no dialog has been requested yet.
        return Dialogos.Pedidos.isEmpty() ? QString() : Dialogos.Pedidos.last().Texto;
    }
};
