#pragma once

class QLineEdit;
class QString;

// How an edit tells a refused keystroke: the reason beside it for three
// seconds while it has the focus, and as its description for a screen
// reader, so a dropped key never passes unseen.
void MostraRecusa(QLineEdit &campo, const QString &motivo);
// A keystroke landed: the reason of an earlier one no longer applies.
void EsqueceRecusa(QLineEdit &campo);
