#pragma once

#include "balance/NumIOParse.h"

#include <QValidator>

class QLineEdit;

// The numeric fields' rule for an edit that is not a TNumIO (the editable
// grade list): a keystroke that would leave no number in range is refused,
// and the reason shows beside the edit for three seconds and as its
// description for a screen reader, as a numeric field does. An empty text
// is let through while typing.
class TValidadorNumerico : public QValidator
{
    Q_OBJECT

public:
    TValidadorNumerico(QLineEdit &campo, TInFormat formato, TDecPSep separador, double minimo,
                       double maximo);

    State validate(QString &texto, int &posicao) const override;

private:
    QLineEdit &FCampo;
    TInFormat FFormato;
    TDecPSep FSeparador;
    double FMinimo, FMaximo;
};
