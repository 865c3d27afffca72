#pragma once

#include "MessageBoxes.h"

// The real message boxes: a QMessageBox shown application-modal (ModalDialog).
class QtMessageBoxes final : public MessageBoxes {
public:
    // Shows a modal QMessageBox with only an OK button.
    void Show(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) override;
};
