/*
 * Keeps a balancing record's correction details in one INI section: two single texts and, for each
 * of the two planes, a list of holes stored as one value joined by "; " and split back on that
 * same separator when read. LeDetalhesCorrecao trims each value, so a key that is missing or holds
 * only blanks reads as empty.
 */
#include "reports/RegistroDetalhes.h"

#include "common/Ini.h"

namespace {

const QString kDetalhes = QStringLiteral("Detalhes Correcao");
const QString kSeparador = QStringLiteral("; ");

QString ChaveFuracao(int p)
{
    return QStringLiteral("Furacao") + QString::number(p);
}

} // namespace

void GravaDetalhesCorrecao(TIniFile &ini, const TDetalhesCorrecao &d)
{
    // An existing record's old details are overwritten, never left beside
    // a new job's values.
    if (d.Vazio() && !ini.TemSecao(kDetalhes))
        return;
    ini.GravaString(kDetalhes, QStringLiteral("Estatico"), d.Estatico);
    ini.GravaString(kDetalhes, QStringLiteral("Binario"), d.Binario);
    // Key "Furacao1" holds Furacao[0] and "Furacao2" holds Furacao[1].
    for (int p = 1; p <= 2; ++p)
        ini.GravaString(kDetalhes, ChaveFuracao(p), d.Furacao[p - 1].join(kSeparador));
}

TDetalhesCorrecao LeDetalhesCorrecao(const TIniFile &ini)
{
    TDetalhesCorrecao d;
    d.Estatico = ini.LeString(kDetalhes, QStringLiteral("Estatico"), QString()).trimmed();
    d.Binario = ini.LeString(kDetalhes, QStringLiteral("Binario"), QString()).trimmed();
    for (int p = 1; p <= 2; ++p) {
        const QString furos = ini.LeString(kDetalhes, ChaveFuracao(p), QString()).trimmed();
        // Splitting an empty text would give a list with one empty hole, so a plane without holes
        // keeps an empty list.
        if (!furos.isEmpty())
            d.Furacao[p - 1] = furos.split(kSeparador);
    }
    return d;
}
