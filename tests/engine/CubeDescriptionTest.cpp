// Guards the cube's spoken text: the reading order of every visible face, that it follows the moves and the
// solved test, and that translated patterns may order their places freely.
#include "CubeDescription.h"
#include "CubeFixtures.h"
#include "CubeState.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

CubeWords EnglishWords()
{
    return {{"blue", "green", "cyan", "red", "magenta", "yellow"},
            {"Top face, row %1: %2, %3, %4, %5.", "Left face, row %1: %2, %3, %4, %5.",
             "Right face, row %1: %2, %3, %4, %5."},
            "Solved.",
            "Not solved."};
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(CubeDescription, SolvedCubeReadsTopLeftRightRowByRowThenSolved)
{
    const std::vector<std::string> lines = Lines(CubeDescription::Describe(SolvedCube(), EnglishWords()));
    ASSERT_EQ(lines.size(), 13U);
    EXPECT_EQ(lines[0], "Top face, row 1: yellow, yellow, yellow, yellow.");
    EXPECT_EQ(lines[3], "Top face, row 4: yellow, yellow, yellow, yellow.");
    EXPECT_EQ(lines[4], "Left face, row 1: blue, blue, blue, blue.");
    EXPECT_EQ(lines[8], "Right face, row 1: magenta, magenta, magenta, magenta.");
    EXPECT_EQ(lines[11], "Right face, row 4: magenta, magenta, magenta, magenta.");
    EXPECT_EQ(lines[12], "Solved.");
}

// One tile of another colour shows where the reading puts each tile: line and place within the line.
struct MarkedTile {
    CubeFace face;
    Int16 tile;
    std::size_t line;
    const char* expected;
};

class ReadingOrderTest : public testing::TestWithParam<MarkedTile> {};

TEST_P(ReadingOrderTest, TileLandsInItsRowAndColumn)
{
    const MarkedTile& marked = GetParam();
    CubeState cube = SolvedCube();
    cube.SetCube(marked.face, marked.tile, 12); // red stands on no visible face of the solved cube
    const std::vector<std::string> lines = Lines(CubeDescription::Describe(cube, EnglishWords()));
    ASSERT_EQ(lines.size(), 13U);
    EXPECT_EQ(lines[marked.line], marked.expected);
    EXPECT_EQ(lines[12], "Not solved.");
}

INSTANTIATE_TEST_SUITE_P(VisibleFaces, ReadingOrderTest,
                         testing::Values(
                             // Top face: tile 0 is the back corner, tile 3 the right corner, tile 12 the left corner.
                             MarkedTile {CubeFace::Top, 0, 0, "Top face, row 1: red, yellow, yellow, yellow."},
                             MarkedTile {CubeFace::Top, 3, 0, "Top face, row 1: yellow, yellow, yellow, red."},
                             MarkedTile {CubeFace::Top, 12, 3, "Top face, row 4: red, yellow, yellow, yellow."},
                             // Left face: tile 0 upper left, tile 15 lower front.
                             MarkedTile {CubeFace::Left, 1, 4, "Left face, row 1: blue, red, blue, blue."},
                             MarkedTile {CubeFace::Left, 15, 7, "Left face, row 4: blue, blue, blue, red."},
                             // Right face: tile 0 upper front, tile 6 second row.
                             MarkedTile {CubeFace::Right, 0, 8, "Right face, row 1: red, magenta, magenta, magenta."},
                             MarkedTile {CubeFace::Right, 6, 9, "Right face, row 2: magenta, magenta, red, magenta."}));

TEST(CubeDescription, RowOneOfTheLeftFaceIsTheRowMoveZeroTurns)
{
    // Move 0 (the button left of row 1 of the left face) carries that row onto the right face.
    CubeState cube = SolvedCube();
    cube.ApplyMove(0);
    const std::vector<std::string> lines = Lines(CubeDescription::Describe(cube, EnglishWords()));
    EXPECT_EQ(lines[4], "Left face, row 1: red, red, red, red.");
    EXPECT_EQ(lines[5], "Left face, row 2: blue, blue, blue, blue.");
    EXPECT_EQ(lines[8], "Right face, row 1: blue, blue, blue, blue.");
    EXPECT_EQ(lines[12], "Not solved.");

    // Column 1 of the left face goes up onto column 1 of the top face (move 4).
    cube = SolvedCube();
    cube.ApplyMove(4);
    EXPECT_EQ(Lines(CubeDescription::Describe(cube, EnglishWords()))[0],
              "Top face, row 1: blue, yellow, yellow, yellow.");
}

TEST(CubeDescription, TurnedSolvedCubeStillReadsSolved)
{
    CubeState cube = SolvedCube();
    cube.ApplyTurn(1);
    const std::vector<std::string> lines = Lines(CubeDescription::Describe(cube, EnglishWords()));
    EXPECT_EQ(lines[0], "Top face, row 1: blue, blue, blue, blue.");
    EXPECT_EQ(lines[4], "Left face, row 1: green, green, green, green.");
    EXPECT_EQ(lines[12], "Solved.");
}

TEST(CubeDescription, TranslatedPatternsOrderTheirPlacesFreely)
{
    CubeWords words = EnglishWords();
    words.colours[5] = "gelb";
    words.rowPatterns[0] = "%2 %3 %4 %5 \xE2\x80\x94 oben, Reihe %1";
    CubeState cube = SolvedCube();
    cube.SetCube(CubeFace::Top, 1, 9);
    EXPECT_EQ(Lines(CubeDescription::Describe(cube, words))[0], "gelb blue gelb gelb \xE2\x80\x94 oben, Reihe 1");
}

TEST(CubeDescription, CodeWithoutAWordReadsAsAQuestionMark)
{
    // The cube is all zero before the first game; nothing is named wrongly then.
    EXPECT_EQ(Lines(CubeDescription::Describe(CubeState(), EnglishWords()))[0], "Top face, row 1: ?, ?, ?, ?.");
}

struct FillCase {
    const char* pattern;
    std::vector<std::string> arguments;
    const char* expected;
};

class FillTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillTest, ReplacesNumberedPlacesOnce)
{
    const FillCase& fill = GetParam();
    EXPECT_EQ(CubeDescription::Fill(fill.pattern, fill.arguments), fill.expected);
}

INSTANTIATE_TEST_SUITE_P(Patterns, FillTest,
                         testing::Values(FillCase {"%2 before %1", {"a", "b"}, "b before a"},
                                         FillCase {"%1%1", {"x"}, "xx"},
                                         FillCase {"%3 has no argument", {"a"}, "%3 has no argument"},
                                         FillCase {"100% and %", {"a"}, "100% and %"}, FillCase {"%1", {"%2"}, "%2"},
                                         FillCase {"%%1", {"a"}, "%a"},
                                         FillCase {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "nine"},
                                         FillCase {"", {"a"}, ""}));

} // namespace
