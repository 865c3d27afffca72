#pragma once

#include "AboutOpener.h"

class RandomSource;

// Opens the real About window modally, drawing its animation from the program's random source.
class ModalAboutOpener final : public AboutOpener {
public:
    explicit ModalAboutOpener(RandomSource& random) : random_(random) {}

    // Shows the About window modally and returns once it has closed.
    void OpenAbout(QWidget* parent) override;

private:
    RandomSource& random_;
};
