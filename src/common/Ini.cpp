#include "common/Ini.h"

#include "common/ArquivoAtomico.h"
#include "common/Windows1252.h"

#include <optional>

namespace {

std::optional<QString> NomeDaSecao(const QString &linha)
{
    const QString t = linha.trimmed();
    if (!t.startsWith(u'['))
        return std::nullopt;
    const qsizetype fecha = t.indexOf(u']');
    if (fecha < 0)
        return std::nullopt;
    return t.mid(1, fecha - 1).trimmed();
}

bool Comentario(const QString &linha)
{
    return linha.trimmed().startsWith(u';');
}

// The key of a "key=value" line; nothing for any other line.
std::optional<QString> NomeDaChave(const QString &linha)
{
    if (Comentario(linha))
        return std::nullopt;
    const qsizetype igual = linha.indexOf(u'=');
    if (igual <= 0)
        return std::nullopt;
    return linha.left(igual).trimmed();
}

// Names are compared without regard to case through their folded form.
QString Dobra(const QString &nome)
{
    return nome.toCaseFolded();
}

bool EntreAspas(const QString &v)
{
    return v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front();
}

// The profile functions drop the blanks around a value and one pair of quotes.
QString ValorDaLinha(const QString &linha)
{
    QString v = linha.mid(linha.indexOf(u'=') + 1).trimmed();
    if (EntreAspas(v))
        v = v.mid(1, v.size() - 2);
    return v;
}

// A value the reader would change (blanks around it, or quotes it would take
// as its own) is written inside one more pair of quotes, which the reader,
// and Windows' own, drops again. Any other value is written as it is, as
// the files of the program and of other readers always had it.
QString ValorParaLinha(const QString &valor)
{
    const bool mudaria = !valor.isEmpty() &&
                         (valor.front().isSpace() || valor.back().isSpace() || EntreAspas(valor));
    return mudaria ? u'"' + valor + u'"' : valor;
}

QString SemQuebras(QString texto)
{
    texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    texto.replace(u'\r', u' ');
    texto.replace(u'\n', u' ');
    return texto;
}

} // namespace

std::optional<int> TextoParaInteiro(const QString &texto)
{
    const QString t = texto.trimmed();
    bool ok = false;
    qlonglong n = 0;
    if (t.startsWith(u'$'))
        n = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
        n = t.mid(2).toLongLong(&ok, 16);
    else
        n = t.toLongLong(&ok, 10);
    // Hexadecimal colours such as $FF00000F are 32-bit patterns.
    if (!ok || n < -2147483648LL || n > 4294967295LL)
        return std::nullopt;
    return static_cast<int>(static_cast<quint32>(n));
}

TArquivoIni TIniFile::Abre(const QString &caminho)
{
    const TArquivoTexto arquivo = LeArquivoTexto(caminho);
    TArquivoIni r;
    r.Estado = arquivo.Estado;
    r.Motivo = arquivo.Motivo;
    if (arquivo.Estado == TEstadoArquivo::Lido)
        r.Ini = DeTexto(arquivo.Texto);
    return r;
}

TIniFile TIniFile::Carrega(const QString &caminho)
{
    return Abre(caminho).Ini;
}

bool TIniFile::AtualizaArquivo(const QString &caminho, const std::function<void(TIniFile &)> &grava,
                               QString *erro, const TOpcoesGravacao &opcoes)
{
    TArquivoIni arquivo = Abre(caminho);
    if (!arquivo.Utilizavel()) {
        if (erro)
            *erro = arquivo.Motivo;
        return false;
    }
    grava(arquivo.Ini);
    return arquivo.Ini.Salva(caminho, erro, opcoes);
}

TIniFile TIniFile::DeTexto(const QString &texto)
{
    TIniFile ini;
    if (texto.isEmpty())
        return ini;
    // CR LF, LF and a lone CR (old Mac editors) all end a line, as they do
    // for Windows' own profile reader.
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    QStringList linhas = t.split(u'\n');
    if (!linhas.isEmpty() && linhas.back().isEmpty())
        linhas.removeLast();
    ini.FSecoes.append(TSecao());
    for (const QString &linha : linhas)
        ini.Acrescenta(linha);
    return ini;
}

// Appends a line read from a file to the last section, or starts a new one.
void TIniFile::Acrescenta(const QString &linha)
{
    if (const auto secao = NomeDaSecao(linha)) {
        TSecao nova;
        nova.Cabecalho = linha;
        const QString dobrado = Dobra(*secao);
        if (!FIndiceSecoes.contains(dobrado)) // the first of duplicated sections is the one used
            FIndiceSecoes.insert(dobrado, int(FSecoes.size()));
        FSecoes.append(std::move(nova));
        return;
    }
    TSecao &atual = FSecoes.back();
    if (const auto chave = NomeDaChave(linha)) {
        const QString dobrado = Dobra(*chave);
        if (!atual.Chaves.contains(dobrado))
            atual.Chaves.insert(dobrado, int(atual.Linhas.size()));
    }
    atual.Linhas.append(linha);
}

