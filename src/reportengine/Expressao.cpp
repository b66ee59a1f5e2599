/*
 * Evaluates the small expression language of template variables and of the bracketed parts of
 * texts. TAvaliador holds the variable values and the step and character counters that one public
 * call shares. TAnalisador parses a single expression by recursive descent (sum, term, literal,
 * name, IIF) and calls back into the evaluator for each variable, whose value is parsed in turn
 * one level deeper. Expande scans a text for bracketed parts, evaluates each and joins the results
 * under the length bound. Passing the depth, step or character limit makes the result malformed,
 * so no value is returned.
 */
#include "reportengine/Expressao.h"

#include "common/LocaleNumerico.h"

#include <QLocale>
#include <cmath>

namespace {

// Variables that name each other, or parentheses nested without end, stop
// here instead of exhausting the stack.
constexpr int kProfundidadeMaxima = 32;
// Far above any template's needs; past it the value counts as malformed.
constexpr int kPassosMaximos = 100000;
// Characters read and joined by one evaluation: 16 times the longest value.
constexpr qint64 kCaracteresMaximos = 16 * kTamanhoMaximoValor;

// Each builder sets Tipo together with the one field that type reads; the other fields keep their
// defaults.
TValorExpressao Texto(QString texto)
{
    TValorExpressao v;
    v.Tipo = TValorExpressao::TTipo::Texto;
    v.Texto = std::move(texto);
    return v;
}

TValorExpressao Numero(double numero)
{
    TValorExpressao v;
    v.Tipo = TValorExpressao::TTipo::Numero;
    v.Numero = numero;
    return v;
}

TValorExpressao Booleano(bool valor)
{
    TValorExpressao v;
    v.Tipo = TValorExpressao::TTipo::Booleano;
    v.Booleano = valor;
    return v;
}

// Only the first character must be a letter or underscore, so a leading digit goes to
// NumeroLiteral instead of being read as a name.
bool InicioNome(QChar c)
{
    return c.isLetter() || c == u'_';
}
bool ParteNome(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

QString TValorExpressao::ComoTexto() const
{
    switch (Tipo) {
    case TTipo::Texto:
        return Texto;
    case TTipo::Booleano:
        return Booleano ? QStringLiteral("True") : QStringLiteral("False");
    case TTipo::Numero: {
        // Infinity or NaN, for example from a sum that overflows, prints as nothing.
        if (!std::isfinite(Numero))
            return {};
        QString texto = QString::number(Numero, 'g', QLocale::FloatingPointShortest);
        // Exponent forms switch to fixed notation with six decimals: 1e+20 prints as
        // 100000000000000000000.000000 and 1e-07 as 0.000000.
        if (texto.contains(u'e'))
            texto = QString::number(Numero, 'f', 6);
        // QString::number always writes a point and no group separators, so only the point needs
        // replacing; where SeparadorDecimal() is a comma, 1.5 prints as 1,5.
        return texto.replace(u'.', SeparadorDecimal());
    }
    case TTipo::Vazio:
        break;
    }
    return {};
}

bool TValorExpressao::ComoCondicao() const
{
    switch (Tipo) {
    case TTipo::Booleano:
        return Booleano;
    case TTipo::Numero:
        return Numero != 0;
    case TTipo::Texto:
        // Only the word True, in any case, counts as true; "1" or "yes" as text is false.
        return Texto.compare(QLatin1StringView("True"), Qt::CaseInsensitive) == 0;
    case TTipo::Vazio:
        break;
    }
    return false;
}

// Recursive descent over one expression.
class TAnalisador
{
public:
    // Holds references to the evaluator and the text, so both must outlive the analyser. The
    // counters it changes through the const evaluator are mutable.
    TAnalisador(const TAvaliador &avaliador, const QString &texto, int profundidade)
        : FAvaliador(avaliador), FTexto(texto), FProfundidade(profundidade)
    {
    }

    std::optional<TValorExpressao> Tudo()
    {
        auto valor = Soma();
        Espacos();
        // The whole text must be consumed: "1 2" leaves "2" unread and is malformed.
        if (!valor || FPos != FTexto.size())
            return std::nullopt;
        return valor;
    }

private:
    std::optional<TValorExpressao> Soma()
    {
        // Every parenthesis and IIF argument enters Soma again, so this counts nesting levels;
        // Variavel passes the depth on to a variable's own expression.
        if (++FProfundidade > kProfundidadeMaxima)
            return std::nullopt;
        auto valor = Termo();
        while (valor) {
            Espacos();
            if (!Aceita(u'+'))
                break;
            auto direita = Termo();
            if (!direita)
                return std::nullopt;
            // The charge is the printed length of both sides, even when two numbers will just be
            // added.
            if (!Cabe(valor->ComoTexto().size() + direita->ComoTexto().size()))
                return std::nullopt;
            valor = Junta(*valor, *direita);
        }
        --FProfundidade;
        return valor;
    }

    // Addition happens only when both sides are numbers; otherwise both print and join. 1 + 'a'
    // gives "1a", True + 1 gives "True1", and an unknown name adds nothing, so 1 + x gives the
    // text "1".
    static TValorExpressao Junta(const TValorExpressao &a, const TValorExpressao &b)
    {
        using T = TValorExpressao::TTipo;
        if (a.Tipo == T::Numero && b.Tipo == T::Numero)
            return Numero(a.Numero + b.Numero);
        return Texto(a.ComoTexto() + b.ComoTexto());
    }

    // Whether a text of `tamanho` characters is still within the bounds of
    // one value and of one evaluation's work.
    bool Cabe(qsizetype tamanho)
    {
        // The charge is kept even when the check fails; the counter only resets on the next public
        // call.
        FAvaliador.FCaracteres += tamanho;
        return tamanho <= kTamanhoMaximoValor && FAvaliador.FCaracteres <= kCaracteresMaximos;
    }

    std::optional<TValorExpressao> Termo()
    {
        // Steps are shared with every nested variable evaluation through the same evaluator, which
        // bounds mutually referring variables.
        if (++FAvaliador.FPassos > kPassosMaximos)
            return std::nullopt;
        Espacos();
        if (FPos >= FTexto.size())
            return std::nullopt;
        const QChar c = FTexto[FPos];
        if (c == u'\'')
            return Citado();
        // A minus sign only belongs to a literal; there is no subtraction. "1-2" leaves "-2"
        // unread and is rejected by Tudo.
        if (c.isDigit() || c == u'.' || c == u'-')
            return NumeroLiteral();
        if (c == u'(') {
            ++FPos;
            auto valor = Soma();
            Espacos();
            if (!valor || !Aceita(u')'))
                return std::nullopt;
            return valor;
        }
        if (c == u'<')
            return NomeEntreSinais();
        if (InicioNome(c))
            return Nome();
        return std::nullopt;
    }

    std::optional<TValorExpressao> Citado()
    {
        QString texto;
        ++FPos;
        while (FPos < FTexto.size()) {
            const QChar c = FTexto[FPos++];
            if (c != u'\'') {
                texto += c;
                continue;
            }
            // A doubled quote is one literal quote: 'it''s' reads as it's.
            if (FPos < FTexto.size() && FTexto[FPos] == u'\'') {
                texto += c;
                ++FPos;
                continue;
            }
            if (!Cabe(texto.size()))
                return std::nullopt;
            return Texto(texto);
        }
        return std::nullopt; // unterminated
    }

    std::optional<TValorExpressao> NumeroLiteral()
    {
        const qsizetype inicio = FPos;
        if (FTexto[FPos] == u'-')
            ++FPos;
        while (FPos < FTexto.size() && (FTexto[FPos].isDigit() || FTexto[FPos] == u'.'))
            ++FPos;
        bool ok = false;
        const double numero = QStringView(FTexto).mid(inicio, FPos - inicio).toDouble(&ok);
        // A literal too large to be finite counts as malformed.
        if (!ok || !std::isfinite(numero))
            return std::nullopt;
        return Numero(numero);
    }

    // <Name with blanks>: a variable whose name is not a plain word.
    std::optional<TValorExpressao> NomeEntreSinais()
    {
        // The name ends at the first '>', is not trimmed and cannot contain '>'. "< a >" looks up
        // " a ", and a missing '>' makes the term malformed.
        const qsizetype fim = FTexto.indexOf(u'>', FPos + 1);
        if (fim < 0)
            return std::nullopt;
        const QString nome = FTexto.mid(FPos + 1, fim - FPos - 1);
        FPos = fim + 1;
        return Variavel(nome);
    }

    std::optional<TValorExpressao> Nome()
    {
        const qsizetype inicio = FPos;
        while (FPos < FTexto.size() && ParteNome(FTexto[FPos]))
            ++FPos;
        const QString nome = FTexto.mid(inicio, FPos - inicio);
        // True and False are checked before variables; a variable with either name is still
        // reachable as <True>.
        if (nome.compare(QLatin1StringView("True"), Qt::CaseInsensitive) == 0)
            return Booleano(true);
        if (nome.compare(QLatin1StringView("False"), Qt::CaseInsensitive) == 0)
            return Booleano(false);
        Espacos();
        // IIF is a function only when '(' follows. Otherwise it is looked up as an ordinary name.
        if (nome.compare(QLatin1StringView("IIF"), Qt::CaseInsensitive) == 0 && Aceita(u'('))
            return Iif();
        return Variavel(nome);
    }

    std::optional<TValorExpressao> Variavel(const QString &nome)
    {
        // An unknown name is not malformed: it gives an empty value, which prints as nothing and
        // which Expande reports.
        if (!FAvaliador.Existe(nome))
            return TValorExpressao{};
        return FAvaliador.ValorVariavel(nome, FProfundidade + 1);
    }

    std::optional<TValorExpressao> Iif()
    {
        // All three arguments are parsed and evaluated before the choice. An error in the branch
        // not taken still makes the whole IIF malformed, and both branches cost steps.
        auto condicao = Soma();
        Espacos();
        if (!condicao || !Aceita(u','))
            return std::nullopt;
        auto sim = Soma();
        Espacos();
        if (!sim || !Aceita(u','))
            return std::nullopt;
        auto nao = Soma();
        Espacos();
        if (!nao || !Aceita(u')'))
            return std::nullopt;
        return condicao->ComoCondicao() ? sim : nao;
    }

    void Espacos()
    {
        while (FPos < FTexto.size() && FTexto[FPos].isSpace())
            ++FPos;
    }

    bool Aceita(QChar c)
    {
        if (FPos < FTexto.size() && FTexto[FPos] == c) {
            ++FPos;
            return true;
        }
        return false;
    }

    const TAvaliador &FAvaliador;
    const QString &FTexto;
    int FProfundidade;
    qsizetype FPos = 0;
};

TAvaliador::TAvaliador(const QList<TVariavelModelo> &variaveis)
{
    for (const TVariavelModelo &v : variaveis) {
        // The first entry of a name wins, and entries for which EhCategoria holds are left out.
        if (!EhCategoria(v) && !FValores.contains(v.Nome))
            FValores.insert(v.Nome, v.Valor);
    }
}

std::optional<TValorExpressao> TAvaliador::Avalia(const QString &expressao) const
{
    // Resetting here, and only in the public overloads, gives the nested private calls one shared
    // budget.
    FPassos = 0;
    FCaracteres = 0;
    return Avalia(expressao, 0);
}

std::optional<TValorExpressao> TAvaliador::Avalia(const QString &expressao, int profundidade) const
{
    // The depth is checked here as well, because ValorVariavel reaches this with a deeper level
    // without passing through Soma.
    if (profundidade > kProfundidadeMaxima)
        return std::nullopt;
    return TAnalisador(*this, expressao, profundidade).Tudo();
}

std::optional<TValorExpressao> TAvaliador::ValorVariavel(const QString &nome) const
{
    FPassos = 0;
    FCaracteres = 0;
    return ValorVariavel(nome, 0);
}

std::optional<TValorExpressao> TAvaliador::ValorVariavel(const QString &nome,
                                                         int profundidade) const
{
    const auto it = FValores.constFind(nome);
    if (it == FValores.constEnd())
        return std::nullopt;
    // A blank value would fail to parse; this returns an empty text instead.
    if (it->trimmed().isEmpty())
        return Texto(QString()); // a variable never given a value prints empty
    return Avalia(*it, profundidade);
}

QString TAvaliador::Expande(const QString &texto, bool marcacao, bool *cortado,
                            QStringList *soltos) const
{
    if (cortado)
        *cortado = false;
    QString saida;
    saida.reserve(texto.size());
    qsizetype pos = 0;
    while (pos < texto.size()) {
        const qsizetype abre = texto.indexOf(u'[', pos);
        if (abre < 0) {
            saida += QStringView(texto).mid(pos);
            break;
        }
        saida += QStringView(texto).mid(pos, abre - pos);
        // The closing bracket outside quoted strings, so '[' and ']' may appear in texts.
        qsizetype fecha = -1;
        bool citado = false;
        // Quotes toggle the state, so "[IIF(x, ']', '')]" closes at the last bracket. A doubled
        // quote toggles twice and stays balanced.
        for (qsizetype i = abre + 1; i < texto.size(); ++i) {
            if (texto[i] == u'\'')
                citado = !citado;
            else if (texto[i] == u']' && !citado) {
                fecha = i;
                break;
            }
        }
        // Without a closing bracket, the rest of the text is copied unchanged.
        if (fecha < 0) {
            saida += QStringView(texto).mid(abre);
            break;
        }
        const QString dentro = texto.mid(abre + 1, fecha - abre - 1);
        // The whole content is first tried as an exact variable name, so "[Nome Completo]" works
        // without angle brackets.
        const bool variavel = Existe(dentro);
        const std::optional<TValorExpressao> valor =
            variavel ? ValorVariavel(dentro) : Avalia(dentro);
        // A malformed value prints as written: the variable's value, or the bracketed text.
        const QString impresso = valor      ? valor->ComoTexto()
                                 : variavel ? FValores.value(dentro)
                                            : texto.mid(abre, fecha - abre + 1);
        // Malformed (printed as written) or naming no variable (printed as
        // nothing): either way a misspelling the author should hear of.
        const bool solto = !variavel && (!valor || valor->Tipo == TValorExpressao::TTipo::Vazio);
        // Each misspelt part is listed once, however often it appears.
        if (solto && soltos && !soltos->contains(dentro))
            soltos->append(dentro);
        // Only the values are escaped; the text around them is copied as it is, keeping any
        // markup.
        const QString parte = marcacao ? impresso.toHtmlEscaped() : impresso;
        // A part that would pass the bound is dropped whole and scanning stops. The parts before
        // it stay in the output.
        if (saida.size() + parte.size() > kTamanhoMaximoValor) {
            if (cortado)
                *cortado = true;
            break;
        }
        saida += parte;
        pos = fecha + 1;
    }
    // Plain text outside brackets is not checked in the loop, so this truncation catches it.
    if (saida.size() > kTamanhoMaximoValor) {
        saida.truncate(kTamanhoMaximoValor);
        if (cortado)
            *cortado = true;
    }
    return saida;
}
