#pragma once

#include "CubeState.h"
#include "HintState.h"
#include "Int16.h"

#include <vector>

class CubeView;
class RandomSource;

// The game: the cube, the rotation count, the scramble log and the hint replay.
// It reaches the window only through CubeView and draws randomness only from RandomSource.
class Puzzle {
public:
    static constexpr Int16 MinRotationCount = 2;
    static constexpr Int16 MaxRotationCount = 10;

    // Binds the puzzle to its view and random source; the cube starts all zero, RotationCount 2.
    Puzzle(CubeView& view, RandomSource& random);

    // Returns the cube state (tiles, solved colours, snapshot).
    const CubeState& State() const { return state_; }

    // Returns the number of random layer moves per scramble (2 to 10).
    Int16 RotationCount() const { return rotationCount_; }

    // Sets the rotation count; a count outside 2 to 10 is ignored.
    void SetRotationCount(Int16 count);

    // Returns the layer moves of the current scramble, first move first.
    const std::vector<Int16>& MoveLog() const { return moveLog_; }

    // Returns the index in MoveLog of the next move a hint undoes while armed (-1 once all are undone; left as it
    // was, without meaning, once the player left the path).
    Int16 HintIndex() const { return hintIndex_; }

    // Returns where the hints stand (what the view's Next Hint shows).
    HintState Hints() const { return hints_; }

    // Reseeds the random source and makes the cube solved; leaves the snapshot, no redraw.
    void ResetCube();

    // Whole-cube turn 0 to 5, then redraw; no solved test.
    void TurnCube(Int16 turn);

    // Layer move (0 to 19, 24 to 27), redraw, solved test, win label.
    void DoMove(Int16 move);

    // Hides the win label, resets the cube and scrambles it with RotationCount moves.
    void NewGame();

    // A layer button: hints off the path, then DoMove(index).
    void ButtonFlip_Click(Int16 index);

    // A cube button: hints off the path, then TurnCube(index).
    void ButtonCube_Click(Int16 index);

    // Next Hint: undoes the logged move at HintIndex; does nothing unless the hints are armed.
    void ButtonSolve_Click();

    // Start Over: restores the scrambled position and re-arms the hints (none before the first scramble).
    void ButtonStartOver_Click();

private:
    void Scramble();
    void SetHints(HintState hints);

    CubeView& view_;
    RandomSource& random_;
    CubeState state_;
    Int16 rotationCount_ = MinRotationCount;
    std::vector<Int16> moveLog_;
    Int16 hintIndex_ = -1;
    HintState hints_ = HintState::UsedUp;
};
