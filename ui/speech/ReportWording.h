#pragma once

#include "CubeSight.h"
#include "CubeWording.h"
#include "Int16.h"

#include <QString>

struct PlayReport;

// The short report a screen reader speaks after each action, in the player's language: what moved and the strips
// of the visible faces it changed, the cube after a whole-cube turn, Start Over or a new game, which move a hint
// made and how many remain, and when a move of the player's own turned the hints off. A move that solves the cube
// says the win first. Moves and turns are named as their buttons are (TurnButtonWords).
// Its texts are the puzzle window's (PuzzleWindowText).
class ReportWording {
public:
    explicit ReportWording(const CubeWording& cube);

    // What the window shows when the cube is solved, and the report of the move that solved it says first.
    static QString Win();

    // The report of one action, `sight` the cube as the action left it.
    QString Words(const PlayReport& report, const CubeSight& sight) const;

private:
    QString LayerMove(Int16 move, const CubeSight& sight) const;

    const CubeWording& cube_;
};
