// Fuzz target of the template reader: any bytes are read as a template; what
// is read is saved, read again and must give the same bytes, and drawn on a
// small image, all without crashing, hanging or growing without bound.
#include "reportengine/FormatoFr3.h"
#include "reportengine/Renderizador.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    static int argc = 3;
    static char nome[] = "fuzz_modelo", opcao[] = "-platform", plataforma[] = "offscreen";
    static char *argv[] = {nome, opcao, plataforma, nullptr};
    static QGuiApplication app(argc, argv);

    const QByteArray bytes(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
    const TLeituraModelo lido = LeModelo(bytes);
    if (!lido.Ok()) {
        if (!lido.Modelo.Vazio())
            std::abort();
        return 0;
    }
    const QByteArray salvo = GravaModelo(lido.Modelo);
    const TLeituraModelo relido = LeModelo(salvo);
    if (!relido.Ok() || GravaModelo(relido.Modelo) != salvo)
        std::abort();

    QImage imagem(80, 110, QImage::Format_RGB32);
    QPainter painter(&imagem);
    TRenderizador renderizador(lido.Modelo);
    for (int pagina : renderizador.PaginasImpressas())
        renderizador.DesenhaPagina(painter, pagina, 10);
    return 0;
}
