#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

// The look both windows share: the grey of their background, the bold sans serif of their captions, the serif of
// the About window's title panels (FontSubstitutes maps both faces to fonts the system has), and caption colours
// that stay readable on a dark or high-contrast desktop.
namespace WindowStyle {

// The least contrast a caption keeps to what it is drawn on: the layout's red on a light button face holds 3.5:1.
constexpr double MinContrast = 3.0;

// Whether a palette is a dark one: its window text lighter than its window.
bool IsDark(const QPalette& palette);

// The palette both windows take from the desktop's. Behind everything the light grey of a button face, as laid
// out, on a light desktop; on a dark one the desktop's own window colour, so each window is of one tone with its
// menu bar, and the faces of buttons and panels the desktop's button colour lightened until they stand out from it
// at least MinContrast, as the edge of a control must, their bevels' shades and captions following.
QPalette WindowPalette(const QPalette& desktop);

// The contrast ratio of two colours, 1 to 21, from their relative luminance (sRGB).
double Contrast(const QColor& one, const QColor& other);

// Text of colour on ground as the layout gives it where it stands out at least MinContrast to one; else the same
// hue lightened (on a dark ground) or darkened until it stands out clearly.
QColor ReadableOn(const QColor& colour, const QColor& ground);

// The sans serif face the layout names; FontSubstitutes maps it to a font the system has.
inline QString SansFamily()
{
    return QStringLiteral("MS Sans Serif");
}

// The serif face the layout names for the About window's name, credit and version panels.
inline QString SerifFamily()
{
    return QStringLiteral("Times New Roman");
}

// The sans serif face in bold at a size in points. Outline faces only: the MS Sans Serif that Windows carries is a
// bitmap font, which Qt would draw at its nearest size, not the one asked for; skipped, the name falls to the
// substitutes, first the TrueType Microsoft Sans Serif of every Windows since 2000. The About window's panels keep
// the rule when they name another face.
inline QFont SansBold(double pointSize)
{
    QFont font(SansFamily());
    font.setPointSizeF(pointSize);
    font.setBold(true);
    font.setStyleStrategy(QFont::ForceOutline);
    return font;
}

} // namespace WindowStyle
