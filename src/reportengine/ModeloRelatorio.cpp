/*
 * Gives pages their paper size and manages the template's flat variable list. In that list,
 * headers (a name led by a blank, with an empty value) split the entries into categories, and name
 * lookups skip the headers.
 */
#include "reportengine/ModeloRelatorio.h"

#include <utility>

void DimensoesPapel(TPapel papel, double &largura, double &altura)
{
    switch (papel) {
    case TPapel::A3:
        largura = 297, altura = 420;
        return;
    case TPapel::Carta:
        largura = 215.9, altura = 279.4;
        return;
    case TPapel::A4:
    case TPapel::Personalizado:
        break;
    }
    // Personalizado gets A4's size here, like A4 itself.
    largura = 210, altura = 297;
}

TPaginaModelo NovaPagina(TPapel papel, bool paisagem)
{
    TPaginaModelo pagina;
    pagina.Papel = papel;
    pagina.Paisagem = paisagem;
    DimensoesPapel(papel, pagina.LarguraMm, pagina.AlturaMm);
    if (paisagem)
        std::swap(pagina.LarguraMm, pagina.AlturaMm);
    return pagina;
}

bool EhCategoria(const TVariavelModelo &variavel)
{
    return variavel.Nome.startsWith(u' ') && variavel.Valor.isEmpty();
}

void TModeloRelatorio::AdicionaCategoria(const QString &nome)
{
    // A blank is added only when missing, so AdicionaCategoria("X") and AdicionaCategoria(" X")
    // write the same header.
    Variaveis.append({nome.startsWith(u' ') ? nome : u' ' + nome, QString()});
}

void TModeloRelatorio::DefineVariavel(const QString &nome, const QString &valor)
{
    for (TVariavelModelo &v : Variaveis) {
        // A header never takes a value. With header " X" present, DefineVariavel(" X", v) appends
        // a new entry instead.
        if (v.Nome == nome && !EhCategoria(v)) {
            v.Valor = valor;
            return;
        }
    }
    Variaveis.append({nome, valor});
}

const TVariavelModelo *TModeloRelatorio::Variavel(const QString &nome) const
{
    for (const TVariavelModelo &v : Variaveis) {
        if (v.Nome == nome && !EhCategoria(v))
            return &v;
    }
    return nullptr;
}

QStringList TModeloRelatorio::NomesCategoria(const QString &categoria) const
{
    const QString cabecalho = categoria.startsWith(u' ') ? categoria : u' ' + categoria;
    QStringList nomes;
    bool dentro = false;
    for (const TVariavelModelo &v : Variaveis) {
        if (EhCategoria(v)) {
            // Each header turns collecting on or off, so names are gathered only up to the next
            // header. A category listed twice contributes both of its runs.
            dentro = v.Nome == cabecalho;
            continue;
        }
        if (dentro)
            nomes.append(v.Nome);
    }
    return nomes;
}
