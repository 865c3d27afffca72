#pragma once

#include "Int16.h"

#include <QString>

// What a screen reader says of a turn button: a short name heard on every Tab and in the report of its move,
// without punctuation a reader would speak, and the detail after it, which says everything the move changes. The
// tool tip is the shorter detail the window has always shown.
struct TurnButtonWords {
    QString name;
    QString description;
    QString toolTip;

    // A layer button, as the player sees it: rows counted from the top, columns from the left, 1 to 4.
    static TurnButtonWords ForLayerMove(Int16 move);

    // ButtonCube(index), 0 to 5: which face goes where, and which hidden face comes into view.
    static TurnButtonWords ForCubeTurn(Int16 index);
};
