// Guards the window icon: at every size and screen scale it is the icon art drawn at exactly those pixels.
#include "CubeIconEngine.h"
#include "CubeIconArt.h"

#include <QPainter>
#include <QTest>

#include <cmath>

// Compares what the icon engine delivers, as a pixmap and through a painter, with
// CubeIconArt::Render called directly for the same number of device pixels.
class CubeIconEngineTest : public QObject {
    Q_OBJECT

private slots:
    void pixmapIsTheArtAtDevicePixels_data();
    void pixmapIsTheArtAtDevicePixels();
    void paintDrawsTheArtAtTheDevicesResolution();
    void windowSystemsAreOfferedTheUsualSizes();
};

void CubeIconEngineTest::pixmapIsTheArtAtDevicePixels_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("ratio");
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
            QTest::addRow("%d px at %.2f", size, ratio) << size << ratio;
    }
}

void CubeIconEngineTest::pixmapIsTheArtAtDevicePixels()
{
    QFETCH(int, size);
    QFETCH(double, ratio);
    const QPixmap pixmap = CubeIconEngine::Icon().pixmap(QSize(size, size), ratio);
    // Rounds half away from zero: 22 px at 1.25 is 27.5, so a pixmap of 28 x 28 is expected.
    const int pixels = static_cast<int>(std::lround(size * ratio));
    QCOMPARE(pixmap.size(), QSize(pixels, pixels));
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    // Image comparison also looks at format and pixel ratio, so both are levelled first and only
    // the pixels decide.
    QImage drawn = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    drawn.setDevicePixelRatio(1);
    QCOMPARE(drawn, CubeIconArt::Render(pixels));
}

void CubeIconEngineTest::paintDrawsTheArtAtTheDevicesResolution()
{
    // A 24 px icon at 150 %: 36 x 36 device pixels, centred across a 32 x 24 rectangle at (4, 0), so from (12, 0).
    QImage canvas(60, 48, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(1.5);
    canvas.fill(Qt::darkGray);
    {
        // The inner scope ends the painter before the canvas is read.
        QPainter painter(&canvas);
        CubeIconEngine::Icon().paint(&painter, QRect(4, 0, 32, 24));
    }
    // copy() counts in device pixels: the icon starts at 4 + (32 - 24) / 2 = 8 logical pixels,
    // times 1.5 is 12.
    QImage drawn = canvas.copy(QRect(12, 0, 36, 36));
    drawn.setDevicePixelRatio(1);
    QCOMPARE(drawn, CubeIconArt::Render(36));
    // Columns 11 and 48 lie just outside the icon's 12 to 47, so paint spilling sideways shows
    // here.
    QCOMPARE(canvas.pixelColor(11, 10), QColor(Qt::darkGray));
    QCOMPARE(canvas.pixelColor(48, 10), QColor(Qt::darkGray));
}

void CubeIconEngineTest::windowSystemsAreOfferedTheUsualSizes()
{
    const QList<QSize> sizes = CubeIconEngine::Icon().availableSizes();
    for (const int side : {16, 22, 24, 32, 48, 64})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
}

QTEST_MAIN(CubeIconEngineTest)
#include "CubeIconEngineTest.moc"
