#pragma once

#include <QMargins>

class QWidget;

// The frame that the window system draws around a top-level window: its borders and title bar.
namespace WindowFrame {

// Returns the frame's width on each side of the window's client area, creating the native window if need be.
// Windows and macOS know it once the window exists; X11 only once it is shown, so there the window manager is
// asked beforehand, as freedesktop's window-manager hints provide. Zero where nobody can tell (no window manager).
QMargins MarginsOf(QWidget& window);

} // namespace WindowFrame
