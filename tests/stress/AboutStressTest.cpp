// A hundred thousand steps of the About window's animation, run through its timer handler without waiting 50 ms
// for each, in the real window opened as the About command opens it. After every step both end points lie within
// their bounds, every speed within 20 to 100 either way, the tick count and colour within theirs, and the line of
// the step is on the picture; no error is reported, and the process does not grow, since the picture keeps no
// lines. The run follows from one seed (QUARVEX_TEST_SEED overrides it).
#include "AboutChecks.h"
#include "AboutProbe.h"
#include "AboutSession.h"
#include "ConsolePalette.h"
#include "FontSubstitutes.h"
#include "QuarvexBas.h"
#include "RecordingMessageBoxes.h"
#include "ResidentSize.h"
#include "SeededRandomSource.h"
#include "TestSeed.h"
#include "frmAbout.h"

#include <QtTest>

#include <cstdlib>

namespace {

constexpr int StepCount = 100'000;
// Steps run before the first reading of the resident size: until then Qt's paint buffers and caches are still
// filling up.
constexpr int WarmUpSteps = 10'000;
// Events other than the paint are handed out every so many steps.
constexpr int StepsPerEventRound = 100;
// Slack for the allocator's own ups and downs; a picture that kept its lines would need far more (16 bytes each).
constexpr long AllowedGrowthBytes = 256L * 1024;

// Returns 1 when a speed changed its direction between two steps: a turn at a bound.
int Turned(Int16 before, Int16 after)
{
    return (before > 0) != (after > 0) ? 1 : 0;
}

bool SpeedInRange(Int16 speed)
{
    return std::abs(speed) >= LineAnimation::MinSpeed && std::abs(speed) <= LineAnimation::MaxSpeed;
}

// Returns whether the pixel under a point, or one beside it, shows the colour. Qt's line rasteriser leaves out an
// end pixel of about one line in several thousand (a steep line whose far end lies one column over is drawn
// wholly in the near column), so the end pixel itself is not required.
bool ShowsNear(const QImage& picture, int x, int y, const QColor& colour)
{
    const QPoint pixel(x / 15, y / 15);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint near = pixel + QPoint(dx, dy);
            if (picture.rect().contains(near) && picture.pixelColor(near) == colour)
                return true;
        }
    }
    return false;
}

// Returns "" when the members lie within their ranges and the step's line shows at both its ends.
QString CheckStep(const LineAnimation::Members& m, const QImage& picture)
{
    using AboutProbe::ContactTop;
    using AboutProbe::Width;
    if (m.LineX1 < 0 || m.LineX1 >= Width || m.LineX2 < 0 || m.LineX2 >= Width || m.LineY1 < 0 ||
        m.LineY1 >= ContactTop || m.LineY2 < 0 || m.LineY2 >= ContactTop)
        return QStringLiteral("an end point left its bounds");
    if (!SpeedInRange(m.SpeedX1) || !SpeedInRange(m.SpeedY1) || !SpeedInRange(m.SpeedX2) || !SpeedInRange(m.SpeedY2))
        return QStringLiteral("a speed left 20 to 100");
    if (m.TickCount < 0 || m.TickCount > LineAnimation::MaxTickCount)
        return QStringLiteral("the tick count left 0 to 10");
    if (m.LineColour < LineAnimation::FirstColour ||
        m.LineColour >= LineAnimation::FirstColour + LineAnimation::ColourCount)
        return QStringLiteral("the colour left 8 to 15");
    const QColor colour = ConsolePalette::Colour(m.LineColour);
    if (!ShowsNear(picture, m.LineX1, m.LineY1, colour) || !ShowsNear(picture, m.LineX2, m.LineY2, colour))
        return QStringLiteral("the step's line is not drawn at its end points");
    return {};
}

} // namespace

class AboutStressTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstallFontSubstitutes();
        QuarvexBas::InstallMessageBoxes(&reports_);
    }

    void cleanupTestCase() { QuarvexBas::InstallMessageBoxes(nullptr); }

    void keepsItsBoundsAndItsSizeOverAHundredThousandSteps()
    {
        reports_ = {};
        const std::uint32_t seed = TestSeed(20260523U);
        SeededRandomSource random(seed);
        AboutSession session(random);
        std::optional<long> before;
        std::optional<long> after;
        QString error;
        int turns = 0;
        int colourChanges = 0;

        const bool shown = session.Open(AboutSession::Ticks::Held, [&](frmAbout& window) {
            QPointer<frmAbout> open(&window);
            LineAnimation::Members last = window.Animation().State();
            for (int step = 1; step <= StepCount && error.isEmpty(); ++step) {
                window.aTimers_Timer(0);
                if (!reports_.shown.empty() || ProgramWideFrmAbout.isNull() || !window.isVisible()) {
                    error =
                        QStringLiteral("step %1 closed the window or reported '%2'").arg(step).arg(reports_.LastText());
                    break;
                }
                const LineAnimation::Members& m = window.Animation().State();
                error = CheckStep(m, window.Picture());
                if (!error.isEmpty())
                    error = QStringLiteral("step %1: %2 (%3)").arg(step).arg(error, AboutChecks::Describe(m));
                turns += Turned(last.SpeedX1, m.SpeedX1) + Turned(last.SpeedY1, m.SpeedY1) +
                         Turned(last.SpeedX2, m.SpeedX2) + Turned(last.SpeedY2, m.SpeedY2);
                colourChanges += m.TickCount == 0 ? 1 : 0;
                last = m;
                // Paints what the step drew, as the window's event loop does between two ticks.
                QEvent updateRequest(QEvent::UpdateRequest);
                QCoreApplication::sendEvent(&window, &updateRequest);
                if (step % StepsPerEventRound == 0)
                    QCoreApplication::processEvents();
                if (open.isNull()) {
                    error = QStringLiteral("the window went away after step %1").arg(step);
                    break;
                }
                if (step == WarmUpSteps)
                    before = ResidentBytes();
            }
            after = ResidentBytes();
        });

        QVERIFY(shown);
        QVERIFY2(error.isEmpty(),
                 qPrintable(QStringLiteral("seed %1, %2; set QUARVEX_TEST_SEED=%1 to repeat it").arg(seed).arg(error)));
        QCOMPARE(reports_.shown.size(), std::size_t {0});
        // Every eleventh step draws a colour; the end points cross the picture hundreds of times.
        QCOMPARE(colourChanges, StepCount / 11);
        QVERIFY(turns > 1000);
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer keeps freed memory in quarantine, so the resident size grows; LeakSanitizer checks");
#endif
        if (!before || !after)
            QSKIP("no resident size to read on this platform; bounds and colours were checked");
        qInfo("seed %u: %d steps, %d turns at the bounds; resident size %ld KiB after %d steps, %ld KiB after %d", seed,
              StepCount, turns, *before / 1024, WarmUpSteps, *after / 1024, StepCount);
        QVERIFY2(*after - *before <= AllowedGrowthBytes,
                 qPrintable(QStringLiteral("the process grew by %1 KiB").arg((*after - *before) / 1024)));
    }

private:
    RecordingMessageBoxes reports_; // the About window's error reports: none may come
};

QTEST_MAIN(AboutStressTest)
#include "AboutStressTest.moc"
