#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>
#include <vector>

// The puzzle window's client area as the layout and shape rules describe it, written apart from
// the game's own painter so a grab of the real window can be checked against it pixel for pixel.
class ReferenceDrawing {
public:
    enum class Face { Top, Left, Right };

    // One visible tile: which face's shape, its number on that face and its colour code.
    struct Tile {
        Face face;
        int number;
        int code;
    };

    // The colour codes of the 48 visible tiles: top (face 4), left (face 0), right (face 1).
    using Codes = std::array<std::array<int, 16>, 3>;

    static constexpr QColor Background {192, 192, 192};

    // Returns whether pixel (x, y) of a 32 x 32 tile picture of the face lies inside its shape.
    static bool Opaque(Face face, int x, int y);

    // Returns whether pixel (x, y) is outline (black) rather than fill.
    static bool Outline(Face face, int x, int y);

    // Returns the fill colour of a code at (x, y) of a picture.
    static QColor Fill(int code, int x, int y);

    // Returns the client-area position of the top-left corner of a tile's picture.
    static QPoint Corner(Face face, int number);

    // Returns the pixel at the centre of a tile's fill, in the client area.
    static QPoint FillCentre(Face face, int number);

    // Returns the 48 tiles of `codes`, top face first, each face in tile order.
    static std::vector<Tile> TilesOf(const Codes& codes);

    // Returns a 321 x 332 background with the tiles painted over it in the order given.
    static QImage Client(const std::vector<Tile>& tiles);

    // Returns the area around the hexagon that a comparison looks at.
    static QRect Surroundings();
};
