// The About window as laid out and loaded: frame, panels (as drawn and as screen readers read them), shadow bars,
// buttons and keys, the running timer, lines beneath the controls, repainting no more than each new line, and all
// of it at once on Clear.
#include "AboutChecks.h"
#include "AboutProbe.h"
#include "AboutSession.h"
#include "ClockRandomSource.h"
#include "CubeIconArt.h"
#include "ErrorCatalogue.h"
#include "FontSubstitutes.h"
#include "NumberedError.h"
#include "QuarvexBas.h"
#include "RecordingMessageBoxes.h"
#include "ScriptedRandomSource.h"
#include "StartDraws.h"
#include "ThreedPanel.h"
#include "WindowLooks.h"
#include "frmAbout.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <array>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

using Members = LineAnimation::Members;

namespace {

// Fifteen twips make one pixel at 96 dots per inch. Each value is divided on its own in integer
// arithmetic, so pass multiples of 15 as the calls below do; anything else loses its remainder.
// The title's Twips(240, 360, 4935, 735) becomes (16, 24, 329, 49).
QRect Twips(int left, int top, int width, int height)
{
    return {left / 15, top / 15, width / 15, height / 15};
}

// Collects the regions the window itself is asked to repaint.
class PaintRecorder final : public QObject {
public:
    // The filter sits on the one widget passed in, so paint events of its child controls do not
    // reach the recorder. Qt drops the filter by itself when the recorder is destroyed at the end
    // of a test body.
    explicit PaintRecorder(QWidget* watched) { watched->installEventFilter(this); }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // Regions are united, not replaced, so several paint events add up to one area since
        // construction. Create the recorder after earlier painting has settled, or that painting
        // counts too.
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets the event go on to the window, which still paints itself; returning
        // true would leave the screen as it was.
        return false;
    }

    QRegion painted;
};

} // namespace

