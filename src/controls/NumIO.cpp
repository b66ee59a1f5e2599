#include "controls/NumIO.h"

#include "controls/RecusaCampo.h"
#include "ui/SelecionaAoFocar.h"

#include <QApplication>
#include <QKeyEvent>

TNumIO::TNumIO(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TNumIO::Change);
    // Typing into a field just reached replaces its value: a "0" never
    // becomes "020".
    SelecionaAoFocar(*this);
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
    const TVerificacaoTexto v = VerificaTexto(atual, FInFormat, FDecPSep, FMinimum, FMaximum);
    if (v.Aceito) {
        FOldText = atual;
        EsqueceRecusa(*this);
        emit OnChange();
        return;
    }
    const int caret = cursorPosition();
    FRestaurando = true;
    setText(FOldText);
    FRestaurando = false;
    if (FTamanhoSelecao > 0)
        setSelection(FInicioSelecao, FTamanhoSelecao);
    else
        setCursorPosition(qMax(0, caret - 1));
    repaint();
    if (FBeep)
        QApplication::beep();
    MostraRecusa(*this, v.Motivo);
    emit Recusado(v.Motivo);
}

void TNumIO::keyPressEvent(QKeyEvent *evento)
{
    FInicioSelecao = selectionStart();
    FTamanhoSelecao = hasSelectedText() ? int(selectedText().size()) : 0;
    QLineEdit::keyPressEvent(evento);
    FInicioSelecao = -1;
    FTamanhoSelecao = 0;
}
