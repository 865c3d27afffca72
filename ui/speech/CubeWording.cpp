/*
 * Puts the colours of the cube's three visible faces into translated words, at three lengths:
 * every row, one strip, or a brief of each face. Colour turns a code into a word; Colours builds a
 * strip's phrase from those words for Full and FaceSentence, while FaceBrief judges a whole face
 * for Summary and Briefs. The constructor looks up the stored words once, so a translation
 * installed after it would reach only the phrases that are looked up at each call.
 */
#include "CubeWording.h"

#include "ColourCodes.h"
#include "PuzzleWindowText.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <numeric>
#include <optional>

namespace {

// colours_ starts here.
constexpr Int16 FirstColourCode = ColourCode::LightBlue;

std::size_t Index(CubeSight::Face face)
{
    return static_cast<std::size_t>(face);
}

} // namespace

// The lists are read by position: colours_ by a code's distance from FirstColourCode, firstRows_
// and faces_ by the value of the face. Moving an entry, or changing the order of the codes or
// faces, would pair a colour or face with the wrong word.
CubeWording::CubeWording()
    : colours_ {PuzzleWindowText::tr("blue"), PuzzleWindowText::tr("green"),   PuzzleWindowText::tr("cyan"),
                PuzzleWindowText::tr("red"),  PuzzleWindowText::tr("magenta"), PuzzleWindowText::tr("yellow")},
      firstRows_ {PuzzleWindowText::tr("Top %1", "the picture's line of the top face's first row: %1 its colours"),
                  PuzzleWindowText::tr("Left %1", "the picture's line of the left face's first row: %1 its colours"),
                  PuzzleWindowText::tr("Right %1", "the picture's line of the right face's first row: %1 its colours")},
      faces_ {
          PuzzleWindowText::tr("Top, %1.", "the strip a move's layer brought onto the top face: %1 its colours"),
          PuzzleWindowText::tr("Left, %1.", "the strip a move's layer brought onto the left face: %1 its colours"),
          PuzzleWindowText::tr("Right, %1.", "the strip a move's layer brought onto the right face: %1 its colours")},
      same_(PuzzleWindowText::tr("same", "a row of the picture's text that shows the colours of the row above it")),
      likeRow_(PuzzleWindowText::tr("like row %1", "a row of the picture's text that shows the colours of an earlier "
                                                   "row of its face, not the one above it: %1 that row (1 or 2)"))
{
    // Taken from the translated words, as the longest differs by language; in English it is
    // "magenta", with 7 letters. Full pads its lines by it.
    longestColour_ = *std::max_element(colours_.begin(), colours_.end(),
                                       [](const QString& a, const QString& b) { return a.size() < b.size(); });
}

QString CubeWording::Colour(Int16 code) const
{
    // The first code gives 0 and so "blue"; a code below it or past the sixth word is answered
    // with a question mark instead of reading outside the list.
    const int index = code - FirstColourCode;
    if (index < 0 || index >= static_cast<int>(colours_.size()))
        return QStringLiteral("?");
    return colours_[static_cast<std::size_t>(index)];
}

// Says a strip in as few words as it can. Red, blue, red, blue becomes "red blue twice", which is
// tested first because the runs below would name all four tiles. Red, red, blue, green becomes "2
// red blue green", and four red tiles just "red".
QString CubeWording::Colours(const CubeSight::Colours& colours) const
{
    // Two colours by turns are said as the pair, twice: half the words.
    if (colours[0] != colours[1] && colours[0] == colours[2] && colours[1] == colours[3])
        return PuzzleWindowText::tr("%1 %2 twice", "tiles of two colours by turns along a strip: %1 the first "
                                                   "colour word, %2 the second")
            .arg(Colour(colours[0]), Colour(colours[1]));
    QStringList runs;
    for (std::size_t start = 0; start < colours.size();) {
        // The run covers start up to but not including end, so end is also where the next run
        // begins.
        std::size_t end = start + 1;
        while (end < colours.size() && colours[end] == colours[start])
            ++end;
        const auto count = static_cast<int>(end - start);
        if (count == CubeSight::Size)
            return Colour(colours[start]);
        runs << (count == 1 ? Colour(colours[start])
                            : PuzzleWindowText::tr("%1 %2", "tiles side by side in one colour: %1 how many (2 or 3), "
                                                            "%2 the colour word")
                                  .arg(count)
                                  .arg(Colour(colours[start])));
        start = end;
    }
    // No commas between the runs: each colour is one word, and a count before it binds to it alone.
    return runs.join(QLatin1Char(' '));
}

