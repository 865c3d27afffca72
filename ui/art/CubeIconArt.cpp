#include "CubeIconArt.h"

#include "ConsolePalette.h"
#include "CubeState.h"
#include "TileGeometry.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <vector>

namespace {

// Below this step a tile's outline would leave it a pixel or two of colour, and the tiles themselves would be
// specks: the smallest icons lay 2 x 2 tiles a face instead, each the colour most of its quarter of the cube's
// face shows, without the grid between them: one outline, the hexagon's and the edges between the three faces.
constexpr int SmallestGridStep = 4;
constexpr int SmallIconTilesPerEdge = 2;

// The four pixels that share an edge with a pixel.
constexpr std::array<QPoint, 4> NeighbourOffsets {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// A fixed position a few moves from solved, so the icon looks like a game in progress.
CubeState ScrambledCube()
{
    CubeState cube;
    cube.SetSolvedColours();
    for (const Int16 move : {0, 5, 17, 10})
        cube.ApplyMove(move);
    return cube;
}

// The lattice of a size x size icon: the cube's 4 x 4 tiles at the largest step whose hexagon fits inside a
// white border, where that step leaves space for the grid; else 2 x 2 tiles at the largest step whose hexagon fits
// with a pixel to spare.
TileGeometry GeometryFor(int size)
{
    const auto largestFitting = [](int tilesPerEdge, int height) {
        int step = 1;
        while (TileGeometry(step + 1, tilesPerEdge).HexagonSize().height() <= height)
            ++step;
        return step;
    };
    const int step = largestFitting(TileGeometry::CubeTilesPerEdge, size - 2);
    if (step >= SmallestGridStep)
        return TileGeometry(step);
    return TileGeometry(largestFitting(SmallIconTilesPerEdge, size - 1), SmallIconTilesPerEdge);
}

// The colour code of a tile of a face laid with tilesPerEdge x tilesPerEdge tiles: the cube's own where it has
// as many, else the code most of the block of the cube's tiles it stands for shows (the block's first on a tie).
Int16 TileCode(const CubeState& cube, CubeFace face, int tile, int tilesPerEdge)
{
    const int block = TileGeometry::CubeTilesPerEdge / tilesPerEdge;
    const int row = tile / tilesPerEdge * block;
    const int column = tile % tilesPerEdge * block;
    std::vector<Int16> codes;
    for (int r = row; r < row + block; ++r) {
        for (int c = column; c < column + block; ++c)
            codes.push_back(cube.Cube(face, static_cast<Int16>(TileGeometry::CubeTilesPerEdge * r + c)));
    }
    const auto count = [&](Int16 code) { return std::count(codes.begin(), codes.end(), code); };
    return *std::max_element(codes.begin(), codes.end(), [&](Int16 a, Int16 b) { return count(a) < count(b); });
}

// What the tiles that cover one pixel of the hexagon's bounds put there.
struct TileCover {
    unsigned faces = 0;   // one bit per visible face (in VisibleFaces order) with a tile on the pixel
    Int16 code = 0;       // colour code of the last tile laid on it
    bool outline = false; // whether any of those tiles has its outline there
};

// The 48 tiles laid onto the hexagon's bounds, row by row.
struct HexagonCover {
    QSize size;
    std::vector<TileCover> pixels;

    // Returns where (x, y), inside the bounds, is kept in pixels.
    std::size_t IndexOf(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width()) + static_cast<std::size_t>(x);
    }

    // Returns the cover of (x, y); nothing outside the bounds.
    TileCover At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= size.width() || y >= size.height())
            return {};
        return pixels[IndexOf(x, y)];
    }
};

HexagonCover CoverHexagon(const TileGeometry& geometry, const CubeState& cube)
{
    HexagonCover cover {geometry.HexagonSize(), {}};
    cover.pixels.resize(static_cast<std::size_t>(cover.size.width()) * static_cast<std::size_t>(cover.size.height()));
    const int pictureSize = geometry.PictureSize();
    for (std::size_t faceBit = 0; faceBit < VisibleFaces.size(); ++faceBit) {
        const auto [shape, face] = VisibleFaces[faceBit];
        const int tilesPerEdge = geometry.TilesPerEdge();
        for (int tile = 0; tile < tilesPerEdge * tilesPerEdge; ++tile) {
            const Int16 code = TileCode(cube, face, tile, tilesPerEdge);
            const QPoint corner = geometry.Corner(shape, tile);
            for (int y = 0; y < pictureSize; ++y) {
                for (int x = 0; x < pictureSize; ++x) {
                    if (!geometry.IsOpaque(shape, x, y))
                        continue;
                    TileCover& pixel = cover.pixels[cover.IndexOf(corner.x() + x, corner.y() + y)];
                    pixel.faces |= 1U << faceBit;
                    pixel.code = code;
                    pixel.outline = pixel.outline || geometry.IsOutline(shape, x, y);
                }
            }
        }
    }
    return cover;
}

