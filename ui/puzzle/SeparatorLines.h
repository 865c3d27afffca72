#pragma once

#include <QWidget>

class QPaintEvent;

// The grey line and the white one under it along the top of the client area, below the menu bar: one layout
// pixel each, drawn in whole device pixels so that on a scaled screen both are equally tall. Two widgets of one
// pixel each could not be: Qt rounds each one's edges to device pixels on its own, and at 150 % the three device
// rows of two layout pixels split one and two.
class SeparatorLines final : public QWidget {
    Q_OBJECT

public:
    // Both lines and the room the rounding to device pixels needs below them, in layout pixels.
    static constexpr int Height = 3;

    explicit SeparatorLines(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
