#pragma once

#include <QString>

// One pseudo-terminal that the program opens as "COMn": the slave side in raw
// mode, linked as COMn in a folder, the master side non-blocking for us. The
// slave stays open too, so the master never sees a hang-up between program
// sessions.
class TPseudoTerminal
{
public:
    TPseudoTerminal() = default;
    TPseudoTerminal(const TPseudoTerminal &) = delete;
    TPseudoTerminal &operator=(const TPseudoTerminal &) = delete;
    ~TPseudoTerminal() { Fecha(); }

    // Makes the pair and the link `pasta`/COM`porta` (a link left by a killed
    // simulator is replaced). On failure `erro` says why and nothing is left open.
    bool Abre(const QString &pasta, int porta, QString *erro);
    void Fecha();

    int Mestre() const { return FMestre; }
    QString Escravo() const { return FEscravo; }
    QString Link() const { return FLink; }

private:
    int FMestre = -1;
    int FDescritorEscravo = -1;
    QString FEscravo;
    QString FLink;
};