// Most checks run in a body that AboutSession calls inside the window's modal loop. A failing
// QVERIFY or QCOMPARE there returns from the lambda, not from the test function; the session then
// rejects the window if it is still visible, which ends the loop.
class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first init(), so the substitutes are in place before a
    // test builds a window or measures a caption.
    void initTestCase() { InstallFontSubstitutes(); }

    // Runs before each test function and, for tests with data, before each row, so no row inherits
    // draws left over from the one before.
    void init()
    {
        // Assigning a new source empties the script while keeping the same object, and the
        // sessions refer to that object. The start draws are queued afterwards because the
        // assignment would discard them.
        random_ = ScriptedRandomSource();
        QuietStart.PushTo(random_);
        QuarvexBas::InstallMessageBoxes(&boxes_);
    }

    // The order matters: a failing QVERIFY returns at once, so the recorder is uninstalled and
    // emptied before anything is checked. Otherwise one unexpected message box would also fail the
    // tests that follow.
    void cleanup()
    {
        QuarvexBas::InstallMessageBoxes(nullptr);
        const bool noBoxes = boxes_.shown.empty();
        boxes_.shown.clear();
        QVERIFY(noBoxes);
        // The program-wide pointer must be empty again once a session is over; a window left
        // behind by one test would show up here and not in a later test.
        QVERIFY(ProgramWideFrmAbout.isNull());
    }

    void frameIsFixedCentredAndBare()
    {
        AboutSession session(random_);
        QVERIFY(session.Open(AboutSession::Ticks::Held, [](frmAbout& window) {
            QCOMPARE(window.windowTitle(), QStringLiteral("About Quarvex"));
            QCOMPARE(window.size(), QSize(369, 329));
            // Equal minimum and maximum sizes are what keep the user from resizing the window.
            QCOMPARE(window.minimumSize(), window.maximumSize());
            QVERIFY(window.isModal());
            const Qt::WindowFlags flags = window.windowFlags();
            for (const Qt::WindowType absent : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                                Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
                QVERIFY(!flags.testFlag(absent));
            QVERIFY(flags.testFlag(Qt::WindowTitleHint));
            QCOMPARE(window.palette().color(QPalette::Window), QColor(192, 192, 192));
            QCOMPARE(window.font().family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(window.font().pointSizeF(), 8.25);
            QVERIFY(window.font().bold());
            // The session has already stopped the timer in Held mode, but stopping a QTimer leaves
            // its interval readable.
            QCOMPARE(AboutProbe::Timer(window)->interval(), 50);
            // The game's cube icon, not Qt's generic one.
            QCOMPARE(WindowLooks::Icon32(window), CubeIconArt::Render(32));

            // Centred by its outer size (the real frame is checked under Xvfb, in about_under_xvfb.sh).
            QCOMPARE(window.frameGeometry().topLeft(), WindowLooks::CentredFrameCorner(window));
        }));
    }

    // Each row names a panel by its object name, which findChild looks up, and gives its place in
    // twips converted to pixels. The contact row spans the full window: 5535 / 15 = 369 pixels
    // wide, with its bottom edge at (4440 + 495) / 15 = 329.
    void panelsShowTheirCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");
        const QColor blue(0, 0, 255);
        const QColor red(255, 0, 0);
        const QString serif = QStringLiteral("Times New Roman");
        QTest::newRow("title") << QStringLiteral("aTxtBoxes(0)") << Twips(240, 360, 4935, 735)
                               << QStringLiteral("Quarvex") << serif << 24.0 << true << false << blue;
        QTest::newRow("credit") << QStringLiteral("aTxtBoxes(1)") << Twips(1200, 1560, 3015, 615)
                                << QStringLiteral("by the Quarvex team") << serif << 14.0 << true << false << red;
        QTest::newRow("version") << QStringLiteral("aTxtBoxes(2)") << Twips(1680, 2640, 2055, 495)
                                 << QStringLiteral("Version 1.1") << serif << 12.0 << false << true << red;
        QTest::newRow("contact") << QStringLiteral("pnlEMail") << Twips(0, 4440, 5535, 495)
                                 << QStringLiteral("e-mail: quarvex@users.noreply.example\r\n"
                                                   "home page: https://quarvex.example.org")
                                 << QStringLiteral("MS Sans Serif") << 8.25 << true << false << blue;
    }

    void panelsShowTheirCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        AboutSession session(random_);
        QVERIFY(session.Open(AboutSession::Ticks::Held, [&](frmAbout& window) {
            auto* panel = window.findChild<ThreedPanel*>(name);
            QVERIFY(panel != nullptr);
            QCOMPARE(panel->geometry(), place);
            // Top() answers in twips while geometry() is in pixels, so the pixel value is scaled
            // back: the title's 360 twips are 24 pixels, and 24 * 15 is 360 again.
            QCOMPARE(panel->Top(), place.top() * 15);
            QCOMPARE(panel->Caption(), caption);
            QCOMPARE(panel->font().family(), family);
            QCOMPARE(panel->font().pointSizeF(), points);
            QCOMPARE(panel->font().bold(), bold);
            QCOMPARE(panel->font().italic(), italic);
            QCOMPARE(panel->ForeColor(), colour);
            QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
            // A screen reader reads the caption as a label's text, its lines apart.
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(panel);
            QCOMPARE(spoken->role(), QAccessible::StaticText);
            // The caption breaks its lines with a carriage return and line feed, the accessible
            // text with a line feed alone. Lengths and offsets below are therefore taken from the
            // converted text, which is one character shorter for each break.
            QString lines = caption;
            lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            QCOMPARE(spoken->text(QAccessible::Name), lines);
            QCOMPARE(spoken->textInterface()->text(0, spoken->textInterface()->characterCount()), lines);
            // A range in the middle, as a reader asks for one line or word of it.
            const auto third = static_cast<int>(lines.size() / 3);
            // The accessible call takes a start and an end offset, mid() a start and a length. For
            // "Quarvex", seven characters give a third of 2, and both sides must yield "ar", the
            // characters at offsets 2 and 3.
            QCOMPARE(spoken->textInterface()->text(third, 2 * third), lines.mid(third, third));
            // Centred and in its colour: the caption's pixels sit around the middle of the panel.
            const QImage face = panel->grab().toImage();
            // Starts as a null rectangle, which leaves a union unchanged, and grows to the box
            // around the pixels that match the caption colour exactly. Smoothed edge pixels in
            // blended colours are left out.
            QRect ink;
            for (int y = 0; y < face.height(); ++y) {
                for (int x = 0; x < face.width(); ++x) {
                    if (face.pixelColor(x, y) == colour)
                        ink |= QRect(x, y, 1, 1);
                }
            }
            QVERIFY(!ink.isEmpty());
            // Three pixels of slack allow for whole-pixel rounding and for glyphs whose ink is not
            // even about the middle of their line, such as letters with descenders.
            QVERIFY(qAbs(ink.center().x() - face.rect().center().x()) <= 3);
            QVERIFY(qAbs(ink.center().y() - face.rect().center().y()) <= 3);
        }));
    }

    void panelRefusesInvalidFonts()
    {
        // The owner is declared before the panel so that the panel is destroyed first and leaves
        // its parent; in the other order the parent would try to delete an object on the stack.
        QWidget owner;
        ThreedPanel panel(&owner);
        for (const double points : {0.0, -8.0, 5000.0}) {
            try {
                panel.SetFontSize(points);
                QFAIL(qPrintable(QStringLiteral("size %1 accepted").arg(points)));
            } catch (const NumberedError& error) {
                QCOMPARE(error.Number(), ErrorCatalogue::InvalidPropertyValue);
            }
        }
        QVERIFY_THROWS_EXCEPTION(NumberedError, panel.SetFontName(QString()));
    }

    void panelShowsEachChangeAtOnce()
    {
        // The panel keeps its drawn face between repaints: every change to what it shows must replace it.
        QWidget owner;
        owner.resize(300, 100);
        ThreedPanel panel(&owner);
        panel.setGeometry(10, 10, 200, 40);
        panel.SetCaption(QStringLiteral("Quarvex"));
        // The changes build on one another and run in this order, so each entry must alter the
        // pixels left by the entries before it. A new entry that sets a value already in force
        // would fail without any fault in the panel.
        const std::vector<std::pair<const char*, std::function<void()>>> changes {
            {"caption", [&] { panel.SetCaption(QStringLiteral("Quarvex\r\nteam")); }},
            {"colour", [&] { panel.SetForeColor(QColor(255, 0, 0)); }},
            {"bold", [&] { panel.SetFontBold(true); }},
            {"italic", [&] { panel.SetFontItalic(true); }},
            {"size", [&] { panel.SetFontSize(14); }},
            {"family", [&] { panel.SetFontName(QStringLiteral("Times New Roman")); }},
            {"palette",
             [&] {
                 QPalette colours = panel.palette();
                 colours.setColor(QPalette::Button, QColor(0, 255, 0));
                 panel.setPalette(colours);
             }},
            {"geometry", [&] { panel.resize(240, 60); }},
        };
        QImage shown = panel.grab().toImage();
        for (const auto& [what, change] : changes) {
            change();
            const QImage now = panel.grab().toImage();
            QVERIFY2(now != shown, what);
            // A grabbed image is measured in device pixels and the panel in logical ones, so this
            // comparison expects a device pixel ratio of 1. After the last change both are 240 by
            // 60.
            QCOMPARE(now.size(), panel.size());
            // The next change is compared with this face, not with the first one, so an outdated
            // face cannot pass because of an earlier change.
            shown = now;
        }
    }

    void panelShrinksOnlyACaptionThatWouldBeCut_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("fits");
        QTest::newRow("fits") << QStringLiteral("Quarvex") << 14.0 << true;
        QTest::newRow("one line too wide") << QStringLiteral("by the Quarvex team, far too wide") << 14.0 << false;
        QTest::newRow("two lines, the second too wide")
            << QStringLiteral("e-mail\r\nhome page: https://quarvex.example.org") << 10.0 << false;
        // At 96 dots per inch 40 points are about 53 pixels, more than the 40-pixel height of the
        // narrow panel, although the word is short.
        QTest::newRow("too tall") << QStringLiteral("Quarvex") << 40.0 << false;
    }

    void panelShrinksOnlyACaptionThatWouldBeCut()
    {
        // Where the font at hand is wider than the one the layout names, a caption is drawn smaller, never cut;
        // one that fits keeps its size. A wide panel shows the caption at its own size.
        QFETCH(QString, caption);
        QFETCH(double, points);
        QFETCH(bool, fits);
        QWidget owner;
        owner.resize(900, 200);
        // Draws the caption on a new panel of the given size and returns the box around its ink,
        // the face without its outermost pixels, and the font size the panel reports afterwards.
        const auto inkOf = [&](const QSize& size) {
            ThreedPanel panel(&owner);
            panel.resize(size);
            panel.SetCaption(caption);
            panel.SetFontName(QStringLiteral("Times New Roman"));
            panel.SetFontSize(points);
            const QImage face = panel.grab().toImage();
            // The caption keeps its default colour here, so ink is taken as whatever differs from
            // the face colour. The loops leave out the outermost pixel on each side, where the
            // bevel would count as ink.
            const QColor faceColour = panel.palette().color(QPalette::Button);
            QRect ink;
            for (int y = 1; y < face.height() - 1; ++y) {
                for (int x = 1; x < face.width() - 1; ++x) {
                    if (face.pixelColor(x, y) != faceColour)
                        ink |= QRect(x, y, 1, 1);
                }
            }
            // The font as set stays the panel's font; only the drawing is smaller.
            return std::tuple {ink, face.rect().adjusted(1, 1, -1, -1), panel.font().pointSizeF()};
        };
        const auto [wideInk, wideInside, widePoints] = inkOf({880, 180});
        // The narrow panel is 200 by 40, so its inside runs from (1, 1) to (198, 38). The check
        // below takes off one more pixel, and ink must stay within (2, 2) to (197, 37); ink
        // touching the scanned edge counts as cut.
        const auto [ink, inside, narrowPoints] = inkOf({200, 40});
        QVERIFY(!ink.isEmpty());
        QCOMPARE(narrowPoints, points);
        QVERIFY(wideInside.contains(wideInk));
        // Clear of the bevel on every side: a cut caption runs into it.
        QVERIFY2(
            inside.adjusted(1, 1, -1, -1).contains(ink),
            qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
        // Sizes are compared, not positions, because the caption sits elsewhere in the larger
        // panel. For a caption that does not fit, a smaller width or a smaller height is enough.
        if (fits)
            QCOMPARE(ink.size(), wideInk.size());
        else
            QVERIFY(ink.width() < wideInk.width() || ink.height() < wideInk.height());
    }

    void shadowBarsAreBlackAndTakeNoInput()
    {
        // The bars come in pairs, one along the bottom and one along the right of the title,
        // credit and version panels, each overlapping its panel by a pixel. The title ends at 360
        // + 735 = 1095 twips and its lower bar starts at 1080. Moving a panel means moving its
        // pair.
        const std::array<QRect, 6> places {Twips(480, 1080, 4695, 135),  Twips(5160, 600, 135, 615),
                                           Twips(1440, 2160, 2775, 135), Twips(4200, 1800, 135, 495),
                                           Twips(1920, 3120, 1815, 135), Twips(3720, 2880, 135, 375)};
        AboutSession session(random_);
        QVERIFY(session.Open(AboutSession::Ticks::Held, [&](frmAbout& window) {
            // The index is part of the object name, so the order of places must follow the
            // numbering of the bars.
            for (std::size_t k = 0; k < places.size(); ++k) {
                auto* bar = window.findChild<QWidget*>(QStringLiteral("aPicBoxes(%1)").arg(k));
                QVERIFY(bar != nullptr);
                QCOMPARE(bar->geometry(), places[k]);
                QVERIFY(!bar->isEnabled());
                QCOMPARE(bar->focusPolicy(), Qt::NoFocus);
                const QImage pixels = bar->grab().toImage();
                QCOMPARE(pixels.pixelColor(pixels.width() / 2, pixels.height() / 2), QColor(Qt::black));
            }
        }));
    }

    void buttonsTakeFocusInOrder()
    {
        AboutSession session(random_);
        QVERIFY(session.Open(AboutSession::Ticks::Held, [](frmAbout& window) {
            // Key and focus checks need the window to be active, which the window system may grant
            // some time after showing it.
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QPushButton* ok = AboutProbe::Button(window, 0);
            QPushButton* clear = AboutProbe::Button(window, 1);
            QCOMPARE(ok->text(), QStringLiteral("&OK"));
            QCOMPARE(clear->text(), QStringLiteral("&Clear"));
            QCOMPARE(ok->geometry(), Twips(1440, 3720, 1215, 375));
            QCOMPARE(clear->geometry(), Twips(2760, 3720, 1215, 375));
            QVERIFY(ok->isDefault());
            QCOMPARE(window.focusWidget(), ok);
            QTest::keyClick(&window, Qt::Key_Tab);
            QCOMPARE(window.focusWidget(), clear);
            // The second Tab returns to OK, which shows that no other control takes part in the
            // tab order.
            QTest::keyClick(&window, Qt::Key_Tab);
            QCOMPARE(window.focusWidget(), ok);
        }));
    }

    // The rows vary the focus because Enter presses the focused button, while Esc presses OK
    // wherever the focus is. The Alt keys come from the ampersands in the captions "&OK" and
    // "&Clear".
    void keysPressTheButtons_data()
    {
        // Key and modifiers travel as plain integers and are cast back to their Qt types when the
        // key is sent.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("focusOnClear");
        QTest::addColumn<bool>("closes"); // else clears
        QTest::newRow("Esc presses OK") << int(Qt::Key_Escape) << 0 << false << true;
        QTest::newRow("Esc with Clear focused presses OK") << int(Qt::Key_Escape) << 0 << true << true;
        QTest::newRow("Enter presses OK") << int(Qt::Key_Return) << 0 << false << true;
        QTest::newRow("Enter with Clear focused presses Clear") << int(Qt::Key_Return) << 0 << true << false;
        QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier) << false << true;
        QTest::newRow("Alt+C") << int(Qt::Key_C) << int(Qt::AltModifier) << false << false;
    }

    void keysPressTheButtons()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, focusOnClear);
        QFETCH(bool, closes);
        AboutSession session(random_);
        QVERIFY(session.Open(AboutSession::Ticks::Held, [&](frmAbout& window) {
            QVERIFY(QTest::qWaitForWindowActive(&window));
            // Draws some lines first, so that a blank picture after Clear proves something. Three
            // steps also stay short of the eleventh, where the animation would ask the script for
            // a new colour.
            for (int step = 0; step < 3; ++step)
                window.aTimers_Timer(0);
            if (focusOnClear)
                AboutProbe::Button(window, 1)->setFocus();
            // Each key presses its button at once, not after a shown press.
            QTest::keyClick(&window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            if (closes) {
                // The window is still read after the key has closed it, so the test relies on its
                // deletion waiting until control is back in the event loop, while the program-wide
                // pointer is already empty.
                QVERIFY(!window.isVisible());
                QVERIFY(ProgramWideFrmAbout.isNull());
            } else {
                QVERIFY(AboutChecks::IsBlank(window.Picture()));
                QVERIFY(window.isVisible());
            }
        }));
    }

    void timerDrawsALineEvery50Ms()
    {
        // With the timer running, the number of steps depends on the clock, so the draws cannot be
        // scripted in advance.
        ClockRandomSource random;
        AboutSession session(random);
        QVERIFY(session.Open(AboutSession::Ticks::Running, [](frmAbout& window) {
            QTimer* timer = AboutProbe::Timer(window);
            QVERIFY(timer->isActive());
            QCOMPARE(timer->interval(), 50);
            // A copy taken before the waiting check below, which processes events and so lets the
            // ticks in. A reference would follow the animation and always compare equal.
            const Members start = window.Animation().State();
            QVERIFY(AboutChecks::IsBlank(window.Picture()));
            QTRY_VERIFY(!AboutChecks::IsBlank(window.Picture()));
            QVERIFY(!(window.Animation().State() == start));
        }));
    }

    void linesLieBeneathTheControls()
    {
        AboutSession session(random_);
        QVERIFY(session.Open(AboutSession::Ticks::Held, [](frmAbout& window) {
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // A white line straight across the title panel at y = 50 px.
            window.Animation().SetState({0, 15, 0, 750, 5000, 750, 20, 0, 20, 0});
            window.aTimers_Timer(0);
            // The title panel covers x from 16 and y from 24 to 72, so (5, 50) lies on the bare
            // window to its left and (100, 50) under the panel. The line must show at the first
            // point; at the second it is in the picture but hidden on screen.
            QTRY_COMPARE(window.grab().toImage().pixelColor(5, 50), QColor(Qt::white));
            const QImage shown = window.grab().toImage();
            QCOMPARE(window.Picture().pixelColor(100, 50), QColor(Qt::white));
            QVERIFY(shown.pixelColor(100, 50) != QColor(Qt::white));
        }));
    }

    void repaintsOnlyTheNewLine_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::newRow("down to the right") << false;
        // With its end points swapped, a rectangle built straight from start to end would have a
        // negative size and ask for no repaint, so the line must be covered in this direction too.
        QTest::newRow("up to the left") << true;
    }

    void repaintsOnlyTheNewLine()
    {
        QFETCH(bool, reversed);
        AboutSession session(random_);
        QVERIFY(session.Open(AboutSession::Ticks::Held, [reversed](frmAbout& window) {
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Works off paint events still pending from showing the window, which the recorder
            // would otherwise count as the line's.
            QCoreApplication::processEvents();
            PaintRecorder recorder(&window);
            // The speeds are 0, so the step leaves the points where they are. In pixels the line
            // runs from (300 / 15, 450 / 15) = (20, 30) to (1500 / 15, 900 / 15) = (100, 60).
            const Members forward {0, 15, 300, 450, 1500, 900, 0, 0, 0, 0};
            const Members backward {0, 15, 1500, 900, 300, 450, 0, 0, 0, 0};
            window.Animation().SetState(reversed ? backward : forward);
            window.aTimers_Timer(0);
            QTRY_VERIFY(!recorder.painted.isEmpty());
            // Built from two corners, a QRect includes both, so the expected area is 81 by 31
            // pixels. An exact match also rules out a margin around the line.
            QCOMPARE(recorder.painted.boundingRect(), QRect(QPoint(20, 30), QPoint(100, 60)));
        }));
    }

    void clearRepaintsTheWholeWindowAtOnce()
    {
        AboutSession session(random_);
        QVERIFY(session.Open(AboutSession::Ticks::Held, [](frmAbout& window) {
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const QColor green(0, 255, 0);
            // What the screen shows, not what a fresh render would: the offscreen screen reads the backing store.
            const auto shownGreen = [&window, green] {
                const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
                for (int y = 0; y < shown.height(); ++y) {
                    for (int x = 0; x < shown.width(); ++x) {
                        if (shown.pixelColor(x, y) == green)
                            return true;
                    }
                }
                return false;
            };
            // Green lines across the open strip between the version panel and the buttons; the ticks are held,
            // so nothing but Clear itself can repaint them away.
            window.Animation().SetState({0, 10, 300, 3300, 5000, 3300, 0, 0, 0, 0});
            window.aTimers_Timer(0);
            // Both lines stay in the strip that no control covers: the version panel's shadow ends
            // at pixel 217 and the buttons start at 248, while the lines lie at y = 220 and
            // between about 222 and 240.
            window.Animation().SetState({0, 10, 300, 3340, 2000, 3600, 0, 0, 0, 0});
            window.aTimers_Timer(0);
            // Green must first be seen on the screen, or its absence after Clear would prove
            // nothing.
            QTRY_VERIFY(shownGreen());
            PaintRecorder recorder(&window);
            window.aCmdButtons_Click(1);
            QTRY_VERIFY(!recorder.painted.isEmpty());
            // Checked once, without retrying: the first repaint after Clear must already have
            // removed the green, so a window cleaned piece by piece fails.
            QVERIFY(!shownGreen());
        }));
    }

private:
    ScriptedRandomSource random_;
    // The message box hook holds a pointer to this member between init() and cleanup(), so it has
    // to live as long as the test object.
    RecordingMessageBoxes boxes_;
};

// Creates the application object before running the tests; AboutSession::Open needs it to install
// its event filter. The moc include after it is required because a class with Q_OBJECT is defined
// in this source file.
QTEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
