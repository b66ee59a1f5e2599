#pragma once

#include <QString>

// Opens a file in the program the system associates with it (the exported
// PDF in the PDF viewer). Behind an interface so tests never launch one.
class IAbreArquivo
{
public:
    virtual ~IAbreArquivo() = default;
    // False when no program could be started for it.
    virtual bool Abre(const QString &caminho) = 0;
};

// The system's "open" for the file.
class TAbreArquivoSistema : public IAbreArquivo
{
public:
    bool Abre(const QString &caminho) override;
};
