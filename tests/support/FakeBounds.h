#pragma once

#include "AnimationBounds.h"
#include "Int16.h"

// The one fake of the bouncing line's bounds: the width and contact top a test sets, other than the About
// window's, so a test sees that the animation takes them from its source. It records nothing.
class FakeBounds final : public AnimationBounds {
public:
    FakeBounds(Int16 width, Int16 contactTop) : width_(width), contactTop_(contactTop) {}

    Int16 ClientWidth() const override { return width_; }
    Int16 ContactTop() const override { return contactTop_; }

    void SetContactTop(Int16 contactTop) { contactTop_ = contactTop; }

private:
    Int16 width_;
    Int16 contactTop_;
};
