/*
 * Builds the list of serial ports the operator can pick, each numbered for display as "COMn".
 * System ports take their number from their name, and the rest take the free numbers in path
 * order. "COMn" symbolic links in a folder add ports or replace them by number, and the merged
 * list is capped.
 */
#include "link/ListaPortas.h"

#include "link/PortasPresentes.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace {

// One Linux device family: names Prefixo0 to Prefixo(Quantos-1) map to the numbers Primeiro to
// Primeiro+Quantos-1.
struct FaixaLinux
{
    const char *Prefixo;
    int Primeiro;
    int Quantos;
};

// Fixed blocks so that a port keeps its number whatever else is plugged in.
constexpr FaixaLinux FaixasLinux[] = {
    {"ttyS", 1, 20},
    {"ttyUSB", 21, 20},
    {"ttyACM", 41, 20},
};

// Ports whose names give no number get numbers from here up to UltimoNumero, above the fixed
// blocks.
constexpr int PrimeiroNumeroLivre = 61;
constexpr int UltimoNumero = 255;

} // namespace

int NumeroPortaPorNome(const QString &nome)
{
    static const QRegularExpression com(QStringLiteral("^COM([0-9]{1,3})$"));
    if (const auto m = com.match(nome); m.hasMatch()) {
        const int n = m.captured(1).toInt();
        return n >= 1 && n <= UltimoNumero ? n : 0;
    }
    for (const FaixaLinux &faixa : FaixasLinux) {
        const QLatin1StringView prefixo(faixa.Prefixo);
        if (!nome.startsWith(prefixo))
            continue;
        const QStringView resto = QStringView(nome).sliced(prefixo.size());
        // An empty suffix, a suffix longer than three characters or any non-digit ends the search
        // with 0 instead of trying another block.
        if (resto.isEmpty() || resto.size() > 3 ||
            !std::all_of(resto.begin(), resto.end(), [](QChar c) { return c.isDigit(); }))
            return 0;
        const int n = resto.toInt();
        // For example, ttyUSB3 gives 21 + 3 = 24, while ttyUSB20 lies past the block of 20 and
        // gives 0.
        return n < faixa.Quantos ? faixa.Primeiro + n : 0;
    }
    return 0;
}

QList<TPortaInfo> PortasDoSistema()
{
    QList<TPortaInfo> numeradas;
    QList<TPortaInfo> semNumero;
    for (const TPortaInfo &porta : PortasPresentes())
        (porta.Numero > 0 ? numeradas : semNumero).append(porta);
    std::sort(semNumero.begin(), semNumero.end(),
              [](const TPortaInfo &a, const TPortaInfo &b) { return a.Caminho < b.Caminho; });
    int livre = PrimeiroNumeroLivre;
    for (TPortaInfo &porta : semNumero) {
        // Once 255 is passed, the remaining unnumbered ports are left out.
        if (livre > UltimoNumero)
            break;
        porta.Numero = livre++;
        numeradas.append(porta);
    }
    return numeradas;
}

QList<TPortaInfo> PortasDaPasta(const QString &pasta)
{
    QList<TPortaInfo> portas;
    if (pasta.isEmpty())
        return portas;
    const QDir dir(pasta);
    const QFileInfoList entradas = dir.entryInfoList(
        {QStringLiteral("COM*")}, QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entrada : entradas) {
        if (!entrada.isSymLink() || !entrada.exists())
            continue; // a dangling link is a simulator that has gone
        const int n = NumeroPortaPorNome(entrada.fileName());
        if (n > 0 && entrada.fileName().startsWith(QLatin1StringView("COM")))
            portas.append({n, entrada.absoluteFilePath(), entrada.symLinkTarget()});
    }
    return portas;
}

QList<TPortaInfo> JuntaPortas(const QList<TPortaInfo> &sistema, const QList<TPortaInfo> &pasta)
{
    std::map<int, TPortaInfo> porNumero;
    for (const TPortaInfo &p : sistema)
        porNumero.emplace(p.Numero, p);
    for (const TPortaInfo &p : pasta)
        porNumero.insert_or_assign(p.Numero, p);
    QList<TPortaInfo> lista;
    for (const auto &[numero, porta] : porNumero) {
        // The map runs in ascending number, so the cap drops the highest numbers.
        if (lista.size() >= MaximoPortas)
            break;
        lista.append(porta);
    }
    return lista;
}

QList<TPortaInfo> ListaPortas(const QString &pastaPortas)
{
    return JuntaPortas(PortasDoSistema(), PortasDaPasta(pastaPortas));
}

QString TextoPorta(const TPortaInfo &porta)
{
    const QString nome = QStringLiteral("COM") + QString::number(porta.Numero);
    const QString dispositivo = QFileInfo(porta.Caminho).fileName();
    if (dispositivo.isEmpty() || dispositivo == nome)
        return nome;
    return nome + QStringLiteral(" (") + dispositivo + u')';
}
