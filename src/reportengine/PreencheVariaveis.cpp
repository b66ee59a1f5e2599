/*
 * Rebuilds a template's variable list from a record's variables, and adds to a template the
 * balancing names that VariaveisRelatorio lists. Both functions walk a flat list in which a
 * Categoria entry opens a section that lasts until the next Categoria.
 */
#include "reportengine/PreencheVariaveis.h"

namespace {
const QString kDadosAdicionais = QStringLiteral(" Dados Adicionais");
}

void PreencheVariaveis(TModeloRelatorio &modelo, const QList<TVariavelRelatorio> &variaveis)
{
    modelo.RemoveVariaveis();
    bool campos = false;
    for (const TVariavelRelatorio &v : variaveis) {
        switch (v.Tipo) {
        case TTipoVariavel::Categoria:
            modelo.AdicionaCategoria(v.Nome);
            // Only texts under the " Dados Adicionais" header go through DefineVariavel rather
            // than a plain append; the next header of any other name ends that mode.
            campos = v.Nome == kDadosAdicionais;
            break;
        case TTipoVariavel::Booleano:
            modelo.Variaveis.append(
                {v.Nome, v.Booleano ? QStringLiteral("True") : QStringLiteral("False")});
            break;
        case TTipoVariavel::Texto:
            if (campos)
                modelo.DefineVariavel(v.Nome, TextoCitado(v.Texto));
            else
                modelo.Variaveis.append({v.Nome, TextoCitado(v.Texto)});
            break;
        }
    }
}

int AdicionaVariaveisBalanceamento(TModeloRelatorio &modelo)
{
    const QString cabecalho = QStringLiteral(" Balanceamento");
    QStringList nomes;
    bool dentro = false;
    for (const TVariavelRelatorio &v :
         VariaveisRelatorio(TRelatorio(), {}, TCasasResultado::FormataValor)) {
        if (v.Tipo == TTipoVariavel::Categoria)
            dentro = v.Nome == cabecalho;
        else if (dentro)
            nomes.append(v.Nome);
    }
    // New names go at the end of the category, before the next header.
    qsizetype posicao = -1;
    for (qsizetype i = 0; i < modelo.Variaveis.size(); ++i) {
        if (EhCategoria(modelo.Variaveis[i]) && modelo.Variaveis[i].Nome == cabecalho) {
            posicao = i + 1;
            // posicao stops at the next header after the category, or at the list's end when the
            // category is last.
            while (posicao < modelo.Variaveis.size() && !EhCategoria(modelo.Variaveis[posicao]))
                ++posicao;
            break;
        }
    }
    if (posicao < 0) {
        modelo.AdicionaCategoria(cabecalho);
        posicao = modelo.Variaveis.size();
    }
    int adicionadas = 0;
    for (const QString &nome : nomes) {
        // A name the template already has is skipped wherever it sits, so a second call adds 0.
        if (modelo.Variavel(nome))
            continue;
        modelo.Variaveis.insert(posicao++, {nome, QStringLiteral("' '")});
        ++adicionadas;
    }
    return adicionadas;
}
