#pragma once

#include "CubeState.h"

#include <string>

// The cube as ResetCube leaves it.
inline CubeState SolvedCube()
{
    CubeState cube;
    cube.SetSolvedColours();
    return cube;
}

// Names the first tile whose colour differs between two cubes, or returns "" when every tile matches (the
// snapshots aside).
inline std::string DifferentTiles(const CubeState& actual, const CubeState& expected)
{
    for (const CubeFace face : AllCubeFaces) {
        for (Int16 tile = 0; tile < CubeState::TileCount; ++tile) {
            if (actual.Cube(face, tile) != expected.Cube(face, tile)) {
                return "face " + std::to_string(FaceIndex(face)) + " tile " + std::to_string(tile) + " is " +
                       std::to_string(actual.Cube(face, tile)) + ", not " + std::to_string(expected.Cube(face, tile));
            }
        }
    }
    return {};
}

// Returns whether two cubes show the same colour on every tile (their snapshots aside).
inline bool SameTiles(const CubeState& a, const CubeState& b)
{
    return DifferentTiles(a, b).empty();
}

// Every sticker its own colour, so any misplaced tile shows.
inline CubeState NumberedCube()
{
    CubeState cube;
    for (const CubeFace face : AllCubeFaces) {
        for (Int16 tile = 0; tile < CubeState::TileCount; ++tile) {
            cube.SetCube(face, tile, static_cast<Int16>(FaceIndex(face) * CubeState::TileCount + tile));
        }
    }
    return cube;
}
