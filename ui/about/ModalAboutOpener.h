#pragma once

#include "AboutOpener.h"
#include "AboutParts.h"

class RandomSource;

// Opens the real About window modally, drawing its animation from the program's random source.
class ModalAboutOpener final : public AboutOpener {
public:
    // Opens windows built from the standard panels and picture.
    explicit ModalAboutOpener(RandomSource& random) : random_(random), parts_(standardParts_) {}

    // Opens windows built from the given parts (not owned; they must outlive the opener).
    ModalAboutOpener(RandomSource& random, AboutParts& parts) : random_(random), parts_(parts) {}

    // parts_ may name this opener's own standardParts_, which a copy would go on naming.
    ModalAboutOpener(const ModalAboutOpener&) = delete;
    ModalAboutOpener& operator=(const ModalAboutOpener&) = delete;
    ModalAboutOpener(ModalAboutOpener&&) = delete;
    ModalAboutOpener& operator=(ModalAboutOpener&&) = delete;
    ~ModalAboutOpener() override = default;

    // Creates the About window through the program-wide reference when it is empty, loads it and shows it
    // modally, without an owner but as the dialog of parent's window to the window system; returns once it has
    // closed (on the web at once: ModalDialog), or at once when it closed itself while loading.
    void OpenAbout(QWidget* parent) override;

private:
    RandomSource& random_;
    // Declared before parts_, so it is built before parts_ is bound to it and outlives every use through parts_.
    AboutParts standardParts_;
    AboutParts& parts_;
};
