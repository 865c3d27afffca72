#pragma once

#include "CubeFace.h"
#include "HintState.h"

#include <array>

class CubeState;
struct PlayReport;

// What the engine needs of the window: nothing more reaches it.
class CubeView {
public:
    virtual ~CubeView() = default;

    // The faces the window shows, in the order they are drawn and read: the top (4), the left (0) and the
    // right (1).
    static constexpr std::array<CubeFace, 3> FacesShown {CubeFace::Top, CubeFace::Left, CubeFace::Right};

    // Shows the visible faces of the cube as they are now (all 48 tiles).
    virtual void RedrawCube(const CubeState& cube) = 0;

    // Shows or hides the win label "You did it!".
    virtual void SetYouWonVisible(bool visible) = 0;

    // Shows where the hints stand: Next Hint is enabled while they are armed, and only then.
    virtual void ShowHints(HintState hints) = 0;

    // Tells what an action of the player did, once per action (the scramble's own moves are not told).
    virtual void Report(const PlayReport& report, const CubeState& cube) = 0;
};
