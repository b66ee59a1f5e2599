/*
 * Helpers for the report designer that need no widget. They convert millimetres to report units,
 * work out the sheet and printable rectangles, keep objects on the sheet, snap values to a grid
 * and find alignment shifts and guide lines. They also place, name and restack new objects, and
 * find or rename "[name]" variables in text objects. Every function works only on the values and
 * template passed in. NovoObjeto builds its name through NomeUnico and PrefixoNome, and
 * AlinhaGuias finds its shifts through MelhorAjuste.
 */
#include "reportengine/EdicaoDesenho.h"

#include <QSet>
#include <algorithm>
#include <cmath>

double MmParaUnidades(double mm)
{
    // Millimetres become inches through kMmPorPolegada, then units through kUnidadesPorPolegada;
    // UnidadesParaMm runs the same two steps backwards.
    return mm / kMmPorPolegada * kUnidadesPorPolegada;
}

double UnidadesParaMm(double unidades)
{
    return unidades / kUnidadesPorPolegada * kMmPorPolegada;
}

QRectF RetanguloObjeto(const TObjetoRelatorio &objeto)
{
    return QRectF(objeto.X, objeto.Y, objeto.Largura, objeto.Altura).normalized();
}

QRectF AreaFolha(const TPaginaModelo &pagina)
{
    // The sheet starts at minus the margins because object coordinates start at the printable
    // area's corner: a 10 mm left margin puts the sheet's left edge at -MmParaUnidades(10).
    return {-MmParaUnidades(pagina.MargemEsquerda), -MmParaUnidades(pagina.MargemSuperior),
            MmParaUnidades(pagina.LarguraMm), MmParaUnidades(pagina.AlturaMm)};
}

QRectF AreaImpressao(const TPaginaModelo &pagina)
{
    const double largura = pagina.LarguraMm - pagina.MargemEsquerda - pagina.MargemDireita;
    const double altura = pagina.AlturaMm - pagina.MargemSuperior - pagina.MargemInferior;
    // Margins that add up to more than the sheet give an empty area, never a negative size.
    return {0, 0, MmParaUnidades(std::max(0.0, largura)), MmParaUnidades(std::max(0.0, altura))};
}

QPointF LimitaNaFolha(const QRectF &retangulo, const TPaginaModelo &pagina)
{
    const QRectF folha = AreaFolha(pagina);
    QPointF canto = retangulo.topLeft();
    // Right and bottom are clamped before left and top, so the top-left wins for an oversized
    // object: sheet left -100, right 900, width 1200 gives min -300, then max -100.
    canto.setX(std::min(canto.x(), folha.right() - retangulo.width()));
    canto.setY(std::min(canto.y(), folha.bottom() - retangulo.height()));
    canto.setX(std::max(canto.x(), folha.left()));
    canto.setY(std::max(canto.y(), folha.top()));
    return canto;
}

double NaGrade(double valor, double passo)
{
    // A step of zero or less turns the grid off and avoids a division by zero.
    if (passo <= 0)
        return valor;
    // Example: valor 7.4 with passo 2 gives round(3.7) = 4, so 8.
    return std::round(valor / passo) * passo;
}

namespace {

// The nearest of `linhas` to any of `bordas`: the shift, or none.
bool MelhorAjuste(const double (&bordas)[3], const QList<double> &linhas, double tolerancia,
                  double &ajuste)
{
    bool achou = false;
    double melhor = tolerancia;
    for (double linha : linhas) {
        for (double borda : bordas) {
            const double d = linha - borda;
            if (std::abs(d) <= melhor) {
                melhor = std::abs(d);
                ajuste = d;
                achou = true;
            }
        }
    }
    return achou;
}

} // namespace

