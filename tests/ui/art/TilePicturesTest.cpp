// Guards the tile pictures and the icon art: the shape rule pixel by pixel, overlaps and gaps, and icons that
// stay opaque, crisp and outlined at every size.
#include "TilePictures.h"
#include "ColourCodes.h"
#include "CubeIconArt.h"
#include "ReferenceDrawing.h"

#include <QPainter>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <random>

namespace {

using Face = ReferenceDrawing::Face;

// The codes that must have a picture. The cube drawings here use only 9 to 14; 6 and 15 are
// covered by the shape rule test alone.
constexpr std::array<int, 8> PictureCodes {6, 9, 10, 11, 12, 13, 14, 15};

// Translates the reference drawing's face into the shape the pictures are asked for, so that both
// describe the same tile.
TileShape ShapeOf(Face face)
{
    switch (face) {
    case Face::Top: return TileShape::Top;
    case Face::Left: return TileShape::Left;
    case Face::Right: return TileShape::Right;
    }
    // Reached only by a value that is none of the cases above; it gives every path a return value.
    return TileShape::Top;
}

// A cube drawing with every colour in use on each face, so no two neighbours hide a wrong overlap.
ReferenceDrawing::Codes MixedCodes()
{
    // Codes stay within 9 to 14. Tiles one apart differ by 5 and tiles four apart by 20, neither a
    // multiple of 6, so they never share a colour. Face 1, tile 2 gets 9 + (10 + 3) % 6 = 10.
    ReferenceDrawing::Codes codes {};
    for (std::size_t face = 0; face < 3; ++face)
        for (std::size_t tile = 0; tile < 16; ++tile)
            codes[face][tile] = 9 + static_cast<int>((tile * 5 + face * 3) % 6);
    return codes;
}

// Paints the game's own pictures onto the background in the given order, as the window does.
QImage PaintWithPictures(const TilePictures& pictures, const std::vector<ReferenceDrawing::Tile>& tiles)
{
    // Size and format have to match the image from ReferenceDrawing::Client, or the comparison
    // fails before any pixel is looked at.
    QImage client(321, 332, QImage::Format_RGB32);
    client.fill(ReferenceDrawing::Background);
    QPainter painter(&client);
    // Later tiles paint over earlier ones, while the transparent parts of a picture leave what is
    // below untouched. The order therefore matters only where opaque pixels overlap.
    for (const ReferenceDrawing::Tile& tile : tiles)
        painter.drawImage(ReferenceDrawing::Corner(tile.face, tile.number),
                          pictures.Picture(ShapeOf(tile.face), static_cast<Int16>(tile.code)));
    return client;
}

// The regions of an icon's pixels that `in` takes, each grown across the edges between two pixels that `joins`
// links.
template <typename In, typename Joins> std::vector<std::vector<QPoint>> Regions(const QImage& icon, In in, Joins joins)
{
    std::vector<std::vector<QPoint>> regions;
    QSet<QPoint> seen;
    const auto inside = [&](QPoint at) { return icon.rect().contains(at) && in(icon.pixel(at)); };
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            if (!inside(QPoint(x, y)) || seen.contains(QPoint(x, y)))
                continue;
            std::vector<QPoint>& region = regions.emplace_back();
            std::vector<QPoint> pending {QPoint(x, y)};
            seen.insert(QPoint(x, y));
            while (!pending.empty()) {
                const QPoint at = pending.back();
                pending.pop_back();
                region.push_back(at);
                for (const QPoint next : {at + QPoint(1, 0), at - QPoint(1, 0), at + QPoint(0, 1), at - QPoint(0, 1)}) {
                    if (inside(next) && !seen.contains(next) && joins(icon.pixel(at), icon.pixel(next))) {
                        seen.insert(next);
                        pending.push_back(next);
                    }
                }
            }
        }
    }
    return regions;
}

bool IsTileFill(QRgb pixel)
{
    return pixel != QColor(Qt::white).rgb() && pixel != QColor(Qt::black).rgb();
}

} // namespace

