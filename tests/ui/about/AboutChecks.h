#pragma once

#include "LineAnimation.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <cstddef>

// Small readings of the About window's picture and animation that several tests share.
namespace AboutChecks {

inline const QColor Background(192, 192, 192);

// Returns the members as one line, so a failed comparison shows every value.
inline QString Describe(const LineAnimation::Members& m)
{
    return QStringLiteral("tick %1 colour %2 p1 (%3, %4) p2 (%5, %6) v1 (%7, %8) v2 (%9, %10)")
        .arg(m.TickCount)
        .arg(m.LineColour)
        .arg(m.LineX1)
        .arg(m.LineY1)
        .arg(m.LineX2)
        .arg(m.LineY2)
        .arg(m.SpeedX1)
        .arg(m.SpeedY1)
        .arg(m.SpeedX2)
        .arg(m.SpeedY2);
}

// Returns whether every pixel of the rows from firstRow down shows the plain background.
inline bool IsBlankFrom(const QImage& picture, int firstRow)
{
    for (int y = firstRow; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) != Background)
                return false;
        }
    }
    return true;
}

// Returns whether the whole picture shows the plain background.
inline bool IsBlank(const QImage& picture)
{
    return IsBlankFrom(picture, 0);
}

// Returns the position of end point coordinate `axis`: 0 x1, 1 y1, 2 x2, 3 y2.
inline Int16& Position(LineAnimation::Members& m, int axis)
{
    const std::array<Int16*, 4> positions {&m.LineX1, &m.LineY1, &m.LineX2, &m.LineY2};
    return *positions.at(static_cast<std::size_t>(axis));
}

// Returns the speed along `axis`, numbered as for Position.
inline Int16& Speed(LineAnimation::Members& m, int axis)
{
    const std::array<Int16*, 4> speeds {&m.SpeedX1, &m.SpeedY1, &m.SpeedX2, &m.SpeedY2};
    return *speeds.at(static_cast<std::size_t>(axis));
}

// Returns the picture's pixel under a point given in twips.
inline QColor PixelAtTwips(const QImage& picture, int x, int y)
{
    return picture.pixelColor(x / 15, y / 15);
}

} // namespace AboutChecks
