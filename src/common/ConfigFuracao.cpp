/*
 * Moves the "Furacao" section between the settings file and TConfigFuracao, one key per field. An
 * absent or unparseable key takes the default of a freshly built TConfigFuracao, never what the
 * target held before.
 */
#include "common/Configuracao.h"
#include "common/Ini.h"

namespace {

const QString kFuracao = QStringLiteral("Furacao");

} // namespace

void LeConfigFuracao(const TIniFile &ini, TConfigFuracao &c)
{
    const TConfigFuracao padrao;
    const int material = ini.LeInteiro(kFuracao, QStringLiteral("Material"), padrao.Material);
    // Material=7 or -1 falls back to 0. The four texts are kept as typed, with no check.
    c.Material = material >= 0 && material < kMateriaisFuracao ? material : padrao.Material;
    c.Densidade = ini.LeString(kFuracao, QStringLiteral("Densidade"), padrao.Densidade);
    c.Diametro = ini.LeString(kFuracao, QStringLiteral("Diametro"), padrao.Diametro);
    c.AnguloPonta = ini.LeString(kFuracao, QStringLiteral("AnguloPonta"), padrao.AnguloPonta);
    c.ProfundidadeMaxima =
        ini.LeString(kFuracao, QStringLiteral("ProfundidadeMaxima"), padrao.ProfundidadeMaxima);
}

void GravaConfigFuracao(TIniFile &ini, const TConfigFuracao &c)
{
    ini.GravaInteiro(kFuracao, QStringLiteral("Material"), c.Material);
    ini.GravaString(kFuracao, QStringLiteral("Densidade"), c.Densidade);
    ini.GravaString(kFuracao, QStringLiteral("Diametro"), c.Diametro);
    ini.GravaString(kFuracao, QStringLiteral("AnguloPonta"), c.AnguloPonta);
    ini.GravaString(kFuracao, QStringLiteral("ProfundidadeMaxima"), c.ProfundidadeMaxima);
}
