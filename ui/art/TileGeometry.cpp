/*
 * Computes the isometric lattice in whole pixels from a step, a rise and the tiles along an edge.
 * Climb turns columns into rows, OpaqueRows builds each shape's column spans from it, and the
 * opacity and outline tests read those spans. Corner and HexagonSize use the same step and rise,
 * so spans and positions must change together.
 */
#include "TileGeometry.h"

#include <algorithm>
#include <cstdlib>

// Adding 3 before dividing by 6 rounds 2/3 of the step: 15 gives 63 / 6 = 10. The clamps keep
// later divisors above zero.
TileGeometry::TileGeometry(int step, int tilesPerEdge)
    : step_(std::max(step, 1)),
      rise_((4 * step_ + 3) / 6),
      tilesPerEdge_(std::max(tilesPerEdge, 1))
{}

bool TileGeometry::TilesMeetExactly(int step)
{
    return step % 2 == 1 || step % 3 == 0;
}

int TileGeometry::Climb(int columns) const
{
    // Rounded half up. With an odd step no column falls on a half, and with a step divisible by 3 the halves of
    // the two sides of an edge add up, so each edge's two sides climb to the same rows.
    return (2 * rise_ * columns + step_) / (2 * step_);
}

int TileGeometry::PictureSize() const
{
    return std::max(2 * step_ + 1, rise_ + step_ + 1) + 1;
}

TileGeometry::Rows TileGeometry::OpaqueRows(TileShape shape, int x) const
{
    switch (shape) {
    case TileShape::Top:
        if (x >= 0 && x <= 2 * step_) {
            // At step 15 the middle column spans rows 0 to 20, the end columns only row 10.
            const int fromMiddle = Climb(std::abs(x - step_));
            return {fromMiddle, 2 * rise_ - fromMiddle};
        }
        break;
    case TileShape::Left:
        if (x >= 0 && x <= step_)
            return {Climb(x), Climb(x) + step_};
        break;
    case TileShape::Right:
        if (x >= 0 && x <= step_)
            return {Climb(step_ - x), Climb(step_ - x) + step_};
        break;
    }
    // An empty range: no y can satisfy IsOpaque.
    return {0, -1};
}

bool TileGeometry::IsOpaque(TileShape shape, int x, int y) const
{
    const Rows rows = OpaqueRows(shape, x);
    return y >= rows.first && y <= rows.last;
}

bool TileGeometry::IsOutline(TileShape shape, int x, int y) const
{
    if (!IsOpaque(shape, x, y))
        return false;
    const Rows rows = OpaqueRows(shape, x);
    const bool sideColumn = shape != TileShape::Top && (x == 0 || x == step_);
    return y == rows.first || y == rows.last || sideColumn;
}

std::array<QPoint, 4> TileGeometry::ShapeCorners(TileShape shape) const
{
    switch (shape) {
    case TileShape::Top: return {{{step_, 0}, {2 * step_, rise_}, {step_, 2 * rise_}, {0, rise_}}};
    case TileShape::Left: return {{{0, 0}, {step_, rise_}, {step_, rise_ + step_}, {0, step_}}};
    case TileShape::Right: return {{{0, rise_}, {step_, 0}, {step_, step_}, {0, rise_ + step_}}};
    }
    return {};
}

// Tiles of a face sit one step apart but are a pixel wider, so they share edge pixels. At step 15,
// left tile 3 starts at (45, 70) and right tile 0 at (60, 70): both cover column 60.
QPoint TileGeometry::Corner(TileShape shape, int tile) const
{
    const int n = tilesPerEdge_;
    const int r = tile / n;
    const int c = tile % n;
    switch (shape) {
    case TileShape::Top: return {step_ * (n - 1 + c - r), rise_ * (c + r)};
    case TileShape::Left: return {step_ * c, rise_ * (n + c) + step_ * r};
    case TileShape::Right: return {step_ * (n + c), rise_ * (2 * n - 1 - c) + step_ * r};
    }
    return {};
}

QSize TileGeometry::HexagonSize() const
{
    const int n = tilesPerEdge_;
    return {2 * n * step_ + 1, 2 * n * rise_ + n * step_ + 1};
}
