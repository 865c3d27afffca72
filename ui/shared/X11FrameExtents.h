#pragma once

#include <QMargins>

#include <cstdint>

struct xcb_connection_t;

// Asks an X11 window manager how wide a frame it will give a window that is not mapped yet
// (_NET_REQUEST_FRAME_EXTENTS of the freedesktop window-manager hints).
namespace X11FrameExtents {

// Returns the frame the window manager announces for the window; zero when it offers no such answer or gives
// none within a fifth of a second.
QMargins Request(xcb_connection_t* connection, std::uint32_t window);

} // namespace X11FrameExtents
