// The frame's hints on X11: the Motif window manager hints, which window managers
// read for the buttons they draw.
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <array>
#include <cstring>

#include "WindowFrame.h"

namespace travo {
namespace {

enum : std::uint32_t {
    kFunctions = 1u << 0,
    kDecorations = 1u << 1,
    kFuncMove = 1u << 2,
    kFuncMinimize = 1u << 3,
    kFuncClose = 1u << 5,
    kDecorBorder = 1u << 1,
    kDecorTitle = 1u << 3,
    kDecorMenu = 1u << 4,
    kDecorMinimize = 1u << 5,
};

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

} // namespace

void AskFixedFrame(WId window, bool minimizable) {
    // Only on the X11 window system itself: the offscreen one may answer for X11
    // without a connection.
    if (QGuiApplication::platformName() != u"xcb") return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    const xcb_atom_t hints = Atom(c, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE) return;
    // Set after Qt's own, which it writes once when the native window is made.
    const auto id = static_cast<xcb_window_t>(window);
    const std::array<std::uint32_t, 5> value = {
        kFunctions | kDecorations, kFuncMove | kFuncClose | (minimizable ? kFuncMinimize : 0u),
        kDecorBorder | kDecorTitle | kDecorMenu | (minimizable ? kDecorMinimize : 0u), 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, hints, hints, 32,
                        static_cast<std::uint32_t>(value.size()), value.data());
    xcb_flush(c);
}

} // namespace travo
