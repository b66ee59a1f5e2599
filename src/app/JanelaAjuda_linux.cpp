/*
 * Finds the help viewer's window on an X11 desktop through the xcb connection Qt already holds.
 * The window manager's client list is read from the root window, then each window's title. The
 * manager is asked to activate the first window whose title starts with the caption. Without xcb
 * support in Qt the function always returns false.
 */
#include "app/JanelaAjuda.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace {

// xcb replies are malloc'd buffers the caller must free. This deleter frees them on every return
// path.
struct LiberaXcb
{
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using RespostaXcb = std::unique_ptr<T, LiberaXcb>;

xcb_atom_t Atomo(xcb_connection_t *c, const char *nome)
{
    // Called with only_if_exists set, so an atom the server does not know comes back as
    // XCB_ATOM_NONE instead of being created; a failed reply also gives NONE.
    const RespostaXcb<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, static_cast<uint16_t>(qstrlen(nome)), nome), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QString Titulo(xcb_connection_t *c, xcb_window_t janela, xcb_atom_t nomeNet, xcb_atom_t utf8)
{
    // The UTF-8 _NET_WM_NAME is tried first, then the older Latin-1 WM_NAME. A property that is
    // missing, empty or not 8-bit is skipped.
    for (const auto &[propriedade, tipo] :
         {std::pair{nomeNet, utf8},
          std::pair{xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_STRING)}}) {
        if (propriedade == XCB_ATOM_NONE)
            continue;
        const RespostaXcb<xcb_get_property_reply_t> r(xcb_get_property_reply(
            c, xcb_get_property(c, 0, janela, propriedade, tipo, 0, 1024), nullptr));
        if (!r || r->format != 8 || xcb_get_property_value_length(r.get()) <= 0)
            continue;
        const auto *dados = static_cast<const char *>(xcb_get_property_value(r.get()));
        const int tamanho = xcb_get_property_value_length(r.get());
        return tipo == utf8 ? QString::fromUtf8(dados, tamanho)
                            : QString::fromLatin1(dados, tamanho);
    }
    return {};
}

std::vector<xcb_window_t> JanelasDoGerenciador(xcb_connection_t *c, xcb_window_t raiz,
                                               xcb_atom_t lista)
{
    const RespostaXcb<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c, xcb_get_property(c, 0, raiz, lista, XCB_ATOM_WINDOW, 0, 4096), nullptr));
    if (!r || r->format != 32)
        return {};
    const auto *janelas = static_cast<const xcb_window_t *>(xcb_get_property_value(r.get()));
    // The value length is in bytes and each window id takes 4 of them, so 40 bytes give 10
    // windows.
    return {janelas, janelas + xcb_get_property_value_length(r.get()) / 4};
}

} // namespace

// On an X11 desktop the window manager lists its windows (_NET_CLIENT_LIST)
// and brings one forward, un-minimising it, when asked (_NET_ACTIVE_WINDOW).
// Viewers add their own name to the document's title, so a title that
// begins with the caption is the help window.
bool RestauraJanelaAjuda(const QString &legenda)
{
    // With no GUI application or on a platform that is not X11, there is no connection, and the
    // function returns false.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t lista = Atomo(c, "_NET_CLIENT_LIST");
    const xcb_atom_t ativa = Atomo(c, "_NET_ACTIVE_WINDOW");
    // Without these atoms the window manager offers no list or activation.
    if (lista == XCB_ATOM_NONE || ativa == XCB_ATOM_NONE)
        return false;
    const xcb_atom_t nomeNet = Atomo(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atomo(c, "UTF8_STRING");
    for (const xcb_window_t janela : JanelasDoGerenciador(c, raiz, lista)) {
        if (!Titulo(c, janela, nomeNet, utf8).startsWith(legenda))
            continue;
        xcb_client_message_event_t pedido = {};
        pedido.response_type = XCB_CLIENT_MESSAGE;
        pedido.format = 32;
        pedido.window = janela;
        pedido.type = ativa;
        pedido.data.data32[0] = 2; // asked for by the operator, as a task bar would
        pedido.data.data32[1] = XCB_CURRENT_TIME;
        // The request must go to the root window with the substructure masks for the window
        // manager to receive it. data32[1] is the request's timestamp.
        xcb_send_event(c, 0, raiz,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&pedido));
        // Sends the request now instead of leaving it buffered; true only means it was sent.
        xcb_flush(c);
        return true;
    }
    return false;
}

#else

// Without X11 (Wayland, for instance) other programs' windows are out of reach.
bool RestauraJanelaAjuda(const QString &)
{
    return false;
}

#endif
