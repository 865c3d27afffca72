/*
 * Moves two end points step by step, turning the speed on an axis before its point would leave the
 * range. Initialize draws the starting members; Step then reads the bounds afresh, settles all
 * four speeds and only then moves the points. Both change the members in place, so a throw part
 * way keeps what was already written.
 */
#include "LineAnimation.h"

#include "AnimationBounds.h"
#include "CheckedInt16.h"
#include "RandomSource.h"

#include <array>

using CheckedInt16::Add;
using CheckedInt16::Negate;

void LineAnimation::Initialize(const AnimationBounds& bounds)
{
    random_.Reseed();
    Members& m = members_;
    m.LineX1 = random_.DrawBelow(bounds.ClientWidth());
    m.LineY1 = random_.DrawBelow(bounds.ContactTop());
    m.LineX2 = random_.DrawBelow(bounds.ClientWidth());
    m.LineY2 = random_.DrawBelow(bounds.ContactTop());

    const std::array<Int16*, 4> speeds {&m.SpeedX1, &m.SpeedY1, &m.SpeedX2, &m.SpeedY2};
    for (Int16* speed : speeds)
        *speed = RandomSpeed();
    // Each direction on its own coin, in the same order.
    for (Int16* speed : speeds) {
        if (random_.DrawBelow(2) == 0)
            *speed = Negate(*speed);
    }

    m.TickCount = 0;
    m.LineColour = RandomColour();
}

void LineAnimation::Step(const AnimationBounds& bounds)
{
    Members& m = members_;
    TurnBeforeBound(m.LineX1, m.SpeedX1, bounds.ClientWidth());
    TurnBeforeBound(m.LineY1, m.SpeedY1, bounds.ContactTop());
    TurnBeforeBound(m.LineX2, m.SpeedX2, bounds.ClientWidth());
    TurnBeforeBound(m.LineY2, m.SpeedY2, bounds.ContactTop());

    m.TickCount = Add(m.TickCount, 1);
    // Counts 1 to 10 keep the colour; the eleventh step resets to 0 and draws.
    if (m.TickCount > MaxTickCount) {
        m.TickCount = 0;
        m.LineColour = RandomColour();
    }

    m.LineX1 = Add(m.LineX1, m.SpeedX1);
    m.LineY1 = Add(m.LineY1, m.SpeedY1);
    m.LineX2 = Add(m.LineX2, m.SpeedX2);
    m.LineY2 = Add(m.LineY2, m.SpeedY2);
}

Int16 LineAnimation::RandomSpeed()
{
    // The + 1 lets MaxSpeed itself be drawn: 20 plus 0 to 80.
    return MinSpeed + random_.DrawBelow(MaxSpeed - MinSpeed + 1);
}

Int16 LineAnimation::RandomColour()
{
    return FirstColour + random_.DrawBelow(ColourCount);
}

void LineAnimation::TurnBeforeBound(Int16 position, Int16& speed, Int16 bound)
{
    // The test looks at where the point would go; a turn picks a new magnitude.
    const Int16 next = Add(position, speed);
    // At 5500 with speed 60 and bound 5535, next is 5560, so the speed becomes -20 to -100.
    if (next >= bound)
        speed = Negate(RandomSpeed());
    else if (next < 0)
        speed = RandomSpeed();
}
