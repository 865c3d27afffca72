#pragma once

#include "HintState.h"
#include "Int16.h"

// What one action of the player did, told to the window after the cube has changed and before Next Hint changes
// state, so that a screen reader hears it before anything a focus change says.
struct PlayReport {
    enum class Action { LayerMove, CubeTurn, Hint, StartOver, NewGame };

    Action action = Action::LayerMove;
    // The layer move performed (LayerMove, Hint) or the whole-cube turn (CubeTurn).
    Int16 move = 0;
    // Hint: which hint of how many the game has; the first hint is 1, the one that solves the cube `hints`.
    int hint = 0;
    int hints = 0;
    // Where the hints stood before the action, and where it leaves them.
    HintState hintsWere = HintState::UsedUp;
    HintState hintsAre = HintState::UsedUp;
    // NewGame: its number of random rotations.
    Int16 rotationCount = 0;
    // Whether every face now shows a single colour (a layer move or hint that did it won the game).
    bool solved = false;

    // Whether the action turned armed hints off: a move of the player's own left the scramble's path.
    bool TurnedHintsOff() const { return hintsWere == HintState::Armed && hintsAre == HintState::LeftThePath; }

    friend bool operator==(const PlayReport&, const PlayReport&) = default;
};
