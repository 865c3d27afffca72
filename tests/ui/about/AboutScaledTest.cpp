// The About window on scaled screens (QT_SCALE_FACTOR 1.25, 1.5 or 1.75; the picture's own checks at every ratio
// from 1 to 3): lines one even width in palette colours, drawn at the screen's pixels, and panel bevels as wide
// as each other on all four sides.
#include "AboutChecks.h"
#include "AboutSession.h"
#include "ClockRandomSource.h"
#include "ConsolePalette.h"
#include "FontSubstitutes.h"
#include "LinePicture.h"
#include "QuarvexBas.h"
#include "RecordingMessageBoxes.h"
#include "ThreedPanel.h"
#include "Twips.h"
#include "frmAbout.h"

#include <QTest>

#include <cmath>
#include <map>

namespace {

// The number of device pixels nearest one window pixel.
int WidthAt(double ratio)
{
    return std::max(1, static_cast<int>(std::lround(ratio)));
}

// What a picture shows across one place of a line's run: a column for a shallow line, a row for a steep one.
struct Across {
    int pixels = 0; // not the background
    int pieces = 0; // runs of them
};

Across AcrossAt(const QImage& picture, bool columns, int along)
{
    const QRgb ground = AboutChecks::Background.rgb();
    const int breadth = columns ? picture.height() : picture.width();
    const auto drawn = [&](int across) {
        return ((columns ? picture.pixel(along, across) : picture.pixel(across, along)) | 0xff000000U) != ground;
    };
    Across found;
    for (int across = 0; across < breadth; ++across) {
        found.pixels += drawn(across) ? 1 : 0;
        found.pieces += drawn(across) && (across == 0 || !drawn(across - 1)) ? 1 : 0;
    }
    return found;
}

// Returns "" when, in the picture, the line from `a` to `b` (window pixels) is `width` device pixels wide in every
// column it crosses (every row, for a steep one), all in one colour, and nothing else is drawn.
QString CheckLine(const QImage& picture, QPoint a, QPoint b, double ratio, int width)
{
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y) | 0xff000000U);
    if (colours.size() != 2)
        return QStringLiteral("%1 colours in the picture, not the background and the line's").arg(colours.size());

    const bool columns = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    const auto device = [ratio](int pixel) { return static_cast<int>(std::lround(pixel * ratio)); };
    const int first = device(columns ? std::min(a.x(), b.x()) : std::min(a.y(), b.y()));
    const int last = device(columns ? std::max(a.x(), b.x()) : std::max(a.y(), b.y())) + width - 1;
    const int length = columns ? picture.width() : picture.height();
    for (int along = 0; along < length; ++along) {
        const Across across = AcrossAt(picture, columns, along);
        const bool inside = along >= first && along <= last;
        if (inside && (across.pixels != width || across.pieces != 1))
            return QStringLiteral("at %1: %2 pixels in %3 runs, not %4 in one")
                .arg(along)
                .arg(across.pixels)
                .arg(across.pieces)
                .arg(width);
        if (!inside && across.pixels != 0)
            return QStringLiteral("at %1, beyond the line's ends: %2 pixels").arg(along).arg(across.pixels);
    }
    return {};
}

} // namespace

class AboutScaledTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutes(); }
    void pictureDrawsOneEvenWidthAtEveryRatio_data();
    void pictureDrawsOneEvenWidthAtEveryRatio();
    void windowIsCrispAndEvenOnTheScaledScreen();
};

void AboutScaledTest::pictureDrawsOneEvenWidthAtEveryRatio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    const std::map<const char*, std::pair<QPoint, QPoint>> lines {
        {"shallow", {{10, 20}, {200, 90}}},          {"steep, drawn upwards", {{150, 280}, {120, 15}}},
        {"level, leftwards", {{300, 40}, {20, 40}}}, {"upright", {{60, 10}, {60, 250}}},
        {"diagonal", {{30, 30}, {230, 230}}},        {"one dot", {{77, 77}, {77, 77}}},
    };
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
        for (const auto& [name, ends] : lines)
            QTest::addRow("%s at %.2f", name, ratio) << ratio << ends.first << ends.second;
}

