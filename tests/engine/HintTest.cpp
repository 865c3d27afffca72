// Guards Next Hint and Start Over: every transition of the hint's three states, what each command tells the view,
// and that the hints solve every scramble with one press per move.
#include "CubeFixtures.h"
#include "CubeState.h"
#include "PlayReport.h"
#include "Puzzle.h"
#include "RecordingCubeView.h"
#include "ScrambleScript.h"
#include "ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Call = RecordingCubeView::Call;

// The solved cube after the script's whole-cube turns and the first `moveCount` logged moves: where
// the cube stands with hints armed at moveCount - 1.
CubeState OnPath(const ScrambleScript& script, const std::vector<Int16>& log, int moveCount)
{
    // The braces copy the first moveCount entries of the log, so 0 gives only the script's
    // whole-cube turns, the solved but turned cube. moveCount must not exceed the log's length.
    return script.CubeAfter({log.begin(), log.begin() + moveCount});
}

enum class Kind { Hint, StartOver, Flip, Turn, NewGame };

// The number is a move for Flip and a turn for Turn; Perform ignores it for the other kinds, which
// leave it at 0.
struct Action {
    Kind kind;
    Int16 number = 0;
};

constexpr Action Hint {Kind::Hint};
constexpr Action StartOver {Kind::StartOver};
constexpr Action NewGame {Kind::NewGame};
constexpr Action Flip(Int16 move)
{
    return {Kind::Flip, move};
}
constexpr Action Turn(Int16 turn)
{
    return {Kind::Turn, turn};
}

// Game one: three moves. Seed 5 picks the left-face table, so the log is 3, 17, 14, whose inverses
// the player can make by hand: 6, 25, 11. Game two, started from the File menu, has two moves.
const ScrambleScript FirstGame {{1, 2, 0}, 5, {3, 9, 14}};
// The log holds the moves as the engine numbers them, not the script's move indices 3, 9, 14.
// Hints undo it from the back: 14 by 6, 17 by 25, 3 by 11.
const std::vector<Int16> FirstLog {3, 17, 14};
const ScrambleScript SecondGame {{3, 1, 2}, 20, {8, 2}};
// Two moves instead of three, so a new game's hint index of 1 cannot be mistaken for the first
// game's starting index of 2.
const std::vector<Int16> SecondLog {4, 2};

// Starts each test in the first scripted game with hints armed at 2. Actions go through Perform so
// that the fixture knows which game is running, and ArmedAt then works out the expected cube from
// that game's script and log.
class HintFixture : public testing::Test {
protected:
    void SetUp() override
    {
        // Both games are queued up front and in playing order, since they share one random source.
        // Only one further game is scripted, so a test may perform NewGame once at most.
        FirstGame.PushTo(random_);
        SecondGame.PushTo(random_);
        // Has to equal the number of move indices in FirstGame and be set before NewGame, which
        // makes that many moves.
        puzzle_.SetRotationCount(3);
        puzzle_.NewGame();
        // Every expectation below is written for this log. A fatal failure in SetUp keeps the test
        // body from running, so a changed scramble shows up here and not as a row of puzzling
        // mismatches.
        ASSERT_EQ(puzzle_.MoveLog(), FirstLog);
    }

    // Maps an action to the handler behind its button or menu entry, so the tests drive the puzzle
    // the way the window does.
    void Perform(const Action& action)
    {
        switch (action.kind) {
        case Kind::Hint: puzzle_.ButtonSolve_Click(); break;
        case Kind::StartOver: puzzle_.ButtonStartOver_Click(); break;
        case Kind::Flip: puzzle_.ButtonFlip_Click(action.number); break;
        case Kind::Turn: puzzle_.ButtonCube_Click(action.number); break;
        case Kind::NewGame:
            puzzle_.SetRotationCount(2);
            puzzle_.NewGame();
            // A failed ASSERT leaves only this function, not the calling test, and secondGame_
            // then stays false.
            ASSERT_EQ(puzzle_.MoveLog(), SecondLog);
            secondGame_ = true;
            break;
        }
    }

