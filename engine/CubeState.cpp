#include "CubeState.h"

#include "ColourCodes.h"

#include <array>
#include <cstddef>

namespace {

constexpr Int16 LayerCount = 4;
constexpr Int16 RingLength = 4;

using FaceOrder = std::array<Int16, CubeState::TileCount>;

// Source tile of each tile for a face quarter turn. TurnFace: new(r, c) = old(c, 3 - r).
constexpr FaceOrder TurnFaceSource {3, 7, 11, 15, 2, 6, 10, 14, 1, 5, 9, 13, 0, 4, 8, 12};
// TurnFaceBack: new(r, c) = old(3 - c, r).
constexpr FaceOrder TurnFaceBackSource {12, 8, 4, 0, 13, 9, 5, 1, 14, 10, 6, 2, 15, 11, 7, 3};

constexpr std::array<Int16, CubeState::FaceCount> SolvedColours {ColourCode::LightBlue, ColourCode::LightMagenta,
                                                                 ColourCode::LightCyan, ColourCode::LightRed,
                                                                 ColourCode::Yellow,    ColourCode::LightGreen};

// One face of a layer ring: tile i (0 to 3) of layer n lies at first + n * layerStep + i * tileStep.
// The steps carry each face's orientation, so a layer reaches face 2 (or 3) upside down and mirrored.
struct RingStop {
    CubeFace face;
    Int16 first;
    Int16 layerStep;
    Int16 tileStep;
};

// A class of parallel layers: the ring its layers travel, in the order a forward move carries them
// (move 0, 4 or 16: stop k goes onto stop k + 1), and the faces at the two outer ends.
struct AxisRing {
    std::array<RingStop, RingLength> stops;
    CubeFace firstLayerFace; // turned by TurnFace on a forward move of layer 0
    CubeFace lastLayerFace;  // turned by TurnFaceBack on a forward move of layer 3
};

// Indexed by CubeState::Axis.
using enum CubeFace;
constexpr std::array<AxisRing, 3> AxisRings {{
    // Row moves: row r of faces 0 -> 1 -> 2 -> 3; the top and bottom faces end the belt.
    {{{{Left, 0, 4, 1}, {Right, 0, 4, 1}, {BackRight, 0, 4, 1}, {BackLeft, 0, 4, 1}}}, Top, Bottom},
    // Left-face column moves: column c of faces 0 and 4, upside down on face 2, column c of face 5.
    {{{{Left, 0, 1, 4}, {Top, 0, 1, 4}, {BackRight, 15, -1, -4}, {Bottom, 0, 1, 4}}}, BackLeft, Right},
    // Right-face column moves: column c of face 1, row 3 - c of face 4, column 3 - c of face 3 upside
    // down, row c of face 5 read right to left.
    {{{{Right, 0, 1, 4}, {Top, 12, -4, 1}, {BackLeft, 15, -1, -4}, {Bottom, 3, 4, -1}}}, Left, BackRight},
}};

struct LayerRing {
    std::array<CubeFace, RingLength> face;
    std::array<std::array<Int16, RingLength>, RingLength> tile;
};

using AxisLayers = std::array<LayerRing, LayerCount>;

// Expanded at compile time so that every move class runs the same straight copy loop.
constexpr std::array<AxisLayers, AxisRings.size()> BuildLayerRings()
{
    std::array<AxisLayers, AxisRings.size()> rings {};
    for (std::size_t axis = 0; axis < AxisRings.size(); ++axis) {
        for (Int16 layer = 0; layer < LayerCount; ++layer) {
            for (Int16 stop = 0; stop < RingLength; ++stop) {
                const RingStop& from = AxisRings[axis].stops[stop];
                rings[axis][layer].face[stop] = from.face;
                for (Int16 i = 0; i < RingLength; ++i) {
                    rings[axis][layer].tile[stop][i] =
                        static_cast<Int16>(from.first + layer * from.layerStep + i * from.tileStep);
                }
            }
        }
    }
    return rings;
}

constexpr auto LayerRings = BuildLayerRings();

} // namespace

Int16 CubeState::SolvedColour(CubeFace face)
{
    return SolvedColours[FaceIndex(face)];
}

void CubeState::SetSolvedColours()
{
    for (std::size_t face = 0; face < cube_.size(); ++face) {
        savedCube_[face][0] = SolvedColours[face];
        cube_[face].fill(savedCube_[face][0]);
    }
}

