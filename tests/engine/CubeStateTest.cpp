// Guards the cube state: known positions after each move and turn, the solved colours and test, the snapshot,
// numbers outside the ranges, and the move-number rule.
#include "CubeState.h"
#include "CubeFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

// A face as 16 hex digits, tile 0 first: colour codes 9 to 14 read 9, a, b, c, d, e.
std::string FacePicture(const CubeState& cube, CubeFace face)
{
    std::string picture;
    for (Int16 tile = 0; tile < CubeState::TileCount; ++tile) {
        // The mask keeps the index inside the 16 digits for whatever code a tile holds. It also
        // folds larger codes: 25 would read as 9, so a picture tells apart only codes below 16.
        picture += "0123456789abcdef"[cube.Cube(face, tile) & 15];
    }
    return picture;
}

// Moves and whole-cube turns are numbered separately, so the flag decides which of the two a
// number means: Move(0) turns one layer, Turn(0) the cube.
struct Step {
    bool wholeCube;
    Int16 number;
};

constexpr Step Move(Int16 number)
{
    return {false, number};
}
constexpr Step Turn(Int16 number)
{
    return {true, number};
}

// Faces stand in FaceIndex order, the same order as Uniform and the solved colours below.
struct KnownPosition {
    const char* name;
    std::vector<Step> steps;
    std::array<std::string, CubeState::FaceCount> faces; // empty: that face is not pinned down
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw
// contents.
void PrintTo(const KnownPosition& known, std::ostream* out)
{
    *out << known.name;
}

class KnownPositionTest : public testing::TestWithParam<KnownPosition> {};

// Applies the steps in order to a solved cube, then compares the faces that the case pins down. A
// face left empty is skipped, so a case can aim at the single face that matters to it.
TEST_P(KnownPositionTest, FromSolvedCube)
{
    const KnownPosition& known = GetParam();
    CubeState cube = SolvedCube();
    for (const Step& step : known.steps) {
        step.wholeCube ? cube.ApplyTurn(step.number) : cube.ApplyMove(step.number);
    }
    for (const CubeFace face : AllCubeFaces) {
        if (!known.faces[FaceIndex(face)].empty()) {
            EXPECT_EQ(FacePicture(cube, face), known.faces[FaceIndex(face)]) << "face " << FaceIndex(face);
        }
    }
}

// The solved cube in FaceIndex order. Cases use an entry for a face that stays untouched, or,
// after a turn, for a face that takes over another's colour whole.
const std::array<std::string, CubeState::FaceCount> Uniform {"9999999999999999", "dddddddddddddddd",
                                                             "bbbbbbbbbbbbbbbb", "cccccccccccccccc",
                                                             "eeeeeeeeeeeeeeee", "aaaaaaaaaaaaaaaa"};

// In Move0 the first four tiles pass round the four side faces: face 0 takes c from face 3, face 1
// takes 9 from face 0, and so on. Uniform faces hide a grid's own turning, so Move0ThenMove16
// first marks face 0 with a row of c, which must end up as its first column. The names become part
// of the test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Moves, KnownPositionTest,
    testing::Values(
        KnownPosition {
            "Move0",
            {Move(0)},
            {"cccc999999999999", "9999dddddddddddd", "ddddbbbbbbbbbbbb", "bbbbcccccccccccc", Uniform[4], Uniform[5]}},
        // These two pin down which way the face grids turn.
        KnownPosition {"Move4ThenMove0", {Move(4), Move(0)}, {"", "", "", "", "eeeeeeeeeeee9999", ""}},
        KnownPosition {"Move0ThenMove16", {Move(0), Move(16)}, {"c999c999c999c999", "", "", "", "", ""}},
        KnownPosition {
            "Move16",
            {Move(16)},
            {Uniform[0], "adddadddadddaddd", Uniform[2], "ccceccceccceccce", "eeeeeeeeeeeedddd", "ccccaaaaaaaaaaaa"}},
        KnownPosition {"Turn0", {Turn(0)}, {Uniform[3], Uniform[0], Uniform[1], Uniform[2], Uniform[4], Uniform[5]}},
        KnownPosition {"Turn1", {Turn(1)}, {Uniform[5], Uniform[1], Uniform[4], Uniform[3], Uniform[0], Uniform[2]}}),
    [](const testing::TestParamInfo<KnownPosition>& info) { return std::string(info.param.name); });

// Row 0 of the saved cube holds each face's solved colour. The numbers are written out here, so
// the solved-colour function and Uniform are both checked against them.
TEST(CubeStateTest, SolvedColoursFillRowZeroAndEveryTile)
{
    const CubeState cube = SolvedCube();
    const std::array<Int16, CubeState::FaceCount> expected {9, 13, 11, 12, 14, 10};
    for (const CubeFace face : AllCubeFaces) {
        EXPECT_EQ(cube.SavedCube(face, 0), expected[FaceIndex(face)]);
        EXPECT_EQ(CubeState::SolvedColour(face), expected[FaceIndex(face)]);
        EXPECT_EQ(FacePicture(cube, face), Uniform[FaceIndex(face)]);
    }
    EXPECT_TRUE(cube.IsSolved());
}

