/*
 * Reads and writes calibration profile files through TIniFile. The numeric fields are driven by
 * the CamposCalibra table, and the flags, client texts and eight free fields use fixed keys.
 * TLeitor wraps each read so that a value that is present but unreadable falls back to its default
 * and its key is noted. LeArquivoCalibracao reads the sections in the file's order and reads the
 * uncertainties last, since they take the record read so far. AbreArquivoCalibracao refuses a file
 * before reading it, then lists the trial-run keys that are missing. Writing follows the same
 * order, with the Obs memo escaped onto one line, and SalvaArquivoCalibracao runs it as an atomic
 * update.
 */
#include "calibration/ArquivoCalibracao.h"

#include "balance/FormataValor.h"
#include "balance/NumIOParse.h"
#include "calibration/CamposCalibra.h"
#include "calibration/IncertezaArquivo.h"
#include "common/ArquivoTexto.h"
#include "common/Ini.h"
#include "common/LocaleNumerico.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <limits>

namespace {

const QString kQualidade = NomeSecao(TSecaoCalibra::Qualidade);
const QString kBalanceamento = NomeSecao(TSecaoCalibra::Balanceamento);
const QString kCliente = QStringLiteral("Cliente");
const QString kResidual = NomeSecao(TSecaoCalibra::Residual);
const QString kVetores = NomeSecao(TSecaoCalibra::Vetores);
const QString kMassa = NomeSecao(TSecaoCalibra::Massa);
const QString kRelatorio = QStringLiteral("Relatorio");

// Sections "Campo1" to "Campo8" hold the free fields; n counts from 1, while the record's array
// counts from 0.
QString SecaoCampo(int n)
{
    return QStringLiteral("Campo%1").arg(n);
}

// A number written with this machine's decimal separator; the other
// separator makes the text unreadable.
std::optional<float> NumeroLocal(const QString &texto)
{
    QString t = texto.trimmed();
    const QChar sep = SeparadorDecimal();
    // With a comma separator, any dot refuses the text, and the comma becomes a dot because
    // toFloat reads the C form: "1500,5" gives 1500.5, while "1500.5" gives nothing. With a dot
    // separator, any comma refuses it.
    if (sep != u'.') {
        if (t.contains(u'.'))
            return std::nullopt;
        t.replace(sep, u'.');
    } else if (t.contains(u',')) {
        return std::nullopt;
    }
    bool ok = false;
    const float v = t.toFloat(&ok);
    // A non-finite result is refused along with a failed conversion, so no infinity or NaN reaches
    // the record.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// A numeric field's text is readable when the field would take it: empty, or
// a number of the field's format and range that a 32-bit float can hold.
bool TextoNumericoLegivel(const QString &texto, const TRegraNumero &regra)
{
    // Blank text counts as readable, so an empty field stays empty instead of being reported.
    if (texto.trimmed().isEmpty())
        return true;
    // A value VerificaTexto accepts for the field's format and range must also be finite to count.
    const TVerificacaoTexto v =
        VerificaTexto(texto, regra.Formato, TDecPSep::dsBoth, regra.Minimo, regra.Maximo);
    return v.Aceito && std::isfinite(v.Valor);
}

// Reads keys with their defaults and notes the keys whose values are there
// but cannot be read.
class TLeitor
{
public:
    // FIni is held by reference, so the TIniFile must outlive the reader; with a null list,
    // invalid keys are not recorded.
    TLeitor(const TIniFile &ini, QStringList *invalidos) : FIni(ini), FInvalidos(invalidos) {}

    QString Texto(const QString &secao, const QString &chave, const QString &padrao) const
    {
        return FIni.LeString(secao, chave, padrao);
    }

    QString Numero(const QString &secao, const QString &chave, const QString &padrao,
                   const TRegraNumero &regra = {}) const
    {
        // A present but unreadable value is replaced by the default text itself, and its key is
        // noted.
        const QString texto = FIni.LeString(secao, chave, padrao);
        if (TextoNumericoLegivel(texto, regra))
            return texto;
        Invalido(chave);
        return padrao;
    }

    int Inteiro(const QString &secao, const QString &chave, int padrao) const
    {
        // A missing key gives the default silently; only a present key whose text is not an
        // integer is noted.
        if (!FIni.TemChave(secao, chave))
            return padrao;
        if (const auto valor = TextoParaInteiro(FIni.LeString(secao, chave, QString())))
            return *valor;
        Invalido(chave);
        return padrao;
    }

    bool Booleano(const QString &secao, const QString &chave, bool padrao) const
    {
        // Any non-zero integer reads as true, so "2" is true; a non-integer is noted and gives the
        // default.
        return Inteiro(secao, chave, padrao ? 1 : 0) != 0;
    }

    float NumeroComSeparadorLocal(const QString &secao, const QString &chave) const
    {
        // A missing key reads as "0" and gives 0 without being noted; a present unreadable one
        // also gives 0 but is noted.
        if (const auto valor = NumeroLocal(FIni.LeString(secao, chave, QStringLiteral("0"))))
            return *valor;
        Invalido(chave);
        return 0.0f;
    }

    void Invalido(const QString &chave) const
    {
        if (FInvalidos)
            FInvalidos->append(chave);
    }

private:
    const TIniFile &FIni;
    QStringList *FInvalidos;
};

// The table's fields of one section, in the file's order; a missing key
// gives the record's default.
void LeCampos(const TLeitor &l, TRegistroCalibra &r, TSecaoCalibra secao)
{
    // Defaults come from a freshly built record, so each field's default is what TRegistroCalibra
    // starts it with.
    const TRegistroCalibra padrao;
    const QString nomeSecao = NomeSecao(secao);
    for (const TDescricaoCampo &d : CamposCalibra()) {
        if (d.Secao != secao)
            continue;
        const QString chave = QLatin1String(d.Chave);
        if (d.Campo != TCampoCalibra::ClasseISO) {
            // Membro points to a QString member, so every field is kept as its text; only its
            // readability is checked.
            r.*d.Membro = l.Numero(nomeSecao, chave, padrao.*d.Membro, d.Regra);
            continue;
        }
        // An unreadable grade is left for the operator to choose, not
        // replaced by one the job never had.
        r.*d.Membro = l.Texto(nomeSecao, chave, padrao.*d.Membro);
        // The key is noted before the grade is cleared, so the operator is told which value was
        // dropped.
        if (!TextoNumericoLegivel(r.*d.Membro, d.Regra)) {
            l.Invalido(chave);
            r.*d.Membro = QString();
        }
    }
}

void GravaCampos(TIniFile &ini, const TRegistroCalibra &r, TSecaoCalibra secao)
{
    const QString nomeSecao = NomeSecao(secao);
    for (const TDescricaoCampo &d : CamposCalibra()) {
        // Only the fields of the given section are written, in the table's order.
        if (d.Secao == secao)
            ini.GravaString(nomeSecao, QLatin1String(d.Chave), r.*d.Membro);
    }
}

} // namespace

QString EscapaLinhas(const QString &texto)
{
    // A backslash is doubled so that a literal backslash-n survives the round trip: typed "a\nb"
    // is written "a\\nb" and reads back unchanged. CR LF, a lone CR and a lone LF each become
    // "\n".
    QString t;
    t.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == u'\\') {
            t += QStringLiteral("\\\\");
        } else if (c == u'\r') {
            t += QStringLiteral("\\n");
            // Skipping the LF that follows a CR keeps a Windows line break as one "\n" rather than
            // two.
            if (i + 1 < texto.size() && texto.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n') {
            t += QStringLiteral("\\n");
        } else {
            t += c;
        }
    }
    return t;
}