void AboutScaledTest::pictureDrawsOneEvenWidthAtEveryRatio()
{
    QFETCH(double, ratio);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    LinePicture picture(QSize(369, 329), AboutChecks::Background, ratio);
    QCOMPARE(picture.Image().size(), (QSizeF(369, 329) * ratio).toSize());
    const QRect changed = picture.DrawLine(from * Twips::PerPixel, to * Twips::PerPixel, ConsolePalette::Colour(13));
    const QString error = CheckLine(picture.Image(), from, to, ratio, WidthAt(ratio));
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // What it says it changed covers every pixel it drew.
    const QRect device = QRectF(QPointF(changed.topLeft()) * ratio, QSizeF(changed.size()) * ratio).toAlignedRect();
    for (int y = 0; y < picture.Image().height(); ++y)
        for (int x = 0; x < picture.Image().width(); ++x)
            if (picture.Image().pixelColor(x, y) != AboutChecks::Background)
                QVERIFY2(device.contains(x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
}

void AboutScaledTest::windowIsCrispAndEvenOnTheScaledScreen()
{
    RecordingMessageBoxes boxes;
    QuarvexBas::InstallMessageBoxes(&boxes);
    ClockRandomSource random;
    AboutSession session(random);
    QVERIFY(session.Open(AboutSession::Ticks::Held, [](frmAbout& window) {
        const double ratio = window.devicePixelRatioF();
        QVERIFY2(ratio > 1.0 && ratio < 2.0, qPrintable(QStringLiteral("run at a scale of %1").arg(ratio)));
        const int width = WidthAt(ratio);
        for (int step = 0; step < 200; ++step)
            window.aTimers_Timer(0);

        // The lines are drawn at the screen's pixels, in the palette's colours only.
        const QImage& picture = window.Picture();
        QCOMPARE(picture.size(), (QSizeF(window.size()) * ratio).toSize());
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                colours.insert(picture.pixel(x, y) | 0xff000000U);
        QVERIFY(colours.size() > 1);
        for (const QRgb colour : colours) {
            bool known = colour == AboutChecks::Background.rgb();
            for (Int16 code = 8; code <= 15; ++code)
                known = known || colour == ConsolePalette::Colour(code).rgb();
            QVERIFY2(known, qPrintable(QColor(colour).name()));
        }

        // Each panel's bevel is as wide on every side: light top and left, dark bottom and right.
        QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1);
        for (const ThreedPanel* panel : window.findChildren<ThreedPanel*>()) {
            // The device pixels the panel covers: its edges rounded to the nearest.
            const QPoint topLeft = (QPointF(panel->pos()) * ratio).toPoint();
            const QRect face(topLeft, (QPointF(panel->geometry().bottomRight() + QPoint(1, 1)) * ratio).toPoint() -
                                          QPoint(1, 1));
            const QColor light = panel->palette().color(QPalette::Light);
            const QColor dark = panel->palette().color(QPalette::Dark);
            const QPoint middle = face.center();
            const auto run = [&](QPoint start, QPoint step, const QColor& colour) {
                int length = 0;
                while (face.contains(start) && shown.pixel(start) == colour.rgb()) {
                    ++length;
                    start += step;
                }
                return length;
            };
            const QString name = panel->objectName();
            QVERIFY2(run({middle.x(), face.top()}, {0, 1}, light) == width, qPrintable(name + " top"));
            QVERIFY2(run({face.left(), middle.y()}, {1, 0}, light) == width, qPrintable(name + " left"));
            QVERIFY2(run({middle.x(), face.bottom()}, {0, -1}, dark) == width, qPrintable(name + " bottom"));
            QVERIFY2(run({face.right(), middle.y()}, {-1, 0}, dark) == width, qPrintable(name + " right"));
        }
    }));
    QuarvexBas::InstallMessageBoxes(nullptr);
    QVERIFY(boxes.shown.empty());
}

QTEST_MAIN(AboutScaledTest)
#include "AboutScaledTest.moc"
