/*
 * Parses one line typed on the simulator's input into a TComando. The first word, lower-cased,
 * picks the command: massa/retira and rpm check their numeric arguments, linha keeps the rest of
 * the line as text, and the commands without arguments are looked up in a table. Any bad input
 * gives a command of type Invalido with the reason in Erro. TextoAjuda is the list the operator
 * sees for "ajuda".
 */
#include "ComandoSimulador.h"

#include <QStringList>

namespace {

bool Numero(const QString &texto, double &valor)
{
    bool ok = false;
    // A comma is taken as the decimal mark, so "12,5" reads as 12.5; the copy is needed because
    // texto is const.
    valor = QString(texto).replace(u',', u'.').toDouble(&ok);
    return ok;
}

TComando Invalido(const QString &erro)
{
    TComando c;
    c.Tipo = TTipoComando::Invalido;
    c.Erro = erro;
    return c;
}

TComando ComandoMassa(const QStringList &p, bool retira)
{
    if (p.size() != 4)
        return Invalido(QStringLiteral("uso: %1 <plano 1|2> <gramas> <angulo>").arg(p[0]));
    TComando c;
    c.Tipo = TTipoComando::Massa;
    double plano = 0;
    // The plane is read as a double, so "2.0" is accepted as plane 2, and "1.5" is rejected.
    if (!Numero(p[1], plano) || (plano != 1 && plano != 2))
        return Invalido(QStringLiteral("plano deve ser 1 ou 2"));
    if (!Numero(p[2], c.Gramas) || c.Gramas < 0)
        return Invalido(QStringLiteral("massa invalida: ") + p[2]);
    if (!Numero(p[3], c.Angulo))
        return Invalido(QStringLiteral("angulo invalido: ") + p[3]);
    c.Plano = int(plano);
    // The mass is checked to be non-negative before this, so "retira 1 5 90" gives Gramas -5.
    // "retira 1 -5 90" is rejected instead of adding mass. The angle has no range check.
    if (retira)
        c.Gramas = -c.Gramas;
    return c;
}

} // namespace

TComando InterpretaComando(const QString &linha)
{
    const QString limpa = linha.trimmed();
    // An empty or blank line gives the default TComando, of type Nenhum.
    if (limpa.isEmpty())
        return {};
    const QStringList p = limpa.split(u' ', Qt::SkipEmptyParts);
    // p is never empty here, because limpa has at least one character after trimming.
    const QString nome = p[0].toLower();

    if (nome == u"massa" || nome == u"add")
        return ComandoMassa(p, false);
    if (nome == u"retira" || nome == u"remove")
        return ComandoMassa(p, true);
    if (nome == u"linha") {
        TComando c;
        c.Tipo = TTipoComando::Linha;
        // The text is cut from limpa rather than joined from p, so inner runs of spaces are kept:
        // "linha  A  1" sends "A  1".
        c.Texto = limpa.mid(p[0].size()).trimmed();
        return c;
    }
    if (nome == u"rpm") {
        TComando c;
        c.Tipo = TTipoComando::Rpm;
        // Only 0 to 200000 is accepted.
        if (p.size() != 2 || !Numero(p[1], c.Valor) || c.Valor < 0 || c.Valor > 200000)
            return Invalido(QStringLiteral("uso: rpm <valor>"));
        return c;
    }
    // Names are matched against the lower-cased word, so "F" and "f" both ask for calibration.
    static const std::pair<const char16_t *, TTipoComando> simples[] = {
        {u"limpa", TTipoComando::Limpa},         {u"para", TTipoComando::Para},
        {u"para0", TTipoComando::ParaComZero},   {u"parte", TTipoComando::Parte},
        {u"silencio", TTipoComando::Silencio},   {u"fala", TTipoComando::Fala},
        {u"f", TTipoComando::Calibrar},          {u"calibrar", TTipoComando::Calibrar},
        {u"lixo", TTipoComando::Lixo},           {u"estado", TTipoComando::Estado},
        {u"ajuda", TTipoComando::Ajuda},         {u"sair", TTipoComando::Sair},
        {u"quit", TTipoComando::Sair},           {u"balance", TTipoComando::Balance},
        {u"resultado", TTipoComando::Resultado},
    };
    for (const auto &[texto, tipo] : simples) {
        if (nome == texto) {
            if (p.size() != 1)
                return Invalido(QStringLiteral("o comando nao leva argumentos: ") + nome);
            TComando c;
            c.Tipo = tipo;
            return c;
        }
    }
    // The error quotes the word as it was typed, not lower-cased.
    return Invalido(QStringLiteral("comando desconhecido: ") + p[0] +
                    QStringLiteral(" (ajuda lista os comandos)"));
}

QString TextoAjuda()
{
    return QStringLiteral(
        "Comandos:\n"
        "  massa <plano> <gramas> <angulo>   coloca massa no plano 1 ou 2\n"
        "  retira <plano> <gramas> <angulo>  retira massa (o mesmo que massa negativa)\n"
        "  limpa                             retira todas as massas colocadas\n"
        "  rpm <valor>                       nova rotacao (linhas G ate estabilizar)\n"
        "  para | parte                      para o rotor (G ate 0, depois silencio) | volta a "
        "girar\n"
        "  para0                             para o rotor e, parado, envia leituras com E0\n"
        "  silencio | fala                   a interface deixa de enviar | volta a enviar\n"
        "  F                                 envia a linha F (pedido de calibracao)\n"
        "  lixo                              envia uma linha de lixo\n"
        "  linha <texto>                     envia o texto e um retorno de carro\n"
        "  estado                            mostra o estado do rotor\n"
        "  balance | resultado               envia BALANCE | RESULTADO pela porta de saida "
        "(--saida)\n"
        "  sair                              termina (remove o link da porta)\n");
}
