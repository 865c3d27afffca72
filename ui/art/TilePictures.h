#pragma once

#include "Int16.h"
#include "TileGeometry.h"

#include <QColor>
#include <QImage>

#include <array>

// The 24 tile pictures (three shapes in eight colour codes), drawn once from the shape rule: outline
// black, fill in the code's colour, fully transparent outside the shape. Plain images, no widget:
// the cube drawing uses them at the window's step and the icon art at the step that fits its size.
class TilePictures {
public:
    // Draws every picture for the lattice of the given step (32 x 32 pictures at the window's step).
    explicit TilePictures(int step = TileGeometry::WindowStep);

    // Returns the fill of colour code 6 or 9 to 15 at (x, y) (6 is a red and yellow checkerboard); black otherwise.
    static QColor FillColour(Int16 code, int x, int y);

    // Returns the lattice the pictures were drawn for.
    const TileGeometry& Geometry() const { return geometry_; }

    // Returns the picture for the shape and colour code; a null image for a code that has none.
    const QImage& Picture(TileShape shape, Int16 code) const;

private:
    static constexpr int ShapeCount = 3;
    static constexpr int CodeCount = 16;

    TileGeometry geometry_;
    std::array<std::array<QImage, CodeCount>, ShapeCount> pictures_;
};
