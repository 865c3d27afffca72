#pragma once

#include "MessageBoxes.h"

// The real message boxes: a QMessageBox run modally.
class QtMessageBoxes final : public MessageBoxes {
public:
    // Runs a modal QMessageBox with only an OK button.
    void Show(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) override;
};
