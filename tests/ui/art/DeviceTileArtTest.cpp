// Guards the tile art on scaled screens: at every ratio from 1 to 3 the hexagon is drawn in whole device pixels,
// every edge one block wide, palette colours only, the tiles meeting without gaps, inside the layout's place; at
// 1 it is the layout's own drawing and at 2 and 3 exact blocks of it.
#include "DeviceTileArt.h"
#include "EdgeSurvey.h"
#include "ReferenceDrawing.h"

#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

const QColor Background(192, 192, 192);
constexpr int Margin = 4;

// Neighbouring tiles differ in colour, so a missing or doubled edge cannot hide.
ReferenceDrawing::Codes MixedCodes()
{
    ReferenceDrawing::Codes codes {};
    for (std::size_t face = 0; face < 3; ++face)
        for (std::size_t tile = 0; tile < 16; ++tile)
            codes[face][tile] = 9 + static_cast<int>((tile * 5 + face * 3 + tile / 4) % 6);
    return codes;
}

QSet<QRgb> FaceColours()
{
    QSet<QRgb> colours;
    for (int code = 9; code <= 14; ++code)
        colours.insert(ReferenceDrawing::Fill(code, 0, 0).rgb());
    return colours;
}

// The 48 tiles as the window lays them out, on the background with a margin round the hexagon.
QImage Hexagon(const DeviceTileArt& art)
{
    const ReferenceDrawing::Codes codes = MixedCodes();
    QImage image(art.HexagonSize() + QSize(2 * Margin, 2 * Margin), QImage::Format_RGB32);
    image.fill(Background);
    QPainter painter(&image);
    const std::array<TileShape, 3> shapes {TileShape::Top, TileShape::Left, TileShape::Right};
    for (std::size_t face = 0; face < shapes.size(); ++face)
        for (int tile = 0; tile < 16; ++tile)
            painter.drawImage(
                art.Corner(shapes[face], tile) + QPoint(Margin, Margin),
                art.Picture(shapes[face], static_cast<Int16>(codes[face][static_cast<std::size_t>(tile)])));
    return image;
}

} // namespace

class DeviceTileArtTest : public QObject {
    Q_OBJECT

private slots:
    void everyRatioDrawsEvenEdgesWithoutGaps_data();
    void everyRatioDrawsEvenEdgesWithoutGaps();
    void wholeRatiosAreBlocksOfTheLayoutsDrawing_data();
    void wholeRatiosAreBlocksOfTheLayoutsDrawing();
    void tilesMeetExactlyAtTheStepsSaidTo();
};

void DeviceTileArtTest::everyRatioDrawsEvenEdgesWithoutGaps_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("block");
    for (int hundredths = 100; hundredths <= 300; hundredths += 5) {
        // A block is the whole number of device pixels nearest one layout pixel.
        const int block = hundredths < 150 ? 1 : hundredths < 250 ? 2 : 3;
        QTest::addRow("%d %%", hundredths) << hundredths / 100.0 << block;
    }
}

void DeviceTileArtTest::everyRatioDrawsEvenEdgesWithoutGaps()
{
    QFETCH(double, ratio);
    QFETCH(int, block);
    const DeviceTileArt art(ratio);
    QCOMPARE(art.Block(), block);

    // As large as fits the layout's 121 x 141 hexagon at this ratio: never over it, so it stays clear of the
    // buttons, and short of it by at most a step's rounding (most at 195 %, where a block of 2 takes step 13).
    const QSize size = art.HexagonSize();
    QVERIFY(size.width() <= std::lround(121 * ratio) && size.height() <= std::lround(141 * ratio));
    QVERIFY2(size.width() >= 0.88 * 121 * ratio, qPrintable(QString::number(size.width())));

    const QImage image = Hexagon(art);
    const QString error = EdgeSurvey::Of(image, image.rect(), Background, FaceColours()).Check(block);
    QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(art.Step()).arg(error)));
}

void DeviceTileArtTest::wholeRatiosAreBlocksOfTheLayoutsDrawing_data()
{
    QTest::addColumn<int>("ratio");
    for (const int ratio : {1, 2, 3})
        QTest::addRow("%d00 %%", ratio) << ratio;
}

void DeviceTileArtTest::wholeRatiosAreBlocksOfTheLayoutsDrawing()
{
    QFETCH(int, ratio);
    const DeviceTileArt art(ratio);
    QCOMPARE(art.Step(), 15);
    const QImage drawn = Hexagon(art);
    const QImage reference = ReferenceDrawing::Client(ReferenceDrawing::TilesOf(MixedCodes()));
    const QPoint hexagon(99, 80);
    for (int y = 0; y < 141 * ratio; ++y) {
        for (int x = 0; x < 121 * ratio; ++x) {
            const QRgb expected = reference.pixel(hexagon + QPoint(x / ratio, y / ratio));
            const QRgb actual = drawn.pixel(Margin + x, Margin + y);
            QVERIFY2(qRgb(qRed(actual), qGreen(actual), qBlue(actual)) == expected,
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
}

void DeviceTileArtTest::tilesMeetExactlyAtTheStepsSaidTo()
{
    // The tiles of a ratio-1 drawing at each step: where they are said not to meet exactly, a doubled edge shows.
    for (int step = 9; step <= 45; ++step) {
        const TilePictures pictures(step);
        const TileGeometry& geometry = pictures.Geometry();
        QImage image(geometry.HexagonSize() + QSize(2 * Margin, 2 * Margin), QImage::Format_RGB32);
        image.fill(Background);
        {
            QPainter painter(&image);
            for (const TileShape shape : {TileShape::Top, TileShape::Left, TileShape::Right})
                for (int tile = 0; tile < 16; ++tile)
                    painter.drawImage(geometry.Corner(shape, tile) + QPoint(Margin, Margin),
                                      pictures.Picture(shape, static_cast<Int16>(9 + (tile * 5 + tile / 4) % 6)));
        }
        const QString error = EdgeSurvey::Of(image, image.rect(), Background, FaceColours()).Check(1);
        QVERIFY2(
            error.isEmpty() == TileGeometry::TilesMeetExactly(step),
            qPrintable(QStringLiteral("step %1: %2").arg(step).arg(error.isEmpty() ? QStringLiteral("meets") : error)));
    }
}

QTEST_MAIN(DeviceTileArtTest)
#include "DeviceTileArtTest.moc"
