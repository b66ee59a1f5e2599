#pragma once

#include "reportengine/ModeloRelatorio.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

// What the designer decides without a widget: units, where an object may go
// on its sheet, the snap grid, alignment guides, fresh objects with unique
// names and the stacking order. Coordinates are report units from the
// printable area's top-left corner, as in the template.

double MmParaUnidades(double mm);
double UnidadesParaMm(double unidades);

// The grid the designer snaps to: 1 mm.
inline constexpr double kPassoGradeMm = 1.0;

// The object's rectangle, normalised (a line may run up or left).
QRectF RetanguloObjeto(const TObjetoRelatorio &objeto);

// The whole sheet and the printable area, in the objects' coordinates.
QRectF AreaFolha(const TPaginaModelo &pagina);
QRectF AreaImpressao(const TPaginaModelo &pagina);

// The top-left corner `retangulo` must move to so that it lies on the sheet
// (an object larger than the sheet keeps its top-left corner on it).
QPointF LimitaNaFolha(const QRectF &retangulo, const TPaginaModelo &pagina);

// `valor` on the nearest multiple of `passo` (no grid when `passo` <= 0).
double NaGrade(double valor, double passo);

// Alignment of a rectangle being moved with the printable area's edges and
// centre and with the edges and centres of the other objects: the shift
// that puts it on the nearest line within `tolerancia` (per axis), and the
// lines it then lies on, to be drawn as guides.
struct TGuias
{
    QPointF Ajuste;
    QList<QLineF> Linhas;
};
TGuias AlinhaGuias(const QRectF &movel, const QList<QRectF> &outros, const QRectF &areaImpressao,
                   double tolerancia);

// A name for a new object: `prefixo` followed by the lowest number no
// object of the template has yet ("Texto1", "Texto2", ...).
QString NomeUnico(const TModeloRelatorio &modelo, const QString &prefixo);
// Where a new object of `tamanho` goes: `ponto`, or the first spot below it,
// `passo` further down each time and put on the grid by `grade`, where it
// overlaps none of `objetos`; never past `limite` (then the last spot tried).
QPointF PontoLivre(const QList<TObjetoRelatorio> &objetos, QPointF ponto, QSizeF tamanho,
                   double passo, double limite, const std::function<QPointF(QPointF)> &grade);

// The prefix of the names of a kind of object: a plain identifier.
QString PrefixoNome(TTipoObjeto tipo);
// The words the designer shows for a kind of object.
QString NomeTipo(TTipoObjeto tipo);

// A new object of `tipo` at `posicao`, of a size that shows what it is, with
// a unique name; a text holds `texto` (a variable: "[Nome]").
TObjetoRelatorio NovoObjeto(const TModeloRelatorio &modelo, TTipoObjeto tipo,
                            const QPointF &posicao, const QString &texto = {});

// Moves the objects at `indices` to the top (drawn last) or the bottom of
// the page, keeping their own order; returns their new indices.
QList<int> TrazParaFrente(TPaginaModelo &pagina, QList<int> indices);
QList<int> EnviaParaTras(TPaginaModelo &pagina, QList<int> indices);

// How many text objects of the template (every page) print the variable
// `nome` as "[nome]", written exactly so.
int TextosQueUsam(const TModeloRelatorio &modelo, const QString &nome);
// Every "[antigo]" in the template's text objects becomes "[novo]"; other
// brackets and the rest of the texts stay as they are. Gives the number of
// texts changed.
int RenomeiaNosTextos(TModeloRelatorio &modelo, const QString &antigo, const QString &novo);
