// Properties of the moves over long random walks. The seed is fixed so failures repeat; set
// QUARVEX_TEST_SEED to walk elsewhere. A failure names the seed and the step it stopped at.
#include "CubeFixtures.h"
#include "CubeState.h"
#include "TestSeed.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr auto& AllMoves = CubeState::LayerMoves;
constexpr int WalkLength = 2000;

// Takes `cube` through WalkLength random moves and turns, checking each position it reaches.
template <typename Check> void Walk(CubeState cube, Check check)
{
    const auto seed = TestSeed(20240607U);
    std::mt19937 generator(seed);
    // Both bounds are inclusive, so N layer moves give N + 6 equally likely choices: 0 to N - 1
    // pick a move, N to N + 5 a whole-cube turn.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(AllMoves)) + 5);
    // EXPECT failures do not leave the check, so it finishes the current position before this
    // condition ends the walk. Without it, one broken move could be reported again at up to 2000
    // steps.
    for (int step = 0; step < WalkLength && !testing::Test::HasFailure(); ++step) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step));
        const int choice = pick(generator);
        if (choice < static_cast<int>(std::size(AllMoves))) {
            cube.ApplyMove(AllMoves[choice]);
        } else {
            // Subtracting the move count brings the choice back to a turn number from 0 to 5;
            // choice N + 2 becomes turn 2.
            cube.ApplyTurn(static_cast<Int16>(choice - static_cast<int>(std::size(AllMoves))));
        }
        check(cube);
    }
}

TEST(PropertyTest, EveryMoveIsUndoneByItsInverse)
{
    Walk(NumberedCube(), [](const CubeState& position) {
        for (const Int16 move : AllMoves) {
            CubeState cube = position;
            cube.ApplyMove(move);
            // A move that did nothing, paired with an inverse that did nothing, would pass the
            // check below, so the change is asserted first.
            EXPECT_NE(cube, position) << "move " << move << " changed nothing";
            cube.ApplyMove(CubeState::InverseMove(move));
            EXPECT_EQ(cube, position) << "move " << move;
        }
    });
}

TEST(PropertyTest, EveryMoveAndTurnHasOrderFour)
{
    Walk(NumberedCube(), [](const CubeState& position) {
        for (const Int16 move : AllMoves) {
            CubeState cube = position;
            for (int n = 0; n < 4; ++n) {
                cube.ApplyMove(move);
            }
            EXPECT_EQ(cube, position) << "move " << move;
        }
        for (Int16 turn = 0; turn < 6; ++turn) {
            CubeState cube = position;
            for (int n = 0; n < 4; ++n) {
                cube.ApplyTurn(turn);
            }
            EXPECT_EQ(cube, position) << "turn " << turn;
        }
    });
}

TEST(PropertyTest, OppositeWholeCubeTurnsCancel)
{
    // Each pair is listed in both orders, so each turn is tested as the undoing one as well as the
    // one undone.
    const std::vector<std::pair<Int16, Int16>> pairs {{0, 2}, {2, 0}, {1, 3}, {3, 1}, {4, 5}, {5, 4}};
    Walk(NumberedCube(), [&](const CubeState& position) {
        for (const auto& [first, second] : pairs) {
            CubeState cube = position;
            cube.ApplyTurn(first);
            cube.ApplyTurn(second);
            EXPECT_EQ(cube, position) << "turns " << first << " then " << second;
        }
    });
}

// Right-face moves are computed directly; they must equal the defining nine layer turns, and the
// whole-cube turns 4 and 5 the defining three spins.
TEST(PropertyTest, RightFaceMovesMatchTheirCompositionThroughTheLeftFace)
{
    Walk(NumberedCube(), [](const CubeState& position) {
        for (const Int16 move : {16, 17, 18, 19, 24, 25, 26, 27}) {
            CubeState direct = position;
            direct.ApplyMove(move);
            CubeState composed = position;
            composed.SpinRowsLeft();
            // Spinning the rows left brings the right face to the left, where the moves twelve
            // lower act: 16 becomes 4, 27 becomes 15. The spin back restores the layout. Each spin
            // turns four layers, hence 4 + 1 + 4 = 9.
            composed.TurnLayer(static_cast<Int16>(move - 12));
            composed.SpinRowsRight();
            EXPECT_EQ(direct, composed) << "move " << move;
        }
        CubeState turn4 = position;
        turn4.ApplyTurn(4);
        CubeState composed4 = position;
        composed4.SpinRowsLeft();
        composed4.TipColumnsDown();
        composed4.SpinRowsRight();
        EXPECT_EQ(turn4, composed4) << "turn 4";

        CubeState turn5 = position;
        turn5.ApplyTurn(5);
        CubeState composed5 = position;
        composed5.SpinRowsLeft();
        composed5.TipColumnsUp();
        composed5.SpinRowsRight();
        EXPECT_EQ(turn5, composed5) << "turn 5";
    });
}

TEST(PropertyTest, EachSolvedColourStaysOnSixteenTiles)
{
    // A solved cube is needed here because the count relies on repeated colours.
    Walk(SolvedCube(), [](const CubeState& cube) {
        std::array<int, 16> count {};
        for (const CubeFace face : AllCubeFaces) {
            for (Int16 tile = 0; tile < CubeState::TileCount; ++tile) {
                // The mask keeps the index within the 16 counters.
                ++count[cube.Cube(face, tile) & 15];
            }
        }
        // Six colours on 16 tiles each make 96, the whole cube, so no tile can hold anything else.
        for (int colour = 9; colour <= 14; ++colour) {
            EXPECT_EQ(count[colour], 16) << "colour " << colour;
        }
    });
}

} // namespace
