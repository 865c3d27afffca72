/*
 * Uses the colour code directly as the index into a fixed table, so the order of the entries is
 * what gives each code its colour.
 */
#include "ConsolePalette.h"

#include <array>

QColor ConsolePalette::Colour(Int16 code)
{
    static const std::array<QColor, ColourCount> colours {{
        {0, 0, 0},
        {0, 0, 128},
        {0, 128, 0},
        {0, 128, 128},
        {128, 0, 0},
        {128, 0, 128},
        {128, 128, 0},
        {192, 192, 192},
        {128, 128, 128},
        {0, 0, 255},
        {0, 255, 0},
        {0, 255, 255},
        {255, 0, 0},
        {255, 0, 255},
        {255, 255, 0},
        {255, 255, 255},
    }};
    // Must come before the cast, which would turn -1 into a huge index.
    if (!Contains(code)) {
        return Qt::black;
    }
    return colours[static_cast<std::size_t>(code)];
}