class TilePicturesTest : public QObject {
    Q_OBJECT

private slots:
    void picturesFollowTheShapeRule();
    void shapesCountTheirPixels_data();
    void shapesCountTheirPixels();
    void codesWithoutPictureGiveNone();
    void overlapsAreOutlineInBothTiles();
    void drawingOrderChangesNoPixel();
    void tilesFillTheHexagonWithoutGaps();
    void iconIsOpaqueCrispAndScrambled_data();
    void iconIsOpaqueCrispAndScrambled();
    void iconIsMostlyColourInsideABlackRim_data();
    void iconIsMostlyColourInsideABlackRim();
    void largeIconsOutlineEveryTile_data();
    void largeIconsOutlineEveryTile();
    void smallIconsShowTheCubeInFewerLargerTiles_data();
    void smallIconsShowTheCubeInFewerLargerTiles();
    void desktopIconIsTheWindowIconWithoutItsWhite_data();
    void desktopIconIsTheWindowIconWithoutItsWhite();
};

// Sorts each pixel of the 32 x 32 picture into one of three kinds by asking the reference: outside
// the shape it must be fully transparent, on the outline black, and otherwise the fill for its
// code. Both of the latter must be fully opaque.
void TilePicturesTest::picturesFollowTheShapeRule()
{
    const TilePictures pictures;
    for (const Face face : {Face::Top, Face::Left, Face::Right}) {
        for (const int code : PictureCodes) {
            const QImage& picture = pictures.Picture(ShapeOf(face), static_cast<Int16>(code));
            QCOMPARE(picture.size(), QSize(32, 32));
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    const QColor pixel = picture.pixelColor(x, y);
                    const QString where = QStringLiteral("face %1 code %2 at (%3, %4)")
                                              .arg(static_cast<int>(face))
                                              .arg(code)
                                              .arg(x)
                                              .arg(y);
                    if (!ReferenceDrawing::Opaque(face, x, y)) {
                        QVERIFY2(pixel.alpha() == 0, qPrintable(where));
                        continue;
                    }
                    QVERIFY2(pixel.alpha() == 255, qPrintable(where));
                    const QColor expected =
                        ReferenceDrawing::Outline(face, x, y) ? QColor(Qt::black) : ReferenceDrawing::Fill(code, x, y);
                    QVERIFY2(pixel.rgb() == expected.rgb(), qPrintable(where));
                }
            }
        }
    }
}

// The shape travels as an int, which a test column takes without registering the enum as a
// metatype. A rhombus of 331 opaque pixels with 60 of outline leaves 271 of fill; a parallelogram
// of 256 leaves 196.
void TilePicturesTest::shapesCountTheirPixels_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("opaque");
    QTest::newRow("top rhombus") << static_cast<int>(TileShape::Top) << 331;
    QTest::newRow("left parallelogram") << static_cast<int>(TileShape::Left) << 256;
    QTest::newRow("right parallelogram") << static_cast<int>(TileShape::Right) << 256;
}

void TilePicturesTest::shapesCountTheirPixels()
{
    QFETCH(int, shape);
    QFETCH(int, opaque);
    const auto tileShape = static_cast<TileShape>(shape);
    const TilePictures pictures;
    const TileGeometry& geometry = pictures.Geometry();
    // The fill of this code must not be black, or the count of black pixels below would exceed the
    // outline.
    const QImage& picture = pictures.Picture(tileShape, 12);
    int opaqueCount = 0;
    int outlineCount = 0;
    int blackCount = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            opaqueCount += geometry.IsOpaque(tileShape, x, y) ? 1 : 0;
            outlineCount += geometry.IsOutline(tileShape, x, y) ? 1 : 0;
            // Color comparison includes alpha, so transparent pixels do not count as black even if
            // their color channels are zero.
            blackCount += picture.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
        }
    }
    QCOMPARE(opaqueCount, opaque);
    QCOMPARE(outlineCount, 60);
    QCOMPARE(blackCount, 60);
}

void TilePicturesTest::codesWithoutPictureGiveNone()
{
    const TilePictures pictures;
    // Includes the values next to the valid codes: 5 and 7 around 6, 8 before 9, and 16 after 15.
    // The answer must be a null image, not a blank one.
    for (const int code : {-1, 0, 5, 7, 8, 16, 300})
        QVERIFY(pictures.Picture(TileShape::Top, static_cast<Int16>(code)).isNull());
}

