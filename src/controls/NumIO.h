#pragma once

// TNumIO: a single-line edit that only ever holds a valid number.

#include "balance/NumIOParse.h"

#include <QLineEdit>

class TNumIO : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(TInFormat InputFormat READ InputFormat WRITE SetInputFormat)
    Q_PROPERTY(double RangeLow READ RangeLow WRITE SetRangeLow)
    Q_PROPERTY(double RangeHigh READ RangeHigh WRITE SetRangeHigh)
    Q_PROPERTY(TDecPSep DecPlaceSep READ DecPlaceSep WRITE SetDecPlaceSep)
    Q_PROPERTY(bool Beep READ Beep WRITE SetBeep)
    Q_PROPERTY(double Value READ GetValue WRITE SetValue)

public:
    explicit TNumIO(QWidget *parent = nullptr);

    TInFormat InputFormat() const { return FInFormat; }
    void SetInputFormat(TInFormat f);
    double RangeLow() const { return FMinimum; }
    void SetRangeLow(double x);
    double RangeHigh() const { return FMaximum; }
    void SetRangeHigh(double x);
    TDecPSep DecPlaceSep() const { return FDecPSep; }
    void SetDecPlaceSep(TDecPSep s);
    bool Beep() const { return FBeep; }
    void SetBeep(bool b) { FBeep = b; }
    const QString &OldText() const { return FOldText; }

    double GetValue() const;
    void SetValue(double x);

    // Takes format, beep, range and separator rule of another field.
    void Assign(const TNumIO &source);

signals:
    // An accepted text; refused texts never reach it.
    void OnChange();
    // A refused text (the old one is back) and why, in the operator's
    // words; while the field has the focus the reason also shows beside it,
    // so a dropped keystroke never passes unseen.
    void Recusado(const QString &motivo);

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void Change();
    void Revalida();

    TInFormat FInFormat = TInFormat::itDynamic;
    double FMinimum = -NumIOLimite;
    double FMaximum = NumIOLimite;
    TDecPSep FDecPSep = TDecPSep::dsDot;
    bool FBeep = false;
    QString FOldText;
    bool FRestaurando = false;
    // The selection a keystroke replaces, while it is handled: a refused
    // keystroke gives it back, so the next one replaces it still (typing
    // "-1500" over a selected "0" must not leave "15000").
    int FInicioSelecao = -1;
    int FTamanhoSelecao = 0;
};
