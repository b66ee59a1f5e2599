// Fuzz target of the record readers: any bytes are opened as a balancing
// record (".BalDados") under a comma and a point locale, and as an
// additional-data file (".Dados").
//  - A refused file changes nothing the caller holds and says why.
//  - An opened record is written back over itself and opened again: nothing
//    the writer wrote reads as invalid, every text and switch is as before
//    (as far as a Windows-1252 profile file holds it), and the numbers,
//    rounded once by the writer, stay put when the record is written and
//    opened a second time.
//  - Additional data saved over the file it came from reads back the same.
// All without crashing, hanging or growing without bound.
#include "ConfereFuzz.h"
#include "common/ArquivoTexto.h"
#include "common/Ini.h"
#include "common/Windows1252.h"
#include "reports/ArquivoDados.h"
#include "reports/DadosAdicionais.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Every float exactly, NaN included (a NaN is never equal to itself).
QString Numero(float x)
{
    return std::isnan(x) ? QStringLiteral("nan") : QString::number(x, 'g', 9);
}

// The texts and switches of a record, which a save keeps.
QStringList Textos(const TRelatorio &r)
{
    QStringList p;
    p << r.Detalhes.Estatico << r.Detalhes.Binario << r.Detalhes.Furacao[0].join(u'|')
      << r.Detalhes.Furacao[1].join(u'|');
    p << QString::number(r.Miligramas) << QString::number(r.UmPlano) << QString::number(r.Mancal1)
      << r.ClasseISOG;
    const TCertificado &c = r.Certificado;
    p << c.Numero << c.Cliente << c.Peca << c.Operador << c.Obs
      << c.DataInicial.toString(Qt::ISODate) << c.DataFinal.toString(Qt::ISODate)
      << QString::number(c.Registrado);
    for (const TCertificado::TProva &prova : c.Prova)
        p << prova.Massa << prova.Angulo << prova.Raio << prova.Divisoes;
    for (const auto &campo : c.Campos)
        p << campo.first << campo.second;
    return p;
}

// Every part of a record as text, so two records compare as two lists.
QStringList Partes(const TRelatorio &r)
{
    QStringList p = Textos(r);
    p << r.Certificado.DataInicial.toString(Qt::ISODateWithMs)
      << r.Certificado.DataFinal.toString(Qt::ISODateWithMs);
    for (float x : {r.RPMBalanceamento, r.PesoRotor, r.Raio1, r.Raio2, r.ResidualporPlano,
                    r.ResidualRotorKg, r.RPMTrabalho})
        p << Numero(x);
    for (const TValores *v : {&r.Gramas, &r.Fase, &r.gmm, &r.ISOG})
        for (int plano = 1; plano <= 2; ++plano)
            p << Numero(v->Inicial[plano]) << Numero(v->Final[plano]) << Numero(v->Ideal[plano]);
    for (const auto &i : r.Incerteza) {
        p << (i ? QStringLiteral("incerteza %1").arg(i->Conhecida) : QStringLiteral("sem"));
        if (i)
            p << Numero(i->Gramas) << Numero(i->Graus) << Numero(i->Residuo)
              << Numero(i->DesvioResiduo) << Numero(i->ResiduoMaximo) << QString::number(i->Larga)
              << QString::number(i->Leituras);
    }
    for (const auto *vetores : {&r.Certificado.VibracaoAntes, &r.Certificado.VibracaoDepois})
        for (const auto &v : *vetores)
            p << (v ? Numero(v->Amp) + u' ' + Numero(v->Fase) : QStringLiteral("sem"));
    return p;
}

