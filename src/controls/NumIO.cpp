#include "controls/NumIO.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>

TNumIO::TNumIO(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TNumIO::Change);
}

void TNumIO::SetInputFormat(TInFormat f)
{
    if (f == FInFormat)
        return;
    FInFormat = f;
    Revalida();
}

void TNumIO::SetDecPlaceSep(TDecPSep s)
{
    if (s == FDecPSep)
        return;
    FDecPSep = s;
    Revalida();
}

void TNumIO::SetRangeLow(double x)
{
    if (x >= FMaximum) {
        FMinimum = FMaximum;
        FMaximum = x;
    } else {
        FMinimum = x;
    }
    Revalida();
}

void TNumIO::SetRangeHigh(double x)
{
    if (x > FMinimum) {
        FMaximum = x;
    } else {
        FMaximum = FMinimum;
        FMinimum = x;
    }
    Revalida();
}

// After a rule change the current text is checked again; a refused text
// falls back to empty, since the last accepted one followed the old rule.
void TNumIO::Revalida()
{
    FOldText.clear();
    const QString antes = text();
    Change();
    // The emptied text is a real change the host must hear of, when the
    // rule accepts it.
    if (text() != antes)
        Change();
}

double TNumIO::GetValue() const
{
    return ValorDoTexto(text(), FInFormat, FDecPSep);
}

void TNumIO::SetValue(double x)
{
    setText(TextoDoValor(x, FInFormat, FDecPSep));
}

void TNumIO::Assign(const TNumIO &source)
{
    // Both limits at once: going through the swapping setters one by one
    // could leave a range that is neither the old nor the new one.
    FInFormat = source.FInFormat;
    FBeep = source.FBeep;
    FMinimum = source.FMinimum;
    FMaximum = source.FMaximum;
    FDecPSep = source.FDecPSep;
    Revalida();
}

void TNumIO::Change()
{
    if (FRestaurando)
        return;
    const QString atual = text();
    const ResultadoParse r = ParseText(atual, FInFormat, FDecPSep);
    if (r.valido && FMinimum <= r.valor && r.valor <= FMaximum) {
        FOldText = atual;
        emit OnChange();
        return;
    }
    const int caret = cursorPosition();
    FRestaurando = true;
    setText(FOldText);
    FRestaurando = false;
    setCursorPosition(qMax(0, caret - 1));
    repaint();
    if (FBeep)
        QApplication::beep();
}

void TNumIO::focusInEvent(QFocusEvent *evento)
{
    QLineEdit::focusInEvent(evento);
    switch (evento->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        // After the click has placed the caret, or it would undo this.
        QTimer::singleShot(0, this, [this] {
            if (hasFocus() && !isReadOnly())
                selectAll();
        });
        break;
    default: // back from another window or a menu: the operator's selection stays
        break;
    }
}
