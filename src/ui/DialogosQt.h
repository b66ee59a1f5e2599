/*
 * Declares the desktop side of IDialogos, which TDialogosRoteiro also implements from a script, so
 * code that takes an IDialogos gets real dialogs here and scripted answers in tests without
 * change.
 */
#pragma once

#include "common/Dialogos.h"

// The real dialogs of the desktop.
class TDialogosQt : public IDialogos
{
public:
    TRespostaMensagem Mensagem(QWidget *dono, const QString &texto, const QString &titulo,
                               TIconeMensagem icone, TBotoesMensagem botoes) override;
    // Unlike Mensagem it returns no answer; the scripted double counts these apart as messages
    // nothing waits on.
    void Aviso(QWidget *dono, const QString &texto, const QString &titulo,
               TIconeMensagem icone) override;
    std::optional<QString> EntradaTexto(QWidget *dono, const QString &titulo, const QString &rotulo,
                                        const QString &inicial) override;
    QString AbrirArquivo(QWidget *dono, const QString &titulo, const QString &pasta,
                         const QString &filtro) override;
    QString SalvarArquivo(QWidget *dono, const QString &titulo, const QString &caminho,
                          const QString &filtro) override;
    QString EscolherPasta(QWidget *dono, const QString &titulo, const QString &pasta) override;
    // An empty optional is how the scripted double reports a cancelled choice; EscolherCor has the
    // same shape.
    std::optional<TFonteEscolhida> EscolherFonte(QWidget *dono, const QString &titulo,
                                                 const TFonteEscolhida &inicial) override;
    std::optional<quint32> EscolherCor(QWidget *dono, const QString &titulo,
                                       quint32 inicial) override;
};
