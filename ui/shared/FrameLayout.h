#pragma once

#include <QObject>

#include <array>
#include <cstdint>

class QEvent;
class QWidget;

// Gives a top-level window the frame it is laid out with. Windows takes it from Qt's window flags (a fixed border
// is a dialog frame there). X11 window managers read it from _MOTIF_WM_HINTS, which Qt fills from the flags only in
// part: a title bar without buttons gets a functions word alone, and a window manager then draws its whole set of
// decorations. So on X11 both words are written in full each time the window gets a native window, before it is
// shown. Window managers that read only some of the words (openbox: the title and the border) draw what they will.
class FrameLayout final : public QObject {
    Q_OBJECT

public:
    // What the frame offers the player.
    struct Offer {
        bool sizable;        // a border that can be dragged; else a fixed dialog border
        bool systemMenu;     // the title bar's system menu
        bool minimizeButton; // and its buttons
        bool maximizeButton;
        bool closeButton;
    };

    // The five words of _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
    using MotifHints = std::array<std::uint32_t, 5>;

    // Sets the window's flags for its type (Qt::Window or Qt::Dialog) and the offer; parented to the window, it
    // keeps the X11 hints for as long as the window lives.
    FrameLayout(QWidget& window, Qt::WindowType type, Offer offer);

    // The window flags that make Qt lay out the offer.
    static Qt::WindowFlags WindowFlags(Qt::WindowType type, Offer offer);

    // The X11 hints that state the offer: every function and decoration it has, and no other.
    static MotifHints MotifHintsOf(Offer offer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    Offer offer_;
};
