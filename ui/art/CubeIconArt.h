#pragma once

#include <QImage>

// The program's icon: a small scrambled cube in the window's isometric view, on white.
// Drawn pixel by pixel on the tile lattice at the largest step that fits, so it stays crisp from 16 to 256 px;
// at the smallest steps without the grid between tiles, which would leave them little colour.
class CubeIconArt {
public:
    // Returns a size x size opaque image in the tile colours, black and white only.
    static QImage Render(int size);
};
