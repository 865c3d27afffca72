// Guards what a layer move is said to change: the strips of the visible faces its layer crosses, the face an
// outer layer turns with it and which way, for every move, checked against the tiles the move really moves.
#include "LayerTrace.h"
#include "CubeFixtures.h"
#include "CubeSight.h"
#include "CubeState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Face = CubeSight::Face;
using Strip = CubeSight::Strip;
using Crossing = LayerTrace::Crossing;

struct TraceCase {
    Int16 move;
    std::vector<Crossing> crossings;
    Int16 turnedFace;
    bool clockwise;
};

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
    if (expected.turnedFace >= 0) {
        EXPECT_EQ(trace.TurnsClockwise(), expected.clockwise);
    }
}

// The buttons count as the player sees them: a right-face column n meets the top face's row 5 - n.
INSTANTIATE_TEST_SUITE_P(
    Moves, TraceOfAMove,
    testing::Values(TraceCase {0, {{Face::Left, Strip::Row, 0}, {Face::Right, Strip::Row, 0}}, 4, false},
                    TraceCase {8, {{Face::Left, Strip::Row, 0}, {Face::Right, Strip::Row, 0}}, 4, true},
                    TraceCase {2, {{Face::Left, Strip::Row, 2}, {Face::Right, Strip::Row, 2}}, -1, false},
                    TraceCase {11, {{Face::Left, Strip::Row, 3}, {Face::Right, Strip::Row, 3}}, 5, false},
                    TraceCase {4, {{Face::Top, Strip::Column, 0}, {Face::Left, Strip::Column, 0}}, 3, false},
                    TraceCase {15, {{Face::Top, Strip::Column, 3}, {Face::Left, Strip::Column, 3}}, 1, false},
                    TraceCase {7, {{Face::Top, Strip::Column, 3}, {Face::Left, Strip::Column, 3}}, 1, true},
                    TraceCase {16, {{Face::Top, Strip::Row, 3}, {Face::Right, Strip::Column, 0}}, 0, false},
                    TraceCase {24, {{Face::Top, Strip::Row, 3}, {Face::Right, Strip::Column, 0}}, 0, true},
                    TraceCase {26, {{Face::Top, Strip::Row, 1}, {Face::Right, Strip::Column, 2}}, -1, false},
                    TraceCase {19, {{Face::Top, Strip::Row, 0}, {Face::Right, Strip::Column, 3}}, 2, true}));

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
            const Int16 cubeFace = CubeSight::CubeFace(face);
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
                    << "face " << cubeFace << " tile " << tile;
            }
        }
        if (trace.TurnedFace() >= 0) {
            CubeState turned = before;
            if (trace.TurnsClockwise()) {
                turned.TurnFaceBack(trace.TurnedFace());
            } else {
                turned.TurnFace(trace.TurnedFace());
            }
            for (Int16 tile = 0; tile < CubeState::TileCount; ++tile) {
                EXPECT_EQ(after.Cube(trace.TurnedFace(), tile), turned.Cube(trace.TurnedFace(), tile));
            }
        }
    }
}

} // namespace
