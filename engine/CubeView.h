#pragma once

class CubeState;
struct PlayReport;

// What the engine needs of the window: nothing more reaches it.
class CubeView {
public:
    virtual ~CubeView() = default;

    // Shows faces 4, 0 and 1 of the cube as they are now (all 48 visible tiles).
    virtual void RedrawCube(const CubeState& cube) = 0;

    // Shows or hides the win label "You did it!".
    virtual void SetYouWonVisible(bool visible) = 0;

    // Enables or disables Next Hint; it always mirrors whether hints are available.
    virtual void SetSolveEnabled(bool enabled) = 0;

    // Tells what an action of the player did, once per action (the scramble's own moves are not told).
    virtual void Report(const PlayReport& report, const CubeState& cube) = 0;
};
