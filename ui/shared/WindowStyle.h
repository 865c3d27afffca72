#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The look both windows share: the grey of their background, the bold sans serif of their captions and the
// serif of the About window's title panels. FontSubstitutes maps both faces to fonts the system has.
namespace WindowStyle {

// The windows' background, the light grey of a button face.
inline QColor Background()
{
    return {192, 192, 192};
}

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

// The sans serif face in bold at a size in points.
inline QFont SansBold(double pointSize)
{
    QFont font(SansFamily());
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

} // namespace WindowStyle
