#pragma once

#include "LineAnimation.h"
#include "MessageBoxes.h"

#include <QImage>
#include <QString>

#include <vector>

// Records every box it is asked for and, like a real modal box, runs a nested event loop while it is "open",
// so timers keep firing behind it. Notes the box's parent, the About window, and what its animation and picture
// were when the box opened and when it closed.
class SpinningMessageBoxes final : public MessageBoxes {
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        const QWidget* parent;
        const QWidget* about;            // the About window when the box opened, or null
        LineAnimation::Members openedAt; // its animation then, and when the box closed
        LineAnimation::Members closedAt;
        QImage pictureOpenedAt;
        QImage pictureClosedAt;
        bool cursorOverridden; // an override cursor was still set when the box showed
    };

    // Spins for spinMs milliseconds per box (0: returns at once).
    explicit SpinningMessageBoxes(int spinMs = 150) : spinMs_(spinMs) {}

    void Show(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) override;

    std::vector<Box> shown;
    int deepestNesting = 0;

private:
    int spinMs_;
    int nesting_ = 0;
};
