// Guards the scramble of a new game: the exact draws and moves, the seed's choice of the first successor table,
// axis classes that alternate, one reseed per game and the rotation count's range.
#include "CubeFixtures.h"
#include "CubeState.h"
#include "Puzzle.h"
#include "RecordingCubeView.h"
#include "ScrambleScript.h"
#include "ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Call = RecordingCubeView::Call;

// The puzzle is built from the view and the random source, so both must stay declared above it:
// members are constructed in declaration order and destroyed in reverse.
struct Game {
    ScriptedRandomSource random;
    RecordingCubeView view;
    Puzzle puzzle {view, random};
};


TEST(ScrambleTest, FollowsTheScriptExactly)
{
    Game game;
    game.puzzle.SetRotationCount(3);
    // Seed 5 is a left-face column move; then index 3 of its table is move 3, index 9 of the row
    // table is 17, index 14 of the right-face table is 14.
    const ScrambleScript script {{1, 2, 0}, 5, {3, 9, 14}};
    script.PushTo(game.random);
    game.puzzle.NewGame();

    // Each move picks the table that the next index reads: seed 5 leads to 3, move 3 to the row
    // table and so to 17, and 17 to the right-face table and so to 14. The seed itself is not
    // logged.
    const std::vector<Int16> expectedLog {3, 17, 14};
    EXPECT_EQ(game.puzzle.MoveLog(), expectedLog);
    // The expected cube comes from the script and the expected log, not from the puzzle's own log,
    // so a move that is logged but wrongly applied still shows up.
    const CubeState expected = script.CubeAfter(expectedLog);
    EXPECT_EQ(DifferentTiles(game.puzzle.State(), expected), "");
    EXPECT_EQ(DifferentTiles(game.view.LastDrawn(), expected), "");
    // Three face turns, one seed and one index for each of the three moves make seven draws.
    EXPECT_EQ(game.random.Consumed(), 3U + 4U) << "RotationCount + 4 draws";
    EXPECT_EQ(game.random.Overruns(), 0);
    EXPECT_EQ(game.random.Reseeds(), 1);
    EXPECT_EQ(game.random.ConsumedAtLastReseed(), 0U) << "the reseed comes before the game's draws";
    EXPECT_EQ(game.puzzle.HintIndex(), 2);
    EXPECT_EQ(game.puzzle.Hints(), HintState::Armed);
    EXPECT_EQ(game.view.Hints(), HintState::Armed);
    EXPECT_EQ(game.view.YouWonVisible(), false);
    EXPECT_EQ(game.view.Redraws(), 3 + 3) << "every turn and move redraws";
    for (const CubeFace face : AllCubeFaces) {
        for (Int16 tile = 0; tile < CubeState::TileCount; ++tile) {
            // The snapshot keeps a face's tiles one place up, tile 0 in slot 1, because slot 0
            // holds the face's solved colour.
            EXPECT_EQ(game.puzzle.State().SavedCube(face, tile + 1), expected.Cube(face, tile))
                << "snapshot face " << FaceIndex(face) << " tile " << tile;
        }
    }
}

TEST(ScrambleTest, TellsTheViewInOrder)
{
    Game game;
    ScrambleScript {{0, 3, 1}, 0, {0, 0}}.PushTo(game.random);
    game.puzzle.NewGame();
    // The first three redraws belong to the face turns; each of the two moves then redraws and
    // hides the message again. The hints are armed and the report made only after the last move.
    const std::vector<Call> expected {Call::HideYouWon, Call::RedrawCube, Call::RedrawCube, Call::RedrawCube,
                                      Call::RedrawCube, Call::HideYouWon, Call::RedrawCube, Call::HideYouWon,
                                      Call::HintsArmed, Call::Report};
    EXPECT_EQ(game.view.Calls(), expected);
}

// The seed acts like a move made before the game: it decides which table the first index reads.
// With index 0, seed 3 would give move 4 and seed 4 would give move 0.
struct FirstMoveCase {
    int seedDraw;
    int index;
    Int16 firstMove;
};

TEST(ScrambleTest, SeedChoosesTheFirstSuccessorTable)
{
    // Index 0 tells the row table (4) from the others (0); index 8 tells the right-face table (4)
    // from the others (16). Seeds above 20 become 25 to 27; 16 to 20 already pick the right-face table.
    const std::vector<FirstMoveCase> cases {
        {0, 0, 4},  {3, 8, 16},   {8, 0, 4},  {11, 15, 27}, // row moves
        {4, 0, 0},  {7, 8, 16},   {12, 0, 0}, {15, 15, 27}, // left-face column moves
        {16, 8, 4}, {19, 15, 15}, {20, 8, 4}, {20, 12, 12}, // right-face column moves
        {21, 8, 4}, {22, 12, 12}, {23, 8, 4}, {23, 7, 11},
    };
    for (const FirstMoveCase& testCase : cases) {
        Game game;
        // A fresh game makes two moves, so the script needs a second index although only the first
        // move is checked.
        ScrambleScript {{0, 0, 0}, testCase.seedDraw, {testCase.index, 0}}.PushTo(game.random);
        game.puzzle.NewGame();
        EXPECT_EQ(game.puzzle.MoveLog().front(), testCase.firstMove)
            << "seed draw " << testCase.seedDraw << ", index " << testCase.index;
    }
}