// Whether an outline pixel frames a face: it lies on the hexagon's rim or between two faces. Where the
// tiles of two faces meet without overlapping, the earlier face's outline takes the edge, so it stays one
// pixel wide.
bool IsFaceFrame(const HexagonCover& cover, int x, int y)
{
    const TileCover pixel = cover.At(x, y);
    if (std::popcount(pixel.faces) > 1)
        return true;
    const auto outsideOrLaterFace = [&](QPoint offset) {
        const unsigned neighbour = cover.At(x + offset.x(), y + offset.y()).faces;
        return neighbour == 0 || (std::popcount(neighbour) == 1 && neighbour > pixel.faces);
    };
    return std::any_of(NeighbourOffsets.begin(), NeighbourOffsets.end(), outsideOrLaterFace);
}

// Returns the icon's colour for pixel (x, y) of the hexagon's bounds; nothing where no tile lies.
std::optional<QColor> HexagonPixel(const HexagonCover& cover, int x, int y, bool withGrid)
{
    const TileCover pixel = cover.At(x, y);
    if (pixel.faces == 0)
        return std::nullopt;
    const bool black = pixel.outline && (withGrid || IsFaceFrame(cover, x, y));
    return black ? QColor(Qt::black) : ConsolePalette::Colour(pixel.code);
}

} // namespace

QImage CubeIconArt::Render(int size, Ground ground)
{
    const bool onWhite = ground == Ground::White;
    QImage image(size, size, onWhite ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(onWhite ? QColor(Qt::white) : QColor(Qt::transparent));

    const TileGeometry geometry = GeometryFor(size);
    const HexagonCover cover = CoverHexagon(geometry, ScrambledCube());
    const QPoint origin((size - cover.size.width()) / 2, (size - cover.size.height()) / 2);
    const bool withGrid = geometry.TilesPerEdge() == TileGeometry::CubeTilesPerEdge;
    for (int y = 0; y < cover.size.height(); ++y) {
        for (int x = 0; x < cover.size.width(); ++x) {
            if (const std::optional<QColor> colour = HexagonPixel(cover, x, y, withGrid))
                image.setPixelColor(origin + QPoint(x, y), *colour);
        }
    }
    return image;
}

QByteArray CubeIconArt::Svg()
{
    // On the window's lattice every corner is a whole pixel; the outline runs through the middle of the pixels
    // that the drawn icons blacken, one unit wide, and a unit of ground surrounds the hexagon as in the PNGs.
    const TileGeometry geometry(TileGeometry::WindowStep);
    const QSize hexagon = geometry.HexagonSize();
    const int side = hexagon.height() + 2;
    const CubeState cube = ScrambledCube();
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%1\" "
                                 "height=\"%1\" viewBox=\"%2 -1 %1 %1\">\n"
                                 "<g stroke=\"#000000\" stroke-width=\"1\" stroke-linejoin=\"round\">\n")
                      .arg(side)
                      .arg(-(side - hexagon.width()) / 2);
    for (const auto [shape, face] : VisibleFaces) {
        for (Int16 tile = 0; tile < CubeState::TileCount; ++tile) {
            QStringList points;
            for (const QPoint corner : geometry.ShapeCorners(shape)) {
                const QPoint at = geometry.Corner(shape, tile) + corner;
                points << QStringLiteral("%1.5,%2.5").arg(at.x()).arg(at.y());
            }
            svg += QStringLiteral("<polygon fill=\"%1\" points=\"%2\"/>\n")
                       .arg(ConsolePalette::Colour(cube.Cube(face, tile)).name(), points.join(QLatin1Char(' ')));
        }
    }
    svg += QStringLiteral("</g>\n</svg>\n");
    return svg.toUtf8();
}
