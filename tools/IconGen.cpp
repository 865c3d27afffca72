// Build-time tool: writes the desktop's icons as PNG files, each drawn afresh at its own size so none is scaled,
// and as SVG for the sizes between and beyond.
// Usage: quarvex_icongen SIZE FILE [SIZE FILE]...   (SIZE from 16 to 256 px, or "scalable" for the SVG; missing
// folders are created)

#include "CubeIconArt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

// The range the icon art is drawn for.
constexpr int SmallestSize = 16;
constexpr int LargestSize = 256;

int Fail(const QString& message, int exitCode)
{
    std::fprintf(stderr, "quarvex_icongen: %s\n", qPrintable(message));
    return exitCode;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3 || argc % 2 == 0)
        return Fail(QStringLiteral("usage: quarvex_icongen SIZE FILE [SIZE FILE]..."), 2);

    for (int i = 1; i < argc; i += 2) {
        const QString sizeText = QString::fromLocal8Bit(argv[i]);
        const QString file = QString::fromLocal8Bit(argv[i + 1]);
        if (!QDir().mkpath(QFileInfo(file).absolutePath()))
            return Fail(QStringLiteral("cannot create the folder of '%1'").arg(file), 1);
        if (sizeText == QLatin1String("scalable")) {
            QFile svg(file);
            if (!svg.open(QIODevice::WriteOnly) || svg.write(CubeIconArt::Svg()) < 0 || !svg.flush())
                return Fail(QStringLiteral("cannot write '%1'").arg(file), 1);
            continue;
        }
        bool isNumber = false;
        const int size = sizeText.toInt(&isNumber);
        if (!isNumber || size < SmallestSize || size > LargestSize)
            return Fail(QStringLiteral("size '%1' is neither \"scalable\" nor a whole number from %2 to %3")
                            .arg(sizeText)
                            .arg(SmallestSize)
                            .arg(LargestSize),
                        2);
        if (!CubeIconArt::Render(size, CubeIconArt::Ground::Transparent).save(file, "PNG"))
            return Fail(QStringLiteral("cannot write '%1'").arg(file), 1);
    }
    return 0;
}
