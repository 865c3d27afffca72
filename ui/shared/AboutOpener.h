#pragma once

class QWidget;

// Opens the About window modally; tests replace it so nothing blocks.
class AboutOpener {
public:
    virtual ~AboutOpener() = default;

    // Shows the About window modally and returns once it has closed (on the web at once: ModalDialog).
    virtual void OpenAbout(QWidget* parent) = 0;
};
