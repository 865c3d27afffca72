// The hicolor icons the build drew: each size must be the window icon's art drawn at that size, in its
// flat colours, rather than another size scaled (which would blur outlines into mixed colours).

#include "CubeIconArt.h"
#include "TilePictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSet>
#include <QString>

#include <array>

namespace {

constexpr std::array IconSizes {QUARVEX_ICON_SIZES};

QImage LoadIcon(int size)
{
    const QString file = QStringLiteral(QUARVEX_ICON_ROOT "/%1x%1/apps/quarvex.png").arg(size);
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

class IconFileTest : public ::testing::TestWithParam<int> {};

TEST_P(IconFileTest, IsTheIconArtDrawnAtItsOwnSize)
{
    const int size = GetParam();
    const QImage icon = LoadIcon(size);
    ASSERT_FALSE(icon.isNull()) << "no icon file for " << size << " px";
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_TRUE(icon == CubeIconArt::Render(size).convertToFormat(QImage::Format_RGB32));
}

TEST_P(IconFileTest, HoldsOnlyTheCubeColoursBlackAndWhite)
{
    const int size = GetParam();
    QSet<QRgb> allowed {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    for (Int16 code = 9; code <= 14; ++code)
        allowed.insert(TilePictures::FillColour(code, 0, 0).rgb());

    const QImage icon = LoadIcon(size);
    ASSERT_FALSE(icon.isNull());
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x)
            ASSERT_TRUE(allowed.contains(icon.pixel(x, y))) << "mixed colour at (" << x << ", " << y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Hicolor, IconFileTest, ::testing::ValuesIn(IconSizes),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "px"; });

} // namespace
