// The AppStream metainfo as software centres show it: a summary that fits their tiles in every language, and
// screenshots captioned in each of those languages whose addresses name the pictures in docs/ at their size.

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

// What one screenshot element holds. A missing or unreadable width or height is read as 0.
struct Screenshot {
    QMap<QString, QString> captions; // by xml:lang, "" for English
    QString url;
    QSize size;
};

struct Metainfo {
    QMap<QString, QString> summaries; // by xml:lang, "" for English
    std::vector<Screenshot> screenshots;
};

// Walks the file once, from start tag to start tag. A file that cannot be opened gives an empty
// Metainfo, which the first two tests refuse. If a language occurs twice, the later text wins.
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
        // Read before readElementText, which moves the reader on to the end tag, where the
        // attributes are gone.
        const QString language = xml.attributes().value(QStringLiteral("xml:lang")).toString();
        if (xml.name() == QLatin1String("summary")) {
            metainfo.summaries.insert(language, xml.readElementText());
        } else if (xml.name() == QLatin1String("screenshot")) {
            // Starts an empty entry that the captions and image after it fill through back(). A
            // caption or image before the first screenshot has no entry to go to and is skipped.
            metainfo.screenshots.emplace_back();
        } else if (xml.name() == QLatin1String("caption") && !metainfo.screenshots.empty()) {
            metainfo.screenshots.back().captions.insert(language, xml.readElementText());
        } else if (xml.name() == QLatin1String("image") && !metainfo.screenshots.empty()) {
            Screenshot& shot = metainfo.screenshots.back();
            shot.size = QSize(xml.attributes().value(QStringLiteral("width")).toInt(),
                              xml.attributes().value(QStringLiteral("height")).toInt());
            // The text is not trimmed, so white space around the address would fail the prefix
            // check below.
            shot.url = xml.readElementText();
        }
    }
    // An EXPECT, because gtest's ASSERT macros return nothing and cannot be used in a function
    // with a result.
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
    // QMap returns its keys sorted, so the order in the file is irrelevant. A missing language
    // fails, and so does an extra one.
    for (const Screenshot& shot : metainfo.screenshots)
        EXPECT_EQ(shot.captions.keys(), metainfo.summaries.keys()) << qPrintable(shot.url);
}

TEST(Metainfo, ScreenshotsNameThePicturesInDocsAtTheirSize)
{
    const QString address = QStringLiteral(QUARVEX_SCREENSHOT_URL "/");
    // The loop binds to a member of the returned object, which keeps the whole temporary alive
    // until the loop ends.
    for (const Screenshot& shot : ReadMetainfo().screenshots) {
        ASSERT_TRUE(shot.url.startsWith(address)) << qPrintable(shot.url);
        // The address ends in a slash, so what remains after it is the path inside docs/.
        const QImage picture(QStringLiteral(QUARVEX_DOCS "/") + shot.url.mid(address.size()));
        // Checked before the size, since a null image measures 0 by 0 and would match a screenshot
        // without width and height.
        ASSERT_FALSE(picture.isNull()) << "no picture in docs/ for " << qPrintable(shot.url);
        EXPECT_EQ(picture.size(), shot.size) << qPrintable(shot.url);
    }
}

} // namespace
