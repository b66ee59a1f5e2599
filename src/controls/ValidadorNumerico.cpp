#include "controls/ValidadorNumerico.h"

#include <QLineEdit>
#include <QToolTip>

TValidadorNumerico::TValidadorNumerico(QLineEdit &campo, TInFormat formato, TDecPSep separador,
                                       double minimo, double maximo)
    : QValidator(&campo), FCampo(campo), FFormato(formato), FSeparador(separador), FMinimo(minimo),
      FMaximo(maximo)
{
    // A reason shown for an earlier keystroke no longer applies.
    connect(&campo, &QLineEdit::textChanged, this, [this] {
        if (!FCampo.accessibleDescription().isEmpty())
            FCampo.setAccessibleDescription(QString());
    });
}

QValidator::State TValidadorNumerico::validate(QString &texto, int &) const
{
    if (texto.trimmed().isEmpty())
        return Intermediate;
    const TVerificacaoTexto v = VerificaTexto(texto, FFormato, FSeparador, FMinimo, FMaximo);
    if (v.Aceito)
        return Acceptable;
    Recusa(v.Motivo);
    return Invalid;
}

void TValidadorNumerico::Recusa(const QString &motivo) const
{
    if (FCampo.hasFocus())
        QToolTip::showText(FCampo.mapToGlobal(QPoint(0, FCampo.height())), motivo, &FCampo, {},
                           3000);
    FCampo.setAccessibleDescription(motivo);
}