// What "Valor final" would write for the record read: the results as they
// are, the typed rotor data as texts that read back exactly.
TDadosBalanceamento ParaGravar(const TRelatorio &r)
{
    TDadosBalanceamento d;
    static_cast<TResultadosTrabalho &>(d) = r;
    auto texto = [](float x) { return QString::number(x, 'g', 9); };
    d.PesoRotor = texto(r.PesoRotor);
    d.RPMTrabalho = texto(r.RPMTrabalho);
    d.Raio1 = texto(r.Raio1);
    d.Raio2 = texto(r.Raio2);
    d.ClasseISOG = r.ClasseISOG;
    d.RPMBalanceamento = r.RPMBalanceamento;
    d.ResidualRotorKg = r.ResidualRotorKg;
    d.ResidualporPlano = r.ResidualporPlano;
    d.UmPlano = r.UmPlano;
    d.Mancal1 = r.Mancal1;
    d.Miligramas = r.Miligramas;
    d.Certificado = r.Certificado;
    return d;
}

// What a profile file gives back for a text written as a value: Windows-1252
// keeps only its own characters, and the reader drops the blanks around a
// value and one pair of quotes, as Windows' profile functions do.
QString ComoPerfil(const QString &texto)
{
    TIniFile ini;
    ini.GravaString(QStringLiteral("s"), QStringLiteral("k"), texto);
    return TIniFile::DeTexto(DecodificaWindows1252(ini.Bytes()))
        .LeString(QStringLiteral("s"), QStringLiteral("k"), QString());
}

// The texts and switches of `r` as a save over `caminho` and an opening give
// them back. "PlanoUsado" belongs to one-plane jobs only: a two-plane record
// loses it. A record is never without a number (the file's name when it had
// none), so it is written with one.
TRelatorio ComoGravado(TRelatorio r, const QString &caminho)
{
    // The record's texts are trimmed once more when read.
    auto lido = [](const QString &texto) { return ComoPerfil(texto).trimmed(); };
    r.Mancal1 = r.UmPlano && r.Mancal1;
    TCertificado &c = r.Certificado;
    for (QString *texto : {&r.ClasseISOG, &r.Detalhes.Estatico, &r.Detalhes.Binario, &c.Numero,
                           &c.Cliente, &c.Peca, &c.Operador, &c.Obs})
        *texto = lido(*texto);
    for (TCertificado::TProva &prova : c.Prova)
        for (QString *texto : {&prova.Massa, &prova.Angulo, &prova.Raio, &prova.Divisoes})
            *texto = lido(*texto);
    for (QStringList &furos : r.Detalhes.Furacao) {
        const QString texto = lido(furos.join(QStringLiteral("; ")));
        furos = texto.isEmpty() ? QStringList() : texto.split(QStringLiteral("; "));
    }
    QList<QPair<QString, QString>> campos;
    for (const auto &[titulo, conteudo] : c.Campos)
        if (!lido(titulo).isEmpty() && !lido(conteudo).isEmpty())
            campos.append({lido(titulo), lido(conteudo)});
    c.Campos = campos;
    if (c.Numero.isEmpty())
        c.Numero = QFileInfo(caminho).completeBaseName();
    c.Registrado = true;
    return r;
}

// Saves `r` over `caminho` and opens it again, which must succeed with no
// invalid value. A save may be refused; then it says why and the file stays
// whole.
std::optional<TRelatorio> GravaEReabre(const QString &caminho, const TRelatorio &r,
                                       TCasasResultado casas)
{
    const QByteArray antes = BytesDe(caminho);
    QString erro;
    if (!SalvaDadosBalanceamento(caminho, ParaGravar(r), casas, &erro)) {
        Confere(!erro.isEmpty() && BytesDe(caminho) == antes);
        return std::nullopt;
    }
    TRelatorio relido;
    QStringList invalidos;
    Confere(CarregaDados(caminho, relido, &erro, &invalidos) && invalidos.isEmpty());
    return relido;
}

