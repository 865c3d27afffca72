#include "SeparatorLines.h"

#include "DevicePixels.h"

#include <QColor>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <cmath>

SeparatorLines::SeparatorLines(QWidget* parent) : QWidget(parent)
{}

void SeparatorLines::Place(const Line& grayLine, const Line& whiteLine)
{
    gray_ = grayLine;
    white_ = whiteLine;
    update();
}

void SeparatorLines::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const double ratio = painter.device()->devicePixelRatioF();
    const int thickness = DevicePixelsPerLayoutPixel(ratio);

    // From here on in device pixels, from the first whole row and column inside this widget, wherever its own
    // corner falls (at 150 % the client area starts at a half pixel); each layout row is `thickness` device rows.
    const QPointF origin = painter.deviceTransform().map(QPointF(0, 0));
    const double top = std::round(origin.y());
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    const auto paint = [&](const Line& line, const QColor& colour) {
        const double left = std::round(origin.x() + line.X1 * ratio);
        const double right = std::round(origin.x() + line.X2 * ratio);
        painter.fillRect(QRectF(left - origin.x(), top - origin.y() + line.Y * thickness, right - left, thickness),
                         colour);
    };
    paint(gray_, QColor(128, 128, 128));
    paint(white_, QColor(255, 255, 255));
}
