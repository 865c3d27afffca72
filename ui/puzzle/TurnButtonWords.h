#pragma once

#include "Int16.h"

#include <QString>

// What a screen reader says of a turn button: a short name heard on every Tab, and the detail after it (also the
// button's tool tip).
struct TurnButtonWords {
    QString name;
    QString description;

    // A layer button, as the player sees it: rows counted from the top, columns from the left, 1 to 4.
    static TurnButtonWords ForLayerMove(Int16 move);

    // ButtonCube(index), 0 to 5: which face goes where, and which hidden face comes into view.
    static TurnButtonWords ForCubeTurn(Int16 index);
};