// Checks the rule that makes the drawing order irrelevant, using the reference's shapes alone. It
// goes through each pair of tiles once and compares them pixel by pixel.
void TilePicturesTest::overlapsAreOutlineInBothTiles()
{
    // Where two pictures cover the same client pixel, both must draw it black.
    const std::vector<ReferenceDrawing::Tile> tiles = ReferenceDrawing::TilesOf(MixedCodes());
    int overlaps = 0;
    for (std::size_t a = 0; a < tiles.size(); ++a) {
        for (std::size_t b = a + 1; b < tiles.size(); ++b) {
            const QPoint cornerA = ReferenceDrawing::Corner(tiles[a].face, tiles[a].number);
            const QPoint cornerB = ReferenceDrawing::Corner(tiles[b].face, tiles[b].number);
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    // Moves a pixel of the first tile into the second tile's own coordinates. If
                    // the first corner is 20 pixels left of the second at the same height, (25, 3)
                    // in the first is (5, 3) in the second.
                    const QPoint inB = cornerA + QPoint(x, y) - cornerB;
                    if (inB.x() < 0 || inB.x() > 31 || inB.y() < 0 || inB.y() > 31)
                        continue;
                    if (!ReferenceDrawing::Opaque(tiles[a].face, x, y) ||
                        !ReferenceDrawing::Opaque(tiles[b].face, inB.x(), inB.y()))
                        continue;
                    ++overlaps;
                    QVERIFY(ReferenceDrawing::Outline(tiles[a].face, x, y));
                    QVERIFY(ReferenceDrawing::Outline(tiles[b].face, inB.x(), inB.y()));
                }
            }
        }
    }
    // Without this, a layout in which no tiles touch would pass with nothing checked.
    QVERIFY(overlaps > 0);
}

// Paints the same tiles forwards, backwards and shuffled, and expects one and the same image each
// time.
void TilePicturesTest::drawingOrderChangesNoPixel()
{
    const TilePictures pictures;
    std::vector<ReferenceDrawing::Tile> tiles = ReferenceDrawing::TilesOf(MixedCodes());
    const QImage reference = ReferenceDrawing::Client(tiles);
    QCOMPARE(PaintWithPictures(pictures, tiles), reference);

    std::reverse(tiles.begin(), tiles.end());
    QCOMPARE(PaintWithPictures(pictures, tiles), reference);
    // The reference must not depend on the order either, or it could not serve as the expected
    // image for the shuffled lists.
    QCOMPARE(ReferenceDrawing::Client(tiles), reference);

    // A fixed seed makes a failing order come back on the next run with the same library. Each
    // round shuffles the result of the round before.
    std::mt19937 shuffler(20240601);
    for (int round = 0; round < 5; ++round) {
        std::shuffle(tiles.begin(), tiles.end(), shuffler);
        QCOMPARE(PaintWithPictures(pictures, tiles), reference);
    }
}

void TilePicturesTest::tilesFillTheHexagonWithoutGaps()
{
    const QImage client = ReferenceDrawing::Client(ReferenceDrawing::TilesOf(MixedCodes()));
    // Black outline counts as covered too; only the exact background color is a gap.
    const auto covered = [&](int x, int y) { return client.pixelColor(x, y) != ReferenceDrawing::Background; };

    // Starts as a null rectangle, which a union ignores, so the first covered pixel sets the
    // bounds and later ones extend them.
    QRect bounds;
    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x)
            if (covered(x, y))
                bounds |= QRect(x, y, 1, 1);
    // Both corner points are inclusive: 219 - 99 + 1 = 121 columns and 220 - 80 + 1 = 141 rows.
    QCOMPARE(bounds, QRect(QPoint(99, 80), QPoint(219, 220)));

    for (const QPoint corner :
         {QPoint(159, 80), QPoint(219, 120), QPoint(219, 180), QPoint(159, 220), QPoint(99, 180), QPoint(99, 120)})
        QVERIFY(covered(corner.x(), corner.y()));

    // A convex hexagon: each row and each column is one unbroken run of tiles.
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        // A run begins at a covered pixel whose left neighbour is not covered. One stray
        // background pixel inside a row makes two runs. At the left bound the neighbour is column
        // 98, still inside the image.
        int runs = 0;
        for (int x = bounds.left(); x <= bounds.right(); ++x)
            runs += covered(x, y) && !covered(x - 1, y) ? 1 : 0;
        QCOMPARE(runs, 1);
    }
    for (int x = bounds.left(); x <= bounds.right(); ++x) {
        int runs = 0;
        for (int y = bounds.top(); y <= bounds.bottom(); ++y)
            runs += covered(x, y) && !covered(x, y - 1) ? 1 : 0;
        QCOMPARE(runs, 1);
    }

    // The front edge runs straight down from where the three faces meet.
    for (int y = 160; y <= 220; ++y)
        QCOMPARE(client.pixelColor(159, y), QColor(Qt::black));
}

