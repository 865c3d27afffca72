#include "CubePicture.h"

#include "AccessibleText.h"
#include "ColourCodes.h"
#include "DevicePixelPainter.h"

#include <QAccessible>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

#include <utility>

CubePicture::CubePicture(QWidget* parent) : QWidget(parent)
{
    // First, so no accessibility event below makes Qt settle on a plain widget's interface for the picture.
    QAccessible::installFactory(AccessibleText::Factory<CubePicture, QAccessible::StaticText, &CubePicture::SpokenText,
                                                        &CubePicture::SpokenName>);
    for (auto& face : codes_)
        face.fill(ColourCode::White);
    setGeometry(HexagonBounds());
    // Like the tile images it stands for, the drawing takes no input.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleDescription(
        tr("The top, left and right faces as you see them, one row a line, the face named on its first row. The top "
           "face is read as seen over the left face, its row 1 at the back, its row 4 along the left face, and its "
           "columns those of the left face."));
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

void CubePicture::SetSpokenText(const QString& lines, const QString& compact)
{
    spokenName_ = compact;
    const QString before = std::exchange(spokenText_, lines);
    AccessibleText::AnnounceTextChange(this, before, spokenText_);
}

Int16 CubePicture::Tile(TileShape shape, int tile) const
{
    return codes_[ShapeIndex(shape)][tile];
}

const DeviceTileArt& CubePicture::ArtFor(double ratio)
{
    if (!art_ || art_->Ratio() != ratio)
        art_.emplace(ratio);
    return *art_;
}

void CubePicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // From here on in device pixels, the pictures copied one to one: the hexagon is centred on the place it has
    // in the layout, its corner on a whole device pixel wherever this widget's own corner falls.
    const DevicePixelPainter pixels(painter);
    const double ratio = pixels.Ratio();
    const DeviceTileArt& art = ArtFor(ratio);
    const QPointF origin = pixels.Origin();
    const QSizeF space = QSizeF(size()) * ratio;
    const QPointF corner(std::round(origin.x() + (space.width() - art.HexagonSize().width()) / 2),
                         std::round(origin.y() + (space.height() - art.HexagonSize().height()) / 2));
    const QPointF offset = corner - origin;
    for (const VisibleFace& visible : VisibleFaces) {
        const TileShape shape = visible.shape;
        for (int tile = 0; tile < TilesPerFace; ++tile)
            painter.drawImage(offset + art.Corner(shape, tile), art.Picture(shape, Tile(shape, tile)));
    }
}