QString DesescapaLinhas(const QString &texto)
{
    QString t;
    t.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // A backslash followed by any other character, or at the end of the text, is kept as it
        // is.
        if (c == u'\\' && i + 1 < texto.size()) {
            const QChar d = texto.at(i + 1);
            if (d == u'n') {
                t += u'\n';
                ++i;
                continue;
            }
            if (d == u'\\') {
                t += u'\\';
                ++i;
                continue;
            }
        }
        t += c;
    }
    return t;
}

int IndiceMediasDoArquivo(int indice)
{
    // Any index outside 0 to 14 maps to 0: an index of 20 gives 0, while 3 stays 3.
    constexpr int kItensMedias = 15; // 1, 2, 3, 4, 5, 10, 20 ... 100
    return indice >= 0 && indice < kItensMedias ? indice : 0;
}

TRegistroCalibra LeArquivoCalibracao(const TIniFile &ini, QStringList *invalidos)
{
    const TLeitor l(ini, invalidos);
    TRegistroCalibra r;
    // Defaults for a missing key: ISO grade on, two planes, bearing 1, and the unit flags off.
    r.Iso = l.Booleano(kQualidade, QStringLiteral("Iso"), true);
    r.Gramas = l.Booleano(kQualidade, QStringLiteral("Gramas"), false);
    r.Gmm = l.Booleano(kQualidade, QStringLiteral("Gmm"), false);
    r.Mg = l.Booleano(kQualidade, QStringLiteral("mg"), false);
    LeCampos(l, r, TSecaoCalibra::Qualidade);

    // Medias is kept as read; it is not bounded here, and IndiceMediasDoArquivo maps it to a
    // selector item.
    r.Medias = l.Inteiro(kBalanceamento, QStringLiteral("Medias"), 1);
    r.DoisPlanos = l.Booleano(kBalanceamento, QStringLiteral("Planos"), true);
    r.Mancal1 = l.Booleano(kBalanceamento, QStringLiteral("Mancal1"), true);
    LeCampos(l, r, TSecaoCalibra::Balanceamento);
    // Read after the table's Balanceamento fields, this is the one value parsed as a float, and
    // only with the local separator.
    r.RPMRef = l.NumeroComSeparadorLocal(kBalanceamento, QStringLiteral("RPMRef"));

    r.Nome = l.Texto(kCliente, QStringLiteral("Nome"), QString());
    r.Peca = l.Texto(kCliente, QStringLiteral("Peça"), QString());
    r.Operador = l.Texto(kCliente, QStringLiteral("Operador"), QString());
    // Obs is stored escaped on one line, so it is unescaped here to match EscapaLinhas in the
    // writer.
    r.Obs = DesescapaLinhas(l.Texto(kCliente, QStringLiteral("Obs"), QString()));
    r.Figura = l.Texto(kCliente, QStringLiteral("Figura"), QString());

    for (int n = 1; n <= 8; ++n) {
        r.Campos[n - 1].Texto = l.Texto(SecaoCampo(n), QStringLiteral("Texto"), QString());
        r.Campos[n - 1].Titulo = l.Texto(SecaoCampo(n), QStringLiteral("Titulo"), QString());
    }

    r.UsarResidual = l.Booleano(kResidual, QStringLiteral("Usar"), false);
    LeCampos(l, r, TSecaoCalibra::Residual);
    LeCampos(l, r, TSecaoCalibra::Vetores);
    LeCampos(l, r, TSecaoCalibra::Massa);

    r.Relatorio = l.Texto(kRelatorio, QStringLiteral("Nome"), QString());
    // Read last because it takes the record already filled in; its problems are not added to
    // invalidos.
    r.Incertezas = LeIncertezasCalibracao(ini, r);
    return r;
}

