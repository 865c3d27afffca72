// The About window's animation as the window runs it: the start, the turns at the bounds, the colour schedule,
// "&Clear", the timer index and a new start on reopening, checked on the members and on the picture's pixels.
#include "AboutChecks.h"
#include "AboutProbe.h"
#include "AboutSession.h"
#include "FontSubstitutes.h"
#include "LinePicture.h"
#include "QuarvexBas.h"
#include "RecordingMessageBoxes.h"
#include "ScriptedRandomSource.h"
#include "StartDraws.h"
#include "ThreedPanel.h"
#include "frmAbout.h"

#include <QPushButton>
#include <QtTest>

#include <array>
#include <random>

using AboutChecks::Describe;
using AboutChecks::Position;
using AboutChecks::Speed;
using Members = LineAnimation::Members;

namespace {

// The members the bound tests start from: both points well inside, tick count 3, light red.
constexpr Members Middle {3, 12, 2000, 2000, 3000, 1000, 30, -40, 50, -60};

// The expected colours stand here as literals, apart from ConsolePalette, so a change to a palette
// entry that these tests draw with fails their pixel checks. A code without a case gives black,
// not an error.
QColor Colour(Int16 code)
{
    switch (code) {
    case 8: return {128, 128, 128};
    case 11: return {0, 255, 255};
    case 12: return {255, 0, 0};
    case 13: return {255, 0, 255};
    case 15: return {255, 255, 255};
    default: return Qt::black;
    }
}

// Looks a panel up by its object name and gives null when no child has that name. Callers use the
// result unchecked, so the name must match exactly.
ThreedPanel* Panel(frmAbout& window, const QString& name)
{
    return window.findChild<ThreedPanel*>(name);
}

} // namespace

