#pragma once

#include <QWidget>

class QPaintEvent;

// Paints the window's grey line and the white one under it, along the top of the client area below the menu bar,
// as the window last placed them: one layout pixel each, drawn in whole device pixels so that on a scaled screen
// both are equally tall. Two widgets of one pixel each could not be: Qt rounds each one's edges to device pixels
// on its own, and at 150 % the three device rows of two layout pixels split one and two.
class SeparatorLines final : public QWidget {
    Q_OBJECT

public:
    // Both lines and the space the rounding to device pixels needs below them, in layout pixels.
    static constexpr int Height = 3;

    // A one-pixel line from X1 to X2 along row Y, in layout pixels of this widget (Y is 0 or 1).
    struct Line {
        int X1 = 0;
        int X2 = 0;
        int Y = 0;
    };

    explicit SeparatorLines(QWidget* parent);

    void Place(const Line& grayLine, const Line& whiteLine);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Line gray_;
    Line white_;
};
