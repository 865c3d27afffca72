#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Shows a modal message box with a single OK button; tests replace it so nothing blocks.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Shows text under title with the given icon (NoIcon for none) and returns once it is dismissed
    // (on the web at once: ModalDialog).
    virtual void Show(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) = 0;
};
