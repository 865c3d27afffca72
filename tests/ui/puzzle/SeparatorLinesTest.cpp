// The grey and white lines under the menu bar, run at each scale from 1 to 3: wherever the client area's corner
// falls between device pixels, both lines are the same whole number of device rows tall, one straight above the
// other, across the whole width and nowhere else.
#include "SeparatorLines.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <cmath>
#include <map>

class SeparatorLinesTest : public QObject {
    Q_OBJECT

private slots:
    void linesAreEvenWhereverTheyStart_data();
    void linesAreEvenWhereverTheyStart();
};

namespace {

constexpr int Width = 321;
const QColor Background(192, 192, 192);
const QColor Grey(128, 128, 128);
const QColor White(255, 255, 255);

} // namespace

void SeparatorLinesTest::linesAreEvenWhereverTheyStart_data()
{
    QTest::addColumn<int>("top");
    // At the quarter ratios, tops 0 to 3 put the lines' corner at every quarter of a device pixel.
    for (int top = 0; top <= 3; ++top)
        QTest::addRow("top %d", top) << top;
}

void SeparatorLinesTest::linesAreEvenWhereverTheyStart()
{
    QFETCH(int, top);
    // Each line as tall as the whole number of device pixels nearest one layout pixel.
    const std::map<double, int> thicknesses {{1.0, 1},  {1.25, 1}, {1.5, 2},  {1.75, 2}, {2.0, 2},
                                             {2.25, 2}, {2.5, 3},  {2.75, 3}, {3.0, 3}};

    // The lines at a logical offset in a grey parent, as the client area stands below a menu bar.
    QWidget parent;
    parent.resize(Width + 1, top + SeparatorLines::Height + 1);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Background);
    parent.setPalette(palette);
    parent.setAutoFillBackground(true);
    SeparatorLines lines(&parent);
    lines.setGeometry(0, top, Width, SeparatorLines::Height);
    lines.Place({0, Width, 0}, {0, Width, 1});
    const double ratio = parent.devicePixelRatioF();
    QVERIFY2(thicknesses.contains(ratio), qPrintable(QStringLiteral("run at a scale of %1").arg(ratio)));
    const int thickness = thicknesses.at(ratio);
    const QImage image = parent.grab().toImage();

    const int firstRow = static_cast<int>(std::lround(top * ratio));
    const int columns = static_cast<int>(std::lround(Width * ratio));
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            QColor expected = Background;
            if (x < columns && y >= firstRow && y < firstRow + thickness)
                expected = Grey;
            else if (x < columns && y >= firstRow + thickness && y < firstRow + 2 * thickness)
                expected = White;
            if (image.pixelColor(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("at %1 device pixel (%2, %3) is %4, not %5")
                                     .arg(ratio)
                                     .arg(x)
                                     .arg(y)
                                     .arg(image.pixelColor(x, y).name(), expected.name())));
        }
    }
}

QTEST_MAIN(SeparatorLinesTest)
#include "SeparatorLinesTest.moc"
