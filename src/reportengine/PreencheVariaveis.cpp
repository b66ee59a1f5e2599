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
