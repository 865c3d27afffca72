#pragma once

#include "CubeWording.h"
#include "Int16.h"

#include <QString>

#include <functional>

class CubeState;
struct PlayReport;

// The short report a screen reader speaks after each action, in the player's language: what moved and the strips
// of the visible faces it changed, the cube after a whole-cube turn, Start Over or a new game, which move a hint
// made and how many remain, and when a move of the player's own turned the hints off. A move that solves the cube
// says the win first.
// Its texts are the puzzle window's (PuzzleWindowText).
class ReportWording {
public:
    // What the buttons are called, as a screen reader names them: the layer move or whole-cube turn they make.
    using ButtonName = std::function<QString(Int16)>;

    // `win` is what the window shows when the cube is solved.
    ReportWording(const CubeWording& cube, ButtonName layerButton, ButtonName cubeButton, QString win);

    // The report of one action, the cube as the action left it.
    QString Words(const PlayReport& report, const CubeState& cube) const;

private:
    QString LayerMove(Int16 move, const CubeState& cube) const;

    const CubeWording& cube_;
    ButtonName layerButton_;
    ButtonName cubeButton_;
    QString win_;
};