TRegistroCalibra CarregaArquivoCalibracao(const QString &caminho)
{
    // No invalid-key list is kept and there is no check that the file is a calibration; any
    // problem gives an all-default record.
    return LeArquivoCalibracao(TIniFile::Carrega(caminho));
}

bool PareceCalibracao(const TIniFile &ini)
{
    // Any one of these sections is enough; a file with only Relatorio does not count.
    for (const QString &secao :
         {kQualidade, kBalanceamento, kCliente, kResidual, kVetores, kMassa}) {
        if (ini.TemSecao(secao))
            return true;
    }
    for (int n = 1; n <= 8; ++n) {
        if (ini.TemSecao(SecaoCampo(n)))
            return true;
    }
    return false;
}

TAberturaCalibracao AbreArquivoCalibracao(const QString &caminho)
{
    TAberturaCalibracao abertura;
    const TArquivoIni arquivo = TIniFile::Abre(caminho);
    QString motivo = arquivo.Motivo;
    // A missing file gets this wording in place of any reason the open gave, and a file that was
    // read is also checked for a calibration section; any reason stops before anything is read.
    if (arquivo.Estado == TEstadoArquivo::Ausente)
        motivo = QStringLiteral("o arquivo não foi encontrado");
    else if (arquivo.Estado == TEstadoArquivo::Lido && !PareceCalibracao(arquivo.Ini))
        motivo = QStringLiteral("o arquivo não é uma calibração");
    if (!motivo.isEmpty()) {
        // The message uses \r as its line break, and the reason follows the file name in native
        // separators.
        abertura.Erro = QStringLiteral("Não foi possível abrir a calibração \"%1\":\r%2.")
                            .arg(QDir::toNativeSeparators(caminho), motivo);
        return abertura;
    }
    abertura.Aberta = true;
    // Invalid keys go straight into the result; missing Vetores and Massa keys are then listed as
    // "Section Key".
    abertura.Registro = LeArquivoCalibracao(arquivo.Ini, &abertura.Invalidos);
    // Every version writes all the readings and trial masses; a file without
    // some of them was cut short (a full disk, a copy interrupted).
    for (const TDescricaoCampo &d : CamposCalibra())
        if ((d.Secao == TSecaoCalibra::Vetores || d.Secao == TSecaoCalibra::Massa) &&
            !arquivo.Ini.TemChave(NomeSecao(d.Secao), QLatin1String(d.Chave)))
            abertura.Ausentes.append(NomeSecao(d.Secao) + u' ' + QLatin1String(d.Chave));
    return abertura;
}

