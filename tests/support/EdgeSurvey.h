#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QString>

#include <map>

// What a drawing of the cube shows of its black edges, read from the pixels alone: how wide each edge is where
// it crosses a row or a column, whether any colour shows that the palette does not have (a blur), and whether
// the background shows through anywhere inside the drawing (a gap between tiles).
struct EdgeSurvey {
    // Widths in pixels and how often each was found: of the slanted edges, measured down each column, and of the
    // upright edges, measured along each row.
    std::map<int, int> slanted;
    std::map<int, int> upright;
    QString foreign; // the first pixel in a colour outside the allowed ones, as "(x, y) #rrggbb"; empty if none
    int holes = 0;   // background pixels walled in by the drawing

    // Surveys the area of image, which holds the drawing on the background with a margin of background around it.
    // Every pixel must be the background, black or one of the allowed colours.
    static EdgeSurvey Of(const QImage& image, const QRect& area, const QColor& background, const QSet<QRgb>& allowed);

    // Returns the widths found, for a report: "slanted 2 px x 1472; upright 2 px x 810".
    QString Describe() const;

    // Returns "" when every edge is `width` wide, no foreign colour shows and nothing is walled in; otherwise what
    // differs.
    QString Check(int width) const;
};
