/*
 * Turns the cube's colour codes into lines of text to be spoken. Describe walks the visible faces
 * row by row, looks up a word for each tile and lets Fill set the words into that face's row
 * pattern; the verdict on the whole cube, hidden faces included, comes last.
 */
#include "CubeDescription.h"

#include "ColourCodes.h"
#include "CubeState.h"
#include "CubeView.h"

#include <cstddef>

namespace {

// CubeWords::colours starts here.
constexpr Int16 FirstColourCode = ColourCode::LightBlue;
constexpr int RowsPerFace = 4;

// The visible faces in the order they are read, that of CubeWords::rowPatterns.
constexpr const auto& ReadingOrder = CubeView::FacesShown;

const std::string& ColourWord(const CubeWords& words, Int16 code)
{
    static const std::string Unknown = "?";
    // Code 9 gives index 0 and code 14 index 5; code 8 gives -1 and reads as "?".
    const int index = code - FirstColourCode;
    if (index < 0 || index >= static_cast<int>(words.colours.size())) {
        return Unknown;
    }
    return words.colours[static_cast<std::size_t>(index)];
}

} // namespace

std::string CubeDescription::Describe(const CubeState& cube, const CubeWords& words)
{
    std::string text;
    for (std::size_t place = 0; place < ReadingOrder.size(); ++place) {
        // Tile order is reading order on every visible face: 4 * row + column as the player sees it.
        for (int row = 0; row < RowsPerFace; ++row) {
            std::vector<std::string> arguments {std::to_string(row + 1)};
            for (int column = 0; column < RowsPerFace; ++column) {
                const auto tile = static_cast<Int16>(RowsPerFace * row + column);
                arguments.push_back(ColourWord(words, cube.Cube(ReadingOrder[place], tile)));
            }
            text += Fill(words.rowPatterns[place], arguments);
            text += '\n';
        }
    }
    text += cube.IsSolved() ? words.solved : words.notSolved;
    return text;
}

std::string CubeDescription::Fill(const std::string& pattern, const std::vector<std::string>& arguments)
{
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A next character other than 1 to 9 yields arguments.size(), which the test below
        // rejects, so the '%' is copied as it stands. With five arguments "%2" gives place 1,
        // while "%7" gives 6 and stays in the text.
        const std::size_t place = next >= '1' && next <= '9' ? static_cast<std::size_t>(next - '1') : arguments.size();
        if (pattern[i] == '%' && place < arguments.size()) {
            filled += arguments[place];
            // Moves onto the digit, so the loop's own step passes it and it is not copied too.
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}
