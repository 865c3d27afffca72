#include "SeparatorLines.h"

#include "ColourCodes.h"
#include "ConsolePalette.h"
#include "DevicePixelPainter.h"
#include "DevicePixels.h"

#include <QColor>
#include <QPaintDevice>
#include <QPainter>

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
    // From here on in device pixels, from the first whole row and column inside this widget, wherever its own
    // corner falls (at 150 % the client area starts at a half pixel); each layout row is `thickness` device rows.
    const DevicePixelPainter pixels(painter);
    const double ratio = pixels.Ratio();
    const int thickness = DevicePixelsPerLayoutPixel(ratio);
    const QPointF origin = pixels.Origin();
    const double top = std::round(origin.y());
    const auto paint = [&](const Line& line, const QColor& colour) {
        const double left = std::round(origin.x() + line.X1 * ratio);
        const double right = std::round(origin.x() + line.X2 * ratio);
        painter.fillRect(QRectF(left - origin.x(), top - origin.y() + line.Y * thickness, right - left, thickness),
                         colour);
    };
    paint(gray_, ConsolePalette::Colour(ColourCode::Gray));
    paint(white_, ConsolePalette::Colour(ColourCode::White));
}
