/*
 * Draws the cube icon at the pixel size asked for and keeps the result by side length, so a
 * repeated request is only a lookup. Painting converts its rectangle to device pixels, gets the
 * art through the same pixmap call and centres it.
 */
#include "CubeIconEngine.h"

#include "CubeIconArt.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

QIcon CubeIconEngine::Icon()
{
    return QIcon(new CubeIconEngine);
}

QPixmap CubeIconEngine::pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    const int side = std::min(size.width(), size.height());
    if (side <= 0)
        return {};
    auto drawn = drawn_.find(side);
    if (drawn == drawn_.end())
        drawn = drawn_.emplace(side, QPixmap::fromImage(CubeIconArt::Render(side))).first;
    return drawn->second;
}

void CubeIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device()->devicePixelRatioF();
    // At ratio 1.5 a 16 x 16 rectangle asks for art of side 24.
    const int side = static_cast<int>(std::lround(std::min(rect.width(), rect.height()) * ratio));
    QPixmap art = pixmap(QSize(side, side), mode, state);
    // Makes the 24 pixels count as 16 layout units again; art is a copy, so the kept pixmap is
    // unchanged.
    art.setDevicePixelRatio(ratio);
    const QSizeF shown = art.deviceIndependentSize();
    painter->drawPixmap(
        QPointF(rect.x() + (rect.width() - shown.width()) / 2, rect.y() + (rect.height() - shown.height()) / 2), art);
}

QList<QSize> CubeIconEngine::availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    return {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
}

QIconEngine* CubeIconEngine::clone() const
{
    return new CubeIconEngine(*this);
}

QString CubeIconEngine::key() const
{
    return QStringLiteral("CubeIconEngine");
}
