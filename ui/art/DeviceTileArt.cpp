/*
 * Fits the tile lattice to a screen's pixel ratio by combining a whole-number block with a lattice
 * step. The constructor settles the block first, because the step search depends on it, and
 * enlarges the pictures only for blocks above 1. Corners and sizes are multiplied by the same
 * block, so they line up with the pictures.
 */
#include "DeviceTileArt.h"

#include "DevicePixels.h"

#include <cmath>

namespace {

// The largest step at which the tiles meet exactly and the hexagon, in blocks, fits the layout's at the ratio.
int StepFor(double ratio, int block)
{
    const QSize layout = TileGeometry(TileGeometry::WindowStep).HexagonSize();
    const QSize space(static_cast<int>(std::lround(layout.width() * ratio)),
                      static_cast<int>(std::lround(layout.height() * ratio)));
    int best = 1;
    // At ratio 1.5 the space is 182 x 212 and the block 2: step 11 needs 178 x 202, step 12 would
    // be 194 wide, so 11 is returned.
    for (int step = 1;; ++step) {
        const QSize size = TileGeometry(step).HexagonSize() * block;
        if (size.width() > space.width() || size.height() > space.height())
            return best;
        if (TileGeometry::TilesMeetExactly(step))
            best = step;
    }
}

} // namespace

DeviceTileArt::DeviceTileArt(double ratio)
    : ratio_(ratio),
      block_(DevicePixelsPerLayoutPixel(ratio)),
      step_(StepFor(ratio, block_)),
      pictures_(step_)
{
    if (block_ == 1)
        return;
    // Default scaling picks the nearest pixel, so no blended colours appear.
    for (const TileShape shape : {TileShape::Top, TileShape::Left, TileShape::Right}) {
        for (Int16 code = 0; code < CodeCount; ++code) {
            const QImage& picture = pictures_.Picture(shape, code);
            if (!picture.isNull())
                blocks_[ShapeIndex(shape)][code] = picture.scaled(picture.size() * block_);
        }
    }
}

QSize DeviceTileArt::HexagonSize() const
{
    return pictures_.Geometry().HexagonSize() * block_;
}

QPoint DeviceTileArt::Corner(TileShape shape, int tile) const
{
    return pictures_.Geometry().Corner(shape, tile) * block_;
}

const QImage& DeviceTileArt::Picture(TileShape shape, Int16 code) const
{
    if (block_ == 1)
        return pictures_.Picture(shape, code);
    static const QImage none;
    if (code < 0 || code >= CodeCount)
        return none;
    return blocks_[ShapeIndex(shape)][code];
}