QString MensagemCalibracaoIncompleta(const QStringList &ausentes)
{
    // The list is shortened by NomesResumidos with a limit of 4.
    return QStringLiteral("A calibração está incompleta (faltam: %1).\r"
                          "Os campos que faltam ficam vazios: confira as leituras e as massas "
                          "de prova antes de finalizar.")
        .arg(NomesResumidos(ausentes, 4));
}

void GravaArquivoCalibracao(TIniFile &ini, const TRegistroCalibra &r)
{
    // Keys are written in the order LeArquivoCalibracao reads them; Relatorio's Nome is not
    // written.
    ini.GravaBooleano(kQualidade, QStringLiteral("Iso"), r.Iso);
    ini.GravaBooleano(kQualidade, QStringLiteral("Gramas"), r.Gramas);
    ini.GravaBooleano(kQualidade, QStringLiteral("Gmm"), r.Gmm);
    ini.GravaBooleano(kQualidade, QStringLiteral("mg"), r.Mg);
    GravaCampos(ini, r, TSecaoCalibra::Qualidade);

    ini.GravaInteiro(kBalanceamento, QStringLiteral("Medias"), r.Medias);
    ini.GravaBooleano(kBalanceamento, QStringLiteral("Planos"), r.DoisPlanos);
    ini.GravaBooleano(kBalanceamento, QStringLiteral("Mancal1"), r.Mancal1);
    GravaCampos(ini, r, TSecaoCalibra::Balanceamento);
    // RPMRef is the one float written here, formatted by FormataValor; the table fields are
    // written as their stored text.
    ini.GravaString(kBalanceamento, QStringLiteral("RPMRef"), FormataValor(r.RPMRef));

    ini.GravaString(kCliente, QStringLiteral("Nome"), r.Nome);
    ini.GravaString(kCliente, QStringLiteral("Peça"), r.Peca);
    ini.GravaString(kCliente, QStringLiteral("Operador"), r.Operador);
    ini.GravaString(kCliente, QStringLiteral("Obs"), EscapaLinhas(r.Obs));
    ini.GravaString(kCliente, QStringLiteral("Figura"), r.Figura);

    for (int n = 1; n <= 8; ++n) {
        ini.GravaString(SecaoCampo(n), QStringLiteral("Texto"), r.Campos[n - 1].Texto);
        ini.GravaString(SecaoCampo(n), QStringLiteral("Titulo"), r.Campos[n - 1].Titulo);
    }

    ini.GravaBooleano(kResidual, QStringLiteral("Usar"), r.UsarResidual);
    GravaCampos(ini, r, TSecaoCalibra::Residual);
    GravaCampos(ini, r, TSecaoCalibra::Vetores);
    GravaCampos(ini, r, TSecaoCalibra::Massa);
    // The uncertainties are written last, as they are read last.
    GravaIncertezasCalibracao(ini, r);
}

bool SalvaArquivoCalibracao(const QString &caminho, const TRegistroCalibra &r, QString *erro,
                            const TOpcoesGravacao &opcoes)
{
    // AtualizaArquivo gets the write as a lambda that captures r by reference, so the profile's
    // other keys and the failure handling stay with it.
    return TIniFile::AtualizaArquivo(
        caminho, [&r](TIniFile &ini) { GravaArquivoCalibracao(ini, r); }, erro, opcoes);
}

QStringList ArquivosCalibracaoDosArgumentos(const QStringList &argumentos)
{
    QStringList arquivos;
    // Every argument is tested, including index 0; directories and missing files are skipped, and
    // "dados.calbal" passes because the suffix is compared ignoring case.
    for (const QString &a : argumentos) {
        const QFileInfo info(a);
        if (info.isFile() &&
            info.suffix().compare(QLatin1String(kExtensaoCalibracao), Qt::CaseInsensitive) == 0)
            arquivos.append(a);
    }
    return arquivos;
}