// Two other icon tests call this function for their rows, so a size added here is tested there as
// well.
void TilePicturesTest::iconIsOpaqueCrispAndScrambled_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 22, 32, 48, 64, 128, 256})
        QTest::addRow("%d px", size) << size;
}

void TilePicturesTest::iconIsOpaqueCrispAndScrambled()
{
    QFETCH(int, size);
    const QImage icon = CubeIconArt::Render(size);
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(!icon.hasAlphaChannel());

    // Every color an icon pixel may have. Smoothing along an edge would produce a mixture that is
    // not in this set.
    QSet<QRgb> allowed {QColor(Qt::white).rgb(), QColor(Qt::black).rgb()};
    for (int code = 9; code <= 14; ++code)
        allowed.insert(ReferenceDrawing::Fill(code, 0, 0).rgb());
    QSet<QRgb> tileColours;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Forces the alpha byte to 255, as QColor::rgb() has it, so that only the color
            // decides whether the pixel is in the set.
            const QRgb pixel = icon.pixel(x, y) | 0xff000000U;
            // No blended colours: every pixel is a tile colour, the outline or the white ground.
            QVERIFY2(allowed.contains(pixel), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            if (pixel != QColor(Qt::white).rgb() && pixel != QColor(Qt::black).rgb())
                tileColours.insert(pixel);
        }
    }
    for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        QCOMPARE(icon.pixelColor(corner), QColor(Qt::white));
    // Three solved faces show three colours; a scrambled cube shows more.
    QVERIFY(tileColours.size() > 3);
}

void TilePicturesTest::iconIsMostlyColourInsideABlackRim_data()
{
    iconIsOpaqueCrispAndScrambled_data();
}

void TilePicturesTest::iconIsMostlyColourInsideABlackRim()
{
    QFETCH(int, size);
    const QImage icon = CubeIconArt::Render(size);
    const QRgb white = QColor(Qt::white).rgb();
    const QRgb black = QColor(Qt::black).rgb();
    // Positions outside the icon count as ground, so a cube pixel at the very edge must be black.
    // The bounds test comes first and keeps pixel() from being called out of range.
    const auto isGround = [&](int x, int y) { return !icon.rect().contains(x, y) || icon.pixel(x, y) == white; };

    // Counts outline and fill together, while colourPixels counts fill alone. The check at the end
    // wants strictly more than half: of 100 cube pixels, at least 51 must be coloured.
    int cubePixels = 0;
    int colourPixels = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (pixel == white)
                continue;
            ++cubePixels;
            colourPixels += pixel != black ? 1 : 0;
            // The cube stands out from the white ground, and from the icon's edge where that cuts it.
            const bool onRim = isGround(x - 1, y) || isGround(x + 1, y) || isGround(x, y - 1) || isGround(x, y + 1);
            QVERIFY2(!onRim || pixel == black, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
    // A grid of one-pixel outlines would leave small icons more black than colour.
    QVERIFY2(2 * colourPixels > cubePixels, qPrintable(QStringLiteral("%1 of %2").arg(colourPixels).arg(cubePixels)));
}

// Leaves out the sizes below 48 that the other icon tests use, as this test needs an outline
// between all tiles.
void TilePicturesTest::largeIconsOutlineEveryTile_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {48, 64, 128, 256})
        QTest::addRow("%d px", size) << size;
}

void TilePicturesTest::largeIconsOutlineEveryTile()
{
    // With space for a grid, each of the 48 visible tiles is its own patch of colour, walled in by outline.
    QFETCH(int, size);
    const QImage icon = CubeIconArt::Render(size);
    const auto patches = Regions(icon, IsTileFill, [](QRgb, QRgb) { return true; });
    for (const std::vector<QPoint>& patch : patches) {
        for (const QPoint at : patch)
            QCOMPARE(icon.pixel(at), icon.pixel(patch.front()));
    }
    QCOMPARE(patches.size(), std::size_t {48});
}

