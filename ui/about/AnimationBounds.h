#pragma once

#include "Int16.h"

// Where the About window's line may go, read from the window each time the animation needs it.
// Both in twips; either read may fail by throwing, like any property of the window.
class AnimationBounds {
public:
    virtual ~AnimationBounds() = default;

    // Returns W, the width of the client area: x stays below it.
    virtual Int16 ClientWidth() const = 0;

    // Returns T, the top edge of the contact panel: y stays below it.
    virtual Int16 ContactTop() const = 0;
};
