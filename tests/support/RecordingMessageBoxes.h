#pragma once

#include "MessageBoxes.h"

#include <QGuiApplication>
#include <QString>

#include <vector>

// Records every box the window asks for instead of showing it, so no test blocks.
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
    }

    // Returns the text of the last box shown, or an empty text when none was.
    QString LastText() const { return shown.empty() ? QString() : shown.back().text; }

    std::vector<Box> shown;
};
