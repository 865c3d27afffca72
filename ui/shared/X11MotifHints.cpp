#include "X11MotifHints.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

void X11MotifHints::Write(xcb_connection_t* connection, std::uint32_t window, const std::array<std::uint32_t, 5>& words)
{
    static constexpr const char* Name = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(Name)), Name), nullptr);
    if (reply == nullptr)
        return;
    const xcb_atom_t atom = reply->atom;
    std::free(reply); // NOLINT(cppcoreguidelines-no-malloc): libxcb's own allocation
    // The property's type is its own name, as every Motif-aware client and window manager has it.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom, atom, 32,
                        static_cast<std::uint32_t>(words.size()), words.data());
    xcb_flush(connection);
}
