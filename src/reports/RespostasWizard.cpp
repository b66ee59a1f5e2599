/*
 * Stores the template wizard's answers in one INI section. LoadReport builds a TRespostasWizard
 * from the file, and a key that is absent takes the struct's own default. SaveReport makes the
 * folder, then passes a lambda to TIniFile::AtualizaArquivo that sets every key, and returns that
 * call's result and error text. Both functions spell the key names the same way, including
 * "Residual Rotor" with a space and "ResidualporPlano", so a name changed in one must change in
 * the other. Planes derives the plane list from DoisPlanos and QualMancal.
 */
#include "reports/RespostasWizard.h"

#include "common/Ini.h"
#include "common/Pastas.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString kSecao = QStringLiteral("Relatório");

QString ChaveCampo(int i)
{
    // The index is 1-based, so Campos[0] is stored as "Campo1".
    return QStringLiteral("Campo%1").arg(i);
}

} // namespace

QList<int> TRespostasWizard::Planos() const
{
    if (DoisPlanos)
        return {1, 2};
    // Any QualMancal other than 2 gives plane 1; for example, 0 gives {1}.
    return {QualMancal == 2 ? 2 : 1};
}

QString CaminhoRelatorioIni()
{
    return PastaConfiguracao() + QStringLiteral("Relatório.ini");
}

TRespostasWizard LoadReport(const QString &caminho)
{
    const TIniFile ini = TIniFile::Carrega(caminho);
    TRespostasWizard r;
    r.Logotipo = ini.LeString(kSecao, QStringLiteral("Logotipo"), QString());
    r.Desenho = ini.LeString(kSecao, QStringLiteral("Desenho"), QString());
    // A missing count reads as 8. A count of 0 reads as 1 and 12 reads as 8, so between 1 and 8
    // names are read.
    const int campos = std::clamp(
        ini.LeInteiro(kSecao, QStringLiteral("NumeroCampos"), TRespostasWizard::kMaximoCampos),
        TRespostasWizard::kMinimoCampos, TRespostasWizard::kMaximoCampos);
    // The struct starts with eight empty names, so the list is cleared to make its size match the
    // count read.
    r.Campos.clear();
    for (int i = 1; i <= campos; ++i)
        r.Campos.append(ini.LeString(kSecao, ChaveCampo(i), QString()));
    r.MostrarRaio = ini.LeBooleano(kSecao, QStringLiteral("MostrarRaio"), false);
    r.MostrarRPMTrabalho = ini.LeBooleano(kSecao, QStringLiteral("MostrarRPMTrabalho"), false);
    r.MostrarRPMBalanceamento =
        ini.LeBooleano(kSecao, QStringLiteral("MostrarRPMBalanceamento"), false);
    r.MostrarGMM = ini.LeBooleano(kSecao, QStringLiteral("MostrarGMM"), false);
    r.MostrarGramas = ini.LeBooleano(kSecao, QStringLiteral("MostrarGramas"), false);
    r.MostrarISOG = ini.LeBooleano(kSecao, QStringLiteral("MostrarISOG"), false);
    r.PesoRotor = ini.LeBooleano(kSecao, QStringLiteral("PesoRotor"), false);
    // Unlike the other flags, this one defaults to true, as in the struct.
    r.DoisPlanos = ini.LeBooleano(kSecao, QStringLiteral("DoisPlanos"), true);
    r.ResidualRotor = ini.LeBooleano(kSecao, QStringLiteral("Residual Rotor"), false);
    r.ResidualPorPlano = ini.LeBooleano(kSecao, QStringLiteral("ResidualporPlano"), false);
    r.QualMancal = ini.LeInteiro(kSecao, QStringLiteral("QualMancal"), 1) == 2 ? 2 : 1;
    return r;
}

bool SaveReport(const QString &caminho, const TRespostasWizard &r, QString *erro)
{
    const QString pasta = QFileInfo(caminho).absolutePath();
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be created
    // stops the save.
    if (!QDir().mkpath(pasta)) {
        if (erro)
            *erro = QStringLiteral("Não foi possível criar a pasta \"%1\".")
                        .arg(QDir::toNativeSeparators(pasta));
        return false;
    }
    return TIniFile::AtualizaArquivo(
        caminho,
        [&r](TIniFile &ini) {
            ini.GravaString(kSecao, QStringLiteral("Logotipo"), r.Logotipo);
            ini.GravaString(kSecao, QStringLiteral("Desenho"), r.Desenho);
            // The count is the list's size. After eight names, saving three leaves "Campo4" to
            // "Campo8" in the file, and a later load stops at "Campo3".
            ini.GravaInteiro(kSecao, QStringLiteral("NumeroCampos"), int(r.Campos.size()));
            for (int i = 0; i < r.Campos.size(); ++i)
                ini.GravaString(kSecao, ChaveCampo(i + 1), r.Campos.at(i));
            ini.GravaBooleano(kSecao, QStringLiteral("MostrarRaio"), r.MostrarRaio);
            ini.GravaBooleano(kSecao, QStringLiteral("MostrarRPMTrabalho"), r.MostrarRPMTrabalho);
            ini.GravaBooleano(kSecao, QStringLiteral("MostrarRPMBalanceamento"),
                              r.MostrarRPMBalanceamento);
            ini.GravaBooleano(kSecao, QStringLiteral("MostrarGMM"), r.MostrarGMM);
            ini.GravaBooleano(kSecao, QStringLiteral("MostrarGramas"), r.MostrarGramas);
            ini.GravaBooleano(kSecao, QStringLiteral("MostrarISOG"), r.MostrarISOG);
            ini.GravaBooleano(kSecao, QStringLiteral("PesoRotor"), r.PesoRotor);
            ini.GravaBooleano(kSecao, QStringLiteral("DoisPlanos"), r.DoisPlanos);
            ini.GravaBooleano(kSecao, QStringLiteral("Residual Rotor"), r.ResidualRotor);
            ini.GravaBooleano(kSecao, QStringLiteral("ResidualporPlano"), r.ResidualPorPlano);
            // The bearing is written as 1 or 2 only, as LoadReport reads it.
            ini.GravaInteiro(kSecao, QStringLiteral("QualMancal"), r.QualMancal == 2 ? 2 : 1);
        },
        erro);
}