void TilePicturesTest::smallIconsShowTheCubeInFewerLargerTiles_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 20, 22, 24, 32, 40})
        QTest::addRow("%d px", size) << size;
}

void TilePicturesTest::smallIconsShowTheCubeInFewerLargerTiles()
{
    // Too small for 4 x 4 tiles a face, the icon lays 2 x 2, each the colour most of its quarter of the face
    // shows in the large icons (the first of the quarter where none leads): the same cube at every small size, and
    // each tile a patch of colour, not a speck.
    QFETCH(int, size);
    const QImage icon = CubeIconArt::Render(size);
    constexpr std::size_t LeastPatch = 4;
    for (const std::vector<QPoint>&patch : Regions(icon, IsTileFill, [](QRgb one, QRgb other) { return one == other; }))
        QVERIFY2(patch.size() >= LeastPatch, qPrintable(QStringLiteral("%1 pixels of colour at (%2, %3)")
                                                            .arg(patch.size())
                                                            .arg(patch.front().x())
                                                            .arg(patch.front().y())));

    // Each tile's middle, as a share of the cube's bounds: the lattice's tiles are 3 units wide, their edges
    // climb 2 over those, the side tiles stand 3 tall, so the hexagon of 2 x 2 tiles a face is 12 by 14.
    QRect bounds;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            bounds |= icon.pixel(x, y) == QColor(Qt::white).rgb() ? QRect() : QRect(x, y, 1, 1);
    }
    using namespace ColourCode;
    struct Tile {
        double x;
        double y;
        Int16 code;
    };
    const auto top = [](int r, int c, Int16 code) { return Tile {3.0 * (2 + c - r), 2.0 * (c + r + 1), code}; };
    const auto left = [](int r, int c, Int16 code) {
        return Tile {3.0 * c + 1.5, 2.0 * (2 + c) + 3.0 * r + 2.5, code};
    };
    const auto right = [](int r, int c, Int16 code) {
        return Tile {3.0 * (2 + c) + 1.5, 2.0 * (3 - c) + 3.0 * r + 2.5, code};
    };
    const std::array tiles {top(0, 0, Yellow),        top(0, 1, Yellow),        top(1, 0, LightBlue),
                            top(1, 1, LightMagenta),  left(0, 0, LightGreen),   left(0, 1, LightRed),
                            left(1, 0, LightMagenta), left(1, 1, LightMagenta), right(0, 0, LightGreen),
                            right(0, 1, LightBlue),   right(1, 0, LightCyan),   right(1, 1, LightMagenta)};
    for (const Tile& tile : tiles) {
        const QPoint at(bounds.left() + qRound(tile.x / 12.0 * (bounds.width() - 1)),
                        bounds.top() + qRound(tile.y / 14.0 * (bounds.height() - 1)));
        QVERIFY2(icon.pixelColor(at) == ReferenceDrawing::Fill(tile.code, 0, 0),
                 qPrintable(QStringLiteral("(%1, %2) is %3").arg(at.x()).arg(at.y()).arg(icon.pixelColor(at).name())));
    }
}

void TilePicturesTest::desktopIconIsTheWindowIconWithoutItsWhite_data()
{
    iconIsOpaqueCrispAndScrambled_data();
}

void TilePicturesTest::desktopIconIsTheWindowIconWithoutItsWhite()
{
    // No tile is white, so the white of the window's icon is all ground: the desktop's icon has nothing there and
    // the very same pixels everywhere else.
    QFETCH(int, size);
    const QImage onWhite = CubeIconArt::Render(size);
    const QImage onNothing = CubeIconArt::Render(size, CubeIconArt::Ground::Transparent);
    QCOMPARE(onNothing.size(), onWhite.size());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb ground = onWhite.pixel(x, y);
            const QRgb pixel = onNothing.pixel(x, y);
            // The whole value is compared, so ground must be zero in its color channels too; white
            // with zero alpha would fail. Elsewhere the alpha of 255 has to match as well.
            const QRgb expected = ground == QColor(Qt::white).rgb() ? qRgba(0, 0, 0, 0) : ground;
            QVERIFY2(pixel == expected, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
}

// Supplies main(). The moc file is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TilePicturesTest)
#include "TilePicturesTest.moc"