    // Where the cube stands with hints armed at k in the current game (k = -1: all undone).
    CubeState ArmedAt(int k) const
    {
        // The index names the next move to undo, so moves 0 to k are still on the cube, which is k
        // + 1 moves. In the first game k = 2 gives 3, 17, 14 and k = -1 gives none.
        return secondGame_ ? OnPath(SecondGame, SecondLog, k + 1) : OnPath(FirstGame, FirstLog, k + 1);
    }

    ScriptedRandomSource random_;
    RecordingCubeView view_;
    // Declared after the view and the random source because members are built in declaration order
    // and the puzzle is handed both.
    Puzzle puzzle_ {view_, random_};
    bool secondGame_ = false;
};

// How the cube is checked after the event: against the script at the expected hint index, against
// the earlier cube with the event's own move applied, or against the earlier cube as it was.
enum class CubeAfter { ArmedAtIndex, PlayerMoved, Unchanged };

// One row of the state table: the actions in `before` lead from a fresh first game to the starting
// state, then `event` is performed and the remaining fields say what must hold.
struct Transition {
    const char* name;
    std::vector<Action> before;
    Action event;
    HintState hints;
    Int16 hintIndex;
    CubeAfter cube;
    std::optional<bool> youWon; // empty: as it was before the event
    bool viewUntouched = false;
};

// GoogleTest finds this by name and prints the case's name in failure messages instead of the raw
// bytes of the struct.
void PrintTo(const Transition& transition, std::ostream* out)
{
    *out << transition.name;
}

// HintFixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HintTransitionTest : public HintFixture, public testing::WithParamInterface<Transition> {};

TEST_P(HintTransitionTest, LeadsToTheExpectedState)
{
    const Transition& transition = GetParam();
    for (const Action& action : transition.before) {
        Perform(action);
    }
    // Taken after the preparing actions, so the comparisons below measure the event alone.
    const CubeState before = puzzle_.State();
    const std::optional<bool> youWonBefore = view_.YouWonVisible();
    // Drops the calls made by SetUp and the preparing actions, otherwise viewUntouched could not
    // hold.
    view_.ClearCalls();

    Perform(transition.event);

    EXPECT_EQ(puzzle_.Hints(), transition.hints);
    EXPECT_EQ(view_.Hints(), transition.hints) << "the view shows the engine's state";
    EXPECT_EQ(puzzle_.HintIndex(), transition.hintIndex);
    // The condition asks whether youWon holds a value, not whether that value is true: an expected
    // false is compared as false, and only an empty one falls back to the label's earlier state.
    EXPECT_EQ(view_.YouWonVisible(), transition.youWon ? transition.youWon : youWonBefore);
    // This also holds for events that draw nothing, because the cube drawn last must then still be
    // the current one.
    EXPECT_TRUE(SameTiles(view_.LastDrawn(), puzzle_.State())) << "the view shows the cube";
    if (transition.viewUntouched) {
        EXPECT_TRUE(view_.Calls().empty());
    }

    switch (transition.cube) {
    case CubeAfter::ArmedAtIndex: EXPECT_TRUE(SameTiles(puzzle_.State(), ArmedAt(transition.hintIndex))); break;
    // Any event other than Flip is taken for a whole-cube turn here, so rows that expect
    // PlayerMoved must use Flip or Turn. The engine's own ApplyMove and ApplyTurn give the
    // expected cube; GeometryTest checks those against a physical model.
    case CubeAfter::PlayerMoved: {
        CubeState expected = before;
        transition.event.kind == Kind::Flip ? expected.ApplyMove(transition.event.number)
                                            : expected.ApplyTurn(transition.event.number);
        EXPECT_TRUE(SameTiles(puzzle_.State(), expected));
        break;
    }
    case CubeAfter::Unchanged: EXPECT_EQ(puzzle_.State(), before); break;
    }
}

// As many presses as FirstLog has moves: the index goes 2, 1, 0, -1 and the hints are used up.
const std::vector<Action> AllHints {Hint, Hint, Hint};
// The inverses in undoing order. Move 14 carries a layer from the top onto face 0, and move 6
// carries the same layer back up. Made as the player's own moves they solve the cube but switch
// the hints off.
const std::vector<Action> OwnSolution {Flip(6), Flip(25), Flip(11)};

