#pragma once

#include "ColourCodes.h"
#include "Int16.h"

class AnimationBounds;
class RandomSource;

// The About window's bouncing line: two end points that move by their own speeds and turn back before a bound,
// and a colour drawn anew every eleventh step. Only the members are kept, never the lines; all arithmetic on
// them is 16-bit and an overflow throws NumberedError(ErrorCatalogue::Overflow).
class LineAnimation {
public:
    static constexpr Int16 FirstColour = ColourCode::Gray;
    static constexpr Int16 ColourCount = 8;
    static constexpr Int16 MinSpeed = 20;
    static constexpr Int16 MaxSpeed = 100;
    // The colour is drawn anew when the tick count passes this.
    static constexpr Int16 MaxTickCount = 10;

    // The animation's members, in twips and colour codes.
    struct Members {
        Int16 TickCount = 0;
        Int16 LineColour = FirstColour;
        Int16 LineX1 = 0;
        Int16 LineY1 = 0;
        Int16 LineX2 = 0;
        Int16 LineY2 = 0;
        Int16 SpeedX1 = 0;
        Int16 SpeedY1 = 0;
        Int16 SpeedX2 = 0;
        Int16 SpeedY2 = 0;

        bool operator==(const Members&) const = default;
    };

    // Binds the animation to the program's random source; the members start at zero.
    explicit LineAnimation(RandomSource& random) : random_(random) {}

    // Reseeds the source and draws a new start: end points inside the bounds, speeds with their directions,
    // tick count 0 and a colour.
    void Initialize(const AnimationBounds& bounds);

    // One step: turns each axis that would reach or cross its bound, counts the tick (new colour after ten),
    // then moves both end points.
    void Step(const AnimationBounds& bounds);

    const Members& State() const { return members_; }

    // Replaces the members, for example to resume from a known position.
    void SetState(const Members& members) { members_ = members; }

private:
    Int16 RandomSpeed();
    Int16 RandomColour();
    void TurnBeforeBound(Int16 position, Int16& speed, Int16 bound);

    RandomSource& random_;
    Members members_;
};
