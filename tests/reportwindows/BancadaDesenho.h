/*
 * Test fixtures for the report designer window. ModeloDesenho builds a template with a grid of
 * texts and a picture, and FiguraJpeg makes JPEG bytes of a patterned image. TBancadaDesenho opens
 * a TfrmReport whose dialogs are scripted and whose template folder is a temporary directory. It
 * also gives access to the scene, view and viewport, maps an object's centre to a screen point,
 * plays a stepped mouse drag, and serialises the window's current template with GravaModelo.
 */
#pragma once

#include "ArquivosTeste.h"
#include "ControleNomeado.h"
#include "DialogosRoteiro.h"
#include "reportengine/EdicaoDesenho.h"
#include "reportengine/FormatoFr3.h"
#include "reportwindows/CenaDesenho.h"
#include "reportwindows/VistaDesenho.h"
#include "reportwindows/uReport.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A template of `quantos` texts in a grid and a picture, as a plant's
// report might hold.
inline TModeloRelatorio ModeloDesenho(int quantos = 2)
{
    TModeloRelatorio m;
    m.Titulo = QStringLiteral("Rotor");
    m.AdicionaCategoria(QStringLiteral("Balanceamento"));
    m.DefineVariavel(QStringLiteral("Peso Inicial 1"), QStringLiteral("' '"));
    m.AdicionaCategoria(QStringLiteral("Dados Adicionais"));
    m.DefineVariavel(QStringLiteral("Cliente"), QStringLiteral("' '"));
    TPaginaModelo p = NovaPagina();
    for (int i = 0; i < quantos; ++i) {
        TObjetoRelatorio t;
        t.Nome = QStringLiteral("Memo%1").arg(i + 1);
        // Five texts per row, 140 apart across and 22 apart down; for example i = 6 gives X = 20 +
        // 1*140 = 160 and Y = 200 + 1*22 = 222.
        t.X = 20 + (i % 5) * 140;
        t.Y = 200 + (i / 5) * 22;
        t.Largura = 120;
        t.Altura = 18;
        // Only the first text uses "Peso Inicial 1"; the others use "Cliente" plus their index, so
        // no two texts are alike.
        t.Texto = i == 0 ? QStringLiteral("Peso [Peso Inicial 1] g")
                         : QStringLiteral("Cliente: [Cliente] %1").arg(i);
        p.Objetos.append(t);
    }
    TObjetoRelatorio figura;
    figura.Tipo = TTipoObjeto::Figura;
    figura.Nome = QStringLiteral("PicturePeca");
    figura.X = 20, figura.Y = 20, figura.Largura = 150, figura.Altura = 100;
    p.Objetos.append(figura);
    m.Paginas.append(p);
    return m;
}

// A picture file of `largura` x `altura` pixels with some detail in it.
inline QByteArray FiguraJpeg(int largura, int altura)
{
    QImage imagem(largura, altura, QImage::Format_RGB32);
    for (int y = 0; y < altura; ++y) {
        auto *linha = reinterpret_cast<QRgb *>(imagem.scanLine(y));
        for (int x = 0; x < largura; ++x)
            linha[x] = qRgb((x * 7) & 255, (y * 3) & 255, ((x ^ y) * 5) & 255);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Saved as JPEG at quality 90 into the in-memory buffer, so nothing touches the disk.
    imagem.save(&buffer, "JPG", 90);
    return bytes;
}

// The designer window over a temporary folder, with scripted dialogs.
struct TBancadaDesenho
{
    QTemporaryDir Pasta;
    TDialogosRoteiro Dialogos;
    // Declared last, so it is destroyed first, before the Dialogos and Pasta it refers to.
    std::unique_ptr<TfrmReport> Janela;

    TBancadaDesenho()
    {
        Janela = std::make_unique<TfrmReport>(Dialogos);
        // The lambda captures this and reads the folder each time the window asks, so the fixture
        // must outlive the window.
        Janela->DefinePastaModelos([this] { return Pasta.path(); });
    }

    QString Arquivo(const QString &nome) const { return Pasta.filePath(nome); }
    TfrmReport &J() { return *Janela; }
    TCenaDesenho &Cena() { return Janela->Cena(); }
    TVistaDesenho &Vista() { return Janela->Vista(); }
    QWidget *Viewport() { return Janela->Vista().viewport(); }
    QAction *Acao(const QString &nome) { return Controle<QAction>(*Janela, nome); }

    // Where the point `cena` of the page is on the screen.
    QPoint NaTela(const QPointF &cena) { return Vista().mapFromScene(cena); }
    QPoint CentroDe(int objeto)
    {
        const TObjetoRelatorio &o = Cena().Item(objeto)->Objeto();
        // Scrolls the object into view with a 20-pixel margin first; otherwise the mapped point
        // could fall outside the viewport and the mouse events would miss it.
        Vista().ensureVisible(RetanguloObjeto(o), 20, 20);
        return NaTela(QPointF(o.X + o.Largura / 2, o.Y + o.Altura / 2));
    }
    // A mouse drag from `de` to `ate` in steps, as a hand moves.
    void Arrasta(QPoint de, QPoint ate, Qt::KeyboardModifiers teclas = {}, int passos = 5)
    {
        QTest::mousePress(Viewport(), Qt::LeftButton, teclas, de);
        for (int i = 1; i <= passos; ++i)
            QTest::mouseMove(Viewport(), de + (ate - de) * i / passos);
        QTest::mouseRelease(Viewport(), Qt::LeftButton, teclas, ate);
    }
    QByteArray Bytes() const { return GravaModelo(Janela->Modelo()); }
};