// Case names give the starting state, then the event. For example ArmedAt1_Hint: one press has
// undone 14, the next undoes 17, so index 0 is expected with only move 3 left on the cube. After
// NewGame the index is 1, the last of the second game's two moves.
INSTANTIATE_TEST_SUITE_P(
    States, HintTransitionTest,
    testing::Values(
        // Armed at k.
        Transition {"ArmedAt2_Hint", {}, Hint, HintState::Armed, 1, CubeAfter::ArmedAtIndex, false},
        Transition {"ArmedAt1_Hint", {Hint}, Hint, HintState::Armed, 0, CubeAfter::ArmedAtIndex, false},
        Transition {"ArmedAt0_HintUsesUp", {Hint, Hint}, Hint, HintState::UsedUp, -1, CubeAfter::ArmedAtIndex, true},
        Transition {"ArmedAt1_LayerMove", {Hint}, Flip(5), HintState::LeftThePath, 1, CubeAfter::PlayerMoved, false},
        Transition {"ArmedAt2_CubeTurn", {}, Turn(4), HintState::LeftThePath, 2, CubeAfter::PlayerMoved, std::nullopt},
        Transition {"ArmedAt0_StartOver", {Hint, Hint}, StartOver, HintState::Armed, 2, CubeAfter::ArmedAtIndex, false},
        Transition {"ArmedAt1_NewGame", {Hint}, NewGame, HintState::Armed, 1, CubeAfter::ArmedAtIndex, false},
        Transition {
            "FreshGame_StartOverChangesNothing", {}, StartOver, HintState::Armed, 2, CubeAfter::Unchanged, false},
        Transition {"StartOverTwice", {StartOver}, StartOver, HintState::Armed, 2, CubeAfter::Unchanged, false},
        Transition {"HintsThenStartOver_HintUndoesLastMoveAgain",
                    {Hint, Hint, StartOver},
                    Hint,
                    HintState::Armed,
                    1,
                    CubeAfter::ArmedAtIndex,
                    false},
        // Used up: hints must not read the log at -1.
        Transition {"UsedUp_HintDoesNothing", AllHints, Hint, HintState::UsedUp, -1, CubeAfter::Unchanged, std::nullopt,
                    true},
        Transition {"UsedUp_StartOver", AllHints, StartOver, HintState::Armed, 2, CubeAfter::ArmedAtIndex, false},
        Transition {"UsedUp_CubeTurnKeepsTheLabel", AllHints, Turn(0), HintState::LeftThePath, -1,
                    CubeAfter::PlayerMoved, std::nullopt},
        Transition {"UsedUp_LayerMoveHidesTheLabel", AllHints, Flip(0), HintState::LeftThePath, -1,
                    CubeAfter::PlayerMoved, false},
        Transition {"UsedUp_NewGame", AllHints, NewGame, HintState::Armed, 1, CubeAfter::ArmedAtIndex, false},
        // Left the path: the index stays but means nothing, and hints stay off until Start Over.
        Transition {"LeftPath_HintDoesNothing",
                    {Flip(5)},
                    Hint,
                    HintState::LeftThePath,
                    2,
                    CubeAfter::Unchanged,
                    std::nullopt,
                    true},
        Transition {"LeftPath_StartOverUndoesMovesAndTurns",
                    {Hint, Flip(5), Turn(1), Turn(5)},
                    StartOver,
                    HintState::Armed,
                    2,
                    CubeAfter::ArmedAtIndex,
                    false},
        Transition {"LeftPath_NewGame", {Flip(5)}, NewGame, HintState::Armed, 1, CubeAfter::ArmedAtIndex, false},
        Transition {"OwnMovesThatSolveShowTheLabel",
                    {Flip(6), Flip(25)},
                    Flip(11),
                    HintState::LeftThePath,
                    2,
                    CubeAfter::PlayerMoved,
                    true},
        Transition {"OwnWin_StartOver", OwnSolution, StartOver, HintState::Armed, 2, CubeAfter::ArmedAtIndex, false},
        Transition {"OwnMoves_StartOver_HintsSolve",
                    {Flip(6), Turn(2), StartOver, Hint, Hint},
                    Hint,
                    HintState::UsedUp,
                    -1,
                    CubeAfter::ArmedAtIndex,
                    true}),
    [](const testing::TestParamInfo<Transition>& info) { return std::string(info.param.name); });

