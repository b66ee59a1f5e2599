#pragma once

// The font in which a panel's text fits the panel, from the font's own
// metrics: the largest size not above the panel's font that holds every
// line (the text's line breaks only; no word wrap) inside the area.

#include <QFont>
#include <QRect>
#include <QString>

struct TextoAjustado
{
    QFont fonte;
    QRect caixa; // where the text is drawn: its bounding box, centred in the area
};

// Text flags of every panel caption: centred, lines broken where the text has "\n".
inline constexpr int FlagsTextoPainel = Qt::AlignCenter;

// Sizes go down to 1 point if they must; the panel layout keeps them legible.
TextoAjustado AjustaTexto(const QFont &fonte, const QString &texto, const QRect &area);

// Whether `texto` in `fonte` lies wholly inside `area`.
bool TextoCabe(const QFont &fonte, const QString &texto, const QRect &area);
