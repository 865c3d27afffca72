#include "CubePicture.h"

#include <QPainter>

namespace {

constexpr Int16 White = 15;

} // namespace

CubePicture::CubePicture(QWidget* parent) : QWidget(parent)
{
    for (auto& face : codes_)
        face.fill(White);
    setGeometry(HexagonBounds());
    // Like the tile images it stands for, the drawing takes no input.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect CubePicture::HexagonBounds()
{
    return {QPoint(99, 80), TileGeometry(TileGeometry::WindowStep).HexagonSize()};
}

void CubePicture::SetTile(TileShape shape, int tile, Int16 code)
{
    codes_[ShapeIndex(shape)][tile] = code;
    update();
}

Int16 CubePicture::Tile(TileShape shape, int tile) const
{
    return codes_[ShapeIndex(shape)][tile];
}

void CubePicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Each picture pixel must stay a solid block on scaled screens, or the tiles' shared edges blur.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const VisibleFace& visible : VisibleFaces) {
        const TileShape shape = visible.shape;
        for (int tile = 0; tile < TilesPerFace; ++tile)
            painter.drawImage(pictures_.Geometry().Corner(shape, tile), pictures_.Picture(shape, Tile(shape, tile)));
    }
}
