// What the two repeated repaints of the game cost, on the offscreen platform: a click on a layer button in the
// puzzle window and an animation step of the About window. For each, the time from the event to the end of the
// repaint it causes, and the part of the window that repaint covers.
// Usage: quarvex_repaint_bench [EVENTS]   (default 1000 of each; the platform is always offscreen)

#include "AboutParts.h"
#include "ClockRandomSource.h"
#include "FontSubstitutes.h"
#include "QtMessageBoxes.h"
#include "RecordingAboutOpener.h"
#include "Twips.h"
#include "frmAbout.h"
#include "frmQuarvex.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

// Pixels in the region (its rectangles never overlap).
long Area(const QRegion& region)
{
    return std::accumulate(region.begin(), region.end(), 0L, [](long area, const QRect& rect) {
        return area + static_cast<long>(rect.width()) * rect.height();
    });
}

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// Collects what every paint event of one top-level window covers, in that window's coordinates.
class PaintedRegion final : public QObject {
public:
    explicit PaintedRegion(QWidget& window) : window_(window) { qApp->installEventFilter(this); }

    void Clear()
    {
        region_ = QRegion();
        paintedWidgets_ = 0;
    }
    const QRegion& Region() const { return region_; }
    int PaintedWidgets() const { return paintedWidgets_; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->window() == &window_) {
                region_ += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(&window_, QPoint()));
                ++paintedWidgets_;
            }
        }
        return false;
    }

private:
    QWidget& window_;
    QRegion region_;
    int paintedWidgets_ = 0;
};

// Times and records one repeated event; the caller runs the event, this the repaint it scheduled.
class RepaintRecord {
public:
    explicit RepaintRecord(QWidget& window, int events) : window_(window), painted_(window)
    {
        microseconds_.reserve(static_cast<std::size_t>(events));
    }

    // Runs event, then the repaint it scheduled, flushed to the backing store; expected() then tells where the
    // repaint may have painted.
    template <typename Event, typename Expected> void Measure(Event&& event, Expected&& expected)
    {
        painted_.Clear();
        const auto start = std::chrono::steady_clock::now();
        event();
        QCoreApplication::sendPostedEvents();
        const auto end = std::chrono::steady_clock::now();
        microseconds_.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        largestArea_ = std::max(largestArea_, Area(painted_.Region()));
        outsideArea_ = std::max(outsideArea_, Area(painted_.Region() - expected()));
        paintedWidgets_ += painted_.PaintedWidgets();
    }

    // Prints the figures under a heading.
    void Print(const char* heading, const char* allowed) const
    {
        const long windowArea = static_cast<long>(window_.width()) * window_.height();
        const auto events = static_cast<double>(microseconds_.size());
        std::printf("%s: %zu events\n", heading, microseconds_.size());
        std::printf("  event to repainted, us   median %.1f   99th %.1f   worst %.1f\n", Percentile(microseconds_, 0.5),
                    Percentile(microseconds_, 0.99), Percentile(microseconds_, 1.0));
        std::printf("  repainted per event, px  largest %ld of the window's %ld (%.1f%%); outside %s: %ld\n",
                    largestArea_, windowArea,
                    100.0 * static_cast<double>(largestArea_) / static_cast<double>(windowArea), allowed, outsideArea_);
        std::printf("  widgets painted per event, mean %.2f\n", static_cast<double>(paintedWidgets_) / events);
    }

private:
    QWidget& window_;
    PaintedRegion painted_;
    std::vector<double> microseconds_;
    long largestArea_ = 0;
    long outsideArea_ = 0;
    long paintedWidgets_ = 0;
};

QRect InWindow(const QWidget& window, const QWidget& widget)
{
    return {widget.mapTo(&window, QPoint()), widget.size()};
}

bool LayerClicks(int clicks)
{
    ClockRandomSource random;
    QtMessageBoxes boxes;
    RecordingAboutOpener about;
    frmQuarvex window(random, boxes, about);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    const QList<QPushButton*> layerButtons =
        window.findChildren<QPushButton*>(QRegularExpression(QStringLiteral(R"(^ButtonFlip\(\d+\)$)")));
    // One round over every button first, so first-use costs (glyph caches, pixmap conversions) are not counted.
    for (QPushButton* button : layerButtons)
        QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::sendPostedEvents();

    // The tiles, and the buttons a click itself changes: the one pressed, the one that loses the focus to it,
    // and Next Hint, which the first move disables.
    const QWidget& tiles = *window.findChild<QWidget*>(QStringLiteral("CubePicture"));
    const QWidget& nextHint = *window.findChild<QWidget*>(QStringLiteral("ButtonSolve"));
    RepaintRecord record(window, clicks);
    const QWidget* focused = QApplication::focusWidget();
    for (int i = 0; i < clicks; ++i) {
        QPushButton* button = layerButtons[i % layerButtons.size()];
        QRegion expected = QRegion(InWindow(window, tiles)) + InWindow(window, *button) + InWindow(window, nextHint);
        if (focused != nullptr)
            expected += InWindow(window, *focused);
        record.Measure([button] { QTest::mouseClick(button, Qt::LeftButton); }, [&expected] { return expected; });
        focused = button;
    }
    record.Print("Layer button clicks (after 24 warm-up clicks)", "the tiles and the buttons the click changes");
    return true;
}

bool AboutTicks(int ticks)
{
    ClockRandomSource random;
    AboutParts parts;
    const QPointer<frmAbout> window = new frmAbout(random, parts); // deletes itself once closed
    window->Form_Load();
    if (window.isNull())
        return false; // loading failed and closed it
    // The steps are run here one by one, not by the window's 50 ms timer.
    window->findChild<QTimer*>(QStringLiteral("aTimers(0)"))->stop();
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    RepaintRecord record(*window, ticks);
    // The new line's box in pixels, end pixels included, from where the step left the end points.
    const auto lineBox = [window] {
        const LineAnimation::Members& line = window->Animation().State();
        const int x1 = Twips::ToPixels(line.LineX1);
        const int y1 = Twips::ToPixels(line.LineY1);
        const int x2 = Twips::ToPixels(line.LineX2);
        const int y2 = Twips::ToPixels(line.LineY2);
        return QRegion(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))));
    };
    for (int i = 0; i < ticks; ++i)
        record.Measure([window] { window->aTimers_Timer(0); }, lineBox);
    record.Print("About window steps", "the new line's box");
    window->close();
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    const int events = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    if (!LayerClicks(events) || !AboutTicks(events)) {
        std::fprintf(stderr, "quarvex_repaint_bench: a window was never shown\n");
        return 1;
    }
    return 0;
}
