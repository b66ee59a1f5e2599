// Fuzz target of the calibration file reader: any bytes are opened as a
// ".CalBal" file under a comma and a point locale. A refused file hands out
// nothing of itself; an opened one is saved over itself, as "Salvar" does,
// and opened again: it must read back whole, with no value the reader calls
// invalid and every field as before, as far as the file can hold it
// ("RPMRef" rounded as shown, texts in Windows-1252). All without crashing,
// hanging or growing without bound.
#include "ConfereFuzz.h"
#include "balance/FormataValor.h"
#include "calibration/ArquivoCalibracao.h"
#include "calibration/CamposCalibra.h"
#include "common/Ini.h"
#include "common/LocaleNumerico.h"
#include "common/Windows1252.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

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

// The record as a save and an opening give it back: its texts through the
// profile file; "Relatorio" is not written, only kept in Windows-1252.
TRegistroCalibra ComoGravado(TRegistroCalibra r)
{
    for (const TDescricaoCampo &d : CamposCalibra())
        r.*d.Membro = ComoPerfil(r.*d.Membro);
    for (QString *texto : {&r.Nome, &r.Peca, &r.Operador, &r.Figura})
        *texto = ComoPerfil(*texto);
    for (TCampoPersonalizado &campo : r.Campos)
        campo = {ComoPerfil(campo.Titulo), ComoPerfil(campo.Texto)};
    r.Obs = DesescapaLinhas(ComoPerfil(EscapaLinhas(r.Obs)));
    r.Relatorio = DecodificaWindows1252(CodificaWindows1252(r.Relatorio));
    r.RPMRef = FormataValor(r.RPMRef).replace(SeparadorDecimal(), u'.').toFloat();
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    static QTemporaryDir pasta;
    static const QString caminho = pasta.filePath(QStringLiteral("fuzz.CalBal"));
    const QByteArray bytes(reinterpret_cast<const char *>(dados), qsizetype(tamanho));

    for (const QLocale &locale : {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale::c()}) {
        QLocale::setDefault(locale);
        GravaOuAborta(caminho, bytes);
        const TAberturaCalibracao lida = AbreArquivoCalibracao(caminho);
        if (!lida.Aberta) {
            Confere(!lida.Erro.isEmpty() && lida.Registro == TRegistroCalibra() &&
                    lida.Invalidos.isEmpty() && lida.Ausentes.isEmpty());
            continue;
        }
        Confere(lida.Erro.isEmpty());

        QString erro;
        if (!SalvaArquivoCalibracao(caminho, lida.Registro, &erro)) {
            // A save may be refused; then it says why and the file stays whole.
            Confere(!erro.isEmpty() && BytesDe(caminho) == bytes);
            continue;
        }
        const TAberturaCalibracao relida = AbreArquivoCalibracao(caminho);
        Confere(relida.Aberta && relida.Invalidos.isEmpty() && relida.Ausentes.isEmpty());
        Confere(relida.Registro == ComoGravado(lida.Registro));
    }
    QLocale::setDefault(QLocale::c());
    return 0;
}
