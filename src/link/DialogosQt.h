#pragma once

#include "link/Dialogos.h"

class QWidget;

// The real dialogs: Qt message boxes and file dialogs owned by a window.
class TDialogosQt : public IDialogos
{
public:
    explicit TDialogosQt(QWidget* dono) : FDono(dono) {}
    void Mensagem(const QString& titulo, const QString& texto, TIconeMensagem icone) override;
    QString ArquivoParaSalvar(const QString& extensaoPadrao, const QString& nomeArquivo,
                              const QString& filtro) override;

private:
    QWidget* FDono;
};

// "Arquivos Log|*.log" (name|pattern pairs) as a Qt file-dialog filter.
QString FiltroQt(const QString& filtro);
