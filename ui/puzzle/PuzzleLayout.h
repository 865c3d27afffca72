#pragma once

#include "Int16.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

// Where the puzzle window's controls stand in its client area, in pixels, and the order Tab visits them.
namespace PuzzleLayout {

inline constexpr QSize LayerButtonSize {9, 13};
inline constexpr QSize CubeButtonSize {25, 25};
inline constexpr QRect StartOverGeometry {64, 296, 89, 25};
inline constexpr QRect NextHintGeometry {168, 296, 89, 25};
inline constexpr QRect YouWonGeometry {24, 16, 273, 25};

// Returns the top-left corner of layer move `move`'s button, which stands at one end of the strip it turns.
QPoint LayerButtonPosition(Int16 move);

// Where a cube button stands, and its caption: empty, or a single space for the last two, as they were laid out.
struct CubeButtonPlace {
    QPoint position;
    const char* caption;
};

// ButtonCube(0) to ButtonCube(5).
inline constexpr std::array<CubeButtonPlace, 6> CubeButtons {{
    {{48, 136}, ""},
    {{88, 224}, ""},
    {{248, 136}, ""},
    {{208, 56}, ""},
    {{88, 56}, " "},
    {{208, 224}, " "},
}};

// The layer buttons in focus order, after Start Over, Next Hint and the six cube buttons.
inline constexpr std::array<Int16, 24> LayerFocusOrder {16, 17, 18, 19, 7, 6, 5, 4, 11, 10, 9,  8,
                                                        15, 14, 13, 12, 3, 2, 1, 0, 24, 25, 26, 27};

} // namespace PuzzleLayout
