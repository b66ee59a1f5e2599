// libFuzzer target for the protocol's line assembly: any bytes, cut into any
// deliveries, over the serial and HID paths, under a comma or a point locale.
// Checks that nothing crashes, the line buffer stays bounded, only
// well-formed lines reach the pipeline and their values read as numbers.
#include "common/LocaleNumerico.h"
#include "link/EstadoInterface.h"
#include "link/IProcessaCampo.h"
#include "link/Protocolo.h"
#include "link/ValorCampo.h"

#include <QByteArray>
#include <QLocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

class TVerifica : public IProcessaCampo
{
public:
    void ProcessaCampo(QChar letra, const QString &valor) noexcept override
    {
        if (letra < u'A' || letra > u'G')
            std::abort();
        if (letra == u'F' && valor == QLatin1StringView("F"))
            return;
        const QChar decimal = SeparadorDecimal();
        for (QChar c : valor) {
            if (!(c >= u'0' && c <= u'9') && c != decimal)
                std::abort();
        }
        // Read as the pipeline reads it: a value it takes is a finite
        // number of at least 0, and a refused one leaves the field alone.
        float v = -1.0f;
        if (LeValorCampo(valor, v) ? !(std::isfinite(v) && v >= 0.0f) : v != -1.0f)
            std::abort();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    if (tamanho < 2)
        return 0;
    // First byte: locale and path; second: the size of each delivery.
    const bool virgula = dados[0] & 1;
    const bool hid = dados[0] & 2;
    const size_t pedaco = size_t(dados[1]) + 1;
    static const QLocale pt(QStringLiteral("pt_BR"));
    static const QLocale en(QStringLiteral("en_US"));
    QLocale::setDefault(virgula ? pt : en);

    TEstadoInterface estado;
    TProtocolo protocolo(estado);
    TVerifica verifica;
    protocolo.DefineReceptor(&verifica);
    for (size_t i = 2; i < tamanho; i += pedaco) {
        const size_t n = std::min(pedaco, tamanho - i);
        const QByteArray bytes(reinterpret_cast<const char *>(dados + i), qsizetype(n));
        if (hid)
            protocolo.RecebeHid(bytes);
        else
            protocolo.RecebeSerial(bytes);
        if (protocolo.LinhaRecebida().size() > TProtocolo::TamanhoMaximoLinha)
            std::abort();
    }
    return 0;
}
