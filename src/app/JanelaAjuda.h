#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Looks for the help viewer's top-level window by its caption. When found it
// is brought back: restored if minimised (on Windows, left alone otherwise;
// on an X11 desktop raised and activated) and true is returned. Desktops
// that do not let a program reach other programs' windows return false.
bool RestauraJanelaAjuda(const QString &legenda);

// Opening the help document at most once in a few seconds, so that pressing
// "Ajuda" again while the viewer is still starting, or on a desktop where
// its window cannot be found, does not open it again and again.
class TLimiteAjuda
{
public:
    static constexpr qint64 IntervaloMs = 5000;

    // `agoraMs` from a steady clock; true (and counted) when opening may go ahead.
    bool PodeAbrir(qint64 agoraMs)
    {
        if (FUltima && agoraMs - *FUltima < IntervaloMs)
            return false;
        FUltima = agoraMs;
        return true;
    }

private:
    std::optional<qint64> FUltima;
};
