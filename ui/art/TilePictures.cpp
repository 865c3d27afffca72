/*
 * Draws each shape and colour pair once in the constructor, asking the geometry about every pixel;
 * after that Picture only looks images up. The images are stored under the colour code itself, so
 * codes without a picture keep a null image in their slot.
 */
#include "TilePictures.h"

#include "ColourCodes.h"
#include "ConsolePalette.h"

namespace {

// The colour codes that have a picture: the checkerboard and the palette colours light blue to white.
constexpr std::array<Int16, 8> PictureCodes {ColourCode::Checkerboard, ColourCode::LightBlue, ColourCode::LightGreen,
                                             ColourCode::LightCyan,    ColourCode::LightRed,  ColourCode::LightMagenta,
                                             ColourCode::Yellow,       ColourCode::White};

} // namespace

TilePictures::TilePictures(int step) : geometry_(step)
{
    const int size = geometry_.PictureSize();
    for (const TileShape shape : {TileShape::Top, TileShape::Left, TileShape::Right}) {
        for (const Int16 code : PictureCodes) {
            QImage picture(size, size, QImage::Format_ARGB32);
            // A new QImage holds undefined pixels, and the loop writes only those inside the
            // shape.
            picture.fill(Qt::transparent);
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    // Outline pixels are opaque too, so this test must come first or the fill
                    // would cover the black edges.
                    if (geometry_.IsOutline(shape, x, y))
                        picture.setPixelColor(x, y, Qt::black);
                    else if (geometry_.IsOpaque(shape, x, y))
                        picture.setPixelColor(x, y, FillColour(code, x, y));
                }
            }
            pictures_[ShapeIndex(shape)][code] = picture;
        }
    }
}

QColor TilePictures::FillColour(Int16 code, int x, int y)
{
    if (code == ColourCode::Checkerboard) {
        // Neighbours in a row or column differ in parity: (0, 0) is light red, (1, 0) and (0, 1)
        // are yellow.
        return ConsolePalette::Colour((x + y) % 2 == 0 ? ColourCode::LightRed : ColourCode::Yellow);
    }
    if (code >= ColourCode::LightBlue && code <= ColourCode::White) {
        return ConsolePalette::Colour(code);
    }
    return Qt::black;
}

const QImage& TilePictures::Picture(TileShape shape, Int16 code) const
{
    // Static because the caller receives a reference, which must outlive this call.
    static const QImage none;
    if (code < 0 || code >= CodeCount)
        return none;
    return pictures_[ShapeIndex(shape)][code];
}
