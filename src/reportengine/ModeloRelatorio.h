#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// A report template: options, one ordered list of variables, pages and the
// objects on them. Plain data; the file format, the expressions and the
// renderer work on it.
//
// Positions and sizes of objects are report units of 1/96 inch, measured from
// the top-left corner of the page's printable area (inside the margins).
// Paper sizes and margins are millimetres.

inline constexpr double kUnidadesPorPolegada = 96.0;
inline constexpr double kMmPorPolegada = 25.4;

// One entry of the variable list. A name starting with a blank and an empty
// value is a category header; the entries after it belong to it. The value
// is an expression ("'texto'", "False", "12.5", ...).
struct TVariavelModelo
{
    QString Nome;
    QString Valor;
    bool operator==(const TVariavelModelo &) const = default;
};

enum class TTipoObjeto
{
    Texto,
    Figura,
    Linha,
    Retangulo,
    DiagramaPolar
};

enum class TAjusteFigura
{
    Esticar,         // fill the frame
    ManterProporcao, // largest rectangle of the picture's shape, centred
};

// Every kind of object in one struct: the file format and the renderer read
// the fields their kind uses and leave the others at their defaults.
struct TObjetoRelatorio
{
    TTipoObjeto Tipo = TTipoObjeto::Texto;
    QString Nome;
    double X = 0, Y = 0, Largura = 0, Altura = 0;

    // Text.
    QString Texto;
    QString Fonte = QStringLiteral("Liberation Sans");
    double TamanhoFonte = 10; // points
    bool Negrito = false, Italico = false, Sublinhado = false;
    QColor Cor = Qt::black;
    QColor Fundo; // invalid: transparent
    Qt::Alignment Alinhamento = Qt::AlignLeft | Qt::AlignTop;
    bool Quebra = true;    // word wrap
    bool Marcacao = false; // rich text, values escaped

    // Frame of a text, picture or diagram; the outline of a rectangle; a line's pen.
    bool Moldura = false;
    QColor CorMoldura = Qt::black;
    double EspessuraMoldura = 1; // report units

    // Picture: the original bytes of the file it came from.
    QByteArray Figura;
    TAjusteFigura Ajuste = TAjusteFigura::ManterProporcao;
    bool TamanhoAutomatico = false; // the frame takes the picture's own size when it is loaded

    // Polar diagram: which plane's variables it draws.
    int Plano = 1;

    // Printed only when this expression holds (IIF's rule); empty: always.
    // Lets one template print a one-plane job without the other plane's
    // empty column and diagram.
    QString Visivel;

    bool operator==(const TObjetoRelatorio &) const = default;
};

enum class TPapel
{
    A4,
    A3,
    Carta,
    Personalizado
};

enum class TTipoPagina
{
    Relatorio,
    Dados // a data page of another engine: kept, never printed
};

struct TPaginaModelo
{
    TTipoPagina Tipo = TTipoPagina::Relatorio;
    TPapel Papel = TPapel::A4;
    double LarguraMm = 210, AlturaMm = 297; // of the sheet as printed (after orientation)
    bool Paisagem = false;
    double MargemEsquerda = 10, MargemSuperior = 10, MargemDireita = 10, MargemInferior = 10;
    QColor Fundo = Qt::white;
    QList<TObjetoRelatorio> Objetos;
    bool operator==(const TPaginaModelo &) const = default;
};

// Width and height in mm of a named paper, upright.
void DimensoesPapel(TPapel papel, double &largura, double &altura);

// A page of `papel`, turned when `paisagem`.
TPaginaModelo NovaPagina(TPapel papel = TPapel::A4, bool paisagem = false);

class TModeloRelatorio
{
public:
    QString Titulo;
    QList<TVariavelModelo> Variaveis;
    QList<TPaginaModelo> Paginas;

    bool Vazio() const { return Variaveis.isEmpty() && Paginas.isEmpty() && Titulo.isEmpty(); }

    void RemoveVariaveis() { Variaveis.clear(); }
    // Adds the header of category `nome` (" " is put before the name when missing).
    void AdicionaCategoria(const QString &nome);
    // The first variable named exactly `nome` gets `valor`; when there is
    // none, it is added at the end.
    void DefineVariavel(const QString &nome, const QString &valor);
    // The value of the first variable named exactly `nome`, or nothing.
    const TVariavelModelo *Variavel(const QString &nome) const;
    // The names in category `categoria` (with or without its leading blank),
    // in order, up to the next header.
    QStringList NomesCategoria(const QString &categoria) const;

    bool operator==(const TModeloRelatorio &) const = default;
};

// Whether an entry is a category header.
bool EhCategoria(const TVariavelModelo &variavel);