const QString *TIniFile::LocalizaLinha(const QString &secao, const QString &chave) const
{
    const auto s = FIndiceSecoes.constFind(Dobra(secao));
    if (s == FIndiceSecoes.cend())
        return nullptr;
    const TSecao &sec = FSecoes[*s];
    const auto k = sec.Chaves.constFind(Dobra(chave));
    return k == sec.Chaves.cend() ? nullptr : &sec.Linhas[*k];
}

bool TIniFile::TemSecao(const QString &secao) const
{
    return FIndiceSecoes.contains(Dobra(secao));
}

bool TIniFile::TemChave(const QString &secao, const QString &chave) const
{
    return LocalizaLinha(secao, chave) != nullptr;
}

QString TIniFile::LeString(const QString &secao, const QString &chave, const QString &padrao) const
{
    const QString *linha = LocalizaLinha(secao, chave);
    return linha ? ValorDaLinha(*linha) : padrao;
}

int TIniFile::LeInteiro(const QString &secao, const QString &chave, int padrao) const
{
    const QString *linha = LocalizaLinha(secao, chave);
    if (!linha)
        return padrao;
    return TextoParaInteiro(ValorDaLinha(*linha)).value_or(padrao);
}

bool TIniFile::LeBooleano(const QString &secao, const QString &chave, bool padrao) const
{
    return LeInteiro(secao, chave, padrao ? 1 : 0) != 0;
}

void TIniFile::GravaString(const QString &secao, const QString &chave, const QString &valor)
{
    const QString novaLinha = SemQuebras(chave) + u'=' + ValorParaLinha(SemQuebras(valor));
    const std::optional<QString> nomeChave = NomeDaChave(novaLinha);
    const QString nomeSecao = SemQuebras(secao);
    const auto s = FIndiceSecoes.constFind(Dobra(nomeSecao));
    if (s == FIndiceSecoes.cend()) {
        if (FSecoes.isEmpty())
            FSecoes.append(TSecao());
        TSecao nova;
        nova.Cabecalho = u'[' + nomeSecao + u']';
        nova.Linhas.append(novaLinha);
        if (nomeChave)
            nova.Chaves.insert(Dobra(*nomeChave), 0);
        FIndiceSecoes.insert(Dobra(nomeSecao), int(FSecoes.size()));
        FSecoes.append(std::move(nova));
        return;
    }
    TSecao &sec = FSecoes[*s];
    if (nomeChave) {
        const auto k = sec.Chaves.constFind(Dobra(*nomeChave));
        if (k != sec.Chaves.cend()) {
            sec.Linhas[*k] = novaLinha;
            return;
        }
    }
    // New keys go after the section's last entry, before the blank lines
    // that separate it from the next section. Only blank lines follow, so no
    // indexed key moves.
    qsizetype posicao = sec.Linhas.size();
    while (posicao > 0 && sec.Linhas[posicao - 1].trimmed().isEmpty())
        --posicao;
    sec.Linhas.insert(posicao, novaLinha);
    if (nomeChave)
        sec.Chaves.insert(Dobra(*nomeChave), int(posicao));
}

void TIniFile::GravaInteiro(const QString &secao, const QString &chave, int valor)
{
    GravaString(secao, chave, QString::number(valor));
}

void TIniFile::GravaBooleano(const QString &secao, const QString &chave, bool valor)
{
    GravaString(secao, chave, valor ? QStringLiteral("1") : QStringLiteral("0"));
}

QString TIniFile::Texto() const
{
    QString texto;
    for (const TSecao &s : FSecoes) {
        if (!s.Cabecalho.isNull())
            texto += s.Cabecalho + QStringLiteral("\r\n");
        for (const QString &linha : s.Linhas)
            texto += linha + QStringLiteral("\r\n");
    }
    return texto;
}

QByteArray TIniFile::Bytes() const
{
    return CodificaWindows1252(Texto());
}

bool TIniFile::Salva(const QString &caminho, QString *erro, const TOpcoesGravacao &opcoes) const
{
    // A file the reader refuses for its size would be lost to the program:
    // saving LF or CR line ends as CRLF alone can take one past the bound.
    const QByteArray bytes = Bytes();
    if (bytes.size() > kTamanhoMaximoArquivoTexto) {
        if (erro)
            *erro =
                QStringLiteral("o arquivo ficaria com mais de %1 MB e não poderia mais ser aberto")
                    .arg(kTamanhoMaximoArquivoTexto / (1024 * 1024));
        return false;
    }
    return GravaArquivoAtomico(caminho, bytes, erro, opcoes);
}
