// Guards what a layer move is said to change: the strips of the visible faces its layer crosses, the face an
// outer layer turns with it and which way, for every move, checked against the tiles the move really moves.
#include "LayerTrace.h"
#include "CubeFixtures.h"
#include "CubeSight.h"
#include "CubeState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using Face = CubeSight::Face;
using Strip = CubeSight::Strip;
using Crossing = LayerTrace::Crossing;

struct TraceCase {
    Int16 move;
    std::vector<Crossing> crossings;
    std::optional<CubeFace> turnedFace;
    bool clockwise;
};

constexpr std::optional<CubeFace> None;

void PrintTo(const TraceCase& trace, std::ostream* out)
{
    *out << "move " << trace.move;
}

class TraceOfAMove : public testing::TestWithParam<TraceCase> {};

TEST_P(TraceOfAMove, NamesTheStripsAndTheTurnedFace)
{
    const TraceCase& expected = GetParam();
    const LayerTrace trace(expected.move);
    EXPECT_EQ(trace.Crossings(), expected.crossings);
    EXPECT_EQ(trace.TurnedFace(), expected.turnedFace);
    if (expected.turnedFace) {
        EXPECT_EQ(trace.TurnsClockwise(), expected.clockwise);
    }
}

// The buttons count as the player sees them: a right-face column n meets the top face's row 5 - n.
INSTANTIATE_TEST_SUITE_P(
    Moves, TraceOfAMove,
    testing::Values(
        TraceCase {0, {{Face::Left, Strip::Row, 0}, {Face::Right, Strip::Row, 0}}, CubeFace::Top, false},
        TraceCase {8, {{Face::Left, Strip::Row, 0}, {Face::Right, Strip::Row, 0}}, CubeFace::Top, true},
        TraceCase {2, {{Face::Left, Strip::Row, 2}, {Face::Right, Strip::Row, 2}}, None, false},
        TraceCase {11, {{Face::Left, Strip::Row, 3}, {Face::Right, Strip::Row, 3}}, CubeFace::Bottom, false},
        TraceCase {4, {{Face::Top, Strip::Column, 0}, {Face::Left, Strip::Column, 0}}, CubeFace::BackLeft, false},
        TraceCase {15, {{Face::Top, Strip::Column, 3}, {Face::Left, Strip::Column, 3}}, CubeFace::Right, false},
        TraceCase {7, {{Face::Top, Strip::Column, 3}, {Face::Left, Strip::Column, 3}}, CubeFace::Right, true},
        TraceCase {16, {{Face::Top, Strip::Row, 3}, {Face::Right, Strip::Column, 0}}, CubeFace::Left, false},
        TraceCase {24, {{Face::Top, Strip::Row, 3}, {Face::Right, Strip::Column, 0}}, CubeFace::Left, true},
        TraceCase {26, {{Face::Top, Strip::Row, 1}, {Face::Right, Strip::Column, 2}}, None, false},
        TraceCase {19, {{Face::Top, Strip::Row, 0}, {Face::Right, Strip::Column, 3}}, CubeFace::BackRight, true}));

// For every move, the named strips are exactly the visible tiles that change on a cube of distinct tiles, and
// the turned face is the one face whose tiles all stay on it yet move.
TEST(LayerTrace, EveryMoveNamesWhatItChanges)
{
    for (const Int16 move : CubeState::LayerMoves) {
        SCOPED_TRACE("move " + std::to_string(move));
        const CubeState before = NumberedCube();
        CubeState after = before;
        after.ApplyMove(move);
        const LayerTrace trace(move);
        ASSERT_EQ(trace.Crossings().size(), 2U);
        for (const Face face : CubeSight::Faces) {
            const CubeFace cubeFace = CubeSight::Shown(face);
            if (cubeFace == trace.TurnedFace()) {
                continue;
            }
            for (Int16 tile = 0; tile < CubeState::TileCount; ++tile) {
                const int row = tile / CubeSight::Size;
                const int column = tile % CubeSight::Size;
                const auto& crossings = trace.Crossings();
                const bool named = std::find(crossings.begin(), crossings.end(), Crossing {face, Strip::Row, row}) !=
                                       crossings.end() ||
                                   std::find(crossings.begin(), crossings.end(),
                                             Crossing {face, Strip::Column, column}) != crossings.end();
                EXPECT_EQ(after.Cube(cubeFace, tile) != before.Cube(cubeFace, tile), named)
                    << "face " << FaceIndex(cubeFace) << " tile " << tile;
            }
        }
        if (const std::optional<CubeFace> face = trace.TurnedFace()) {
            CubeState turned = before;
            if (trace.TurnsClockwise()) {
                turned.TurnFaceBack(*face);
            } else {
                turned.TurnFace(*face);
            }
            for (Int16 tile = 0; tile < CubeState::TileCount; ++tile) {
                EXPECT_EQ(after.Cube(*face, tile), turned.Cube(*face, tile));
            }
        }
    }
}

// For every move, the incoming strip is the one whose tiles were out of sight before it: each was on no visible
// face; every tile of the other strip was on one.
TEST(LayerTrace, TheIncomingStripIsTheOneFromAHiddenFace)
{
    const CubeState before = NumberedCube();
    const auto inSightBefore = [&before](Int16 code) {
        for (const Face face : CubeSight::Faces) {
            for (Int16 tile = 0; tile < CubeState::TileCount; ++tile) {
                if (before.Cube(CubeSight::Shown(face), tile) == code) {
                    return true;
                }
            }
        }
        return false;
    };
    for (const Int16 move : CubeState::LayerMoves) {
        SCOPED_TRACE("move " + std::to_string(move));
        CubeState after = before;
        after.ApplyMove(move);
        const LayerTrace trace(move);
        for (const Crossing& crossing : trace.Crossings()) {
            const bool incoming = crossing == trace.Incoming();
            for (int along = 0; along < CubeSight::Size; ++along) {
                const int tile = crossing.strip == Strip::Row ? CubeSight::Size * crossing.index + along
                                                              : CubeSight::Size * along + crossing.index;
                EXPECT_EQ(inSightBefore(after.Cube(CubeSight::Shown(crossing.face), static_cast<Int16>(tile))),
                          !incoming)
                    << "face " << static_cast<int>(crossing.face) << " tile " << tile;
            }
        }
    }
}

} // namespace
