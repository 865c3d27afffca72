// Guards the About window's line animation on its own, through a fake bounds source and scripted draws: the
// start, the bounce before each bound, the colour schedule, the speeds a turn picks, and 16-bit overflow.
#include "LineAnimation.h"
#include "AnimationMembers.h"
#include "ErrorNumbers.h"
#include "FakeBounds.h"
#include "NumberedError.h"
#include "ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

using Members = LineAnimation::Members;

// How GoogleTest shows the members in a failure.
std::ostream& operator<<(std::ostream& out, const Members& m)
{
    return out << AnimationMembers::Describe(m);
}

namespace {

constexpr int SpeedDraws = LineAnimation::MaxSpeed - LineAnimation::MinSpeed + 1; // 81

// Both points well inside 1000 x 600, tick count 3, light red.
constexpr Members Middle {3, 12, 500, 300, 400, 200, 30, -40, 50, -60};

using AnimationMembers::Position;
using AnimationMembers::Speed;

TEST(LineAnimationTest, StartsWithinTheBoundsItIsGiven)
{
    ScriptedRandomSource random;
    const FakeBounds bounds(1000, 600);
    random.Push(999, 1000); // x1 below W
    random.Push(599, 600);  // y1 below T
    random.Push(0, 1000);
    random.Push(300, 600);
    for (const int draw : {80, 0, 79, 1})
        random.Push(draw, SpeedDraws);
    for (const int coin : {0, 1, 1, 0}) // 0 negates
        random.Push(coin, 2);
    random.Push(7, LineAnimation::ColourCount);

    LineAnimation animation(random);
    animation.Initialize(bounds);

    EXPECT_EQ(animation.State(), (Members {0, 15, 999, 599, 0, 300, -100, 20, 99, -21})) << animation.State();
    EXPECT_EQ(random.Reseeds(), 1);
    EXPECT_EQ(random.ConsumedAtLastReseed(), 0U) << "the reseed comes before the draws";
    EXPECT_EQ(random.Consumed(), 13U);
    EXPECT_EQ(random.Overruns(), 0);
}

struct BounceCase {
    const char* name;
    int axis; // 0 x1, 1 y1, 2 x2, 3 y2
    Int16 position;
    Int16 speed;
    int turnDraw; // the speed draw below 81 a turn takes; -1: no turn
    Int16 newSpeed;
    Int16 newPosition;
};

TEST(LineAnimationTest, TurnsBeforeEachBoundWithANewSpeed)
{
    // W 1000, T 600. A turn draws a magnitude of 20 to 100: away from the bound it would reach or cross.
    const std::vector<BounceCase> cases {
        {"x1 reaching W turns", 0, 900, 100, 30, -50, 850},
        {"x1 one short of W goes on", 0, 899, 100, -1, 100, 999},
        {"x1 reaching 0 goes on", 0, 100, -100, -1, -100, 0},
        {"x1 below 0 turns at the lowest speed", 0, 99, -100, 0, 20, 119},
        {"y1 reaching T turns at the highest speed", 1, 500, 100, 80, -100, 400},
        {"y1 one short of T goes on", 1, 499, 100, -1, 100, 599},
        {"x2 past W turns", 2, 990, 99, 0, -20, 970},
        {"y2 below 0 turns", 3, 10, -20, 5, 25, 35},
    };
    for (const BounceCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandomSource random;
        if (c.turnDraw >= 0)
            random.Push(c.turnDraw, SpeedDraws);
        LineAnimation animation(random);
        Members start = Middle;
        Position(start, c.axis) = c.position;
        Speed(start, c.axis) = c.speed;
        animation.SetState(start);

        animation.Step(FakeBounds(1000, 600));

        // Every other axis keeps its speed and moves by it.
        Members expected = start;
        for (int axis = 0; axis < 4; ++axis)
            Position(expected, axis) = static_cast<Int16>(Position(expected, axis) + Speed(expected, axis));
        Speed(expected, c.axis) = c.newSpeed;
        Position(expected, c.axis) = c.newPosition;
        expected.TickCount = 4;
        EXPECT_EQ(animation.State(), expected) << animation.State();
        EXPECT_EQ(random.Remaining(), 0U);
        EXPECT_EQ(random.Overruns(), 0);
    }
}

TEST(LineAnimationTest, ReadsTheBoundsAtEveryStep)
{
    ScriptedRandomSource random;
    random.Push(0, SpeedDraws);
    LineAnimation animation(random);
    Members start = Middle;
    start.LineY1 = 500;
    start.SpeedY1 = 40;
    animation.SetState(start);
    FakeBounds bounds(1000, 600);

    animation.Step(bounds);
    EXPECT_EQ(animation.State().SpeedY1, 40) << "540 is inside T = 600";
    bounds.SetContactTop(570);
    animation.Step(bounds);
    EXPECT_EQ(animation.State().SpeedY1, -20) << "580 would reach T = 570";
    EXPECT_EQ(animation.State().LineY1, 520);
}

TEST(LineAnimationTest, DrawsANewColourEveryEleventhStep)
{
    ScriptedRandomSource random;
    random.Push(3, LineAnimation::ColourCount); // step 11: colour 11
    random.Push(5, LineAnimation::ColourCount); // step 22: colour 13
    LineAnimation animation(random);
    animation.SetState({0, 8, 100, 100, 400, 100, 20, 20, 20, 20});
    const FakeBounds bounds(1000, 600);

    for (int step = 1; step <= 22; ++step) {
        animation.Step(bounds);
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_EQ(animation.State().TickCount, step % 11);
        EXPECT_EQ(animation.State().LineColour, step < 11 ? 8 : step < 22 ? 11 : 13);
        EXPECT_EQ(random.Consumed(), step < 11 ? 0U : step < 22 ? 1U : 2U);
    }
    EXPECT_EQ(animation.State().LineX1, 100 + 22 * 20) << "no turn on the way";
}

struct OverflowCase {
    const char* name;
    Members start;
    bool overflows;
};

TEST(LineAnimationTest, OverflowsOnlyBeyondSixteenBits)
{
    // W and T at 32767, so only the 16-bit limits stop the points. A turn, where one comes, draws speed 20.
    const std::vector<OverflowCase> cases {
        {"x1 reaching 32767 turns", {0, 8, 32667, 100, 400, 100, 100, 20, 20, 20}, false},
        {"x1 going past 32767", {0, 8, 32668, 100, 400, 100, 100, 20, 20, 20}, true},
        {"y2 reaching -32768 turns", {0, 8, 100, 100, 400, -32668, 20, 20, 20, -100}, false},
        {"y2 going past -32768", {0, 8, 100, 100, 400, -32669, 20, 20, 20, -100}, true},
        {"tick count at 32766 wraps to a new colour", {32766, 8, 100, 100, 400, 100, 20, 20, 20, 20}, false},
        {"tick count at 32767", {32767, 8, 100, 100, 400, 100, 20, 20, 20, 20}, true},
    };
    for (const OverflowCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandomSource random;
        random.Push(0, SpeedDraws);
        LineAnimation animation(random);
        animation.SetState(c.start);
        try {
            animation.Step(FakeBounds(32767, 32767));
            EXPECT_FALSE(c.overflows) << "no overflow; now " << animation.State();
        } catch (const NumberedError& error) {
            EXPECT_TRUE(c.overflows) << "overflow from " << c.start;
            EXPECT_EQ(error.Number(), ErrorCatalogue::Overflow);
        }
    }
}

} // namespace
