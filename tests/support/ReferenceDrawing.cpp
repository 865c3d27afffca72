/*
 * Rebuilds the expected window picture from tile numbers and colour codes by integer rules alone.
 * Column extents from one table decide which pixels of a 32 x 32 picture belong to a tile and
 * which of those are outline. Client places each picture at its Corner and paints black or the
 * code's fill, leaving the background elsewhere. Nothing is kept between calls.
 */
#include "ReferenceDrawing.h"

namespace {

// 2v/3 rounded, for v = 0 to 15, as tabled.
constexpr std::array<int, 16> R {0, 1, 1, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8, 9, 9, 10};

struct Rows {
    int from;
    int to;
};

// The opaque rows of column x; from > to when the column is empty.
Rows RowsOf(ReferenceDrawing::Face face, int x)
{
    using Face = ReferenceDrawing::Face;
    // The rhombus spans columns 0 to 30: column 15 gives rows 0 to 20, while column 0 gives only
    // row 10, its tip.
    if (face == Face::Top) {
        if (x < 0 || x > 30)
            return {1, 0};
        const int d = x < 15 ? 15 - x : x - 15;
        return {R[d], 20 - R[d]};
    }
    if (x < 0 || x > 15)
        return {1, 0};
    // Mirroring the column makes the right face's edges climb where the left's descend.
    const int v = face == Face::Left ? x : 15 - x;
    return {R[v], R[v] + 15};
}

} // namespace

bool ReferenceDrawing::Opaque(Face face, int x, int y)
{
    const Rows rows = RowsOf(face, x);
    return rows.from <= y && y <= rows.to;
}

bool ReferenceDrawing::Outline(Face face, int x, int y)
{
    if (!Opaque(face, x, y))
        return false;
    const Rows rows = RowsOf(face, x);
    if (y == rows.from || y == rows.to)
        return true;
    // The slanted sides need a full black column at each end; the rhombus already closes in a
    // single pixel there.
    return face != Face::Top && (x == 0 || x == 15);
}

QColor ReferenceDrawing::Fill(int code, int x, int y)
{
    switch (code) {
    // Parity counts from the picture's own corner, not the window's.
    case 6: return (x + y) % 2 == 0 ? QColor(255, 0, 0) : QColor(255, 255, 0);
    case 9: return {0, 0, 255};
    case 10: return {0, 255, 0};
    case 11: return {0, 255, 255};
    case 12: return {255, 0, 0};
    case 13: return {255, 0, 255};
    case 14: return {255, 255, 0};
    case 15: return {255, 255, 255};
    default: return {};
    }
}

QPoint ReferenceDrawing::Corner(Face face, int number)
{
    // Steps are one less than the shape's size, so neighbours share one outline line. Top tile 12
    // lands at (99, 110), and its lower left edge coincides with the upper edge of left tile 0 at
    // (99, 120).
    const int r = number / 4;
    const int c = number % 4;
    switch (face) {
    case Face::Top: return {144 + 15 * c - 15 * r, 80 + 10 * c + 10 * r};
    case Face::Left: return {99 + 15 * c, 120 + 10 * c + 15 * r};
    case Face::Right: return {159 + 15 * c, 150 - 10 * c + 15 * r};
    }
    return {};
}

QPoint ReferenceDrawing::FillCentre(Face face, int number)
{
    // Inside the fill, clear of the outline: the rhombus's centre, the parallelograms' middle columns.
    switch (face) {
    case Face::Top: return Corner(face, number) + QPoint(15, 10);
    case Face::Left: return Corner(face, number) + QPoint(7, 12);
    case Face::Right: return Corner(face, number) + QPoint(8, 12);
    }
    return {};
}

std::vector<ReferenceDrawing::Tile> ReferenceDrawing::TilesOf(const Codes& codes)
{
    std::vector<Tile> tiles;
    // The face's enum value indexes `codes`, so the enum order must match the array order.
    for (const Face face : {Face::Top, Face::Left, Face::Right})
        for (int number = 0; number < 16; ++number)
            tiles.push_back({face, number, codes[static_cast<std::size_t>(face)][static_cast<std::size_t>(number)]});
    return tiles;
}

QImage ReferenceDrawing::Client(const std::vector<Tile>& tiles)
{
    QImage client(321, 332, QImage::Format_RGB32);
    client.fill(Background);
    for (const Tile& tile : tiles) {
        const QPoint corner = Corner(tile.face, tile.number);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (Opaque(tile.face, x, y))
                    client.setPixelColor(corner + QPoint(x, y),
                                         Outline(tile.face, x, y) ? QColor(Qt::black) : Fill(tile.code, x, y));
    }
    return client;
}

QRect ReferenceDrawing::Surroundings()
{
    // The hexagon (99, 80) to (219, 220) and a band of background round it that reaches the buttons.
    return {QPoint(80, 60), QPoint(240, 240)};
}
