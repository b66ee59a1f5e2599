#pragma once

#include <QChar>
#include <QString>

// Receiver of every accepted interface line: the reading pipeline implements
// it; tests put a recorder in its place.
class IProcessaCampo
{
public:
    virtual ~IProcessaCampo() = default;
    // letra: the line's code letter "A" to "G"; valor: the line without it
    // ("F" for a bare "F" line). Not yet parsed: see LeValorCampo, which
    // refuses a value that does not read (two marks, none, too large) by its
    // result, so a bad line is dropped without anything being raised.
    virtual void ProcessaCampo(QChar letra, const QString &valor) noexcept = 0;
};
