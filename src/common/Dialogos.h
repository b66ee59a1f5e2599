#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class QWidget;

// A font as the font dialog gives it, in plain values (this library has no
// GUI types).
struct TFonteEscolhida
{
    QString Familia;
    double Pontos = 10;
    bool Negrito = false, Italico = false, Sublinhado = false;
    bool operator==(const TFonteEscolhida &) const = default;
};

enum class TIconeMensagem
{
    Nenhum,
    Informacao,
    Atencao,
    Erro,
    Pergunta
};
enum class TBotoesMensagem
{
    Ok,
    SimNao,
    OkCancelar,
    SimNaoCancelar
};
enum class TRespostaMensagem
{
    Ok,
    Sim,
    Nao,
    Cancelar
};

// Every message box, input box and file dialog goes through this service, with
// the system's exact captions and texts, so that tests can answer them.
class IDialogos
{
public:
    virtual ~IDialogos() = default;

    virtual TRespostaMensagem Mensagem(QWidget *dono, const QString &texto, const QString &titulo,
                                       TIconeMensagem icone,
                                       TBotoesMensagem botoes = TBotoesMensagem::Ok) = 0;
    // A message with only "OK" that does not wait for the operator: for texts
    // raised on the reading and timer paths, where a modal box would stop the
    // timers and let received bytes re-enter the line assembly.
    // Without `dono` it belongs to the window the operator is in.
    // Test doubles answer at once, so for them it is simply a message.
    virtual void Aviso(QWidget *dono, const QString &texto, const QString &titulo,
                       TIconeMensagem icone)
    {
        Mensagem(dono, texto, titulo, icone);
    }
    // std::nullopt when the operator cancels.
    virtual std::optional<QString> EntradaTexto(QWidget *dono, const QString &titulo,
                                                const QString &rotulo, const QString &inicial) = 0;
    // Empty when the operator cancels. `filtro` in Qt's form, "Arquivos Log (*.log)";
    // a name saved without extension gets the filter's first one.
    virtual QString AbrirArquivo(QWidget *dono, const QString &titulo, const QString &pasta,
                                 const QString &filtro) = 0;
    virtual QString SalvarArquivo(QWidget *dono, const QString &titulo, const QString &caminho,
                                  const QString &filtro) = 0;
    // A folder chosen by the operator, starting in `pasta`; empty when
    // cancelled. Doubles that never browse for folders need not answer it.
    virtual QString EscolherPasta(QWidget *dono, const QString &titulo, const QString &pasta)
    {
        Q_UNUSED(dono);
        Q_UNUSED(titulo);
        Q_UNUSED(pasta);
        return {};
    }
    // The system's font dialog starting at `inicial`; nothing when cancelled.
    // Doubles that never ask for fonts need not answer it.
    virtual std::optional<TFonteEscolhida> EscolherFonte(QWidget *dono, const QString &titulo,
                                                         const TFonteEscolhida &inicial)
    {
        Q_UNUSED(dono);
        Q_UNUSED(titulo);
        Q_UNUSED(inicial);
        return std::nullopt;
    }
    // The system's colour dialog; colours as 0xAARRGGBB. Nothing when cancelled.
    virtual std::optional<quint32> EscolherCor(QWidget *dono, const QString &titulo,
                                               quint32 inicial)
    {
        Q_UNUSED(dono);
        Q_UNUSED(titulo);
        Q_UNUSED(inicial);
        return std::nullopt;
    }
};
