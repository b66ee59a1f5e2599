/*
 * Checks every edit of a QLineEdit against a number format, decimal separator and range through
 * VerificaTexto: a blank text passes as unfinished, a passing one is accepted, and a failing one
 * is refused with its reason shown on the field; each accepted text change calls EsqueceRecusa on
 * it.
 */
#include "controls/ValidadorNumerico.h"

#include "controls/RecusaCampo.h"

#include <QLineEdit>

TValidadorNumerico::TValidadorNumerico(QLineEdit &campo, TInFormat formato, TDecPSep separador,
                                       double minimo, double maximo)
    : QValidator(&campo), FCampo(campo), FFormato(formato), FSeparador(separador), FMinimo(minimo),
      FMaximo(maximo)
{
    connect(&campo, &QLineEdit::textChanged, this, [this] { EsqueceRecusa(FCampo); });
}

QValidator::State TValidadorNumerico::validate(QString &texto, int &) const
{
    if (texto.trimmed().isEmpty())
        return Intermediate;
    const TVerificacaoTexto v = VerificaTexto(texto, FFormato, FSeparador, FMinimo, FMaximo);
    if (v.Aceito)
        return Acceptable;
    MostraRecusa(FCampo, v.Motivo);
    return Invalid;
}
