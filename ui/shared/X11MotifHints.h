#pragma once

#include <array>
#include <cstdint>

struct xcb_connection_t;

// The Motif window-manager hints of an X11 window (_MOTIF_WM_HINTS), which window managers read for the functions
// and decorations a window's frame offers.
namespace X11MotifHints {

// Replaces the window's hints with the five words given: flags, functions, decorations, input mode, status.
void Write(xcb_connection_t* connection, std::uint32_t window, const std::array<std::uint32_t, 5>& words);

} // namespace X11MotifHints
