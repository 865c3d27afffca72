#pragma once

#include "Int16.h"

// The colour codes in use, by name: each names a colour of the standard sixteen-colour palette. The cube keeps
// codes, not colours, so this is all the engine knows of them; ui/art's ConsolePalette says what each looks like.
namespace ColourCode {

inline constexpr Int16 Checkerboard = 6; // a tile picture of red and yellow squares, which no cube ever selects
inline constexpr Int16 Gray = 8;
inline constexpr Int16 LightBlue = 9;
inline constexpr Int16 LightGreen = 10;
inline constexpr Int16 LightCyan = 11;
inline constexpr Int16 LightRed = 12;
inline constexpr Int16 LightMagenta = 13;
inline constexpr Int16 Yellow = 14;
inline constexpr Int16 White = 15;

} // namespace ColourCode
