// One million random operations on the game, as its buttons and menu reach it, with the game's invariants
// checked after every one. The run follows from one seed (QUARVEX_TEST_SEED overrides it); a failure names the
// seed, the operation's number and what it was.
#include "CubeFixtures.h"
#include "CubeState.h"
#include "Puzzle.h"
#include "RecordingCubeView.h"
#include "SeededRandomSource.h"
#include "TestSeed.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <random>
#include <string>

namespace {

constexpr long OperationCount = 1'000'000;


enum class Operation { LayerMove, CubeTurn, NextHint, NextHintWhileDisabled, StartOver, NewGame, Count };

const std::array<const char*, static_cast<int>(Operation::Count)> OperationNames {
    "layer move", "whole-cube turn", "Next Hint", "Next Hint while disabled", "Start Over", "new game"};

// Returns "" when each solved colour stands on exactly 16 tiles and no other colour stands anywhere.
std::string CheckColourCensus(const CubeState& cube)
{
    std::array<int, 16> census {};
    for (const CubeFace face : AllCubeFaces) {
        for (Int16 tile = 0; tile < CubeState::TileCount; ++tile) {
            const Int16 colour = cube.Cube(face, tile);
            if (colour < 9 || colour > 14)
                return "tile " + std::to_string(tile) + " of face " + std::to_string(FaceIndex(face)) + " has colour " +
                       std::to_string(colour);
            ++census[static_cast<std::size_t>(colour)];
        }
    }
    for (int colour = 9; colour <= 14; ++colour) {
        if (census[static_cast<std::size_t>(colour)] != CubeState::TileCount)
            return "colour " + std::to_string(colour) + " stands on " +
                   std::to_string(census[static_cast<std::size_t>(colour)]) + " tiles";
    }
    return {};
}

// Returns "" when armed hints are on the scramble's path: the cube is the snapshot with the logged moves after
// HintIndex undone, and undoing the rest solves it. Both are worked out on copies.
std::string CheckHintPath(const Puzzle& game)
{
    if (game.Hints() != HintState::Armed)
        return {};
    const auto& log = game.MoveLog();
    const int hintIndex = game.HintIndex();
    if (hintIndex < 0 || hintIndex >= static_cast<int>(log.size()))
        return "hints enabled with HintIndex " + std::to_string(hintIndex) + " for " + std::to_string(log.size()) +
               " logged moves";

    CubeState expected = game.State();
    expected.RestoreSnapshot();
    for (int k = static_cast<int>(log.size()) - 1; k > hintIndex; --k)
        expected.ApplyMove(CubeState::InverseMove(log[static_cast<std::size_t>(k)]));
    if (!(expected == game.State()))
        return "the cube left the hint path at HintIndex " + std::to_string(hintIndex);

    CubeState rest = game.State();
    for (int k = hintIndex; k >= 0; --k)
        rest.ApplyMove(CubeState::InverseMove(log[static_cast<std::size_t>(k)]));
    if (!rest.IsSolved())
        return "undoing the remaining logged moves does not solve the cube";
    return {};
}

// Returns "" when a new game's log has RotationCount moves, no two neighbours of one axis class, the hints armed
// at its last move and the snapshot taken of the scrambled cube.
std::string CheckNewGame(const Puzzle& game)
{
    const auto& log = game.MoveLog();
    if (static_cast<int>(log.size()) != game.RotationCount())
        return "the log holds " + std::to_string(log.size()) + " moves for rotation count " +
               std::to_string(game.RotationCount());
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (!CubeState::IsLayerMove(log[i]))
            return "logged move " + std::to_string(log[i]) + " is no layer move";
        if (i > 0 && CubeState::AxisOf(log[i]) == CubeState::AxisOf(log[i - 1]))
            return "logged moves " + std::to_string(log[i - 1]) + " and " + std::to_string(log[i]) +
                   " turn about one axis";
    }
    if (game.Hints() != HintState::Armed || game.HintIndex() != game.RotationCount() - 1)
        return "a new game does not arm the hints at its last move";
    CubeState restored = game.State();
    restored.RestoreSnapshot();
    if (!(restored == game.State()))
        return "the snapshot is not the scrambled cube";
    return {};
}

// Returns "" when the view shows the game's cube and hints and was told of the operation once, or not at all
// for a Next Hint the game refused.
std::string CheckView(const RecordingCubeView& view, const Puzzle& game, bool anAction)
{
    if (!SameTiles(view.LastDrawn(), game.State()))
        return "the drawn cube is not the game's cube";
    if (view.Hints() != game.Hints())
        return "the view does not show where the hints stand";
    const std::size_t told = anAction ? 1 : 0;
    if (view.Reports().size() != told)
        return std::to_string(view.Reports().size()) + " reports told";
    return {};
}

