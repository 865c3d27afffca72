// The AppStream metainfo as software centres show it: a summary that fits their tiles in every language, and
// screenshots captioned in each of those languages, each as laid out and at scale 2, whose addresses name the
// pictures in docs/ at their size.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QMap>
#include <QString>
#include <QXmlStreamReader>

#include <vector>

namespace {

// Software centres cut a longer summary (AppStream 1.0 and Flathub ask for at most 35 characters).
constexpr qsizetype LongestSummary = 35;

struct Image {
    QString url;
    QSize size;
    int scale = 1;
};

struct Screenshot {
    QMap<QString, QString> captions; // by xml:lang, "" for English
    std::vector<Image> images;
};

struct Metainfo {
    QMap<QString, QString> summaries; // by xml:lang, "" for English
    std::vector<Screenshot> screenshots;
};

Metainfo ReadMetainfo()
{
    QFile file(QStringLiteral(QUARVEX_METAINFO));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Metainfo metainfo;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString language = xml.attributes().value(QStringLiteral("xml:lang")).toString();
        if (xml.name() == QLatin1String("summary")) {
            metainfo.summaries.insert(language, xml.readElementText());
        } else if (xml.name() == QLatin1String("screenshot")) {
            metainfo.screenshots.emplace_back();
        } else if (xml.name() == QLatin1String("caption") && !metainfo.screenshots.empty()) {
            metainfo.screenshots.back().captions.insert(language, xml.readElementText());
        } else if (xml.name() == QLatin1String("image") && !metainfo.screenshots.empty()) {
            Image& image = metainfo.screenshots.back().images.emplace_back();
            image.size = QSize(xml.attributes().value(QStringLiteral("width")).toInt(),
                               xml.attributes().value(QStringLiteral("height")).toInt());
            if (xml.attributes().hasAttribute(QStringLiteral("scale")))
                image.scale = xml.attributes().value(QStringLiteral("scale")).toInt();
            image.url = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
    return metainfo;
}

TEST(Metainfo, SummaryFitsInEveryLanguage)
{
    const Metainfo metainfo = ReadMetainfo();
    ASSERT_FALSE(metainfo.summaries.isEmpty()) << "no summary in " QUARVEX_METAINFO;
    // The size counts UTF-16 units, so a character outside the basic plane counts as two. A
    // summary of 35 passes and one of 36 fails.
    for (auto summary = metainfo.summaries.cbegin(); summary != metainfo.summaries.cend(); ++summary)
        EXPECT_LE(summary.value().size(), LongestSummary)
            << "summary [" << qPrintable(summary.key()) << "]: " << qPrintable(summary.value());
}

TEST(Metainfo, ScreenshotsAreCaptionedInEveryLanguageOfTheSummary)
{
    const Metainfo metainfo = ReadMetainfo();
    ASSERT_EQ(metainfo.screenshots.size(), 2U) << "the puzzle window and the About window";
    for (const Screenshot& shot : metainfo.screenshots)
        EXPECT_EQ(shot.captions.keys(), metainfo.summaries.keys()) << qPrintable(shot.captions.value({}));
}

TEST(Metainfo, ScreenshotsNameThePicturesInDocsAtTheirSize)
{
    const QString address = QStringLiteral(QUARVEX_SCREENSHOT_URL "/");
    for (const Screenshot& shot : ReadMetainfo().screenshots) {
        ASSERT_FALSE(shot.images.empty()) << qPrintable(shot.captions.value({}));
        for (const Image& image : shot.images) {
            ASSERT_TRUE(image.url.startsWith(address)) << qPrintable(image.url);
            const QImage picture(QStringLiteral(QUARVEX_DOCS "/") + image.url.mid(address.size()));
            ASSERT_FALSE(picture.isNull()) << "no picture in docs/ for " << qPrintable(image.url);
            EXPECT_EQ(picture.size(), image.size) << qPrintable(image.url);
        }
    }
}

// A screen that scales by two shows a picture of its own pixels: each screenshot comes as laid out and at scale 2,
// twice as many pixels each way.
TEST(Metainfo, ScreenshotsComeAsLaidOutAndAtScaleTwo)
{
    for (const Screenshot& shot : ReadMetainfo().screenshots) {
        QMap<int, QSize> sizes;
        for (const Image& image : shot.images)
            sizes.insert(image.scale, image.size);
        ASSERT_EQ(sizes.keys(), QList<int>({1, 2})) << qPrintable(shot.captions.value({}));
        EXPECT_EQ(sizes.value(2), sizes.value(1) * 2) << qPrintable(shot.captions.value({}));
    }
}

} // namespace