TEST(ScrambleTest, RandomScramblesAlternateAxisClasses)
{
    // A fixed seed gives the same games on every run, so a failure can be repeated.
    const auto seed = 20240607U;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 generator(seed);
    std::set<CubeState::Axis> firstClasses;
    std::set<Int16> seenMoves;
    for (int gameNumber = 0; gameNumber < 400 && !testing::Test::HasFailure(); ++gameNumber) {
        Game game;
        // Runs through the whole accepted range: game 0 asks for 2 moves, game 8 for 10, and game
        // 9 starts again at 2.
        const auto count = static_cast<Int16>(2 + gameNumber % 9);
        game.puzzle.SetRotationCount(count);
        for (int draw = 0; draw < count + 4; ++draw) {
            game.random.PushValue(RandomSource::FromTop24Bits(generator()));
        }
        game.puzzle.NewGame();

        const std::vector<Int16>& log = game.puzzle.MoveLog();
        // Stops the test on a wrong length, before the log is indexed and its front read.
        ASSERT_EQ(log.size(), static_cast<std::size_t>(count)) << "game " << gameNumber;
        EXPECT_EQ(game.puzzle.HintIndex(), count - 1);
        EXPECT_EQ(game.random.Remaining(), 0U);
        for (std::size_t i = 0; i < log.size(); ++i) {
            EXPECT_TRUE(CubeState::IsLayerMove(log[i])) << "logged " << log[i];
            if (i > 0) {
                EXPECT_NE(CubeState::AxisOf(log[i]), CubeState::AxisOf(log[i - 1]))
                    << "game " << gameNumber << ": " << log[i - 1] << " then " << log[i];
            }
            seenMoves.insert(log[i]);
        }
        firstClasses.insert(CubeState::AxisOf(log.front()));
    }
    // The 400 games log 2390 moves in all, ample for each class to come first and each of the 24
    // moves to appear.
    EXPECT_EQ(firstClasses.size(), 3U) << "the first move can come from any class";
    EXPECT_EQ(seenMoves.size(), 24U) << "every move turns up";
}

TEST(ScrambleTest, EveryNewGameReseedsOnceBeforeItsDraws)
{
    Game game;
    game.puzzle.SetRotationCount(2);
    ScrambleScript {{0, 1, 2}, 3, {4, 5}}.PushTo(game.random);
    ScrambleScript {{3, 2, 1}, 9, {6, 7}}.PushTo(game.random);
    game.puzzle.NewGame();
    EXPECT_EQ(game.random.Reseeds(), 1);
    game.puzzle.NewGame();
    EXPECT_EQ(game.random.Reseeds(), 2);
    // The first game used 3 turns, 1 seed and 2 indices, so the second reseed must fall after
    // exactly six draws.
    EXPECT_EQ(game.random.ConsumedAtLastReseed(), 6U);
    EXPECT_EQ(game.random.Consumed(), 12U);
}

TEST(ScrambleTest, ResetCubeSolvesButKeepsTheSnapshotAndDrawsNothing)
{
    Game game;
    ScrambleScript {{2, 1, 3}, 17, {5, 11}}.PushTo(game.random);
    game.puzzle.NewGame();
    // A copy, since the reset changes the puzzle's cube and the snapshot is compared with the
    // scrambled tiles afterwards.
    const CubeState scrambled = game.puzzle.State();
    game.view.ClearCalls();

    game.puzzle.ResetCube();
    const CubeState& reset = game.puzzle.State();
    // One reseed from the new game and one from the reset itself.
    EXPECT_EQ(game.random.Reseeds(), 2);
    EXPECT_TRUE(game.view.Calls().empty());
    const std::array<Int16, CubeState::FaceCount> solvedColours {9, 13, 11, 12, 14, 10};
    for (const CubeFace face : AllCubeFaces) {
        EXPECT_EQ(reset.SavedCube(face, 0), solvedColours[FaceIndex(face)]);
        for (Int16 tile = 0; tile < CubeState::TileCount; ++tile) {
            EXPECT_EQ(reset.Cube(face, tile), solvedColours[FaceIndex(face)]);
            EXPECT_EQ(reset.SavedCube(face, tile + 1), scrambled.Cube(face, tile)) << "snapshot changed";
        }
    }
}

// A request out of range is ignored, not clamped: with 10 in force, asking for 1 leaves 10 rather
// than 2, and 32767 later leaves 7. The requests therefore depend on their order.
TEST(ScrambleTest, RotationCountStaysWithinTwoToTen)
{
    Game game;
    EXPECT_EQ(game.puzzle.RotationCount(), 2) << "the count a run starts with";
    // Each request in turn, and the count in force after it.
    const std::vector<std::pair<Int16, Int16>> requestAndResult {{10, 10}, {11, 10}, {1, 10}, {0, 10},
                                                                 {-1, 10}, {2, 2},   {7, 7},  {32767, 7}};
    for (const auto& [request, result] : requestAndResult) {
        game.puzzle.SetRotationCount(request);
        EXPECT_EQ(game.puzzle.RotationCount(), result) << "after asking for " << request;
    }
}

} // namespace
