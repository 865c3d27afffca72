#include "EdgeSurvey.h"

#include <QPoint>

#include <algorithm>
#include <vector>

namespace {

// A black run at least this long down a column is an upright edge; an upright edge is never this short and a
// slanted one never this long, at any block size up to 3 and step of 9 or more.
constexpr int UprightRun = 10;

const QRgb Black = qRgb(0, 0, 0);

// The surveyed part of an image, with a place for one value per pixel.
class Area {
public:
    Area(const QImage& image, const QRect& area) : image_(image), area_(area) {}

    int Width() const { return area_.width(); }
    int Height() const { return area_.height(); }
    std::size_t Pixels() const { return Index(0, Height()); }

    // Returns the pixel at (x, y) of the area, opaque.
    QRgb At(int x, int y) const { return image_.pixel(area_.left() + x, area_.top() + y) | 0xff000000U; }

    // Returns where (x, y) is kept in a vector of one value per pixel.
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) + static_cast<std::size_t>(x);
    }

    QString Describe(int x, int y) const
    {
        return QStringLiteral("(%1, %2) %3").arg(area_.left() + x).arg(area_.top() + y).arg(QColor(At(x, y)).name());
    }

private:
    const QImage& image_;
    QRect area_;
};

QString FirstForeign(const Area& area, QRgb ground, const QSet<QRgb>& allowed)
{
    for (int y = 0; y < area.Height(); ++y) {
        for (int x = 0; x < area.Width(); ++x) {
            const QRgb pixel = area.At(x, y);
            if (pixel != Black && pixel != ground && !allowed.contains(pixel))
                return area.Describe(x, y);
        }
    }
    return {};
}

// Returns, for every pixel, the length of the black run down its column through it (0 off black), and counts
// the runs too short for an upright edge: the slanted edges' widths.
std::vector<int> ColumnRuns(const Area& area, std::map<int, int>& slanted)
{
    std::vector<int> runs(area.Pixels(), 0);
    for (int x = 0; x < area.Width(); ++x) {
        int start = 0;
        while (start < area.Height()) {
            int end = start;
            while (end < area.Height() && area.At(x, end) == Black)
                ++end;
            const int length = end - start;
            if (length > 0 && length < UprightRun)
                ++slanted[length];
            for (int y = start; y < end; ++y)
                runs[area.Index(x, y)] = length;
            start = std::max(end, start + 1);
        }
    }
    return runs;
}

// Counts, along each row, how many neighbouring columns each upright edge takes.
std::map<int, int> UprightWidths(const Area& area, const std::vector<int>& runs)
{
    std::map<int, int> widths;
    for (int y = 0; y < area.Height(); ++y) {
        int start = 0;
        while (start < area.Width()) {
            int end = start;
            while (end < area.Width() && runs[area.Index(end, y)] >= UprightRun)
                ++end;
            if (end > start)
                ++widths[end - start];
            start = std::max(end, start + 1);
        }
    }
    return widths;
}

// Counts the background pixels that the background reached from the area's border does not reach.
int Holes(const Area& area, QRgb ground)
{
    std::vector<bool> outside(area.Pixels(), false);
    std::vector<QPoint> open;
    const auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= area.Width() || y >= area.Height() || outside[area.Index(x, y)] ||
            area.At(x, y) != ground)
            return;
        outside[area.Index(x, y)] = true;
        open.emplace_back(x, y);
    };
    for (int x = 0; x < area.Width(); ++x) {
        reach(x, 0);
        reach(x, area.Height() - 1);
    }
    for (int y = 0; y < area.Height(); ++y) {
        reach(0, y);
        reach(area.Width() - 1, y);
    }
    while (!open.empty()) {
        const QPoint p = open.back();
        open.pop_back();
        reach(p.x() - 1, p.y());
        reach(p.x() + 1, p.y());
        reach(p.x(), p.y() - 1);
        reach(p.x(), p.y() + 1);
    }
    int holes = 0;
    for (int y = 0; y < area.Height(); ++y)
        for (int x = 0; x < area.Width(); ++x)
            holes += area.At(x, y) == ground && !outside[area.Index(x, y)] ? 1 : 0;
    return holes;
}

QString Widths(const std::map<int, int>& widths)
{
    QString text;
    for (const auto& [width, count] : widths)
        text += QStringLiteral(" %1 px x %2").arg(width).arg(count);
    return text;
}

} // namespace

EdgeSurvey EdgeSurvey::Of(const QImage& image, const QRect& area, const QColor& background, const QSet<QRgb>& allowed)
{
    const Area surveyed(image, area);
    EdgeSurvey survey;
    survey.foreign = FirstForeign(surveyed, background.rgb(), allowed);
    const std::vector<int> runs = ColumnRuns(surveyed, survey.slanted);
    survey.upright = UprightWidths(surveyed, runs);
    survey.holes = Holes(surveyed, background.rgb());
    return survey;
}

QString EdgeSurvey::Describe() const
{
    return QStringLiteral("slanted%1; upright%2").arg(Widths(slanted), Widths(upright));
}

QString EdgeSurvey::Check(int width) const
{
    if (!foreign.isEmpty())
        return QStringLiteral("a colour outside the palette at %1").arg(foreign);
    if (holes != 0)
        return QStringLiteral("%1 background pixels show between the tiles").arg(holes);
    if (slanted.size() != 1 || slanted.begin()->first != width)
        return QStringLiteral("slanted edges%1, not all %2 px").arg(Widths(slanted)).arg(width);
    if (upright.size() != 1 || upright.begin()->first != width)
        return QStringLiteral("upright edges%1, not all %2 px").arg(Widths(upright)).arg(width);
    return {};
}
