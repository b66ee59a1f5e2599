/*
 * Carries report objects through the clipboard in the template format. GravaFragmento wraps the
 * objects in one report page under a fixed title. LeFragmento accepts only bytes of that exact
 * shape. PreparaColagem then shifts and renames the objects before they are inserted.
 */
#include "reportengine/FragmentoModelo.h"

#include "reportengine/EdicaoDesenho.h"
#include "reportengine/FormatoFr3.h"

#include <QSet>

namespace {
// The title marks a fragment: LeFragmento refuses any template with a different title.
const QString kTituloFragmento = QStringLiteral("Fragmento de modelo");
const QString kNaoFragmento =
    QStringLiteral("A área de transferência não contém objetos de relatório.");
} // namespace

QByteArray GravaFragmento(const QList<TObjetoRelatorio> &objetos)
{
    TModeloRelatorio m;
    m.Titulo = kTituloFragmento;
    TPaginaModelo pagina;
    pagina.Objetos = objetos;
    m.Paginas.append(pagina);
    return GravaModelo(m);
}

TLeituraFragmento LeFragmento(const QByteArray &bytes)
{
    TLeituraFragmento fragmento;
    // The size is checked before any parsing, so oversized clipboard data is never handed to the
    // XML reader.
    if (bytes.size() > kTamanhoMaximoFragmento) {
        fragmento.Erro =
            QStringLiteral("O conteúdo da área de transferência é grande demais (%1 MB; máximo "
                           "%2 MB) e não foi colado.")
                .arg(bytes.size() / (1024 * 1024))
                .arg(kTamanhoMaximoFragmento / (1024 * 1024));
        return fragmento;
    }
    const TLeituraModelo leitura = LeModelo(bytes);
    // Any read error, another title, more than one page or a data page all give the same "no
    // report objects" message.
    if (!leitura.Ok() || leitura.Modelo.Titulo != kTituloFragmento ||
        leitura.Modelo.Paginas.size() != 1 ||
        leitura.Modelo.Paginas.first().Tipo != TTipoPagina::Relatorio) {
        fragmento.Erro = kNaoFragmento;
        return fragmento;
    }
    fragmento.Objetos = leitura.Modelo.Paginas.first().Objetos;
    // A fragment whose objects were all skipped while reading counts as no fragment.
    if (fragmento.Objetos.isEmpty())
        fragmento.Erro = kNaoFragmento;
    return fragmento;
}

QList<TObjetoRelatorio> PreparaColagem(QList<TObjetoRelatorio> objetos,
                                       const TModeloRelatorio &modelo, const TPaginaModelo &destino,
                                       double deslocamento)
{
    // Two objects clash when they have the same kind and the same position and size. Adding 1 lets
    // qFuzzyCompare work near zero, where it would otherwise fail for values such as 0 and 0.
    const auto ocupado = [&destino](const TObjetoRelatorio &o) {
        for (const TObjetoRelatorio &d : destino.Objetos) {
            if (d.Tipo == o.Tipo && qFuzzyCompare(d.X + 1, o.X + 1) &&
                qFuzzyCompare(d.Y + 1, o.Y + 1) && qFuzzyCompare(d.Largura + 1, o.Largura + 1) &&
                qFuzzyCompare(d.Altura + 1, o.Altura + 1))
                return true;
        }
        return false;
    };
    // If any pasted object clashes, all of them are shifted by deslocamento together, so their
    // layout relative to each other is kept.
    const bool desloca = std::any_of(objetos.begin(), objetos.end(), ocupado);
    // comNovos is a copy that also collects the pasted objects, so each name is checked against
    // the template and the objects pasted before it. The template passed in is not changed.
    TModeloRelatorio comNovos = modelo;
    if (comNovos.Paginas.isEmpty())
        comNovos.Paginas.append(TPaginaModelo());
    for (TObjetoRelatorio &o : objetos) {
        if (desloca) {
            o.X += deslocamento;
            o.Y += deslocamento;
        }
        // Names say which object a picture or a script means: never two alike.
        QString prefixo = o.Nome;
        // Trailing digits are dropped to form the prefix: "Texto12" gives "Texto", and a name made
        // only of digits falls back to PrefixoNome.
        while (!prefixo.isEmpty() && prefixo.back().isDigit())
            prefixo.chop(1);
        if (prefixo.isEmpty())
            prefixo = PrefixoNome(o.Tipo);
        bool repetido = false;
        for (const TPaginaModelo &p : comNovos.Paginas) {
            for (const TObjetoRelatorio &e : p.Objetos)
                repetido = repetido || e.Nome == o.Nome;
        }
        // A name is replaced only when it is empty or already used; a unique pasted name is kept.
        if (repetido || o.Nome.isEmpty())
            o.Nome = NomeUnico(comNovos, prefixo);
        comNovos.Paginas.first().Objetos.append(o);
    }
    return objetos;
}