void CubeState::TakeSnapshot()
{
    for (std::size_t face = 0; face < cube_.size(); ++face) {
        for (Int16 tile = 0; tile < TileCount; ++tile) {
            savedCube_[face][tile + 1] = cube_[face][tile];
        }
    }
}

void CubeState::RestoreSnapshot()
{
    for (std::size_t face = 0; face < cube_.size(); ++face) {
        for (Int16 tile = 0; tile < TileCount; ++tile) {
            cube_[face][tile] = savedCube_[face][tile + 1];
        }
    }
}

bool CubeState::IsSolved() const
{
    for (const auto& face : cube_) {
        for (Int16 tile = 1; tile < TileCount; ++tile) {
            if (face[tile] != face[0]) {
                return false;
            }
        }
    }
    return true;
}

void CubeState::PermuteFace(CubeFace face, const std::array<Int16, TileCount>& source)
{
    auto& tiles = cube_[FaceIndex(face)];
    const std::array<Int16, TileCount> old = tiles;
    for (Int16 tile = 0; tile < TileCount; ++tile) {
        tiles[tile] = old[source[tile]];
    }
}

void CubeState::TurnFace(CubeFace face)
{
    PermuteFace(face, TurnFaceSource);
}

void CubeState::TurnFaceBack(CubeFace face)
{
    PermuteFace(face, TurnFaceBackSource);
}

void CubeState::ShiftLayer(Axis axis, Int16 layer, bool forward)
{
    const auto axisIndex = static_cast<std::size_t>(axis);
    const LayerRing& ring = LayerRings[axisIndex][layer];
    const auto at = [&](Int16 stop, Int16 i) -> Int16& {
        return cube_[FaceIndex(ring.face[stop])][ring.tile[stop][i]];
    };

    // Stop 0 goes to the scratch row first; then each stop is filled from the one that moves onto it,
    // walking the ring backwards from stop 0, and the scratch row lands on the last stop filled.
    std::array<Int16, RingLength> scratch {};
    for (Int16 i = 0; i < RingLength; ++i) {
        scratch[i] = at(0, i);
    }
    const Int16 step = forward ? RingLength - 1 : 1;
    Int16 to = 0;
    for (Int16 n = 1; n < RingLength; ++n) {
        const auto from = static_cast<Int16>((to + step) % RingLength);
        for (Int16 i = 0; i < RingLength; ++i) {
            at(to, i) = at(from, i);
        }
        to = from;
    }
    for (Int16 i = 0; i < RingLength; ++i) {
        at(to, i) = scratch[i];
    }

    // An outer layer carries the whole face at its end with it.
    const AxisRing& ends = AxisRings[axisIndex];
    if (layer == 0) {
        forward ? TurnFace(ends.firstLayerFace) : TurnFaceBack(ends.firstLayerFace);
    } else if (layer == LayerCount - 1) {
        forward ? TurnFaceBack(ends.lastLayerFace) : TurnFace(ends.lastLayerFace);
    }
}

void CubeState::TurnLayer(Int16 move)
{
    if (IsLayerMove(move) && AxisOf(move) != Axis::RightColumns) {
        ApplyMove(move);
    }
}

void CubeState::ApplyMove(Int16 move)
{
    if (IsLayerMove(move)) {
        ShiftLayer(AxisOf(move), LayerOf(move), IsForward(move));
    }
}

void CubeState::TurnLayers(Int16 firstMove)
{
    for (Int16 layer = 0; layer < LayerCount; ++layer) {
        TurnLayer(static_cast<Int16>(firstMove + layer));
    }
}

void CubeState::SpinRowsRight()
{
    TurnLayers(0);
}

void CubeState::SpinRowsLeft()
{
    TurnLayers(8);
}

void CubeState::TipColumnsUp()
{
    TurnLayers(4);
}

void CubeState::TipColumnsDown()
{
    TurnLayers(12);
}

void CubeState::ApplyTurn(Int16 turn)
{
    switch (turn) {
    case 0: SpinRowsRight(); break;
    case 1: TipColumnsUp(); break;
    case 2: SpinRowsLeft(); break;
    case 3: TipColumnsDown(); break;
    // Turns 4 and 5 are the four right-face layers together, done directly rather than as three spins.
    case 4:
        for (Int16 layer = 0; layer < LayerCount; ++layer) {
            ShiftLayer(Axis::RightColumns, layer, false);
        }
        break;
    case 5:
        for (Int16 layer = 0; layer < LayerCount; ++layer) {
            ShiftLayer(Axis::RightColumns, layer, true);
        }
        break;
    default: break;
    }
}
