#pragma once

#include <QByteArray>
#include <QImage>

// The program's icon: a small scrambled cube in the window's isometric view.
// Drawn pixel by pixel on the tile lattice at the largest step that fits, so it stays crisp from 16 to 256 px;
// up to 40 px with 2 x 2 larger tiles a face and no grid between them, so a tile is a patch of colour and not a
// speck. The window wears it
// on white; the desktop's icons (menus, docks, software centres) on nothing, so a dark panel shows the cube alone.
class CubeIconArt {
public:
    enum class Ground { White, Transparent };

    // Returns a size x size image in the tile colours and black, on white or fully transparent around the cube.
    static QImage Render(int size, Ground ground = Ground::White);

    // Returns the icon for any size as SVG: the same cube, each tile a polygon of its shape on the window's
    // lattice, outlined, on a transparent ground with the same margin as the largest drawn size.
    static QByteArray Svg();
};
