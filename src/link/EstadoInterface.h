#pragma once

#include <QString>

// What the program knows about the interface link. One object, owned by the
// main window and passed by reference to the protocol and the link
// controller; the calibration window reads InterfaceConectada.
struct TEstadoInterface
{
    bool Respondeu = false;          // identification answered, or found over HID
    bool InterfaceConectada = false; // found by the last search or over HID
    bool BuscaEsgotada = false;      // the probe's second has run out
    QString VersaoHardware;          // "USB" or "Serial"; kept in the settings
};
