#include "link/DescricaoUsb.h"
#include "link/USBID.h"

#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>
#include <cerrno>
#include <libudev.h>
#include <unistd.h>

namespace {

constexpr const char *Subsistemas[] = {"tty", "hidraw"};
constexpr int BufferMonitor = 1024 * 1024;
constexpr int IntervaloSondagemMs = 2000; // without a udev daemon there are no notices

// The folders whose entries are the devices of Subsistemas.
QStringList PastasClasse()
{
    QStringList pastas;
    for (const char *s : Subsistemas)
        pastas.append(QStringLiteral("/sys/class/") + QLatin1StringView(s));
    return pastas;
}

QString Texto(const char *s)
{
    return s ? QString::fromUtf8(s) : QString();
}

TPropriedadesUsb Propriedades(udev_device *dispositivo)
{
    TPropriedadesUsb p;
    p.Subsistema = Texto(udev_device_get_subsystem(dispositivo));
    p.Nome = Texto(udev_device_get_sysname(dispositivo));
    p.DriverUsb = Texto(udev_device_get_property_value(dispositivo, "ID_USB_DRIVER"));
    // The device tree is there for a present device, with or without udevd.
    if (udev_device_get_parent_with_subsystem_devtype(dispositivo, "usb-serial", nullptr))
        p.ConversorSerial = true;
    if (udev_device *interfaceUsb =
            udev_device_get_parent_with_subsystem_devtype(dispositivo, "usb", "usb_interface")) {
        if (const char *driver = udev_device_get_driver(interfaceUsb))
            p.DriverUsb = QString::fromUtf8(driver);
    }
    return p;
}

} // namespace

struct TUsbClass::TPlataforma
{
    TUsbClass &Dono;
    udev *Udev = nullptr;
    udev_monitor *Monitor = nullptr;
    std::unique_ptr<QSocketNotifier> Aviso;
    QTimer Sondagem;
    TDispositivosUsb Presentes;
    QStringList Marca; // the class folders when Presentes was listed

    explicit TPlataforma(TUsbClass &dono) : Dono(dono)
    {
        Udev = udev_new();
        if (!Udev)
            return;
        Marca = MarcaDispositivos(PastasClasse());
        Presentes = Enumera();
        const bool daemon = ::access("/run/udev/control", F_OK) == 0;
        if (daemon && AbreMonitor())
            return;
        QObject::connect(&Sondagem, &QTimer::timeout, &Dono, [this] { Sonda(); });
        Sondagem.start(IntervaloSondagemMs);
    }

    ~TPlataforma()
    {
        Aviso.reset();
        if (Monitor)
            udev_monitor_unref(Monitor);
        if (Udev)
            udev_unref(Udev);
    }

    bool AbreMonitor()
    {
        Monitor = udev_monitor_new_from_netlink(Udev, "udev");
        if (!Monitor)
            return false;
        for (const char *s : Subsistemas)
            udev_monitor_filter_add_match_subsystem_devtype(Monitor, s, nullptr);
        udev_monitor_set_receive_buffer_size(Monitor, BufferMonitor);
        if (udev_monitor_enable_receiving(Monitor) < 0) {
            udev_monitor_unref(Monitor);
            Monitor = nullptr;
            return false;
        }
        Aviso =
            std::make_unique<QSocketNotifier>(udev_monitor_get_fd(Monitor), QSocketNotifier::Read);
        QObject::connect(Aviso.get(), &QSocketNotifier::activated, &Dono, [this] { Drena(); });
        return true;
    }

    TDispositivosUsb Enumera()
    {
        TDispositivosUsb lista;
        udev_enumerate *e = udev_enumerate_new(Udev);
        if (!e)
            return lista;
        for (const char *s : Subsistemas)
            udev_enumerate_add_match_subsystem(e, s);
        udev_enumerate_scan_devices(e);
        udev_list_entry *entrada = nullptr;
        udev_list_entry_foreach(entrada, udev_enumerate_get_list_entry(e))
        {
            const char *caminho = udev_list_entry_get_name(entrada);
            udev_device *d = udev_device_new_from_syspath(Udev, caminho);
            if (!d)
                continue;
            const QString descricao = DescricaoDispositivo(Propriedades(d));
            if (!descricao.isEmpty())
                lista.emplace(QString::fromUtf8(caminho), descricao);
            udev_device_unref(d);
        }
        udev_enumerate_unref(e);
        return lista;
    }

    // Every queued notice is taken, so the notifier does not fire again for old ones.
    void Drena()
    {
        for (;;) {
            errno = 0;
            udev_device *d = udev_monitor_receive_device(Monitor);
            if (!d) {
                if (errno == ENOBUFS)
                    Reenumera(); // notices were lost: compare with what is there now
                return;
            }
            Trata(d);
            udev_device_unref(d);
        }
    }

    void Trata(udev_device *d)
    {
        const QString acao = Texto(udev_device_get_action(d));
        const QString caminho = Texto(udev_device_get_syspath(d));
        if (acao == QLatin1StringView("add")) {
            const QString descricao = DescricaoDispositivo(Propriedades(d));
            if (descricao.isEmpty())
                return;
            Presentes.insert_or_assign(caminho, descricao);
            emit Dono.OnUsbInsertion(&Dono, descricao, {}, {});
        } else if (acao == QLatin1StringView("remove")) {
            // The device tree is gone; its description was kept when it came.
            const auto it = Presentes.find(caminho);
            QString descricao =
                it != Presentes.end() ? it->second : DescricaoDispositivo(Propriedades(d));
            if (it != Presentes.end())
                Presentes.erase(it);
            if (!descricao.isEmpty())
                emit Dono.OnUsbRemoval(&Dono, descricao, {}, {});
        }
    }

    // The full listing only when a device node came, went or moved. The mark
    // is taken first: a device that comes during the listing shows in the
    // next mark, so it is listed again then and never missed.
    void Sonda()
    {
        QStringList marca = MarcaDispositivos(PastasClasse());
        if (marca == Marca)
            return;
        Marca = std::move(marca);
        Reenumera();
    }

    void Reenumera()
    {
        TDispositivosUsb antes = std::exchange(Presentes, Enumera());
        AvisaDiferenca(Dono, antes, Presentes);
    }
};

TUsbClass::TUsbClass(QObject *parent)
    : IAvisoUsb(parent), FPlataforma(std::make_unique<TPlataforma>(*this))
{
}

TUsbClass::~TUsbClass() = default;
