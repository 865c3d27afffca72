// Guards the cube as a player sees it: each visible tile in its row and column as the buttons count them, the
// solved test, and the bands a face is said in (joined runs, rows or columns, whichever is quicker).
#include "CubeSight.h"
#include "CubeFixtures.h"
#include "CubeState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Face = CubeSight::Face;
using Strip = CubeSight::Strip;
using Band = CubeSight::Band;

constexpr Int16 Red = 12; // on no visible face of the solved cube
constexpr Int16 Blue = 9;
constexpr Int16 Yellow = 14;
constexpr Int16 Magenta = 13;
constexpr Int16 Green = 10;

// One tile of another colour shows where the sight puts each tile.
struct MarkedTile {
    CubeFace face;
    Int16 tile;
    Face seen;
    int row;
    int column;
};

class SightOfATile : public testing::TestWithParam<MarkedTile> {};

TEST_P(SightOfATile, LandsInItsRowAndColumn)
{
    const MarkedTile& marked = GetParam();
    CubeState cube = SolvedCube();
    cube.SetCube(marked.face, marked.tile, Red);
    const CubeSight sight(cube);
    EXPECT_EQ(sight.StripColours(marked.seen, Strip::Row, marked.row)[static_cast<std::size_t>(marked.column)], Red);
    EXPECT_EQ(sight.StripColours(marked.seen, Strip::Column, marked.column)[static_cast<std::size_t>(marked.row)], Red);
    EXPECT_FALSE(sight.Solved());
}

INSTANTIATE_TEST_SUITE_P(
    VisibleFaces, SightOfATile,
    testing::Values(
        // Top face: tile 0 is the back corner, tile 3 the right corner, tile 12 the left corner.
        MarkedTile {CubeFace::Top, 0, Face::Top, 0, 0}, MarkedTile {CubeFace::Top, 3, Face::Top, 0, 3},
        MarkedTile {CubeFace::Top, 12, Face::Top, 3, 0},
        // Left face: tile 0 upper left, tile 15 lower front.
        MarkedTile {CubeFace::Left, 1, Face::Left, 0, 1}, MarkedTile {CubeFace::Left, 15, Face::Left, 3, 3},
        // Right face: tile 0 upper front, tile 6 second row.
        MarkedTile {CubeFace::Right, 0, Face::Right, 0, 0}, MarkedTile {CubeFace::Right, 6, Face::Right, 1, 2}));

using Reading = CubeSight::Reading;

Reading Background(Strip strip, CubeSight::Colours background, std::vector<Band> bands = {})
{
    return {strip, true, background, std::move(bands)};
}

TEST(CubeSight, SolvedCubeIsOneColourAFace)
{
    const CubeSight sight(SolvedCube());
    EXPECT_TRUE(sight.Solved());
    EXPECT_EQ(sight.Read(Face::Top), Background(Strip::Row, {Yellow, Yellow, Yellow, Yellow}));
    EXPECT_EQ(sight.Read(Face::Left), Background(Strip::Row, {Blue, Blue, Blue, Blue}));
    EXPECT_EQ(sight.Read(Face::Right), Background(Strip::Row, {Magenta, Magenta, Magenta, Magenta}));
}

TEST(CubeSight, SolvedInAnotherOrientationIsStillSolved)
{
    CubeState cube = SolvedCube();
    cube.ApplyTurn(1);
    EXPECT_TRUE(CubeSight(cube).Solved());
}

// How faces read: what most strips show first, then the strips that differ, adjacent equal ones joined, along
// rows or columns, whichever is quicker to say.
struct ReadingCase {
    const char* name;
    std::vector<Int16> moves;
    Face face;
    Reading expected;
};

void PrintTo(const ReadingCase& reading, std::ostream* out)
{
    *out << reading.name;
}

class ReadingOfAFace : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingOfAFace, SaysTheBackgroundThenWhatDiffers)
{
    const ReadingCase& reading = GetParam();
    CubeState cube = SolvedCube();
    for (const Int16 move : reading.moves) {
        cube.ApplyMove(move);
    }
    EXPECT_EQ(CubeSight(cube).Read(reading.face), reading.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, ReadingOfAFace,
    testing::Values(
        // Row 1 to the right: the left face's row 1 takes the back-left face's red.
        ReadingCase {"OneRowDiffers",
                     {0},
                     Face::Left,
                     Background(Strip::Row, {Blue, Blue, Blue, Blue}, {{Strip::Row, 0, 0, {Red, Red, Red, Red}}})},
        // Left column 1 up: the top face's column 1 turns blue, which reads quicker by columns.
        ReadingCase {"OneColumnDiffers",
                     {4},
                     Face::Top,
                     Background(Strip::Column, {Yellow, Yellow, Yellow, Yellow},
                                {{Strip::Column, 0, 0, {Blue, Blue, Blue, Blue}}})},
        // Rows 1 and 2 to the right: as many rows red as blue, so the first is the background, and the two
        // adjacent rows that differ from it join into one band.
        ReadingCase {"AdjacentStripsJoin",
                     {0, 1},
                     Face::Left,
                     Background(Strip::Row, {Red, Red, Red, Red}, {{Strip::Row, 2, 3, {Blue, Blue, Blue, Blue}}})},
        // Row 1 right, then left column 2 up: the top face's column 2 is the left face's old column 2, red on
        // top, blue below; every other column is yellow.
        ReadingCase {"AMixedStripStaysWhole",
                     {0, 5},
                     Face::Top,
                     Background(Strip::Column, {Yellow, Yellow, Yellow, Yellow},
                                {{Strip::Column, 1, 1, {Red, Blue, Blue, Blue}}})},
        // Row 1 right, then left column 2 up: on the left face every column but column 2 reads red, blue, blue,
        // blue, a mixed background.
        ReadingCase {
            "AMixedBackground",
            {0, 5},
            Face::Left,
            Background(Strip::Column, {Red, Blue, Blue, Blue}, {{Strip::Column, 1, 1, {Green, Green, Green, Green}}})}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return std::string(info.param.name); });

} // namespace
