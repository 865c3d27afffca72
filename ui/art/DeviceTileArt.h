#pragma once

#include "Int16.h"
#include "TileGeometry.h"
#include "TilePictures.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <array>

// The tile pictures for a screen of a given pixel ratio, in that screen's own pixels. Scaling the 32 x 32
// pictures would make some edges one device pixel wide and others two; instead they are drawn from the shape
// rule on a lattice of whole device pixels: each picture pixel a square block of device pixels, the whole number
// nearest one layout pixel, and the largest step whose hexagon fits the one of the layout at that ratio. So every
// edge is one block wide, the tiles meet exactly and only palette colours show: at ratio 1 the layout's own
// pictures, at 2 and 3 exact blocks of them.
class DeviceTileArt {
public:
    // Draws the pictures for a ratio of device pixels per layout pixel (1 and more).
    explicit DeviceTileArt(double ratio);

    // Returns the ratio the pictures were drawn for.
    double Ratio() const { return ratio_; }

    // Returns the side of a picture pixel in device pixels: the width of every edge.
    int Block() const { return block_; }

    // Returns the lattice step in picture pixels (15 at whole ratios).
    int Step() const { return step_; }

    // Returns the hexagon's size in device pixels.
    QSize HexagonSize() const;

    // Returns the top-left corner of a tile's picture, in device pixels from the top-left of the hexagon's bounds.
    QPoint Corner(TileShape shape, int tile) const;

    // Returns the picture for the shape and colour code in device pixels; a null image for a code that has none.
    const QImage& Picture(TileShape shape, Int16 code) const;

private:
    static constexpr int ShapeCount = 3;
    static constexpr int CodeCount = 16;

    double ratio_;
    int block_;
    int step_;
    TilePictures pictures_;
    std::array<std::array<QImage, CodeCount>, ShapeCount>
        blocks_; // the pictures in blocks, when a block is larger than 1
};
