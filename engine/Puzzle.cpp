#include "Puzzle.h"

#include "CubeView.h"
#include "RandomSource.h"

#include <array>

namespace {

constexpr Int16 SuccessorCount = 16;

using Successors = std::array<Int16, SuccessorCount>;

// The moves that may follow a move of one axis class: the 16 moves of the two other classes.
constexpr Successors AfterRowMove { 4, 5, 6, 7, 12, 13, 14, 15, 16, 17, 18, 19, 24, 25, 26, 27 };
constexpr Successors AfterLeftColumnMove { 0, 1, 2, 3, 8, 9, 10, 11, 16, 17, 18, 19, 24, 25, 26, 27 };
constexpr Successors AfterRightColumnMove { 0, 1, 2, 3, 8, 9, 10, 11, 4, 5, 6, 7, 12, 13, 14, 15 };

// Chooses by the previous move's class; the first move's p is a seed that only picks a table.
const Successors& SuccessorsOf(Int16 previous)
{
    if (previous > 15) {
        return AfterRightColumnMove;
    }
    if ((previous >= 4 && previous <= 7) || previous >= 12) {
        return AfterLeftColumnMove;
    }
    return AfterRowMove;
}

} // namespace

Puzzle::Puzzle(CubeView& view, RandomSource& random)
    : view_(view)
    , random_(random)
{
}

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
    view_.SetYouWonVisible(false);
    ResetCube();
    Scramble();
}

void Puzzle::Scramble()
{
    moveLog_.assign(static_cast<std::size_t>(rotationCount_), 0);

    for (Int16 turn = 0; turn < 3; ++turn) {
        TurnCube(random_.DrawBelow(4));
    }

    // 21 to 23 become 25 to 27, so eight of the 24 seeds pick each successor table.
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

    SetHintsEnabled(true);
    hintIndex_ = static_cast<Int16>(rotationCount_ - 1);
    state_.TakeSnapshot();
}

void Puzzle::ButtonFlip_Click(Int16 index)
{
    SetHintsEnabled(false);
    DoMove(index);
}

void Puzzle::ButtonCube_Click(Int16 index)
{
    SetHintsEnabled(false);
    TurnCube(index);
}

void Puzzle::ButtonSolve_Click()
{
    // Only an armed hint has a valid HintIndex; otherwise the log would be read at -1 or off the path.
    if (!hintsEnabled_) {
        return;
    }
    DoMove(CubeState::InverseMove(moveLog_[static_cast<std::size_t>(hintIndex_)]));
    --hintIndex_;
    if (hintIndex_ == -1) {
        SetHintsEnabled(false);
    }
}

void Puzzle::ButtonStartOver_Click()
{
    view_.SetYouWonVisible(false);
    state_.RestoreSnapshot();
    view_.RedrawCube(state_);
    // Before the first scramble there is no log to replay, so hints stay off.
    SetHintsEnabled(!moveLog_.empty());
    hintIndex_ = static_cast<Int16>(static_cast<Int16>(moveLog_.size()) - 1);
}

void Puzzle::SetHintsEnabled(bool enabled)
{
    hintsEnabled_ = enabled;
    view_.SetSolveEnabled(enabled);
}
