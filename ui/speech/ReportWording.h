#pragma once

#include "CubeSight.h"
#include "CubeWording.h"
#include "Int16.h"

#include <QString>

struct PlayReport;

// The short report a screen reader speaks after each action, in the player's language, worded for the ear: after
// a move of the player's own the face its layer brought a strip onto and that strip's colours, after a hint which
// hint it was and its move, after a new game the three faces in brief, after a whole-cube turn the same briefs
// without the faces' names, after Start Over
// that the start is back, and when a move of the player's own turned the hints off. A move that solves the cube says
// the win first. Moves and turns are named as their buttons are (TurnButtonWords). Its texts are the puzzle window's
// (PuzzleWindowText).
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
