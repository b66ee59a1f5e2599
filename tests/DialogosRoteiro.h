#pragma once

#include "common/Dialogos.h"

#include <QList>
#include <QString>
#include <optional>

// A dialogs service for tests: records every question and answers from a
// script (Sim, then the default answer when the script runs out).
class TDialogosRoteiro : public IDialogos
{
public:
    struct Pedido
    {
        QString Texto;
        QString Titulo;
        TIconeMensagem Icone;
        QString Caminho; // where a file dialog starts (folder and initial name)
    };

    QList<Pedido> Pedidos;
    QList<TRespostaMensagem> Respostas;
    QList<std::optional<QString>> Textos;
    QList<QString> Arquivos;

    TRespostaMensagem Mensagem(QWidget *, const QString &texto, const QString &titulo,
                               TIconeMensagem icone, TBotoesMensagem botoes) override
    {
        Pedidos.append({texto, titulo, icone, QString()});
        if (!Respostas.isEmpty())
            return Respostas.takeFirst();
        return botoes == TBotoesMensagem::SimNao || botoes == TBotoesMensagem::SimNaoCancelar
                   ? TRespostaMensagem::Sim
                   : TRespostaMensagem::Ok;
    }
    // Non-blocking messages are recorded like the others and also counted apart,
    // so a test can tell that nothing waited on the operator.
    int Avisos = 0;
    void Aviso(QWidget *, const QString &texto, const QString &titulo,
               TIconeMensagem icone) override
    {
        Pedidos.append({texto, titulo, icone, QString()});
        ++Avisos;
    }
    std::optional<QString> EntradaTexto(QWidget *, const QString &titulo, const QString &rotulo,
                                        const QString &inicial) override
    {
        Pedidos.append({rotulo, titulo, TIconeMensagem::Nenhum, QString()});
        return Textos.isEmpty() ? std::optional<QString>(inicial) : Textos.takeFirst();
    }
    QString AbrirArquivo(QWidget *, const QString &titulo, const QString &pasta,
                         const QString &) override
    {
        Pedidos.append({QString(), titulo, TIconeMensagem::Nenhum, pasta});
        return Arquivos.isEmpty() ? QString() : Arquivos.takeFirst();
    }
    QString SalvarArquivo(QWidget *, const QString &titulo, const QString &caminho,
                          const QString &) override
    {
        Pedidos.append({QString(), titulo, TIconeMensagem::Nenhum, caminho});
        return Arquivos.isEmpty() ? QString() : Arquivos.takeFirst();
    }
    // Folders answered in order; an empty script cancels.
    QList<QString> Pastas;
    QString EscolherPasta(QWidget *, const QString &titulo, const QString &pasta) override
    {
        Pedidos.append({QString(), titulo, TIconeMensagem::Nenhum, pasta});
        return Pastas.isEmpty() ? QString() : Pastas.takeFirst();
    }
    // Fonts and colours answered in order; an empty script cancels.
    QList<TFonteEscolhida> Fontes;
    std::optional<TFonteEscolhida> EscolherFonte(QWidget *, const QString &titulo,
                                                 const TFonteEscolhida &) override
    {
        Pedidos.append({QString(), titulo, TIconeMensagem::Nenhum, QString()});
        if (Fontes.isEmpty())
            return std::nullopt;
        return Fontes.takeFirst();
    }
    QList<quint32> Cores;
    std::optional<quint32> EscolherCor(QWidget *, const QString &titulo, quint32) override
    {
        Pedidos.append({QString(), titulo, TIconeMensagem::Nenhum, QString()});
        if (Cores.isEmpty())
            return std::nullopt;
        return Cores.takeFirst();
    }
};