// Each test queues its random draws, opens the window through AboutSession with Ticks::Held and
// calls aTimers_Timer itself, so the steps are counted by hand. Checks on the window run inside
// the callback; checks on the draws taken follow once Open has returned.
class AboutAnimationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void init() { QuarvexBas::InstallMessageBoxes(&boxes_); }

    void cleanup()
    {
        // Uninstalling comes first because a failing QVERIFY2 leaves the function at once, and the
        // recorder would then stay installed.
        QuarvexBas::InstallMessageBoxes(nullptr);
        // The message argument may be evaluated even when the check passes, so shown[0] is read
        // only when there is a box.
        QVERIFY2(boxes_.shown.empty(), qPrintable(boxes_.shown.empty() ? QString() : boxes_.shown[0].text));
        boxes_.shown.clear();
        QVERIFY(ProgramWideFrmAbout.isNull());
    }

    void startValues_data()
    {
        // The row is an index into both arrays of startValues, so draws and expected must keep the
        // same order.
        QTest::addColumn<int>("row");
        QTest::newRow("highest draws, mixed directions") << 0;
        QTest::newRow("lowest draws, other directions") << 1;
    }

    void startValues()
    {
        QFETCH(int, row);
        // The highest draws show the bounds used: x below W = 5535, y below T = 4440 (not the client height).
        const std::array<StartDraws, 2> draws {{
            {5534, 4439, 5534, 4439, {80, 80, 79, 0}, {true, false, false, true}, 7},
            {0, 0, 0, 0, {0, 1, 2, 3}, {false, true, true, false}, 0},
        }};
        // Positions are the draws themselves. A speed is its draw plus 20, negative where the
        // direction flag is true: 80 with true gives -100, 79 with false gives 99. The colour is
        // its draw plus 8, so 7 gives 15.
        const std::array<Members, 2> expected {{
            {0, 15, 5534, 4439, 5534, 4439, -100, 100, 99, -20},
            {0, 8, 0, 0, 0, 0, 20, -21, -22, 23},
        }};
        ScriptedRandomSource random;
        // The draws must be queued before Open, because the window takes its start values while
        // opening.
        draws.at(row).PushTo(random);
        AboutSession session(random);

        // A failing check inside the callback returns only from the callback, so the checks on the
        // random source below still run.
        QVERIFY(session.Open(AboutSession::Ticks::Held, [&](frmAbout& window) {
            QCOMPARE(Describe(window.Animation().State()), Describe(expected.at(row)));
            QVERIFY(AboutChecks::IsBlank(window.Picture()));
            // At 15 twips a pixel, 369 columns are the 5535 of W. The picture's 329 rows reach
            // below row 296, where T = 4440 falls, so lines never fill its lowest part.
            QCOMPARE(window.Picture().size(), QSize(369, 329));
        }));
        QCOMPARE(random.Reseeds(), 1);
        // Zero draws taken at the reseed shows that seeding comes before the first start value.
        QCOMPARE(random.ConsumedAtLastReseed(), std::size_t {0});
        QCOMPARE(random.Consumed(), StartDraws::Draws);
        QCOMPARE(random.Overruns(), 0);
    }

    void turnsOnlyAtTheBound_data()
    {
        QTest::addColumn<int>("axis"); // 0 x1, 1 y1, 2 x2, 3 y2
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("turnDraw"); // the speed draw below 81 a turn takes; -1: no turn
        QTest::addColumn<int>("newSpeed");
        QTest::addColumn<int>("newPosition");
        // 5435 + 100 = 5535 equals W and already counts as a turn. Draw 30 gives speed 30 + 20 =
        // 50 away from the bound, and the old position moves by it at once: 5435 - 50 = 5385.
        QTest::newRow("x1 reaching W turns") << 0 << 5435 << 100 << 30 << -50 << 5385;
        QTest::newRow("x1 one short of W goes on") << 0 << 5434 << 100 << -1 << 100 << 5534;
        // The lower bound is not symmetric with the upper one: landing exactly on 0 is allowed,
        // and only a negative result turns, as 99 - 100 = -1 does in the next row.
        QTest::newRow("x1 reaching 0 goes on") << 0 << 100 << -100 << -1 << -100 << 0;
        QTest::newRow("x1 below 0 turns") << 0 << 99 << -100 << 0 << 20 << 119;
        QTest::newRow("y1 reaching T turns") << 1 << 4340 << 100 << 80 << -100 << 4240;
        QTest::newRow("y1 one short of T goes on") << 1 << 4339 << 100 << -1 << 100 << 4439;
        QTest::newRow("y1 below 0 turns") << 1 << 10 << -20 << 5 << 25 << 35;
        QTest::newRow("x2 past W turns") << 2 << 5500 << 99 << 0 << -20 << 5480;
        QTest::newRow("y2 reaching T turns") << 3 << 4420 << 20 << 60 << -80 << 4340;
        QTest::newRow("y2 reaching 0 goes on") << 3 << 20 << -20 << -1 << -20 << 0;
    }

    void turnsOnlyAtTheBound()
    {
        QFETCH(int, axis);
        QFETCH(int, position);
        QFETCH(int, speed);
        QFETCH(int, turnDraw);
        QFETCH(int, newSpeed);
        QFETCH(int, newPosition);
        ScriptedRandomSource random;
        QuietStart.PushTo(random);
        // A draw is queued only for a turn; the count after the session then shows that a step
        // without one takes nothing from the source.
        if (turnDraw >= 0)
            random.Push(turnDraw, StartDraws::SpeedDraws);
        AboutSession session(random);

        QVERIFY(session.Open(AboutSession::Ticks::Held, [&](frmAbout& window) {
            Members start = Middle;
            Position(start, axis) = static_cast<Int16>(position);
            Speed(start, axis) = static_cast<Int16>(speed);
            // This replaces the state drawn on opening, so QuietStart's values have no effect on
            // the step that follows.
            window.Animation().SetState(start);

            window.aTimers_Timer(0);

            // Every other axis keeps its speed and moves by it.
            Members expected = start;
            // The loop moves the tested axis too, with its old speed; both of its values are
            // overwritten just below, so those assignments have to come after the loop.
            for (int other = 0; other < 4; ++other)
                Position(expected, other) = static_cast<Int16>(Position(expected, other) + Speed(expected, other));
            Speed(expected, axis) = static_cast<Int16>(newSpeed);
            Position(expected, axis) = static_cast<Int16>(newPosition);
            // Middle starts at 3, and 4 is still short of the eleventh step, so no colour draw
            // mixes with the turn's draw.
            expected.TickCount = 4;
            const Members& now = window.Animation().State();
            QCOMPARE(Describe(now), Describe(expected));
            // The step's line is on the picture, from end point to end point.
            QCOMPARE(AboutChecks::PixelAtTwips(window.Picture(), now.LineX1, now.LineY1), Colour(12));
            QCOMPARE(AboutChecks::PixelAtTwips(window.Picture(), now.LineX2, now.LineY2), Colour(12));
        }));
        QCOMPARE(random.Consumed(), StartDraws::Draws + (turnDraw >= 0 ? 1 : 0));
        QCOMPARE(random.Overruns(), 0);
    }

    void turnTestsRunInOrder()
    {
        // x1 and y2 both turn in one step: x1 takes the first draw, y2 the second.
        ScriptedRandomSource random;
        QuietStart.PushTo(random);
        random.Push(10, StartDraws::SpeedDraws);
        random.Push(60, StartDraws::SpeedDraws);
        AboutSession session(random);

        QVERIFY(session.Open(AboutSession::Ticks::Held, [&](frmAbout& window) {
            Members start = Middle;
            start.LineX1 = 5500;
            start.SpeedX1 = 50;
            start.LineY2 = 4400;
            start.SpeedY2 = 40;
            window.Animation().SetState(start);
            window.aTimers_Timer(0);
            // 5500 + 50 passes W and 4400 + 40 reaches T, so both turn. Draw 10 becomes 30 and
            // draw 60 becomes 80, both negative; taken in the opposite order, the speeds would be
            // -80 and -30.
            QCOMPARE(window.Animation().State().SpeedX1, Int16 {-30});
            QCOMPARE(window.Animation().State().SpeedY2, Int16 {-80});
        }));
    }

    void colourIsDrawnEveryEleventhStep()
    {
        ScriptedRandomSource random;
        QuietStart.PushTo(random); // colour 8
        // The second argument is the number of possible values, so the draw is 0 to 7; adding 8
        // turns 3 into colour 11.
        random.Push(3, 8);         // step 11: colour 11
        random.Push(5, 8);         // step 22: colour 13
        AboutSession session(random);

        QVERIFY(session.Open(AboutSession::Ticks::Held, [&](frmAbout& window) {
            for (int step = 1; step <= 22; ++step) {
                window.aTimers_Timer(0);
                const Members& m = window.Animation().State();
                const Int16 expected = step < 11 ? 8 : step < 22 ? 11 : 13;
                QCOMPARE(m.LineColour, expected);
                // The count returns to 0 on the very step that draws a new colour, so it reads 10
                // after step 10 and 0 after step 11.
                QCOMPARE(m.TickCount, Int16(step % 11));
                // The line of the step that changes the colour is already drawn in the new one.
                QCOMPARE(AboutChecks::PixelAtTwips(window.Picture(), m.LineX1, m.LineY1), Colour(expected));
                // A turn would take a draw as well, so this also shows that QuietStart's line
                // meets no bound within the 22 steps.
                QCOMPARE(random.Consumed(), StartDraws::Draws + (step < 11 ? 0 : step < 22 ? 1 : 2));
            }
        }));
    }

    void contactTopIsTheVerticalBound_data()
    {
        QTest::addColumn<int>("contactTopPixels");
        QTest::newRow("as laid out") << 296;
        QTest::newRow("panel moved up") << 200;
    }

    void contactTopIsTheVerticalBound()
    {
        QFETCH(int, contactTopPixels);
        // Panel places are in pixels and the animation's in twips: 296 * 15 = 4440, which is T,
        // and 200 * 15 = 3000.
        const int bound = contactTopPixels * 15;
        // A long fixed stream of values stands in for the clock-seeded source: every run sees the same walk.
        ScriptedRandomSource random;
        QuietStart.PushTo(random);
        std::mt19937 stream(20240229);
        // With at most four turns a step and a colour every eleventh, 3000 steps take no more than
        // 12000 + 272 values, so the stream cannot run out.
        for (int i = 0; i < 20000; ++i)
            random.PushValue(RandomSource::FromTop24Bits(stream()));
        AboutSession session(random);

        QVERIFY(session.Open(AboutSession::Ticks::Held, [&](frmAbout& window) {
            ThreedPanel* contact = Panel(window, QStringLiteral("pnlEMail"));
            // The panel moves after the window has opened, so a bound remembered from the opening
            // could let the line run below row 200.
            contact->move(0, contactTopPixels);
            for (int step = 0; step < 3000; ++step) {
                window.aTimers_Timer(0);
                const Members& m = window.Animation().State();
                for (const Int16 x : {m.LineX1, m.LineX2})
                    QVERIFY2(x >= 0 && x < AboutProbe::Width, qPrintable(Describe(m)));
                for (const Int16 y : {m.LineY1, m.LineY2})
                    QVERIFY2(y >= 0 && y < bound, qPrintable(Describe(m)));
            }
            // Without this, a picture that was never drawn on would pass the next check.
            QVERIFY(!AboutChecks::IsBlank(window.Picture()));
            QVERIFY(AboutChecks::IsBlankFrom(window.Picture(), contactTopPixels));
            // The walk does come close: the row just above the strip has been drawn on.
            QVERIFY(!AboutChecks::IsBlankFrom(window.Picture(), contactTopPixels - 2));
        }));
        QCOMPARE(random.Overruns(), 0);
    }

    void clearErasesOnlyThePicture()
    {
        ScriptedRandomSource random;
        QuietStart.PushTo(random);
        AboutSession session(random);

        QVERIFY(session.Open(AboutSession::Ticks::Held, [&](frmAbout& window) {
            for (int step = 0; step < 5; ++step)
                window.aTimers_Timer(0);
            QVERIFY(!AboutChecks::IsBlank(window.Picture()));
            // A copy, not a reference: the step taken after the clicks changes the live state, and
            // the old values are still needed then.
            const Members before = window.Animation().State();

            // The second press finds the picture already blank and must be just as harmless.
            for (int press = 0; press < 2; ++press) {
                QTest::mouseClick(AboutProbe::Button(window, 1), Qt::LeftButton);
                QVERIFY(window.isVisible());
                QVERIFY(AboutChecks::IsBlank(window.Picture()));
                QCOMPARE(Describe(window.Animation().State()), Describe(before));
            }
            QCOMPARE(random.Consumed(), StartDraws::Draws);

            // The next line starts where the end points had got to, and it is the only one.
            window.aTimers_Timer(0);
            const Members& m = window.Animation().State();
            QCOMPARE(m.LineX1, Int16(before.LineX1 + before.SpeedX1));
            LinePicture expected(QSize(369, 329), AboutChecks::Background);
            // The colour is still QuietStart's 8, as only six steps have run. Comparing with a
            // fresh picture holding this one line exposes any remnant of the earlier five.
            expected.DrawLine({m.LineX1, m.LineY1}, {m.LineX2, m.LineY2}, Colour(8));
            QCOMPARE(window.Picture(), expected.Image());
        }));
    }

    void otherTimerIndexDoesNothing()
    {
        ScriptedRandomSource random;
        QuietStart.PushTo(random);
        AboutSession session(random);

        QVERIFY(session.Open(AboutSession::Ticks::Held, [&](frmAbout& window) {
            const Members start = window.Animation().State();
            for (const Int16 index : {Int16 {1}, Int16 {-1}, Int16 {32767}})
                window.aTimers_Timer(index);
            QCOMPARE(Describe(window.Animation().State()), Describe(start));
            QVERIFY(AboutChecks::IsBlank(window.Picture()));
            // Index 0 as a counter-check: the same window does draw, so the blank picture above
            // comes from the index.
            window.aTimers_Timer(0);
            QVERIFY(!AboutChecks::IsBlank(window.Picture()));
        }));
        QCOMPARE(random.Consumed(), StartDraws::Draws);
    }

    void reopeningStartsAfresh()
    {
        // All directions are true, so the speeds come out negative: 10 + 20 gives -30, and 40 + 20
        // gives -60.
        const StartDraws second {100, 200, 300, 400, {10, 20, 30, 40}, {true, true, true, true}, 7};
        ScriptedRandomSource random;
        QuietStart.PushTo(random);
        second.PushTo(random);
        AboutSession session(random);
        // A QPointer becomes null when its window is destroyed, so it can still be asked after
        // Open returns, when a plain pointer would dangle.
        QPointer<frmAbout> first;

        QVERIFY(session.Open(AboutSession::Ticks::Held, [&](frmAbout& window) {
            first = &window;
            for (int step = 0; step < 3; ++step)
                window.aTimers_Timer(0);
            QTest::mouseClick(AboutProbe::Button(window, 0), Qt::LeftButton);
            QVERIFY(ProgramWideFrmAbout.isNull());
        }));
        QVERIFY(first.isNull()); // destroyed on closing

        QVERIFY(session.Open(AboutSession::Ticks::Held, [&](frmAbout& window) {
            // The tick count is back at 0 although the first window had made three steps, and none
            // of that window's positions or speeds carry over.
            QCOMPARE(Describe(window.Animation().State()), Describe({0, 15, 100, 200, 300, 400, -30, -40, -50, -60}));
            QVERIFY(AboutChecks::IsBlank(window.Picture()));
            QCOMPARE(Panel(window, QStringLiteral("aTxtBoxes(0)"))->Caption(), QStringLiteral("Quarvex"));
            QCOMPARE(Panel(window, QStringLiteral("aTxtBoxes(0)"))->font().pointSizeF(), 24.0);
        }));
        QCOMPARE(random.Reseeds(), 2);
        // The second reseed falls after the first opening's draws and before the second's; the
        // three steps in between took none.
        QCOMPARE(random.ConsumedAtLastReseed(), StartDraws::Draws);
        QCOMPARE(random.Overruns(), 0);
    }

private:
    // Installed by address in init, so it has to outlive every test that runs with it.
    RecordingMessageBoxes boxes_;
};

QTEST_MAIN(AboutAnimationTest)
#include "AboutAnimationTest.moc"
