#include "ui/style/Translucency.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdlib>
#include <optional>
#include <xcb/xcb.h>

namespace {

std::optional<bool> &overridden()
{
    static std::optional<bool> value;
    return value;
}

bool x11Compositing()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    // The screen the display name names (":0.1" is screen 1), as Qt connected to it.
    char *host = nullptr;
    int display = 0;
    int screen = 0;
    if (!xcb_parse_display(nullptr, &host, &display, &screen))
        screen = 0;
    std::free(host);
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, quint16(name.size()), name.constData()), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    if (selection == XCB_ATOM_NONE) // no compositor has ever claimed it
        return false;
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    if (!owner)
        return false;
    const bool owned = owner->owner != XCB_NONE;
    std::free(owner);
    return owned;
}

} // namespace

bool Translucency::available()
{
    if (overridden())
        return *overridden();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return x11Compositing();
    return true;
}

void Translucency::setOverride(bool translucent)
{
    overridden() = translucent;
}
