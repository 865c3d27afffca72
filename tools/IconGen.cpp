// Build-time tool: writes the program's icon as PNG files, each drawn afresh at its own size so none is scaled, and
// as Windows icon files holding several sizes.
// Usage: quarvex_icongen SIZE FILE [SIZE FILE]...   (SIZE from 16 to 256 px; missing folders are created)
//        FILE ending in .ico takes a comma-separated list of sizes, e.g. 16,32,48,256 quarvex.ico

#include "CubeIconArt.h"
#include "IcoFile.h"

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

bool WriteIco(const QList<QImage>& pictures, const QString& fileName)
{
    const QByteArray bytes = IcoFile::Encode(pictures);
    QFile file(fileName);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3 || argc % 2 == 0)
        return Fail(QStringLiteral("usage: quarvex_icongen SIZE FILE [SIZE FILE]..."), 2);

    for (int i = 1; i < argc; i += 2) {
        const QString sizesText = QString::fromLocal8Bit(argv[i]);
        const QString file = QString::fromLocal8Bit(argv[i + 1]);
        const bool isIco = file.endsWith(QStringLiteral(".ico"), Qt::CaseInsensitive);
        const QStringList sizeTexts = isIco ? sizesText.split(QLatin1Char(',')) : QStringList {sizesText};
        QList<QImage> pictures;
        for (const QString& sizeText : sizeTexts) {
            bool isNumber = false;
            const int size = sizeText.toInt(&isNumber);
            if (!isNumber || size < SmallestSize || size > LargestSize)
                return Fail(QStringLiteral("size '%1' is not a whole number from %2 to %3")
                                .arg(sizeText)
                                .arg(SmallestSize)
                                .arg(LargestSize),
                            2);
            pictures.append(CubeIconArt::Render(size));
        }
        if (!QDir().mkpath(QFileInfo(file).absolutePath()))
            return Fail(QStringLiteral("cannot create the folder of '%1'").arg(file), 1);
        if (!(isIco ? WriteIco(pictures, file) : pictures.constFirst().save(file, "PNG")))
            return Fail(QStringLiteral("cannot write '%1'").arg(file), 1);
    }
    return 0;
}
