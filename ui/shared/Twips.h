#pragma once

#include <QRect>

// The About window is laid out and animates in twips: 1/1440 inch, 15 to a pixel at 96 dots per inch.
namespace Twips {

inline constexpr int PerPixel = 15;

// Converts a length or position in twips to whole pixels, dropping any fraction of a pixel.
constexpr int ToPixels(int twips)
{
    return twips / PerPixel;
}

// Converts pixels to twips.
constexpr int FromPixels(int pixels)
{
    return pixels * PerPixel;
}

// Returns the pixel rectangle of a control laid out in twips.
constexpr QRect Rect(int left, int top, int width, int height)
{
    return {ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height)};
}

} // namespace Twips
