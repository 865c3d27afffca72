// Build-time tool: writes the desktop's icons as PNG files, each drawn afresh at its own size so none is scaled,
// as SVG for the sizes between and beyond, and as Windows icon files holding several sizes.
// Usage: quarvex_icongen SIZE FILE [SIZE FILE]...   (SIZE from 16 to 512 px, or "scalable" for the SVG; missing
// folders are created). A FILE ending in .ico takes a comma-separated list of sizes: 16,32,48,256 quarvex.ico

#include "CubeIconArt.h"
#include "IcoFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

// The range the icon art is drawn for: up to the largest icon a browser asks of a web app.
constexpr int SmallestSize = 16;
constexpr int LargestSize = 512;

int Fail(const QString& message, int exitCode)
{
    std::fprintf(stderr, "quarvex_icongen: %s\n", qPrintable(message));
    return exitCode;
}

// Returns the size that the text names, or 0 when it names none the icon art is drawn for.
int SizeOf(const QString& text)
{
    bool isNumber = false;
    const int size = text.toInt(&isNumber);
    return isNumber && size >= SmallestSize && size <= LargestSize ? size : 0;
}

QString SizeProblem(const QString& text)
{
    return QStringLiteral("size '%1' is neither \"scalable\" nor a whole number from %2 to %3")
        .arg(text)
        .arg(SmallestSize)
        .arg(LargestSize);
}

bool WriteIco(const QStringList& sizeTexts, const QString& fileName)
{
    QList<QImage> pictures;
    for (const QString& text : sizeTexts)
        pictures.append(CubeIconArt::Render(SizeOf(text), CubeIconArt::Ground::Transparent));
    const QByteArray bytes = IcoFile::Encode(pictures);
    QFile file(fileName);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Writes one file: the SVG for "scalable", an icon file of the listed sizes for a .ico, else the PNG of one size.
// Returns the exit status, 0 when it is written.
int Write(const QString& sizeText, const QString& file)
{
    const QString cannotWrite = QStringLiteral("cannot write '%1'").arg(file);
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return Fail(QStringLiteral("cannot create the folder of '%1'").arg(file), 1);
    if (sizeText == QLatin1String("scalable")) {
        QFile svg(file);
        const bool written = svg.open(QIODevice::WriteOnly) && svg.write(CubeIconArt::Svg()) >= 0 && svg.flush();
        return written ? 0 : Fail(cannotWrite, 1);
    }
    if (file.endsWith(QStringLiteral(".ico"), Qt::CaseInsensitive)) {
        const QStringList sizeTexts = sizeText.split(QLatin1Char(','));
        const auto wrong =
            std::find_if(sizeTexts.cbegin(), sizeTexts.cend(), [](const QString& text) { return SizeOf(text) == 0; });
        if (wrong != sizeTexts.cend())
            return Fail(SizeProblem(*wrong), 2);
        return WriteIco(sizeTexts, file) ? 0 : Fail(cannotWrite, 1);
    }
    const int size = SizeOf(sizeText);
    if (size == 0)
        return Fail(SizeProblem(sizeText), 2);
    return CubeIconArt::Render(size, CubeIconArt::Ground::Transparent).save(file, "PNG") ? 0 : Fail(cannotWrite, 1);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3 || argc % 2 == 0)
        return Fail(QStringLiteral("usage: quarvex_icongen SIZE FILE [SIZE FILE]..."), 2);

    for (int i = 1; i < argc; i += 2) {
        if (const int status = Write(QString::fromLocal8Bit(argv[i]), QString::fromLocal8Bit(argv[i + 1])))
            return status;
    }
    return 0;
}
