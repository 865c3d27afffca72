#pragma once

#include "MessageBoxes.h"

#include <QGuiApplication>
#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

// The one fake of the message-box seam: records every box asked for (its parent, title, text, icon, and whether
// an override cursor was still set) instead of showing it, so no test blocks, and runs an optional stand-in for
// the time a modal box would stand open.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    struct Box {
        QWidget* parent;
        QString title;
        QString text;
        QMessageBox::Icon icon;
        bool cursorOverridden; // an override cursor was still set when the box showed
    };

    void Show(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) override
    {
        shown.push_back({parent, title, text, icon, QGuiApplication::overrideCursor() != nullptr});
        if (whileShown)
            whileShown(shown.size() - 1);
    }

    // Returns the text of the last box shown, or an empty text when none was.
    QString LastText() const { return shown.empty() ? QString() : shown.back().text; }

    std::vector<Box> shown;
    // Runs while the box at this index of `shown` would stand open: a nested event loop, a failure.
    std::function<void(std::size_t index)> whileShown;
};
