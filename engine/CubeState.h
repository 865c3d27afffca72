#pragma once

#include "CubeFace.h"
#include "Int16.h"

#include <array>

// The 96 tile colours of the 4x4x4 cube, the solved colour of each face and the
// snapshot of the last scrambled position. Pure data and permutations: never draws.
//
// Faces: CubeFace, 0 left, 1 right, 2 back-right, 3 back-left, 4 top, 5 bottom.
// Tiles: 4 * row + column as the face is seen from outside the cube.
class CubeState {
public:
    static constexpr auto FaceCount = static_cast<Int16>(AllCubeFaces.size());
    static constexpr Int16 TileCount = 16;

    // Move numbers. A layer move's number holds its layer (0 to 3) in bits 0-1 and its direction in bit 3
    // (clear: forward); bit 4 marks the right-face column moves, and below 16 bit 2 tells the left-face column
    // moves from the row moves. So 0-3 and 8-11 are row moves, 4-7 and 12-15 left-face column moves, 16-19 and
    // 24-27 right-face column moves; 0-7 and 16-19 forward, and 20 to 23 name no move.
    enum class Axis : Int16 { Rows, LeftColumns, RightColumns };

    // The 24 layer moves.
    static constexpr std::array<Int16, 24> LayerMoves {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                       12, 13, 14, 15, 16, 17, 18, 19, 24, 25, 26, 27};

    static constexpr bool IsLayerMove(Int16 move) { return (move >= 0 && move <= 19) || (move >= 24 && move <= 27); }

    // The axis class of a move; every number from 16 on counts as a right-face column move.
    static constexpr Axis AxisOf(Int16 move)
    {
        if (move >= 16) {
            return Axis::RightColumns;
        }
        return (move & 4) != 0 ? Axis::LeftColumns : Axis::Rows;
    }

    // The layer a move turns within its axis class, 0 to 3.
    static constexpr Int16 LayerOf(Int16 move) { return static_cast<Int16>(move & 3); }

    // Whether a move carries its layer forward (0-7, 16-19) rather than back (8-15, 24-27).
    static constexpr bool IsForward(Int16 move) { return (move & 8) == 0; }

    // The move that undoes a layer move: its layer turned the other way, m + 8 or m - 8.
    static constexpr Int16 InverseMove(Int16 move) { return static_cast<Int16>(IsForward(move) ? move + 8 : move - 8); }

    // Returns the solved colour code of a face (9, 13, 11, 12, 14, 10 for faces 0 to 5).
    static Int16 SolvedColour(CubeFace face);

    Int16 Cube(CubeFace face, Int16 tile) const { return cube_[FaceIndex(face)][tile]; }

    void SetCube(CubeFace face, Int16 tile, Int16 colour) { cube_[FaceIndex(face)][tile] = colour; }

    // Returns SavedCube(face, row): row 0 the solved colour, rows 1 to 16 the snapshot.
    Int16 SavedCube(CubeFace face, Int16 row) const { return savedCube_[FaceIndex(face)][row]; }

    // Writes row 0 of SavedCube and gives every tile its face's solved colour; leaves the snapshot.
    void SetSolvedColours();

    // Copies every tile into snapshot rows 1 to 16 of SavedCube.
    void TakeSnapshot();

    // Gives every tile its colour from snapshot rows 1 to 16 of SavedCube.
    void RestoreSnapshot();

    // Returns true when every face shows a single colour, wherever that colour is.
    bool IsSolved() const;

    // Quarter turn of a face's grid, counter-clockwise as seen from outside: new(r, c) = old(c, 3 - r).
    void TurnFace(CubeFace face);

    // Quarter turn of a face's grid, clockwise as seen from outside: new(r, c) = old(3 - c, r).
    void TurnFaceBack(CubeFace face);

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
    void PermuteFace(CubeFace face, const std::array<Int16, TileCount>& source);

    // Quarter turn of one layer (0 to 3) of an axis class, with the end face of an outer layer.
    void ShiftLayer(Axis axis, Int16 layer, bool forward);

    // TurnLayer for the four layers from firstMove on, in ascending order.
    void TurnLayers(Int16 firstMove);

    std::array<std::array<Int16, TileCount>, FaceCount> cube_ {};
    std::array<std::array<Int16, TileCount + 1>, FaceCount> savedCube_ {};
};
