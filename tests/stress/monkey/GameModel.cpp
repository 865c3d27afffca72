/*
 * Replays each action on a cube of its own and keeps the hint state and the win flag in step,
 * giving the window something to be compared with.
 */
#include "GameModel.h"

#include <cstddef>

void GameModel::NewGame(const CubeState& scrambled, int loggedMoves)
{
    cube_ = scrambled;
    Arm(loggedMoves);
    youWon_ = cube_.IsSolved();
}

void GameModel::LayerMove(Int16 move)
{
    cube_.ApplyMove(move);
    hints_ = HintState::LeftThePath;
    youWon_ = cube_.IsSolved();
}

void GameModel::CubeTurn(Int16 turn)
{
    cube_.ApplyTurn(turn);
    hints_ = HintState::LeftThePath;
}

void GameModel::StartOver(int loggedMoves)
{
    cube_.RestoreSnapshot();
    Arm(loggedMoves);
    youWon_ = false;
}

void GameModel::NextHint(const std::vector<Int16>& log)
{
    if (hints_ != HintState::Armed)
        return;
    cube_.ApplyMove(CubeState::InverseMove(log[static_cast<std::size_t>(hintIndex_)]));
    // With 5 logged moves the index runs from 4 down to 0; undoing move 0 leaves -1, which uses
    // the hints up.
    --hintIndex_;
    if (hintIndex_ < 0)
        hints_ = HintState::UsedUp;
    youWon_ = cube_.IsSolved();
}

void GameModel::Arm(int loggedMoves)
{
    hints_ = HintState::Armed;
    hintIndex_ = loggedMoves - 1;
}
