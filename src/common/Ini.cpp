#include "common/Ini.h"

#include "common/ArquivoAtomico.h"
#include "common/Windows1252.h"

#include <QFile>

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
    const QString t = linha.trimmed();
    return t.startsWith(u';');
}

// The key of a "key=value" line, or a null string for any other line.
QString NomeDaChave(const QString &linha)
{
    if (Comentario(linha))
        return {};
    const qsizetype igual = linha.indexOf(u'=');
    if (igual <= 0)
        return {};
    return linha.left(igual).trimmed();
}

bool MesmoNome(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The profile functions drop the blanks around a value and one pair of quotes.
QString ValorDaLinha(const QString &linha)
{
    QString v = linha.mid(linha.indexOf(u'=') + 1).trimmed();
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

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

} // namespace

TIniFile TIniFile::Carrega(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = arquivo.readAll();
    // A file once saved by a text editor as UTF-8 with a byte-order mark.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return DeTexto(QString::fromUtf8(bytes.mid(3)));
    return DeTexto(DecodificaWindows1252(bytes));
}

TIniFile TIniFile::DeTexto(const QString &texto)
{
    TIniFile ini;
    if (texto.isEmpty())
        return ini;
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ini.FLinhas = t.split(u'\n');
    if (!ini.FLinhas.isEmpty() && ini.FLinhas.back().isEmpty())
        ini.FLinhas.removeLast();
    for (QString &linha : ini.FLinhas) {
        if (linha.endsWith(u'\r'))
            linha.chop(1);
    }
    return ini;
}

TIniFile::Faixa TIniFile::LocalizaSecao(const QString &secao) const
{
    Faixa faixa;
    for (int i = 0; i < FLinhas.size(); ++i) {
        const auto nome = NomeDaSecao(FLinhas[i]);
        if (!nome)
            continue;
        if (faixa.cabecalho >= 0) {
            faixa.fim = i;
            return faixa;
        }
        if (MesmoNome(*nome, secao))
            faixa.cabecalho = i;
    }
    faixa.fim = static_cast<int>(FLinhas.size());
    return faixa;
}

int TIniFile::LocalizaChave(const Faixa &faixa, const QString &chave) const
{
    if (faixa.cabecalho < 0)
        return -1;
    for (int i = faixa.cabecalho + 1; i < faixa.fim; ++i) {
        const QString nome = NomeDaChave(FLinhas[i]);
        if (!nome.isNull() && MesmoNome(nome, chave))
            return i;
    }
    return -1;
}

bool TIniFile::TemSecao(const QString &secao) const
{
    return LocalizaSecao(secao).cabecalho >= 0;
}

bool TIniFile::TemChave(const QString &secao, const QString &chave) const
{
    return LocalizaChave(LocalizaSecao(secao), chave) >= 0;
}

QString TIniFile::LeString(const QString &secao, const QString &chave, const QString &padrao) const
{
    const int linha = LocalizaChave(LocalizaSecao(secao), chave);
    return linha < 0 ? padrao : ValorDaLinha(FLinhas[linha]);
}

int TIniFile::LeInteiro(const QString &secao, const QString &chave, int padrao) const
{
    const int linha = LocalizaChave(LocalizaSecao(secao), chave);
    if (linha < 0)
        return padrao;
    return TextoParaInteiro(ValorDaLinha(FLinhas[linha])).value_or(padrao);
}

bool TIniFile::LeBooleano(const QString &secao, const QString &chave, bool padrao) const
{
    return LeInteiro(secao, chave, padrao ? 1 : 0) != 0;
}

void TIniFile::GravaString(const QString &secao, const QString &chave, const QString &valor)
{
    const QString novaLinha = chave + u'=' + valor;
    Faixa faixa = LocalizaSecao(secao);
    if (faixa.cabecalho < 0) {
        FLinhas.append(u'[' + secao + u']');
        FLinhas.append(novaLinha);
        return;
    }
    const int linha = LocalizaChave(faixa, chave);
    if (linha >= 0) {
        FLinhas[linha] = novaLinha;
        return;
    }
    // New keys go after the section's last entry, before the blank lines
    // that separate it from the next section.
    int posicao = faixa.fim;
    while (posicao > faixa.cabecalho + 1 && FLinhas[posicao - 1].trimmed().isEmpty())
        --posicao;
    FLinhas.insert(posicao, novaLinha);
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
    if (FLinhas.isEmpty())
        return {};
    return FLinhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QByteArray TIniFile::Bytes() const
{
    return CodificaWindows1252(Texto());
}

bool TIniFile::Salva(const QString &caminho, QString *erro) const
{
    return GravaArquivoAtomico(caminho, Bytes(), erro);
}
