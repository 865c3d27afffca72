// The hicolor icons the build drew: each size must be the window icon's art drawn at that size on a transparent
// ground, in its flat colours, rather than another size scaled (which would blur outlines into mixed colours);
// the SVG must show the same cube, tile for tile, on the same transparent ground.

#include "CubeIconArt.h"
#include "TileGeometry.h"
#include "TilePictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QString>
#include <QSvgRenderer>

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr std::array IconSizes {QUARVEX_ICON_SIZES};

QString IconFile(const QString& folder, const QString& suffix)
{
    return QStringLiteral(QUARVEX_ICON_ROOT "/%1/apps/" QUARVEX_APP_ID ".%2").arg(folder, suffix);
}

QImage LoadIcon(int size)
{
    return QImage(IconFile(QStringLiteral("%1x%1").arg(size), QStringLiteral("png")))
        .convertToFormat(QImage::Format_ARGB32);
}

class IconFileTest : public ::testing::TestWithParam<int> {};

TEST_P(IconFileTest, IsTheIconArtDrawnAtItsOwnSizeOnATransparentGround)
{
    const int size = GetParam();
    const QImage icon = LoadIcon(size);
    ASSERT_FALSE(icon.isNull()) << "no icon file for " << size << " px";
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_TRUE(icon == CubeIconArt::Render(size, CubeIconArt::Ground::Transparent));
}

TEST_P(IconFileTest, HoldsOnlyTheCubeColoursAndBlackAroundNothing)
{
    const int size = GetParam();
    QSet<QRgb> allowed {qRgb(0, 0, 0)};
    for (Int16 code = 9; code <= 14; ++code)
        allowed.insert(TilePictures::FillColour(code, 0, 0).rgb());

    const QImage icon = LoadIcon(size);
    ASSERT_FALSE(icon.isNull());
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            // Either nothing at all or fully opaque: a half-transparent edge would take the panel's colour.
            if (qAlpha(pixel) == 0)
                continue;
            ASSERT_EQ(qAlpha(pixel), 255) << "(" << x << ", " << y << ")";
            ASSERT_TRUE(allowed.contains(pixel)) << "mixed colour at (" << x << ", " << y << ")";
        }
    }
    // A hexagon leaves its four corners of the square empty, whatever the size.
    for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << ", " << corner.y();
}

INSTANTIATE_TEST_SUITE_P(Hicolor, IconFileTest, ::testing::ValuesIn(IconSizes),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "px"; });

// Where the middle of each visible tile lies in a square icon of `size` pixels that centres the hexagon of the
// lattice, drawn `scale` pixels for each of its pixels, `hexagon` pixels large.
std::vector<QPointF> TileMiddles(const TileGeometry& geometry, QSizeF hexagon, double scale, int size)
{
    const QPointF origin(std::floor((size - hexagon.width()) / 2), std::floor((size - hexagon.height()) / 2));
    std::vector<QPointF> middles;
    for (const auto [shape, face] : VisibleFaces) {
        const std::array<QPoint, 4> corners = geometry.ShapeCorners(shape);
        for (int tile = 0; tile < 16; ++tile) {
            // Every shape is a parallelogram, whose middle halves either diagonal.
            const QPointF middle = QPointF(geometry.Corner(shape, tile)) + QPointF(corners[0] + corners[2]) / 2;
            middles.push_back(origin + (middle + QPointF(0.5, 0.5)) * scale);
        }
    }
    return middles;
}

TEST(ScalableIcon, ShowsTheDrawnCubeTileForTileOnATransparentGround)
{
    constexpr int Size = 256;
    QSvgRenderer svg(IconFile(QStringLiteral("scalable"), QStringLiteral("svg")));
    ASSERT_TRUE(svg.isValid());
    QImage drawn(Size, Size, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        svg.render(&painter);
    }
    const QImage art = CubeIconArt::Render(Size, CubeIconArt::Ground::Transparent);

    // The art's largest step that fits 256 px, and the SVG's window lattice scaled to fill the same square.
    int step = TileGeometry::WindowStep;
    while (TileGeometry(step + 1).HexagonSize().height() <= Size - 2)
        ++step;
    const TileGeometry artGeometry(step);
    const TileGeometry svgGeometry(TileGeometry::WindowStep);
    const double svgScale = Size / svg.viewBoxF().height();
    const std::vector<QPointF> artMiddles = TileMiddles(artGeometry, artGeometry.HexagonSize(), 1, Size);
    const std::vector<QPointF> svgMiddles =
        TileMiddles(svgGeometry, QSizeF(svgGeometry.HexagonSize()) * svgScale, svgScale, Size);
    for (std::size_t tile = 0; tile < artMiddles.size(); ++tile) {
        const QRgb expected = art.pixel(artMiddles[tile].toPoint());
        ASSERT_NE(expected, qRgb(0, 0, 0)) << "tile " << tile << " has no fill in the middle";
        EXPECT_EQ(drawn.pixel(svgMiddles[tile].toPoint()), expected) << "tile " << tile;
    }
    for (const QPoint corner : {QPoint(0, 0), QPoint(Size - 1, 0), QPoint(0, Size - 1), QPoint(Size - 1, Size - 1)})
        EXPECT_EQ(qAlpha(drawn.pixel(corner)), 0) << corner.x() << ", " << corner.y();
}

} // namespace