TGuias AlinhaGuias(const QRectF &movel, const QList<QRectF> &outros, const QRectF &areaImpressao,
                   double tolerancia)
{
    // Candidate lines are the printable area's edges and centre, plus the same three for every
    // other object.
    QList<double> verticais = {areaImpressao.left(), areaImpressao.center().x(),
                               areaImpressao.right()};
    QList<double> horizontais = {areaImpressao.top(), areaImpressao.center().y(),
                                 areaImpressao.bottom()};
    for (const QRectF &r : outros) {
        verticais << r.left() << r.center().x() << r.right();
        horizontais << r.top() << r.center().y() << r.bottom();
    }
    TGuias guias;
    double dx = 0, dy = 0;
    // Any of the moving rectangle's left, centre or right may be the one that snaps.
    const double bordasX[3] = {movel.left(), movel.center().x(), movel.right()};
    const double bordasY[3] = {movel.top(), movel.center().y(), movel.bottom()};
    const bool ajustaX = MelhorAjuste(bordasX, verticais, tolerancia, dx);
    const bool ajustaY = MelhorAjuste(bordasY, horizontais, tolerancia, dy);
    guias.Ajuste = {dx, dy};
    const QRectF final = movel.translated(dx, dy);
    // The guides run over everything they align, the area and the objects.
    QRectF extensao = areaImpressao.united(final);
    for (const QRectF &r : outros)
        extensao = extensao.united(r);
    // Guides are drawn for every line the shifted rectangle lies on, within 1e-6, which may be
    // more than the one it snapped to.
    const auto sobre = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    // An axis that did not snap draws no guides, even if an edge happens to lie on a line.
    if (ajustaX) {
        for (double x : {final.left(), final.center().x(), final.right()}) {
            if (std::any_of(verticais.begin(), verticais.end(),
                            [&](double v) { return sobre(v, x); }))
                guias.Linhas.append(QLineF(x, extensao.top(), x, extensao.bottom()));
        }
    }
    if (ajustaY) {
        for (double y : {final.top(), final.center().y(), final.bottom()}) {
            if (std::any_of(horizontais.begin(), horizontais.end(),
                            [&](double h) { return sobre(h, y); }))
                guias.Linhas.append(QLineF(extensao.left(), y, extensao.right(), y));
        }
    }
    return guias;
}

QPointF PontoLivre(const QList<TObjetoRelatorio> &objetos, QPointF ponto, QSizeF tamanho,
                   double passo, double limite, const std::function<QPointF(QPointF)> &grade)
{
    const auto ocupado = [&](QPointF p) {
        const QRectF novo(p, tamanho);
        return std::any_of(objetos.begin(), objetos.end(), [&](const TObjetoRelatorio &o) {
            const QRectF r = QRectF(o.X, o.Y, o.Largura, o.Altura).normalized();
            // Each object is grown by half a unit, so a spot touching or nearly touching it counts
            // as taken.
            return r.adjusted(-0.5, -0.5, 0.5, 0.5).intersects(novo);
        });
    };
    // The search ends at the first free spot, when the next step would pass limite, or when the
    // grid does not move the point down.
    while (ocupado(ponto) && ponto.y() + passo <= limite) {
        const double abaixo = grade(ponto + QPointF(0, passo)).y();
        if (abaixo <= ponto.y())
            break; // a grid coarser than the step: no way further down
        ponto.setY(abaixo);
    }
    return ponto;
}

namespace {

// Each kind of object: the prefix of its names and the words the designer shows.
struct TNomesTipo
{
    TTipoObjeto Tipo;
    const char *Prefixo;
    const char *Nome;
};
constexpr TNomesTipo kNomesTipos[] = {
    {TTipoObjeto::Texto, "Texto", "Texto"},
    {TTipoObjeto::Figura, "Figura", "Figura"},
    {TTipoObjeto::Linha, "Linha", "Linha"},
    {TTipoObjeto::Retangulo, "Retangulo", "Retângulo"},
    {TTipoObjeto::DiagramaPolar, "Diagrama", "Diagrama polar"},
};

const TNomesTipo &NomesDoTipo(TTipoObjeto tipo)
{
    for (const TNomesTipo &n : kNomesTipos)
        if (n.Tipo == tipo)
            return n;
    // An unknown type falls back to the first entry, the text names.
    return kNomesTipos[0];
}

} // namespace

QString PrefixoNome(TTipoObjeto tipo)
{
    return QString::fromLatin1(NomesDoTipo(tipo).Prefixo);
}

QString NomeTipo(TTipoObjeto tipo)
{
    return QString::fromUtf8(NomesDoTipo(tipo).Nome);
}

