// What one click on a layer button costs, on the offscreen platform: the time from the click to the end of the
// repaint it causes, and the part of the window that repaint covers.
// Usage: quarvex_repaint_bench [CLICKS]   (default 1000; the platform is always offscreen)

#include "AboutOpener.h"
#include "ClockRandomSource.h"
#include "FontSubstitutes.h"
#include "QtMessageBoxes.h"
#include "frmQuarvex.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegion>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// A layer click never opens the About window.
class NoAbout final : public AboutOpener {
public:
    void OpenAbout(QWidget* /*parent*/) override {}
};

// Collects what every paint event of one top-level window covers, in that window's coordinates.
class PaintedRegion final : public QObject {
public:
    explicit PaintedRegion(QWidget& window) : window_(window) { qApp->installEventFilter(this); }

    void Clear() { region_ = QRegion(); }
    const QRegion& Region() const { return region_; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->window() == &window_)
                region_ += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(&window_, QPoint()));
        }
        return false;
    }

private:
    QWidget& window_;
    QRegion region_;
};

long Area(const QRegion& region)
{
    long area = 0;
    for (const QRect& rect : region)
        area += static_cast<long>(rect.width()) * rect.height();
    return area;
}

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;

    ClockRandomSource random;
    QtMessageBoxes boxes;
    NoAbout about;
    frmQuarvex window(random, boxes, about);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const QList<QPushButton*> layerButtons =
        window.findChildren<QPushButton*>(QRegularExpression(QStringLiteral(R"(^ButtonFlip\(\d+\)$)")));
    PaintedRegion painted(window);

    // The tiles, and the buttons a click itself changes: the one pressed, the one that loses the focus to it,
    // and Next Hint, which the first move disables.
    const QWidget* tiles = window.findChild<QWidget*>(QStringLiteral("CubePicture"));
    const QWidget* nextHint = window.findChild<QWidget*>(QStringLiteral("ButtonSolve"));
    const auto inWindow = [&window](const QWidget* widget) {
        return QRect(widget->mapTo(&window, QPoint()), widget->size());
    };

    // One round over every button first, so first-use costs (glyph caches, pixmap conversions) are not counted.
    for (QPushButton* button : layerButtons)
        QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::sendPostedEvents();

    std::vector<double> microseconds;
    microseconds.reserve(static_cast<std::size_t>(clicks));
    long largestArea = 0;
    long outsideArea = 0;
    const QWidget* focused = QApplication::focusWidget();
    for (int i = 0; i < clicks; ++i) {
        QPushButton* button = layerButtons[i % layerButtons.size()];
        painted.Clear();
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(button, Qt::LeftButton);
        // The move only schedules the repaint; this runs it and flushes it to the window's backing store.
        QCoreApplication::sendPostedEvents();
        const auto end = std::chrono::steady_clock::now();
        microseconds.push_back(std::chrono::duration<double, std::micro>(end - start).count());

        QRegion expected = QRegion(inWindow(tiles)) + inWindow(button) + inWindow(nextHint);
        if (focused != nullptr)
            expected += inWindow(focused);
        focused = button;
        largestArea = std::max(largestArea, Area(painted.Region()));
        outsideArea = std::max(outsideArea, Area(painted.Region() - expected));
    }

    const long windowArea = static_cast<long>(window.width()) * window.height();
    std::printf("clicks                   %d (after %lld warm-up clicks)\n", clicks,
                static_cast<long long>(layerButtons.size()));
    std::printf("click to repainted, us   median %.1f   99th %.1f   worst %.1f\n", Percentile(microseconds, 0.5),
                Percentile(microseconds, 0.99), Percentile(microseconds, 1.0));
    std::printf("repainted per click, px  largest %ld of the window's %ld (%.1f%%); outside the tiles and the "
                "buttons the click changes: %ld\n",
                largestArea, windowArea, 100.0 * static_cast<double>(largestArea) / static_cast<double>(windowArea),
                outsideArea);
    return 0;
}
