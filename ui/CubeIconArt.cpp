#include "CubeIconArt.h"

#include "CubeState.h"
#include "TilePictures.h"

#include <QPainter>

#include <algorithm>

namespace {

// A fixed position a few moves from solved, so the icon looks like a game in progress.
CubeState ScrambledCube()
{
    CubeState cube;
    cube.SetSolvedColours();
    for (const Int16 move : {0, 5, 17, 10})
        cube.ApplyMove(move);
    return cube;
}

// The largest lattice step whose hexagon fits inside a white border. Tiny icons take the step that
// fills them instead, losing at most the hexagon's outermost outline pixels.
int StepFor(int size)
{
    const auto fits = [](int step, int room) { return TileGeometry(step).HexagonSize().height() <= room; };
    int step = 1;
    while (fits(step + 1, size - 2))
        ++step;
    if (step == 1 && fits(2, size + 1))
        step = 2;
    return step;
}

} // namespace

QImage CubeIconArt::Render(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);

    const TilePictures pictures(StepFor(size));
    const TileGeometry& geometry = pictures.Geometry();
    const QSize hexagon = geometry.HexagonSize();
    const QPoint origin(std::max(0, (size - hexagon.width()) / 2), std::max(0, (size - hexagon.height()) / 2));

    const CubeState cube = ScrambledCube();
    QPainter painter(&image);
    for (const auto& [shape, face] : VisibleFaces) {
        for (Int16 tile = 0; tile < CubeState::TileCount; ++tile)
            painter.drawImage(origin + geometry.Corner(shape, tile), pictures.Picture(shape, cube.Cube(face, tile)));
    }
    return image;
}
