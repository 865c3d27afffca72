#pragma once

#include "CubeState.h"

// The cube as ResetCube leaves it.
inline CubeState SolvedCube()
{
    CubeState cube;
    cube.SetSolvedColours();
    return cube;
}

// Every sticker its own colour, so any misplaced tile shows.
inline CubeState NumberedCube()
{
    CubeState cube;
    for (Int16 face = 0; face < CubeState::FaceCount; ++face) {
        for (Int16 tile = 0; tile < CubeState::TileCount; ++tile) {
            cube.SetCube(face, tile, static_cast<Int16>(face * CubeState::TileCount + tile));
        }
    }
    return cube;
}
