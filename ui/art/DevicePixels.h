#pragma once

#include <algorithm>
#include <cmath>

// Returns how many device pixels one layout pixel takes at a screen's pixel ratio: the whole number nearest it,
// at least one. Every edge and line the windows draw at a scaled screen is this wide, so none looks thinner
// than its neighbour.
inline int DevicePixelsPerLayoutPixel(double ratio)
{
    return std::max(1, static_cast<int>(std::lround(ratio)));
}