// The steps form one session, each starting from the state the previous one left. A whole-cube
// turn leaves the win label alone, so its calls lack HideYouWon, and HintsLeftThePath is sent even
// when the hints are already off.
TEST_F(HintFixture, CommandsTellTheViewInOrder)
{
    struct Expected {
        Action action;
        std::vector<Call> calls;
    };
    // Player moves switch hints off before they move; the last hint shows the win, then tells what it did, and
    // only then disables Next Hint (whose focus move a screen reader would otherwise speak first).
    const std::vector<Expected> steps {
        {Flip(5), {Call::HintsLeftThePath, Call::RedrawCube, Call::HideYouWon, Call::Report}},
        {Turn(3), {Call::HintsLeftThePath, Call::RedrawCube, Call::Report}},
        {StartOver, {Call::HideYouWon, Call::RedrawCube, Call::Report, Call::HintsArmed}},
        {Hint, {Call::RedrawCube, Call::HideYouWon, Call::Report}},
        {Hint, {Call::RedrawCube, Call::HideYouWon, Call::Report}},
        {Hint, {Call::RedrawCube, Call::ShowYouWon, Call::Report, Call::HintsUsedUp}},
    };
    for (const Expected& step : steps) {
        // Each list covers one action only, so the calls of the step before must go first.
        view_.ClearCalls();
        Perform(step.action);
        EXPECT_EQ(view_.Calls(), step.calls) << "action " << static_cast<int>(step.action.kind);
    }
}

// Report fields that a row leaves out keep their defaults. The hint number counts up while the
// index counts down: with 3 logged moves, index 2 is reported as hint 1 and index 0 as hint 3.
TEST_F(HintFixture, EachActionReportsWhatItDid)
{
    using Report = PlayReport;
    using A = PlayReport::Action;
    constexpr HintState Armed = HintState::Armed;
    constexpr HintState UsedUp = HintState::UsedUp;
    constexpr HintState Off = HintState::LeftThePath;
    struct Expected {
        Action action;
        Report report;
    };
    // Only the first own move after the hints were armed turns them off; hints count from the first, 1 of 3,
    // and name the move they made (the logged move's inverse); the last one solves the cube.
    const std::vector<Expected> steps {
        {Flip(5), {.action = A::LayerMove, .move = 5, .hintsWere = Armed, .hintsAre = Off}},
        {Turn(3), {.action = A::CubeTurn, .move = 3, .hintsWere = Off, .hintsAre = Off}},
        {StartOver, {.action = A::StartOver, .hintsWere = Off, .hintsAre = Armed}},
        {Turn(0), {.action = A::CubeTurn, .move = 0, .hintsWere = Armed, .hintsAre = Off}},
        {StartOver, {.action = A::StartOver, .hintsWere = Off, .hintsAre = Armed}},
        {Hint, {.action = A::Hint, .move = 6, .hint = 1, .hints = 3, .hintsWere = Armed, .hintsAre = Armed}},
        {Hint, {.action = A::Hint, .move = 25, .hint = 2, .hints = 3, .hintsWere = Armed, .hintsAre = Armed}},
        {Hint,
         {.action = A::Hint,
          .move = 11,
          .hint = 3,
          .hints = 3,
          .hintsWere = Armed,
          .hintsAre = UsedUp,
          .solved = true}},
        {Flip(0), {.action = A::LayerMove, .move = 0, .hintsWere = UsedUp, .hintsAre = Off}},
        {NewGame, {.action = A::NewGame, .hintsWere = Off, .hintsAre = Armed, .rotationCount = 2}},
    };
    for (const Expected& step : steps) {
        // Reports are counted rather than cleared, which proves that an action tells exactly one.
        // The ASSERT also keeps back() from being called on an empty list.
        const std::size_t told = view_.Reports().size();
        Perform(step.action);
        ASSERT_EQ(view_.Reports().size(), told + 1) << "action " << static_cast<int>(step.action.kind);
        EXPECT_EQ(view_.Reports().back(), step.report) << "action " << static_cast<int>(step.action.kind);
    }
    // A hint while they are off is no action: nothing is told.
    const std::size_t told = view_.Reports().size();
    // The new game armed the hints again, so this move switches them off and adds the one report
    // expected below; the hint press after it must add none.
    puzzle_.ButtonFlip_Click(1);
    puzzle_.ButtonSolve_Click();
    EXPECT_EQ(view_.Reports().size(), told + 1);
}

