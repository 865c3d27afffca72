#include "CubeWording.h"

#include "ColourCodes.h"
#include "PuzzleWindowText.h"

#include <algorithm>
#include <cstddef>

namespace {

// colours_ starts here.
constexpr Int16 FirstColourCode = ColourCode::LightBlue;

std::size_t Index(CubeSight::Face face)
{
    return static_cast<std::size_t>(face);
}

} // namespace

CubeWording::CubeWording()
    : colours_ {PuzzleWindowText::tr("blue"), PuzzleWindowText::tr("green"),   PuzzleWindowText::tr("cyan"),
                PuzzleWindowText::tr("red"),  PuzzleWindowText::tr("magenta"), PuzzleWindowText::tr("yellow")},
      // %1 the row (1 to 4), %2 to %5 its colours from left to right.
      rowLines_ {PuzzleWindowText::tr("Top face row %1, %2, %3, %4, %5."),
                 PuzzleWindowText::tr("Left face row %1, %2, %3, %4, %5."),
                 PuzzleWindowText::tr("Right face row %1, %2, %3, %4, %5.")},
      // %1 what the face shows, one or more clauses such as "rows 1 to 3 green, row 4 red".
      faceSentences_ {PuzzleWindowText::tr("Top %1."), PuzzleWindowText::tr("Left %1."),
                      PuzzleWindowText::tr("Right %1.")},
      turnedSentences_ {PuzzleWindowText::tr("Top turned, %1."), PuzzleWindowText::tr("Left turned, %1."),
                        PuzzleWindowText::tr("Right turned, %1.")},
      solved_(PuzzleWindowText::tr("The cube is solved.")),
      notSolved_(PuzzleWindowText::tr("The cube is not solved yet."))
{
    longestColour_ = *std::max_element(colours_.begin(), colours_.end(),
                                       [](const QString& a, const QString& b) { return a.size() < b.size(); });
}

QString CubeWording::Colour(Int16 code) const
{
    const int index = code - FirstColourCode;
    if (index < 0 || index >= static_cast<int>(colours_.size()))
        return QStringLiteral("?");
    return colours_[static_cast<std::size_t>(index)];
}

QString CubeWording::RowLine(CubeSight::Face face, int row, const CubeSight::Colours& colours) const
{
    return rowLines_[Index(face)].arg(row + 1).arg(Colour(colours[0]), Colour(colours[1]), Colour(colours[2]),
                                                   Colour(colours[3]));
}

QString CubeWording::Full(const CubeSight& sight) const
{
    QStringList lines;
    for (const CubeSight::Face face : CubeSight::Faces) {
        const QString& longest = longestColour_;
        const qsizetype width =
            rowLines_[Index(face)].arg(CubeSight::Size).arg(longest, longest, longest, longest).size();
        for (int row = 0; row < CubeSight::Size; ++row)
            lines << RowLine(face, row, sight.StripColours(face, CubeSight::Strip::Row, row)).leftJustified(width);
    }
    lines << (sight.Solved() ? solved_ : notSolved_).leftJustified(std::max(solved_.size(), notSolved_.size()));
    return lines.join(QLatin1Char('\n'));
}

QString CubeWording::BandClause(const CubeSight::Band& band) const
{
    const bool rows = band.strip == CubeSight::Strip::Row;
    const bool single = band.first == band.last;
    const int first = band.first + 1;
    const int last = band.last + 1;
    if (band.Uniform()) {
        const QString colour = Colour(band.colours[0]);
        if (single)
            return rows ? PuzzleWindowText::tr("row %1 %2").arg(first).arg(colour)
                        : PuzzleWindowText::tr("column %1 %2").arg(first).arg(colour);
        return rows ? PuzzleWindowText::tr("rows %1 to %2 %3").arg(first).arg(last).arg(colour)
                    : PuzzleWindowText::tr("columns %1 to %2 %3").arg(first).arg(last).arg(colour);
    }
    // The colours along the strip: left to right along a row, top to bottom down a column.
    const QString a = Colour(band.colours[0]);
    const QString b = Colour(band.colours[1]);
    const QString c = Colour(band.colours[2]);
    const QString d = Colour(band.colours[3]);
    if (single)
        return (rows ? PuzzleWindowText::tr("row %1 %2, %3, %4, %5") : PuzzleWindowText::tr("column %1 %2, %3, %4, %5"))
            .arg(first)
            .arg(a, b, c, d);
    return (rows ? PuzzleWindowText::tr("rows %1 to %2 %3, %4, %5, %6")
                 : PuzzleWindowText::tr("columns %1 to %2 %3, %4, %5, %6"))
        .arg(first)
        .arg(last)
        .arg(a, b, c, d);
}

QString CubeWording::ReadingClause(const CubeSight::Reading& reading) const
{
    QStringList bands;
    for (const CubeSight::Band& band : reading.bands)
        bands << BandClause(band);
    QString others = bands.join(QStringLiteral(", "));
    if (!reading.hasBackground)
        return others;
    const CubeSight::Colours& b = reading.background;
    if (CubeSight::Band {reading.strip, 0, 0, b}.Uniform()) {
        const QString colour = Colour(b[0]);
        return others.isEmpty()
                   ? PuzzleWindowText::tr("all %1", "a face of one colour").arg(colour)
                   : PuzzleWindowText::tr("%1 but %2", "a face of one colour but the rows or columns after 'but'")
                         .arg(colour, others);
    }
    const bool rows = reading.strip == CubeSight::Strip::Row;
    const QString w = Colour(b[0]);
    const QString x = Colour(b[1]);
    const QString y = Colour(b[2]);
    const QString z = Colour(b[3]);
    if (others.isEmpty())
        return (rows ? PuzzleWindowText::tr("every row %1, %2, %3, %4")
                     : PuzzleWindowText::tr("every column %1, %2, %3, %4"))
            .arg(w, x, y, z);
    return (rows ? PuzzleWindowText::tr("every row %1, %2, %3, %4 but %5")
                 : PuzzleWindowText::tr("every column %1, %2, %3, %4 but %5"))
        .arg(w, x, y, z, others);
}

QString CubeWording::FaceSentence(CubeSight::Face face, const CubeSight::Reading& reading) const
{
    return faceSentences_[Index(face)].arg(ReadingClause(reading));
}

QString CubeWording::TurnedFaceSentence(CubeSight::Face face, const CubeSight::Reading& reading) const
{
    return turnedSentences_[Index(face)].arg(ReadingClause(reading));
}

QString CubeWording::Compact(const CubeSight& sight) const
{
    QStringList sentences;
    for (const CubeSight::Face face : CubeSight::Faces)
        sentences << FaceSentence(face, sight.Read(face));
    return sentences.join(QLatin1Char(' '));
}
