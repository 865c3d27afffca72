#include "Puzzle.h"

#include "CubeView.h"
#include "PlayReport.h"
#include "RandomSource.h"

#include <array>
#include <cstddef>

namespace {

constexpr Int16 SuccessorCount = 16;

using Successors = std::array<Int16, SuccessorCount>;

// The moves that may follow a move of each axis class, indexed by CubeState::Axis: the 16 moves of the two
// other classes.
constexpr std::array<Successors, 3> SuccessorTables {{
    {4, 5, 6, 7, 12, 13, 14, 15, 16, 17, 18, 19, 24, 25, 26, 27}, // after a row move
    {0, 1, 2, 3, 8, 9, 10, 11, 16, 17, 18, 19, 24, 25, 26, 27},   // after a left-face column move
    {0, 1, 2, 3, 8, 9, 10, 11, 4, 5, 6, 7, 12, 13, 14, 15},       // after a right-face column move
}};

// Chooses by the previous move's class; the first move's p is a seed that only picks a table.
const Successors& SuccessorsOf(Int16 previous)
{
    return SuccessorTables[static_cast<std::size_t>(CubeState::AxisOf(previous))];
}

} // namespace

Puzzle::Puzzle(CubeView& view, RandomSource& random) : view_(view), random_(random)
{}

void Puzzle::SetRotationCount(Int16 count)
{
    if (count >= MinRotationCount && count <= MaxRotationCount) {
        rotationCount_ = count;
    }
}

void Puzzle::ResetCube()
{
    random_.Reseed();
    state_.SetSolvedColours();
}

void Puzzle::TurnCube(Int16 turn)
{
    state_.ApplyTurn(turn);
    view_.RedrawCube(state_);
}

void Puzzle::DoMove(Int16 move)
{
    state_.ApplyMove(move);
    view_.RedrawCube(state_);
    view_.SetYouWonVisible(state_.IsSolved());
}

void Puzzle::NewGame()
{
    const HintState before = hints_;
    view_.SetYouWonVisible(false);
    ResetCube();
    Scramble();
    view_.Report({.action = PlayReport::Action::NewGame,
                  .hintsWere = before,
                  .hintsAre = hints_,
                  .rotationCount = rotationCount_,
                  .solved = state_.IsSolved()},
                 state_);
}

void Puzzle::Scramble()
{
    moveLog_.assign(static_cast<std::size_t>(rotationCount_), 0);

    for (Int16 turn = 0; turn < 3; ++turn) {
        TurnCube(random_.DrawBelow(4));
    }

    // A seed above 20 is raised by 4, so 21 to 23 become the right-face moves 25 to 27. The seed only picks the
    // first successor table by its axis class, and every seed above 15 picks the right-face table either way, so
    // the step changes no choice (eight of the 24 seeds pick each table).
    Int16 previous = random_.DrawBelow(24);
    if (previous > 20) {
        previous = static_cast<Int16>(previous + 4);
    }

    for (Int16 i = 0; i < rotationCount_; ++i) {
        const Int16 move = SuccessorsOf(previous)[random_.DrawBelow(SuccessorCount)];
        moveLog_[static_cast<std::size_t>(i)] = move;
        DoMove(move);
        previous = move;
    }

    SetHints(HintState::Armed);
    hintIndex_ = static_cast<Int16>(rotationCount_ - 1);
    state_.TakeSnapshot();
}

void Puzzle::ButtonFlip_Click(Int16 index)
{
    const HintState before = hints_;
    SetHints(HintState::LeftThePath);
    DoMove(index);
    view_.Report({.action = PlayReport::Action::LayerMove,
                  .move = index,
                  .hintsWere = before,
                  .hintsAre = hints_,
                  .solved = state_.IsSolved()},
                 state_);
}

void Puzzle::ButtonCube_Click(Int16 index)
{
    const HintState before = hints_;
    SetHints(HintState::LeftThePath);
    TurnCube(index);
    view_.Report({.action = PlayReport::Action::CubeTurn,
                  .move = index,
                  .hintsWere = before,
                  .hintsAre = hints_,
                  .solved = state_.IsSolved()},
                 state_);
}

void Puzzle::ButtonSolve_Click()
{
    // Only an armed hint has a valid HintIndex; otherwise the log would be read at -1 or off the path.
    if (hints_ != HintState::Armed) {
        return;
    }
    const Int16 undo = CubeState::InverseMove(moveLog_[static_cast<std::size_t>(hintIndex_)]);
    const auto hints = static_cast<int>(moveLog_.size());
    // Undoing the first logged move uses the hints up.
    const HintState after = hintIndex_ == 0 ? HintState::UsedUp : HintState::Armed;
    DoMove(undo);
    view_.Report({.action = PlayReport::Action::Hint,
                  .move = undo,
                  .hint = hints - hintIndex_,
                  .hints = hints,
                  .hintsWere = HintState::Armed,
                  .hintsAre = after,
                  .solved = state_.IsSolved()},
                 state_);
    --hintIndex_;
    if (after != hints_) {
        SetHints(after);
    }
}

void Puzzle::ButtonStartOver_Click()
{
    view_.SetYouWonVisible(false);
    state_.RestoreSnapshot();
    view_.RedrawCube(state_);
    // Before the first scramble there is no log to replay, so hints stay off.
    const HintState after = moveLog_.empty() ? HintState::UsedUp : HintState::Armed;
    view_.Report(
        {.action = PlayReport::Action::StartOver, .hintsWere = hints_, .hintsAre = after, .solved = state_.IsSolved()},
        state_);
    SetHints(after);
    hintIndex_ = static_cast<Int16>(static_cast<Int16>(moveLog_.size()) - 1);
}

void Puzzle::SetHints(HintState hints)
{
    hints_ = hints;
    view_.ShowHints(hints);
}
