#include "SeparatorLines.h"

#include "DevicePixels.h"

#include <QColor>
#include <QPainter>
#include <QPaintDevice>
#include <QTransform>

#include <cmath>

SeparatorLines::SeparatorLines(QWidget* parent) : QWidget(parent)
{
}

void SeparatorLines::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const double ratio = painter.device()->devicePixelRatioF();
    const int thickness = DevicePixelsPerLayoutPixel(ratio);

    // From here on in device pixels, from the first whole row and column inside this widget, wherever its own
    // corner falls (at 150 % the client area starts at a half pixel).
    const QPointF origin = painter.deviceTransform().map(QPointF(0, 0));
    const QPointF corner(std::round(origin.x()), std::round(origin.y()));
    const double right = std::round(origin.x() + width() * ratio);
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    const QRectF grey(corner - origin, QSizeF(right - corner.x(), thickness));
    painter.fillRect(grey, QColor(128, 128, 128));
    painter.fillRect(grey.translated(0, thickness), QColor(255, 255, 255));
}
