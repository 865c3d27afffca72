#pragma once

#include <QImage>

// The program's icon: a small scrambled cube in the window's isometric view, on white.
// Drawn from the tile pictures at the largest lattice step that fits, so it stays crisp from 16 to 256 px.
class CubeIconArt {
public:
    // Returns a size x size opaque image in the tile colours, black and white only.
    static QImage Render(int size);
};
