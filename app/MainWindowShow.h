#pragma once

class QWidget;

// Shows the puzzle window as the platform presents a program's main window: a top-level window of the desktop, or
// on the web the page's one window, at its laid-out size in a canvas of that size.
void ShowMainWindow(QWidget& window);
