/*
 * Converts between the settings file's Windows colour integers and QColor: plain values are
 * unpacked one byte per channel, while system colours are looked up in the application palette
 * through an index-to-role table.
 */
#include "ui/CorWindows.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// Any index without its own case, 15 included, falls to the Button role.
QPalette::ColorRole PapelDoIndice(int indice)
{
    switch (indice) {
    case 5: // window background
        return QPalette::Base;
    case 7: // menu text
    case 8: // window text
        return QPalette::WindowText;
    case 13:
        return QPalette::Highlight;
    case 14:
        return QPalette::HighlightedText;
    case 16: // button shadow
        return QPalette::Dark;
    case 18:
        return QPalette::ButtonText;
    case 20: // button highlight
        return QPalette::Light;
    case 21:
        return QPalette::Shadow;
    case 22:
        return QPalette::Midlight;
    case 23:
        return QPalette::ToolTipText;
    case 24:
        return QPalette::ToolTipBase;
    case 15: // button face
    default:
        return QPalette::Button;
    }
}

} // namespace

bool CorDeSistema(int valor)
{
    // A negative int such as 0xFF00000F read as unsigned has the high byte 0xFF, so it is a system
    // colour with index 15.
    return (static_cast<quint32>(valor) & 0xFF000000u) == 0xFF000000u;
}

QColor CorDoWindows(int valor)
{
    const quint32 v = static_cast<quint32>(valor);
    if (CorDeSistema(valor)) {
        const QPalette paleta = QGuiApplication::palette();
        // Index 17 needs the Disabled colour group, which a single role cannot give.
        if (static_cast<int>(v & 0xFFu) == 17) // grey text
            return paleta.color(QPalette::Disabled, QPalette::Text);
        return paleta.color(PapelDoIndice(static_cast<int>(v & 0xFFu)));
    }
    // For example 0x000000FF gives red 255, green 0, blue 0.
    return QColor(static_cast<int>(v & 0xFFu), static_cast<int>((v >> 8) & 0xFFu),
                  static_cast<int>((v >> 16) & 0xFFu));
}

int CorParaWindows(const QColor &cor)
{
    // Alpha is dropped and the high byte stays zero, so the result is never read back as a system
    // colour.
    return cor.red() | (cor.green() << 8) | (cor.blue() << 16);
}