void Registro(const QString &caminho, const QByteArray &bytes, TCasasResultado casas)
{
    GravaOuAborta(caminho, bytes);
    TRelatorio anterior; // the record the window showed before
    anterior.PesoRotor = 7.0f;
    anterior.Gramas.Final[2] = 3.0f;
    anterior.Miligramas = true;
    anterior.ClasseISOG = QStringLiteral("2,5");
    anterior.Certificado.Numero = QStringLiteral("anterior");
    anterior.Detalhes.Estatico = QStringLiteral("anterior");
    TRelatorio r = anterior;
    QString erro;
    QStringList invalidos = {QStringLiteral("anterior")};
    if (!CarregaDados(caminho, r, &erro, &invalidos)) {
        Confere(!erro.isEmpty() && Partes(r) == Partes(anterior) &&
                invalidos == QStringList{QStringLiteral("anterior")});
        return;
    }
    Confere(erro.isEmpty());

    const std::optional<TRelatorio> segundo = GravaEReabre(caminho, r, casas);
    if (!segundo)
        return;
    Confere(Textos(*segundo) == Textos(ComoGravado(r, caminho)));
    if (const auto terceiro = GravaEReabre(caminho, *segundo, casas))
        Confere(Partes(*terceiro) == Partes(ComoGravado(*segundo, caminho)));
}

// The names a template could ask for: fixed ones and every key the file has.
QStringList NomesDoArquivo(const QByteArray &bytes)
{
    QStringList nomes = {QStringLiteral("Cliente"), QStringLiteral("Peça"),
                         QStringLiteral("Operador")};
    const QString texto = DecodificaTexto(bytes).value_or(QString());
    for (const QString &linha : texto.split(QRegularExpression(QStringLiteral("[\r\n]")))) {
        const QString nome = linha.section(u'=', 0, 0).trimmed();
        if (linha.contains(u'=') && !nome.isEmpty() && nomes.size() < 40)
            nomes << nome;
    }
    return nomes;
}

void Adicionais(const QString &caminho, const QByteArray &bytes)
{
    GravaOuAborta(caminho, bytes);
    const QStringList nomes = NomesDoArquivo(bytes);
    QString recusa;
    const TDadosAdicionais lidos = LeDadosAdicionais(caminho, nomes, &recusa);
    Confere(lidos.Campos.size() == nomes.size());
    if (!recusa.isEmpty()) {
        for (const TCampoAdicional &c : lidos.Campos)
            Confere(c.Texto.isEmpty());
        Confere(lidos.ImagemPeca.isEmpty());
        return;
    }
    QString erro;
    if (!SalvaDadosAdicionais(caminho, lidos, &erro)) {
        Confere(!erro.isEmpty() && BytesDe(caminho) == bytes);
        return;
    }
    const TDadosAdicionais relidos = LeDadosAdicionais(caminho, nomes, &recusa);
    Confere(recusa.isEmpty() && relidos.ImagemPeca == ComoPerfil(lidos.ImagemPeca));
    // The first of a repeated caption is the one read and written.
    const QStringList textos = TextosDosCampos(lidos.Campos, nomes);
    for (qsizetype i = 0; i < nomes.size(); ++i)
        Confere(relidos.Campos[i].Nome == nomes[i] &&
                relidos.Campos[i].Texto == ComoPerfil(textos[i]));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    static QTemporaryDir pasta;
    static const QString registro = pasta.filePath(QStringLiteral("fuzz.BalDados"));
    static const QString adicionais = pasta.filePath(QStringLiteral("fuzz.Dados"));
    const QByteArray bytes(reinterpret_cast<const char *>(dados), qsizetype(tamanho));

    // Either result format, chosen by the input so that both are covered.
    const TCasasResultado casas =
        tamanho % 2 ? TCasasResultado::Quatro : TCasasResultado::FormataValor;
    for (const QLocale &locale : {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale::c()}) {
        QLocale::setDefault(locale);
        Registro(registro, bytes, casas);
    }
    QLocale::setDefault(QLocale::c());
    Adicionais(adicionais, bytes);
    return 0;
}