QString NomeUnico(const TModeloRelatorio &modelo, const QString &prefixo)
{
    // Names are gathered from every page, so the new name is unique in the whole template.
    QSet<QString> usados;
    for (const TPaginaModelo &p : modelo.Paginas) {
        for (const TObjetoRelatorio &o : p.Objetos)
            usados.insert(o.Nome);
    }
    // The set is finite, so the loop ends: with Texto1 and Texto3 taken, the result is Texto2.
    for (int n = 1;; ++n) {
        const QString nome = prefixo + QString::number(n);
        if (!usados.contains(nome))
            return nome;
    }
}

TObjetoRelatorio NovoObjeto(const TModeloRelatorio &modelo, TTipoObjeto tipo,
                            const QPointF &posicao, const QString &texto)
{
    TObjetoRelatorio o;
    o.Tipo = tipo;
    o.Nome = NomeUnico(modelo, PrefixoNome(tipo));
    o.X = posicao.x();
    o.Y = posicao.y();
    switch (tipo) {
    case TTipoObjeto::Texto:
        // An empty text gets the word "Texto" so the new object shows something.
        o.Texto = texto.isEmpty() ? QStringLiteral("Texto") : texto;
        o.Largura = MmParaUnidades(50);
        o.Altura = MmParaUnidades(6);
        break;
    case TTipoObjeto::Figura:
        o.Largura = o.Altura = MmParaUnidades(30);
        o.TamanhoAutomatico = true;
        break;
    case TTipoObjeto::Linha:
        o.Largura = MmParaUnidades(50);
        // A new line is horizontal, with zero height.
        o.Altura = 0;
        break;
    case TTipoObjeto::Retangulo:
        o.Largura = MmParaUnidades(50);
        o.Altura = MmParaUnidades(20);
        o.Moldura = true;
        break;
    case TTipoObjeto::DiagramaPolar:
        o.Largura = o.Altura = MmParaUnidades(60);
        o.TamanhoFonte = 7;
        break;
    }
    return o;
}

namespace {

QList<int> Reordena(TPaginaModelo &pagina, QList<int> indices, bool frente)
{
    // Sorting comes first because binary_search needs a sorted list; duplicates are dropped so
    // each object moves once, and indices off the page match nothing.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    QList<TObjetoRelatorio> movidos, outros;
    for (int i = 0; i < pagina.Objetos.size(); ++i)
        (std::binary_search(indices.begin(), indices.end(), i) ? movidos : outros)
            .append(pagina.Objetos[i]);
    // Both groups keep their relative order: objects 0..3 with indices {2,0} brought to the front
    // give [1,3,0,2], and the result is {2,3}.
    pagina.Objetos = frente ? outros + movidos : movidos + outros;
    QList<int> novos;
    const int inicio = frente ? int(outros.size()) : 0;
    for (int i = 0; i < movidos.size(); ++i)
        novos.append(inicio + i);
    return novos;
}

} // namespace

QList<int> TrazParaFrente(TPaginaModelo &pagina, QList<int> indices)
{
    return Reordena(pagina, std::move(indices), true);
}

QList<int> EnviaParaTras(TPaginaModelo &pagina, QList<int> indices)
{
    return Reordena(pagina, std::move(indices), false);
}

namespace {
QString EntreColchetes(const QString &nome)
{
    return u'[' + nome + u']';
}
} // namespace

int TextosQueUsam(const TModeloRelatorio &modelo, const QString &nome)
{
    const QString marca = EntreColchetes(nome);
    int textos = 0;
    for (const TPaginaModelo &p : modelo.Paginas) {
        for (const TObjetoRelatorio &o : p.Objetos) {
            // Each text object counts once, however many times the marker appears in it.
            if (o.Tipo == TTipoObjeto::Texto && o.Texto.contains(marca))
                ++textos;
        }
    }
    return textos;
}

int RenomeiaNosTextos(TModeloRelatorio &modelo, const QString &antigo, const QString &novo)
{
    const QString de = EntreColchetes(antigo);
    const QString para = EntreColchetes(novo);
    int textos = 0;
    for (TPaginaModelo &p : modelo.Paginas) {
        for (TObjetoRelatorio &o : p.Objetos) {
            if (o.Tipo == TTipoObjeto::Texto && o.Texto.contains(de)) {
                // Every occurrence in the text is replaced, but the object is counted once.
                o.Texto.replace(de, para);
                ++textos;
            }
        }
    }
    return textos;
}
