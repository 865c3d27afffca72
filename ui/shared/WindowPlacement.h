#pragma once

class QWidget;

// Moves a top-level window so that its frame (title bar, borders) and not just its client area is centred on its
// screen, before it is first shown, so it never jumps. Where the compositor places every window itself (Wayland),
// the window is left to it.
void CentreOnScreen(QWidget& window);
