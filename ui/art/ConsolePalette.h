#pragma once

#include "Int16.h"

#include <QColor>

// The standard sixteen-colour palette that colour codes name: tiles use 9 to 15, the About lines 8 to 15.
class ConsolePalette {
public:
    static constexpr Int16 ColourCount = 16;

    // Returns whether code names a colour of the palette (0 to 15).
    static bool Contains(Int16 code) { return code >= 0 && code < ColourCount; }

    // Returns colour `code` (0 to 15); black for any other code.
    static QColor Colour(Int16 code);
};
