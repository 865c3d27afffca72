#pragma once

#include "Int16.h"

#include <array>

// The 96 tile colours of the 4x4x4 cube, the solved colour of each face and the
// snapshot of the last scrambled position. Pure data and permutations: never draws.
//
// Faces: 0 left, 1 right, 2 back-right, 3 back-left, 4 top, 5 bottom.
// Tiles: 4 * row + column as the face is seen from outside the cube.
class CubeState {
public:
    static constexpr Int16 FaceCount = 6;
    static constexpr Int16 TileCount = 16;

    // The 24 layer moves; 20 to 23 name no move.
    static constexpr std::array<Int16, 24> LayerMoves {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                       12, 13, 14, 15, 16, 17, 18, 19, 24, 25, 26, 27};

    // Returns the solved colour code of a face (9, 13, 11, 12, 14, 10 for faces 0 to 5).
    static Int16 SolvedColour(Int16 face);

    // Returns the inverse of a layer move: m + 8 for 0-7 and 16-19, m - 8 for 8-15 and 24-27.
    static Int16 InverseMove(Int16 move);

    // Returns the colour of a tile (Cube(face, tile)).
    Int16 Cube(Int16 face, Int16 tile) const { return cube_[face][tile]; }

    // Sets the colour of a tile.
    void SetCube(Int16 face, Int16 tile, Int16 colour) { cube_[face][tile] = colour; }

    // Returns SavedCube(face, row): row 0 the solved colour, rows 1 to 16 the snapshot.
    Int16 SavedCube(Int16 face, Int16 row) const { return savedCube_[face][row]; }

    // Writes row 0 of SavedCube and gives every tile its face's solved colour; leaves the snapshot.
    void SetSolvedColours();

    // Copies every tile into snapshot rows 1 to 16 of SavedCube.
    void TakeSnapshot();

    // Gives every tile its colour from snapshot rows 1 to 16 of SavedCube.
    void RestoreSnapshot();

    // Returns true when every face shows a single colour, wherever that colour is.
    bool IsSolved() const;

    // Quarter turn of a face's grid, counter-clockwise as seen from outside: new(r, c) = old(c, 3 - r).
    void TurnFace(Int16 face);

    // Quarter turn of a face's grid, clockwise as seen from outside: new(r, c) = old(3 - c, r).
    void TurnFaceBack(Int16 face);

    // Turns one layer of a row move or left-face column move (0 to 15), with the face grid of an outer layer.
    void TurnLayer(Int16 move);

    // Performs any of the 24 layer moves (0 to 19, 24 to 27); others are ignored.
    void ApplyMove(Int16 move);

    // TurnLayer 0, 1, 2, 3 in this order: the whole cube turns as move 0 turns its layer.
    void SpinRowsRight();

    // TurnLayer 8, 9, 10, 11 in this order.
    void SpinRowsLeft();

    // TurnLayer 4, 5, 6, 7 in this order.
    void TipColumnsUp();

    // TurnLayer 12, 13, 14, 15 in this order.
    void TipColumnsDown();

    // Performs whole-cube turn 0 to 5 (without any redraw); others are ignored.
    void ApplyTurn(Int16 turn);

    friend bool operator==(const CubeState&, const CubeState&) = default;

private:
    // Gives every tile of a face the old colour of tile source[tile].
    void PermuteFace(Int16 face, const std::array<Int16, TileCount>& source);

    // Quarter turn of one layer (0 to 3) of an axis class, with the end face of an outer layer.
    void ShiftLayer(Int16 axis, Int16 layer, bool forward);

    // TurnLayer for the four layers from firstMove on, in ascending order.
    void TurnLayers(Int16 firstMove);

    std::array<std::array<Int16, TileCount>, FaceCount> cube_ {};
    std::array<std::array<Int16, TileCount + 1>, FaceCount> savedCube_ {};
};
