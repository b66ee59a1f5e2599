/*
 * Turns udev properties of a device node into the description the link's USB handlers look for,
 * compares two listings keyed by system path to find what was plugged and unplugged, and sends
 * those changes to an IAvisoUsb's listeners as removal and insertion signals. MarcaDispositivos
 * builds a cheap string mark of the class folders, so a poll can tell whether the full listing
 * needs to run again.
 */
#include "link/DescricaoUsb.h"

#include "link/AvisoUsb.h"

#include <QDir>
#include <QFile>

QString DescricaoDispositivo(const TPropriedadesUsb &p)
{
    if (p.Subsistema == QLatin1StringView("tty")) {
        // cdc_acm is tested first, so such a tty is named "Communications Port" even when it also
        // sits on a usb-serial port.
        if (p.DriverUsb == QLatin1StringView("cdc_acm"))
            return QStringLiteral("Communications Port (") + p.Nome + u')';
        // Any other tty with a USB driver or on a usb-serial port is a converter; a tty with
        // neither gives an empty description.
        if (p.ConversorSerial || !p.DriverUsb.isEmpty())
            return QStringLiteral("USB Serial Converter (") + p.Nome + u')';
        return {};
    }
    if (p.Subsistema == QLatin1StringView("hidraw"))
        return QStringLiteral("USB Input Device (") + p.Nome + u')';
    return {};
}

TMudancasUsb DiferencaDispositivos(const TDispositivosUsb &antes, const TDispositivosUsb &depois)
{
    TMudancasUsb m;
    // Both loops look up by path only: a path in both listings whose description changed is
    // neither removed nor inserted. Example: antes {a, b}, depois {b, c} gives Removidos a and
    // Inseridos c.
    for (const auto &[caminho, descricao] : antes) {
        if (!depois.contains(caminho))
            m.Removidos.emplace_back(caminho, descricao);
    }
    for (const auto &[caminho, descricao] : depois) {
        if (!antes.contains(caminho))
            m.Inseridos.emplace_back(caminho, descricao);
    }
    return m;
}

void AvisaDiferenca(IAvisoUsb &aviso, const TDispositivosUsb &antes, const TDispositivosUsb &depois)
{
    const TMudancasUsb mudancas = DiferencaDispositivos(antes, depois);
    for (const auto &[caminho, descricao] : mudancas.Removidos)
        emit aviso.OnUsbRemoval(&aviso, descricao, {}, {});
    for (const auto &[caminho, descricao] : mudancas.Inseridos)
        emit aviso.OnUsbInsertion(&aviso, descricao, {}, {});
}

QStringList MarcaDispositivos(const QStringList &pastas)
{
    QStringList marca;
    for (const QString &pasta : pastas) {
        // System: the class entries are links, listed whatever they point to.
        const QStringList nomes = QDir(pasta).entryList(
            QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &nome : nomes) {
            const QString caminho = pasta + u'/' + nome;
            // Each entry becomes "path>target"; an entry that is not a link gets an empty target.
            marca.append(caminho + u'>' + QFile::symLinkTarget(caminho));
        }
    }
    return marca;
}
