/*
 * Finds what a layer move changes by running it on a cube whose tiles carry labels in place of
 * colours, then reading where the labels ended up. The constructor applies the move once, scans
 * the visible faces for labels from other faces to get the crossings, then scans every face for
 * one whose own labels were rearranged.
 */
#include "LayerTrace.h"

#include "CubeState.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr Int16 TileCount = CubeState::TileCount;

// Every tile names itself: face * 16 + tile, so the cube after a move tells where each tile came from.
Int16 Label(CubeFace face, Int16 tile)
{
    return static_cast<Int16>(static_cast<Int16>(FaceIndex(face)) * TileCount + tile);
}

CubeState LabelledCube()
{
    CubeState cube;
    for (const CubeFace face : AllCubeFaces) {
        for (Int16 tile = 0; tile < TileCount; ++tile) {
            cube.SetCube(face, tile, Label(face, tile));
        }
    }
    return cube;
}

bool CameFromAnotherFace(const CubeState& moved, CubeFace face, Int16 tile)
{
    return static_cast<std::size_t>(moved.Cube(face, tile) / TileCount) != FaceIndex(face);
}

bool CameFromHiddenFace(const CubeState& moved, CubeFace face, Int16 tile)
{
    const auto from = static_cast<std::size_t>(moved.Cube(face, tile) / TileCount);
    return std::none_of(CubeSight::Faces.begin(), CubeSight::Faces.end(),
                        [from](CubeSight::Face visible) { return FaceIndex(CubeSight::Shown(visible)) == from; });
}

// Both tests are needed: a crossed face holds foreign labels, and an untouched face holds its own
// labels unmoved.
bool FaceTurnedInPlace(const CubeState& moved, CubeFace face)
{
    bool changed = false;
    for (Int16 tile = 0; tile < TileCount; ++tile) {
        if (CameFromAnotherFace(moved, face, tile)) {
            return false;
        }
        changed = changed || moved.Cube(face, tile) != Label(face, tile);
    }
    return changed;
}

} // namespace

// A number that names no layer move leaves crossings_ empty, so Incoming() would have no element
// to return.
LayerTrace::LayerTrace(Int16 move)
{
    CubeState moved = LabelledCube();
    moved.ApplyMove(move);

    for (const CubeSight::Face face : CubeSight::Faces) {
        const CubeFace cubeFace = CubeSight::Shown(face);
        for (Int16 tile = 0; tile < TileCount; ++tile) {
            if (CameFromAnotherFace(moved, cubeFace, tile)) {
                // A layer crosses a face along one strip: a second new tile in the same row makes it a row.
                const int row = tile / CubeSight::Size;
                // Column 3 is first met at tile 3; the guard keeps tile 4, which starts the next
                // row, out of the test.
                const bool alongRow = tile % CubeSight::Size != CubeSight::Size - 1 &&
                                      CameFromAnotherFace(moved, cubeFace, static_cast<Int16>(tile + 1));
                crossings_.push_back(alongRow ? Crossing {face, CubeSight::Strip::Row, row}
                                              : Crossing {face, CubeSight::Strip::Column, tile % CubeSight::Size});
                // Move 0 puts label 48 on tile 0 of the left face: 48 / 16 is face 3, a hidden
                // one.
                if (CameFromHiddenFace(moved, cubeFace, tile))
                    incoming_ = crossings_.size() - 1;
                break;
            }
        }
    }

    for (const CubeFace face : AllCubeFaces) {
        if (FaceTurnedInPlace(moved, face)) {
            turnedFace_ = face;
            CubeState clockwise = LabelledCube();
            clockwise.TurnFaceBack(face);
            // One corner settles the direction: clockwise brings tile 12 to tile 0,
            // counter-clockwise tile 3. Move 0 leaves 67 on the top face's corner against 76 here,
            // so the result is false.
            turnsClockwise_ = clockwise.Cube(face, 0) == moved.Cube(face, 0);
        }
    }
}