// Writes one line for each row, face by face in the order of CubeSight::Faces. Repeats are looked
// for within a face only, as rows starts empty for each.
QString CubeWording::Full(const CubeSight& sight) const
{
    // The longest a row can take: four colours, each of the longest word.
    const QString longest = QStringList(4, longestColour_).join(QLatin1Char(' '));
    QStringList lines;
    for (const CubeSight::Face face : CubeSight::Faces) {
        std::array<CubeSight::Colours, CubeSight::Size> rows {};
        for (int row = 0; row < CubeSight::Size; ++row) {
            // Stored before the search below, which stops short of this row: when no earlier row
            // matches, earlier equals row.
            rows[static_cast<std::size_t>(row)] = sight.StripColours(face, CubeSight::Strip::Row, row);
            const CubeSight::Colours& colours = rows[static_cast<std::size_t>(row)];
            // A row said before is named as a repeat: the one above as "same", another by the row that said it,
            // unless it is of one colour, whose word is shorter.
            const auto earlier = static_cast<int>(std::find(rows.begin(), rows.begin() + row, colours) - rows.begin());
            // No two neighbours differ, so the whole row is of one colour.
            const bool oneColour =
                std::adjacent_find(colours.begin(), colours.end(), std::not_equal_to<>()) == colours.end();
            // The order of the tests matters: a row equal to the one above is "same" even when an
            // older row matches too. With rows A, B, A, B the third is "like row 1" and the fourth
            // "like row 2", counted from 1.
            const QString words = row > 0 && colours == rows[static_cast<std::size_t>(row - 1)] ? same_
                                  : earlier < row && !oneColour ? likeRow_.arg(earlier + 1)
                                                                : Colours(colours);
            const QString& frame = row == 0 ? firstRows_[Index(face)] : QStringLiteral("%1");
            // Pads to the width the same frame would have with the longest words, so a line's
            // length does not change with the colours. In English that is 31 characters, four
            // times 7 and three spaces, or 35 after "Top ".
            lines << frame.arg(words).leftJustified(frame.arg(longest).size());
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString CubeWording::FaceSentence(CubeSight::Face face, const CubeSight::Colours& colours) const
{
    return faces_[Index(face)].arg(Colours(colours));
}

QString CubeWording::FaceBrief(const CubeSight& sight, CubeSight::Face face) const
{
    // A colour that whole rows or whole columns show, whichever leaves fewer strips apart.
    const auto apart = [](const CubeSight::Reading& reading) {
        // Counts strips, not bands: first and last both belong to a band, so one from 2 to 3 adds
        // 2.
        return std::accumulate(
            reading.bands.begin(), reading.bands.end(), 0,
            [](int strips, const CubeSight::Band& band) { return strips + band.last - band.first + 1; });
    };
    std::optional<CubeSight::Reading> best;
    for (const CubeSight::Strip strip : {CubeSight::Strip::Row, CubeSight::Strip::Column}) {
        const CubeSight::Reading reading = sight.ReadAlong(face, strip);
        // A background may itself be a pattern of colours; the one-strip band is made just to ask
        // whether it is uniform. Rows are tried first and win a tie, since columns must leave
        // strictly fewer strips apart.
        const bool oneColour = reading.hasBackground && CubeSight::Band {strip, 0, 0, reading.background}.Uniform();
        if (oneColour && (!best || apart(reading) < apart(*best)))
            best = reading;
    }
    if (!best)
        return PuzzleWindowText::tr("mixed", "a face with no one colour");
    // The background is uniform here, so its first tile speaks for all.
    QString colour = Colour(best->background[0]);
    // The background takes two strips at least, so at most two differ. Which strip differs is the picture's to
    // say: a brief names the colour, and how much of the face shows it.
    if (apart(*best) == 0)
        return colour;
    // One strip apart reads "almost red", two "half red".
    return (apart(*best) == 1
                ? PuzzleWindowText::tr("almost %1", "a face of which all rows or all columns but one show the "
                                                    "colour %1")
                : PuzzleWindowText::tr("half %1", "a face of which two rows or two columns show the colour %1"))
        .arg(colour);
}

// Gives, for example, "Top red, left almost blue, right mixed."
QString CubeWording::Summary(const CubeSight& sight) const
{
    return PuzzleWindowText::tr("Top %1, left %2, right %3.",
                                "the three faces in brief: each place a colour word, almost or half a colour, or "
                                "the word for mixed")
        .arg(FaceBrief(sight, CubeSight::Face::Top), FaceBrief(sight, CubeSight::Face::Left),
             FaceBrief(sight, CubeSight::Face::Right));
}

// The same three briefs as in Summary, without the face names: "Red, almost blue, mixed." The
// listener has to know the order.
QString CubeWording::Briefs(const CubeSight& sight) const
{
    QString briefs =
        PuzzleWindowText::tr("%1, %2, %3.", "the three faces in brief, top, left and right, without their names: each "
                                            "place a colour word, almost or half a colour, or the word for mixed")
            .arg(FaceBrief(sight, CubeSight::Face::Top), FaceBrief(sight, CubeSight::Face::Left),
                 FaceBrief(sight, CubeSight::Face::Right));
    // A sentence starts with a capital, whatever word starts it.
    briefs[0] = briefs[0].toUpper();
    return briefs;
}