class EngineStress : public testing::Test {
protected:
    // Runs one operation and returns "" when every check after it holds.
    std::string RunOne(Operation operation)
    {
        const bool youWonBefore = view_.YouWonVisible().value_or(false);
        const CubeState before = game_.State();
        view_.ClearCalls();
        switch (operation) {
        case Operation::LayerMove:
            game_.ButtonFlip_Click(CubeState::LayerMoves[Pick(CubeState::LayerMoves.size())]);
            break;
        case Operation::CubeTurn: game_.ButtonCube_Click(static_cast<Int16>(Pick(6))); break;
        case Operation::NextHint:
            game_.ButtonSolve_Click();
            if (game_.Hints() == HintState::UsedUp)
                ++usedUp_;
            break;
        case Operation::NextHintWhileDisabled:
            game_.ButtonSolve_Click();
            if (!(game_.State() == before))
                return "Next Hint changed the cube while it was disabled";
            break;
        case Operation::StartOver: game_.ButtonStartOver_Click(); break;
        case Operation::NewGame: {
            const std::size_t count = Pick(gamesPerCount_.size());
            ++gamesPerCount_[count];
            game_.SetRotationCount(static_cast<Int16>(Puzzle::MinRotationCount + static_cast<Int16>(count)));
            game_.NewGame();
            break;
        }
        case Operation::Count: break;
        }

        const CubeState& cube = game_.State();
        std::string error = CheckColourCensus(cube);
        if (error.empty())
            error = CheckView(view_, game_, operation != Operation::NextHintWhileDisabled);
        if (error.empty())
            error = CheckHintPath(game_);
        if (error.empty() && operation == Operation::NewGame)
            error = CheckNewGame(game_);
        if (!error.empty())
            return error;

        // Every layer move runs the solved test; a whole-cube turn leaves the label be; Start Over hides it.
        bool expectedYouWon = cube.IsSolved();
        if (operation == Operation::CubeTurn || operation == Operation::NextHintWhileDisabled)
            expectedYouWon = youWonBefore;
        else if (operation == Operation::StartOver)
            expectedYouWon = false;
        const bool youWon = view_.YouWonVisible().value_or(false);
        if (youWon != expectedYouWon)
            return std::string("the win label is ") + (youWon ? "shown" : "hidden") + " but the cube is " +
                   (cube.IsSolved() ? "solved" : "mixed");
        if (youWon && operation != Operation::CubeTurn && operation != Operation::NextHintWhileDisabled)
            ++wins_;
        return {};
    }

    // Chooses the next operation: armed hints are mostly followed, so that whole hint runs to the solved cube
    // come up for every rotation count.
    Operation Choose()
    {
        if (game_.Hints() == HintState::Armed && Pick(4) != 0)
            return Operation::NextHint;
        const int roll = static_cast<int>(Pick(100));
        if (roll < 45)
            return Operation::LayerMove;
        if (roll < 60)
            return Operation::CubeTurn;
        if (roll < 65)
            return game_.Hints() == HintState::Armed ? Operation::NextHint : Operation::NextHintWhileDisabled;
        if (roll < 85)
            return Operation::StartOver;
        return Operation::NewGame;
    }

    std::size_t Pick(std::size_t below) { return std::uniform_int_distribution<std::size_t>(0, below - 1)(choices_); }

    const std::uint32_t seed_ = TestSeed(20260521U);
    std::mt19937 choices_ {seed_};
    SeededRandomSource random_ {seed_ ^ 0x9E3779B9U};
    RecordingCubeView view_;
    Puzzle game_ {view_, random_};
    std::array<long, Puzzle::MaxRotationCount - Puzzle::MinRotationCount + 1> gamesPerCount_ {};
    long wins_ = 0;
    long usedUp_ = 0;
};

TEST_F(EngineStress, KeepsItsInvariantsOverAMillionRandomOperations)
{
    game_.NewGame();
    ASSERT_EQ(CheckNewGame(game_), "") << "seed " << seed_;

    std::array<long, static_cast<int>(Operation::Count)> counts {};
    for (long i = 0; i < OperationCount; ++i) {
        const Operation operation = Choose();
        ++counts[static_cast<std::size_t>(operation)];
        const std::string error = RunOne(operation);
        ASSERT_EQ(error, "") << "seed " << seed_ << ", operation " << i << " ("
                             << OperationNames[static_cast<std::size_t>(operation)]
                             << "); set QUARVEX_TEST_SEED=" << seed_ << " to repeat it";
    }

    std::printf("seed %u: %ld operations:", seed_, OperationCount);
    for (std::size_t k = 0; k < counts.size(); ++k)
        std::printf(" %s %ld,", OperationNames[k], counts[k]);
    std::printf(" hint runs to the end %ld, layer moves that solved the cube %ld\n", usedUp_, wins_);
    // Each kind of operation must have come up often, or the run proved little about it.
    for (std::size_t k = 0; k < counts.size(); ++k)
        EXPECT_GT(counts[k], OperationCount / 100) << OperationNames[k];
    for (std::size_t count = 0; count < gamesPerCount_.size(); ++count)
        EXPECT_GT(gamesPerCount_[count], 1000) << "new games with rotation count " << count + 2;
    EXPECT_GT(usedUp_, 1000);
}

} // namespace