TEST(CubeStateTest, SolvedTestAsksOnlyForUniformFaces)
{
    // A turn carries whole faces to new places, so each stays one colour although none of the four
    // side faces shows its own.
    CubeState turned = SolvedCube();
    turned.ApplyTurn(0);
    EXPECT_TRUE(turned.IsSolved()) << "uniform faces away from home still count";

    // The very last tile checked must be able to spoil it.
    CubeState lastTileOff = SolvedCube();
    lastTileOff.SetCube(CubeFace::Bottom, 15, 9);
    EXPECT_FALSE(lastTileOff.IsSolved());

    // The odd tile comes first here, which catches a test that starts comparing at the second
    // tile.
    CubeState firstTileOff = SolvedCube();
    firstTileOff.SetCube(CubeFace::Left, 0, 13);
    EXPECT_FALSE(firstTileOff.IsSolved());
}

TEST(CubeStateTest, SnapshotRoundTripsAndSolvedColoursLeaveIt)
{
    // Two moves on different axes leave faces of mixed colours, so a tile saved or restored in the
    // wrong place can show.
    CubeState cube = SolvedCube();
    cube.ApplyMove(5);
    cube.ApplyMove(17);
    const CubeState scrambled = cube;
    cube.TakeSnapshot();
    for (const CubeFace face : AllCubeFaces) {
        for (Int16 tile = 0; tile < CubeState::TileCount; ++tile) {
            // Saved tiles sit one place higher than live ones, because place 0 is the solved
            // colour: tile 0 is saved at 1 and tile 15 at 16.
            EXPECT_EQ(cube.SavedCube(face, tile + 1), scrambled.Cube(face, tile));
        }
    }

    // Overwrites the live tiles between saving and restoring. If it touched the snapshot as well,
    // the restore would bring back solved faces and the comparison below would fail.
    cube.SetSolvedColours();
    EXPECT_TRUE(cube.IsSolved());
    cube.RestoreSnapshot();
    for (const CubeFace face : AllCubeFaces) {
        EXPECT_EQ(FacePicture(cube, face), FacePicture(scrambled, face)) << "face " << FaceIndex(face);
    }
}

TEST(CubeStateTest, NumbersOutsideTheRangesChangeNothing)
{
    // Covers both sides of the move numbers and the gap within them: -1 lies below, 20 and 23 in
    // the gap between 19 and 24, 28 just past the last move, and 32767 far beyond. One move is
    // made first, so the cube is not uniform and a stray turn is easier to see.
    for (const Int16 number : {Int16 {-1}, Int16 {20}, Int16 {23}, Int16 {28}, Int16 {32767}}) {
        CubeState cube = SolvedCube();
        cube.ApplyMove(0);
        const CubeState before = cube;
        cube.ApplyMove(number);
        cube.TurnLayer(number);
        cube.ApplyTurn(number);
        EXPECT_EQ(cube, before) << "number " << number;
    }
    CubeState cube = SolvedCube();
    cube.ApplyMove(0);
    const CubeState before = cube;
    // These stand apart from the loop because 16 and 6 are proper move numbers, which ApplyMove
    // would carry out. TurnLayer must refuse 16 and ApplyTurn must refuse 6.
    cube.TurnLayer(16);
    cube.ApplyTurn(6);
    EXPECT_EQ(cube, before);
}

TEST(CubeStateTest, InverseMoveTable)
{
    // Written out here on purpose, apart from the move-number rule in CubeState.h, so that it checks the rule.
    const std::vector<std::pair<Int16, Int16>> moveAndInverse {{0, 8},   {7, 15},  {8, 0},   {15, 7},
                                                               {16, 24}, {19, 27}, {24, 16}, {27, 19}};
    // A move and its inverse lie 8 apart, as 0 and 8 or 19 and 27. Each pair is listed both ways
    // round, so undoing an undo must give the first move again.
    for (const auto& [move, inverse] : moveAndInverse) {
        EXPECT_EQ(CubeState::InverseMove(move), inverse) << "move " << move;
    }
}

TEST(CubeStateTest, MoveNumbersTellTheirAxisLayerAndDirection)
{
    // Written out here on purpose, apart from the move-number rule in CubeState.h, so that it checks the rule:
    // the six groups of four layer moves.
    using Axis = CubeState::Axis;
    // Four consecutive numbers that share an axis and a direction; first is layer 0, so the group
    // starting at 24 ends with move 27 for layer 3.
    struct Group {
        Int16 first;
        Axis axis;
        bool forward;
    };
    const std::vector<Group> groups {{0, Axis::Rows, true},          {4, Axis::LeftColumns, true},
                                     {8, Axis::Rows, false},         {12, Axis::LeftColumns, false},
                                     {16, Axis::RightColumns, true}, {24, Axis::RightColumns, false}};
    std::vector<Int16> moves;
    for (const Group& group : groups) {
        for (Int16 layer = 0; layer < 4; ++layer) {
            const auto move = static_cast<Int16>(group.first + layer);
            moves.push_back(move);
            EXPECT_TRUE(CubeState::IsLayerMove(move)) << "move " << move;
            EXPECT_TRUE(CubeState::AxisOf(move) == group.axis) << "move " << move;
            EXPECT_EQ(CubeState::LayerOf(move), layer) << "move " << move;
            EXPECT_EQ(CubeState::IsForward(move), group.forward) << "move " << move;
        }
    }
    // The numbers gathered above run 0 to 19, then 24 to 27. LayerMoves must hold exactly these 24
    // in this order, with none missing or repeated.
    EXPECT_EQ(moves, std::vector<Int16>(CubeState::LayerMoves.begin(), CubeState::LayerMoves.end()));
    for (const Int16 none : {-1, 20, 21, 22, 23, 28}) {
        EXPECT_FALSE(CubeState::IsLayerMove(none)) << "number " << none;
    }
}

} // namespace
