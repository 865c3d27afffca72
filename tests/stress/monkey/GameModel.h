#pragma once

#include "CubeState.h"
#include "HintState.h"
#include "Int16.h"

#include <vector>

// The game as the monkey's actions should have left it, kept apart from the window: the cube, the hint
// machinery as its state table has it, and the win label.
class GameModel {
public:
    // A new game from its scrambled cube, whose log holds loggedMoves moves.
    void NewGame(const CubeState& scrambled, int loggedMoves);

    void LayerMove(Int16 move);
    void CubeTurn(Int16 turn);
    void StartOver(int loggedMoves);

    // Next Hint undoes a move of the log only while armed; a click that comes later than that changes nothing.
    void NextHint(const std::vector<Int16>& log);

    const CubeState& Cube() const { return cube_; }
    HintState Hints() const { return hints_; }
    int HintIndex() const { return hintIndex_; }
    bool YouWon() const { return youWon_; }

private:
    void Arm(int loggedMoves);

    CubeState cube_;
    HintState hints_ = HintState::UsedUp;
    int hintIndex_ = -1;
    bool youWon_ = false;
};
