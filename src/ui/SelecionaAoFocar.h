#pragma once

class QLineEdit;

// The field's text is selected when the operator clicks or tabs into it, so
// what is typed replaces the value instead of joining it ("6,32,5"); the
// selection of someone coming back from another window stays.
// Call it after the field is in its box (QComboBox::lineEdit()).
void SelecionaAoFocar(QLineEdit &campo);
