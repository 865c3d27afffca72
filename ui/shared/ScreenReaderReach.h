#pragma once

// Lets a screen reader that starts after the game still find it. Call before the QApplication exists.
// On Linux and the BSDs Qt joins the accessibility bus only if a screen reader was running when the bus
// appeared, and in Qt 6.4 it never notices one that starts later; this tells Qt to join whenever the bus is
// there. It costs nothing without an accessibility bus. Other platforms need nothing: their screen readers
// always reach every program.
void KeepReachableByScreenReaders();
