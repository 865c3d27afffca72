#pragma once

#include "CubeFace.h"
#include "CubeSight.h"
#include "Int16.h"

#include <cstddef>
#include <optional>
#include <vector>

// What a layer move changes as a player sees it: the strip of each visible face that its layer crosses, and the
// face an outer layer turns with it. Read off the move itself, so it can never disagree with what it does.
class LayerTrace {
public:
    struct Crossing {
        CubeSight::Face face;
        CubeSight::Strip strip;
        int index; // 0 to 3, counted as CubeSight counts
        friend bool operator==(const Crossing&, const Crossing&) = default;
    };

    // The trace of one of the 24 layer moves.
    explicit LayerTrace(Int16 move);

    // The visible faces the layer crosses, in reading order (top, left, right): always two.
    const std::vector<Crossing>& Crossings() const { return crossings_; }

    // The crossing whose strip came from a hidden face: what the move brings into view. The other crossing's
    // strip was in view before, on the other visible face.
    const Crossing& Incoming() const { return crossings_[incoming_]; }

    // The face whose grid turns with an outer layer; none for an inner layer.
    std::optional<CubeFace> TurnedFace() const { return turnedFace_; }

    // Whether the turned face turns clockwise as seen from outside the cube (else counter-clockwise).
    bool TurnsClockwise() const { return turnsClockwise_; }

private:
    std::vector<Crossing> crossings_;
    std::size_t incoming_ = 0;
    std::optional<CubeFace> turnedFace_;
    bool turnsClockwise_ = false;
};
