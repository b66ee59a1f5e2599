#pragma once

#include <QString>

enum class TIconeMensagem { Informacao, Aviso, Erro };

// Message boxes and file dialogs of the link, with the system's exact
// captions and texts. The windows pass the real one; tests a recorder.
class IDialogos
{
public:
    virtual ~IDialogos() = default;
    virtual void Mensagem(const QString& titulo, const QString& texto, TIconeMensagem icone) = 0;
    // A save dialog that asks before overwriting; empty when cancelled.
    virtual QString ArquivoParaSalvar(const QString& extensaoPadrao, const QString& nomeArquivo,
                                      const QString& filtro) = 0;
};