// Plays 20 random scrambles for every permitted rotation count and solves each with hints alone,
// checking the index after every press.
TEST(HintTest, HintsSolveEveryScrambleOnePressPerMove)
{
    const auto seed = 20240607U;
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The standard fixes this generator's sequence, and values inside braces are evaluated from
    // left to right, so the seed in the trace reproduces the same scrambles with any compiler. A
    // distribution class would not promise that.
    std::mt19937 generator(seed);
    for (Int16 count = Puzzle::MinRotationCount; count <= Puzzle::MaxRotationCount; ++count) {
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE("rotation count " + std::to_string(count) + ", round " + std::to_string(round));
            // New objects for each round, so no state or leftover random numbers carry over from
            // the last scramble.
            ScriptedRandomSource random;
            RecordingCubeView view;
            Puzzle puzzle(view, random);
            puzzle.SetRotationCount(count);
            ScrambleScript script {{static_cast<int>(generator() % 4), static_cast<int>(generator() % 4),
                                    static_cast<int>(generator() % 4)},
                                   static_cast<int>(generator() % 24),
                                   {}};
            // One index per move, to match the rotation count set above.
            for (Int16 i = 0; i < count; ++i) {
                script.moveIndices.push_back(static_cast<int>(generator() % 16));
            }
            script.PushTo(random);
            puzzle.NewGame();

            // Stops one press short of the end, since the last press leads to another state. With
            // count 3, presses 1 and 2 leave the index at 1 and 0.
            for (Int16 press = 1; press < count; ++press) {
                puzzle.ButtonSolve_Click();
                ASSERT_EQ(view.Hints(), HintState::Armed) << "after press " << press;
                ASSERT_EQ(puzzle.HintIndex(), count - 1 - press);
            }
            puzzle.ButtonSolve_Click();
            EXPECT_EQ(view.Hints(), HintState::UsedUp);
            EXPECT_EQ(view.YouWonVisible(), true);
            EXPECT_EQ(puzzle.HintIndex(), -1);
            // With no logged moves applied, OnPath is the solved cube in the orientation the
            // scramble's turns gave it. This is stricter than asking for one colour per face.
            EXPECT_TRUE(SameTiles(puzzle.State(), OnPath(script, puzzle.MoveLog(), 0)));

            // Three quarter turns of the whole cube never add up to none.
            CubeState home;
            // A quarter turn permutes the cube's four space diagonals in a cycle of four, which is
            // an odd permutation. Three odd ones make an odd one, so the result can never be the
            // reset layout.
            home.SetSolvedColours();
            EXPECT_FALSE(SameTiles(puzzle.State(), home)) << "solved in the reset layout";
            // The EXPECT checks above let the loop go on, so this ends the test at the first bad
            // scramble instead of repeating the failure for the rest.
            ASSERT_FALSE(testing::Test::HasFailure());
        }
    }
}

// Presses the buttons on a puzzle that never had NewGame called, so its move log is empty.
TEST(HintTest, CommandsBeforeTheFirstGameAreHarmless)
{
    ScriptedRandomSource random;
    RecordingCubeView view;
    Puzzle puzzle(view, random);

    puzzle.ButtonSolve_Click();
    EXPECT_TRUE(view.Calls().empty()) << "no hint without a log";

    // With no scramble logged there is nothing to replay, so Start Over must not arm the hints.
    puzzle.ButtonStartOver_Click();
    // With an empty log, used up is the state that keeps a hint from looking for a move to undo,
    // and the view has to be told the same.
    EXPECT_EQ(puzzle.Hints(), HintState::UsedUp);
    EXPECT_EQ(view.Hints(), HintState::UsedUp);
    const CubeState before = puzzle.State();
    // Start Over may have made calls of its own; only those of the next hint press count.
    view.ClearCalls();
    puzzle.ButtonSolve_Click();
    EXPECT_TRUE(view.Calls().empty());
    EXPECT_EQ(puzzle.State(), before);
}

} // namespace
