#pragma once

#include "AnimationBounds.h"
#include "Int16.h"

class QWidget;
class ThreedPanel;

// The bounds of the About window's line, read from its widgets at the moment the animation asks: the width of the
// client area and the top of the contact panel, in twips. The animation reads them through this, not through the
// window, so no call runs from the animation back into the window that steps it.
class AboutWindowBounds final : public AnimationBounds {
public:
    // Reads the client area of `window` and the top of `contact` (neither owned; both must outlive this).
    AboutWindowBounds(const QWidget& window, const ThreedPanel& contact) : window_(&window), contact_(&contact) {}

    // The client width; fails, as an overflow, when it does not fit 16 bits.
    Int16 ClientWidth() const override;

    // The contact panel's top; fails as the panel's property does, or as an overflow.
    Int16 ContactTop() const override;

private:
    const QWidget* window_;
    const ThreedPanel* contact_;
};
