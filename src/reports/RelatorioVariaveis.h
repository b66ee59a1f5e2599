#pragma once

#include "reports/DadosAdicionais.h"
#include "reports/Relatorio.h"

#include <QList>
#include <QString>

// The report variables the report window gives a template, built from the
// selected record and the additional fields. The reporting engine stores
// them as its own expressions; this list says what each one holds.

enum class TTipoVariavel
{
    Categoria, // header of a category: the name starts with a blank, no value
    Texto,     // a string constant: Texto, to be quoted (TextoCitado)
    Booleano   // a Boolean value, not quoted
};

struct TVariavelRelatorio
{
    QString Nome;
    TTipoVariavel Tipo = TTipoVariavel::Texto;
    QString Texto;
    bool Booleano = false;
};

// In template order: " Balanceamento", the record's numbers ("%2.2f", or
// "%2.4f" for the masses, unbalances and grades when `casas` is Quatro),
// the uncertainty of each plane's final correction ("Incerteza Peso 1",
// "Incerteza Ângulo 1", "Resíduo Previsto 1", "Desvio Resíduo 1", "Texto
// Incerteza 1", "Texto Resíduo 1", then plane 2), "Miligramas", " Dados
// Adicionais" and one variable per additional field, named by its caption.
QList<TVariavelRelatorio> VariaveisRelatorio(const TRelatorio &relatorio,
                                             const QList<TCampoAdicional> &campos,
                                             TCasasResultado casas);

// `texto` as a string constant: in single quotes, inner quotes doubled.
QString TextoCitado(const QString &texto);

// The preview group's caption: the template's file name with every ".fr3"
// removed.
QString TituloPreview(const QString &nomeModelo);
