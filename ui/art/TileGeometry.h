#pragma once

#include "CubeView.h"
#include "Int16.h"

#include <QPoint>
#include <QSize>

#include <array>

// The three tile shapes of the isometric drawing: one per visible face.
enum class TileShape { Top, Left, Right };

// The place of a shape in arrays that hold something per shape, in the order above.
constexpr int ShapeIndex(TileShape shape)
{
    return static_cast<int>(shape);
}

// A visible face: the shape of its tiles and the cube face it shows.
struct VisibleFace {
    TileShape shape;
    CubeFace face;
};

// The drawing shows the engine's visible faces, each in the shape of its place: top, left, right.
inline constexpr std::array<VisibleFace, 3> VisibleFaces {{{TileShape::Top, CubeView::FacesShown[0]},
                                                           {TileShape::Left, CubeView::FacesShown[1]},
                                                           {TileShape::Right, CubeView::FacesShown[2]}}};

// The isometric tile lattice at one scale: a tile spans `step` pixels across, its edges climb `rise` pixels over
// those (2/3 of the step, rounded) and the side tiles stand `step` pixels tall. The window uses step 15, where
// each tile fits a 32 x 32 picture and an edge climbs R(v) = 2v/3 rounded after v columns; the icon art and the
// window on scaled screens use other steps. A face holds 4 x 4 tiles, as the cube's do; the smallest icons lay
// fewer, larger ones.
class TileGeometry {
public:
    static constexpr int WindowStep = 15;
    static constexpr int CubeTilesPerEdge = 4;

    // Builds the lattice for a step of at least 1 pixel, with tilesPerEdge x tilesPerEdge tiles on each face.
    explicit TileGeometry(int step, int tilesPerEdge = CubeTilesPerEdge);

    // Returns whether neighbouring tiles, on one face or on two, share every pixel of the edge between them at
    // this step, as they do at 15: with an odd step or one divisible by 3. At other steps some edges between the
    // faces run side by side, two pixels wide.
    static bool TilesMeetExactly(int step);

    // Returns the side of the square picture that holds one tile of any shape (32 at step 15).
    int PictureSize() const;

    // Returns whether pixel (x, y) of a tile picture lies inside the shape.
    bool IsOpaque(TileShape shape, int x, int y) const;

    // Returns whether pixel (x, y) is outline: the first and last opaque pixel of its column and, in the
    // side tiles, the first and last column. Where neighbouring tiles overlap, both draw outline.
    bool IsOutline(TileShape shape, int x, int y) const;

    // Returns the four corners of a shape in its picture, the pixels where its outline turns, clockwise: from the
    // top one for the top tile ((15, 0), (30, 10), (15, 20), (0, 10) at step 15), from the upper left for the side
    // tiles.
    std::array<QPoint, 4> ShapeCorners(TileShape shape) const;

    // Returns the number of tiles along a face's edge.
    int TilesPerEdge() const { return tilesPerEdge_; }

    // Returns the top-left corner of a tile's picture (tilesPerEdge x row + column), relative to the top-left of
    // the hexagon's bounds.
    QPoint Corner(TileShape shape, int tile) const;

    // Returns the size of the hexagon that the visible tiles fill (121 x 141 at step 15 with 4 x 4 a face).
    QSize HexagonSize() const;

private:
    struct Rows {
        int first;
        int last;
    };

    Rows OpaqueRows(TileShape shape, int x) const;
    int Climb(int columns) const;

    int step_;
    int rise_;
    int tilesPerEdge_;
};
