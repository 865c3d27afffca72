#pragma once

#include "AboutProbe.h"
#include "ScriptedRandomSource.h"

#include <array>
#include <cstddef>

// The draws one Initialize takes, in its order, and a way to script them.
struct StartDraws {
    static constexpr int SpeedDraws = 81;
    static constexpr std::size_t Draws = 13;

    int x1;                      // a draw below W (AboutProbe::Width)
    int y1;                      // a draw below T (AboutProbe::ContactTop)
    int x2;                      // a draw below W
    int y2;                      // a draw below T
    std::array<int, 4> speeds;   // draws below 81 for SpeedX1, SpeedY1, SpeedX2, SpeedY2: 20 + draw
    std::array<bool, 4> negated; // whether each speed's coin comes up 0, which negates it
    int colour;                  // a draw below 8: LineColour 8 + draw

    // Appends the draws to random's script.
    void PushTo(ScriptedRandomSource& random) const
    {
        random.Push(x1, AboutProbe::Width);
        random.Push(y1, AboutProbe::ContactTop);
        random.Push(x2, AboutProbe::Width);
        random.Push(y2, AboutProbe::ContactTop);
        for (const int speed : speeds)
            random.Push(speed, SpeedDraws);
        for (const bool negate : negated)
            random.Push(negate ? 0 : 1, 2);
        random.Push(colour, 8);
    }
};

// A start in the middle of the picture, slow and going right and down, in grey (colour 8).
inline constexpr StartDraws QuietStart {2000, 2000, 3000, 1000, {0, 0, 0, 0}, {false, false, false, false}, 0};
