#pragma once

#include <QToolButton>

// A colour picker: a button that shows the chosen colour and opens the colour
// dialog. Its value is a Windows colour, so a system colour read from the
// settings file is written back unchanged unless the operator picks another.
class TColorEdit : public QToolButton
{
    Q_OBJECT

public:
    explicit TColorEdit(QWidget *parent = nullptr);

    int Valor() const { return FValor; }
    // Emits Mudou when the value changes, as an operator's pick would.
    void DefineValor(int valor);
    QColor Cor() const;

Q_SIGNALS:
    void Mudou();

private:
    void Escolhe();
    void AtualizaAmostra();

    int FValor = 0;
};
