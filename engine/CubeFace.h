#pragma once

#include "Int16.h"

#include <array>
#include <cstddef>

// A face of the cube, by the number the design gives it. A type of its own, not a bare Int16, so that a face can
// never be passed where a tile, a row or a colour code is meant.
enum class CubeFace : Int16 { Left = 0, Right = 1, BackRight = 2, BackLeft = 3, Top = 4, Bottom = 5 };

// The six faces in number order.
inline constexpr std::array<CubeFace, 6> AllCubeFaces {CubeFace::Left,     CubeFace::Right, CubeFace::BackRight,
                                                       CubeFace::BackLeft, CubeFace::Top,   CubeFace::Bottom};

// The face's number, 0 to 5: its place in arrays that hold something per face.
constexpr std::size_t FaceIndex(CubeFace face)
{
    return static_cast<std::size_t>(face);
}
