#pragma once

#include "LineAnimation.h"

#include <array>
#include <cstddef>
#include <string>

// The line animation's members as the tests read them, in plain C++ for the tests that run without Qt.
namespace AnimationMembers {

// Returns the members as one line, so a failed comparison shows every value.
inline std::string Describe(const LineAnimation::Members& m)
{
    const auto n = [](Int16 value) { return std::to_string(value); };
    return "tick " + n(m.TickCount) + " colour " + n(m.LineColour) + " p1 (" + n(m.LineX1) + ", " + n(m.LineY1) +
           ") p2 (" + n(m.LineX2) + ", " + n(m.LineY2) + ") v1 (" + n(m.SpeedX1) + ", " + n(m.SpeedY1) + ") v2 (" +
           n(m.SpeedX2) + ", " + n(m.SpeedY2) + ")";
}

// Returns the position of end point coordinate `axis`: 0 x1, 1 y1, 2 x2, 3 y2.
inline Int16& Position(LineAnimation::Members& m, int axis)
{
    const std::array<Int16*, 4> positions {&m.LineX1, &m.LineY1, &m.LineX2, &m.LineY2};
    return *positions.at(static_cast<std::size_t>(axis));
}

// Returns the speed along `axis`, numbered as for Position.
inline Int16& Speed(LineAnimation::Members& m, int axis)
{
    const std::array<Int16*, 4> speeds {&m.SpeedX1, &m.SpeedY1, &m.SpeedX2, &m.SpeedY2};
    return *speeds.at(static_cast<std::size_t>(axis));
}

} // namespace AnimationMembers
