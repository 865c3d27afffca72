#pragma once

#include "AnimationMembers.h"
#include "LineAnimation.h"

#include <QColor>
#include <QImage>
#include <QString>

// Small readings of the About window's picture and animation that several tests share.
namespace AboutChecks {

inline const QColor Background(192, 192, 192);

// Returns the members as one line, so a failed comparison shows every value.
inline QString Describe(const LineAnimation::Members& m)
{
    return QString::fromStdString(AnimationMembers::Describe(m));
}

using AnimationMembers::Position;
using AnimationMembers::Speed;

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

// Returns the picture's pixel under a point given in twips.
inline QColor PixelAtTwips(const QImage& picture, int x, int y)
{
    return picture.pixelColor(x / 15, y / 15);
}

} // namespace AboutChecks
