// The Windows icon file: Qt's own icon reader, a decoder independent of ours, finds every size in it, smallest first,
// each the icon art drawn at that size; sizes an icon file cannot hold are refused.

#include "IcoFile.h"
#include "CubeIconArt.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include <vector>

namespace {

bool CanReadIco()
{
    return QImageReader::supportedImageFormats().contains("ico");
}

TEST(IcoFileTest, HoldsEverySizeAsTheIconArtDrawsIt)
{
    if (!CanReadIco())
        GTEST_SKIP() << "this Qt has no icon file reader (the Windows build leaves it out)";
    const std::vector<int> sizes {16, 24, 32, 48, 256};
    QList<QImage> pictures;
    for (const int size : sizes)
        pictures.append(CubeIconArt::Render(size));
    QByteArray bytes = IcoFile::Encode(pictures);
    ASSERT_FALSE(bytes.isEmpty());

    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "ico");
    ASSERT_EQ(reader.imageCount(), static_cast<int>(sizes.size()));
    for (const int size : sizes) {
        const QImage read = reader.read();
        ASSERT_FALSE(read.isNull()) << "picture of " << size << " px: " << reader.errorString().toStdString();
        EXPECT_EQ(read.size(), QSize(size, size));
        EXPECT_TRUE(read.convertToFormat(QImage::Format_RGB32) ==
                    CubeIconArt::Render(size).convertToFormat(QImage::Format_RGB32))
            << "the " << size << " px picture is not the icon art";
        reader.jumpToNextImage();
    }
}

TEST(IcoFileTest, RefusesWhatAnIconFileCannotHold)
{
    EXPECT_TRUE(IcoFile::Encode({QImage(257, 257, QImage::Format_ARGB32)}).isEmpty());
    EXPECT_TRUE(IcoFile::Encode({CubeIconArt::Render(32), QImage()}).isEmpty());
}

} // namespace

// Qt's image plugins need an application object.
int main(int argc, char** argv)
{
    const QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
