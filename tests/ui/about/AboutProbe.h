#pragma once

class QObject;
class QPushButton;
class QTimer;
class QWidget;

// The About window as its tests reach it: the bounds its line keeps to, written out here apart from the window's
// own layout so that a moved bound shows, and its controls found by their control names.
namespace AboutProbe {

inline constexpr int Width = 5535;      // W: the client width in twips, the bound of x
inline constexpr int ContactTop = 4440; // T: pnlEMail's top in twips, the bound of y

// Returns aCmdButtons(index): 0 "&OK", 1 "&Clear".
QPushButton* Button(const QWidget& window, int index);

// Returns aTimers(0), the animation timer.
QTimer* Timer(const QObject& window);

// Returns whether any About window is still a top-level widget, a closed one not yet deleted included.
bool AnyAboutWindowLeft();

} // namespace AboutProbe
