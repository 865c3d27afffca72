/*
 * Packs pictures into one icon file in two passes. Each picture is first encoded as a PNG in
 * memory, because the directory at the front states every PNG's length and position. Then the
 * header, one entry per picture and the PNGs are written, entries and PNGs in the same order.
 */
#include "IcoFile.h"

#include <QBuffer>
#include <QDataStream>

namespace {

constexpr int LargestSide = 256;
constexpr quint16 IconType = 1;
constexpr int HeaderBytes = 6;
constexpr int EntryBytes = 16;
constexpr quint16 BitsPerPixel = 32;

// The width or height as an entry states it: 256 is written as 0.
quint8 SideByte(int side)
{
    return static_cast<quint8>(side == LargestSide ? 0 : side);
}

} // namespace

QByteArray IcoFile::Encode(const QList<QImage>& pictures)
{
    QList<QByteArray> encoded;
    for (const QImage& picture : pictures) {
        // One unusable picture rejects the whole set, so the entries always match the list passed
        // in.
        if (picture.isNull() || picture.width() > LargestSide || picture.height() > LargestSide)
            return {};
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
            return {};
        encoded.append(png);
    }

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << IconType << static_cast<quint16>(pictures.size());
    // The first PNG follows the whole directory: with four pictures it starts at 6 + 16 * 4 = 70.
    quint32 offset = HeaderBytes + EntryBytes * pictures.size();
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const QImage& picture = pictures.at(i);
        // No palette, one plane, 32 bits per pixel, then where the PNG lies.
        out << SideByte(picture.width()) << SideByte(picture.height()) << quint8(0) << quint8(0) << quint16(1)
            << BitsPerPixel << static_cast<quint32>(encoded.at(i).size()) << offset;
        offset += encoded.at(i).size();
    }
    for (const QByteArray& png : encoded)
        out.writeRawData(png.constData(), static_cast<int>(png.size()));
    return file;
}
