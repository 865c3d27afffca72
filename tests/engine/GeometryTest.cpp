// Checks the engine's tile permutations against a physical cube: 96 stickers placed in space from the
// face and tile orientations alone, turned by rotating their positions a quarter turn about an axis.
#include "CubeFixtures.h"
#include "CubeState.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Vec = std::array<int, 3>;

constexpr Vec X {1, 0, 0};
constexpr Vec Y {0, 1, 0};
constexpr Vec Z {0, 0, 1};

Vec operator+(const Vec& a, const Vec& b)
{
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
Vec operator-(const Vec& a, const Vec& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
Vec operator*(int k, const Vec& a)
{
    return {k * a[0], k * a[1], k * a[2]};
}
int Dot(const Vec& a, const Vec& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
Vec Cross(const Vec& a, const Vec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// A quarter turn about a unit axis, counter-clockwise when the axis points at the viewer.
Vec QuarterTurn(const Vec& axis, const Vec& v)
{
    return Dot(axis, v) * axis + Cross(axis, v);
}

// How a face lies: outward normal, and the directions of "right" and "up" as seen from outside.
struct FaceFrame {
    Vec normal;
    Vec right;
    Vec up;
};

// z points up. Face 0 faces -y; standing outside a side face, the next one of the ring lies to the
// right, so the ring 0, 1, 2, 3 runs -y, +x, +y, -x. The top face is seen with face 0 at the bottom
// and face 3 on the left; the bottom face with face 0 at the top and face 3 on the left.
const std::array<FaceFrame, CubeState::FaceCount> Frames {{
    {-1 * Y, X, Z},
    {X, Y, Z},
    {Y, -1 * X, Z},
    {-1 * X, -1 * Y, Z},
    {Z, X, Y},
    {-1 * Z, X, -1 * Y},
}};

// Stickers in doubled coordinates: cubie centres at -3, -1, 1, 3 on each axis, stickers at +-4.
Vec StickerPoint(int face, int tile)
{
    const FaceFrame& frame = Frames[face];
    const int row = tile / 4;
    const int column = tile % 4;
    return 4 * frame.normal + (2 * column - 3) * frame.right + (3 - 2 * row) * frame.up;
}

Vec CubieOf(int face, int tile)
{
    return StickerPoint(face, tile) - Frames[face].normal;
}

const std::map<Vec, std::pair<int, int>>& StickerAt()
{
    static const std::map<Vec, std::pair<int, int>> stickers = [] {
        std::map<Vec, std::pair<int, int>> all;
        for (int face = 0; face < CubeState::FaceCount; ++face) {
            for (int tile = 0; tile < CubeState::TileCount; ++tile) {
                all[StickerPoint(face, tile)] = {face, tile};
            }
        }
        return all;
    }();
    return stickers;
}

// The cube after turning every sticker whose cubie passes `inLayer` a quarter turn about `axis`.
template <typename LayerTest> CubeState PhysicalTurn(const CubeState& before, Vec axis, LayerTest inLayer)
{
    CubeState after = before;
    for (int face = 0; face < CubeState::FaceCount; ++face) {
        for (int tile = 0; tile < CubeState::TileCount; ++tile) {
            if (!inLayer(CubieOf(face, tile))) {
                continue;
            }
            const auto found = StickerAt().find(QuarterTurn(axis, StickerPoint(face, tile)));
            EXPECT_NE(found, StickerAt().end()) << "the model maps a sticker off the cube";
            if (found == StickerAt().end()) {
                return after;
            }
            const auto [toFace, toTile] = found->second;
            after.SetCube(static_cast<CubeFace>(toFace), static_cast<Int16>(toTile),
                          before.Cube(static_cast<CubeFace>(face), static_cast<Int16>(tile)));
        }
    }
    return after;
}

std::string Differences(const CubeState& actual, const CubeState& expected)
{
    std::string out;
    for (const CubeFace face : AllCubeFaces) {
        for (Int16 tile = 0; tile < CubeState::TileCount; ++tile) {
            if (actual.Cube(face, tile) != expected.Cube(face, tile)) {
                out += " (" + std::to_string(FaceIndex(face)) + "," + std::to_string(tile) + ")";
            }
        }
    }
    return out.empty() ? "none" : out;
}

// A move as the player sees it: which layer (counted from one face) carries which face onto which.
struct MoveClass {
    Int16 firstMove;
    int countedFrom;
    int carriesFace;
    int ontoFace;
};

// Taken from what each button does: move 0 carries row 0 of face 0 onto face 1, move 8 carries the
// right face's row onto the left, move 4 carries a column of face 0 up onto the top, move 12 brings
// the top's column down onto face 0, move 16 carries a column of face 1 up onto the top, move 24
// brings the top's row down onto face 1.
constexpr std::array<MoveClass, 6> MoveClasses {{
    {0, 4, 0, 1},
    {8, 4, 1, 0},
    {4, 3, 0, 4},
    {12, 3, 4, 0},
    {16, 0, 1, 4},
    {24, 0, 4, 1},
}};

TEST(GeometryTest, EveryLayerMoveIsAPhysicalQuarterTurn)
{
    for (const MoveClass& moveClass : MoveClasses) {
        for (int layer = 0; layer < 4; ++layer) {
            const auto move = static_cast<Int16>(moveClass.firstMove + layer);
            const Vec axis = Cross(Frames[moveClass.carriesFace].normal, Frames[moveClass.ontoFace].normal);
            const Vec from = Frames[moveClass.countedFrom].normal;
            const CubeState before = NumberedCube();
            const CubeState expected =
                PhysicalTurn(before, axis, [&](Vec cubie) { return Dot(cubie, from) == 3 - 2 * layer; });
            CubeState actual = before;
            actual.ApplyMove(move);
            EXPECT_EQ(actual, expected) << "move " << move << " differs at" << Differences(actual, expected);
        }
    }
}

TEST(GeometryTest, EveryWholeCubeTurnIsAPhysicalQuarterTurn)
{
    // Turn k carries face from[k] onto face onto[k]: left to right, left up to top, right to left,
    // top down to left, top down to right, right up to top.
    const std::array<std::pair<int, int>, 6> fromOnto {{{0, 1}, {0, 4}, {1, 0}, {4, 0}, {4, 1}, {1, 4}}};
    for (Int16 turn = 0; turn < 6; ++turn) {
        const CubeState before = NumberedCube();
        const CubeState expected =
            PhysicalTurn(before, Cross(Frames[fromOnto[turn].first].normal, Frames[fromOnto[turn].second].normal),
                         [](Vec) { return true; });
        CubeState actual = before;
        actual.ApplyTurn(turn);
        EXPECT_EQ(actual, expected) << "turn " << turn << " differs at" << Differences(actual, expected);
    }
}

TEST(GeometryTest, FaceTurnsGoTheStatedWayAsSeenFromOutside)
{
    for (const CubeFace face : AllCubeFaces) {
        const Vec normal = Frames[FaceIndex(face)].normal;
        const auto onFace = [&](Vec cubie) { return Dot(cubie, normal) == 3; };
        const CubeState before = NumberedCube();
        // Counter-clockwise from outside is a positive turn about the outward normal; only the
        // face's own stickers move, not the rim of its layer.
        CubeState expectedForward = before;
        CubeState expectedBack = before;
        const CubeState forwardWholeLayer = PhysicalTurn(before, normal, onFace);
        const CubeState backWholeLayer = PhysicalTurn(before, -1 * normal, onFace);
        for (Int16 tile = 0; tile < CubeState::TileCount; ++tile) {
            expectedForward.SetCube(face, tile, forwardWholeLayer.Cube(face, tile));
            expectedBack.SetCube(face, tile, backWholeLayer.Cube(face, tile));
        }
        CubeState forward = before;
        forward.TurnFace(face);
        CubeState back = before;
        back.TurnFaceBack(face);
        EXPECT_EQ(forward, expectedForward)
            << "TurnFace(" << FaceIndex(face) << ") differs at" << Differences(forward, expectedForward);
        EXPECT_EQ(back, expectedBack) << "TurnFaceBack(" << FaceIndex(face) << ") differs at"
                                      << Differences(back, expectedBack);
    }
}

struct Edge {
    int firstFace;
    int secondFace;
    std::array<std::pair<int, int>, 4> tiles;
};

TEST(GeometryTest, EdgeTableTilesMeetAcrossTheirEdge)
{
    const std::vector<Edge> edges {
        {0, 4, {{{0, 12}, {1, 13}, {2, 14}, {3, 15}}}},     {0, 5, {{{12, 0}, {13, 1}, {14, 2}, {15, 3}}}},
        {0, 3, {{{0, 3}, {4, 7}, {8, 11}, {12, 15}}}},      {0, 1, {{{3, 0}, {7, 4}, {11, 8}, {15, 12}}}},
        {1, 4, {{{0, 15}, {1, 11}, {2, 7}, {3, 3}}}},       {1, 5, {{{12, 3}, {13, 7}, {14, 11}, {15, 15}}}},
        {1, 2, {{{3, 0}, {7, 4}, {11, 8}, {15, 12}}}},      {2, 4, {{{0, 3}, {1, 2}, {2, 1}, {3, 0}}}},
        {2, 5, {{{12, 15}, {13, 14}, {14, 13}, {15, 12}}}}, {2, 3, {{{3, 0}, {7, 4}, {11, 8}, {15, 12}}}},
        {3, 4, {{{0, 0}, {1, 4}, {2, 8}, {3, 12}}}},        {3, 5, {{{12, 12}, {13, 8}, {14, 4}, {15, 0}}}},
    };
    for (const Edge& edge : edges) {
        for (const auto& [first, second] : edge.tiles) {
            EXPECT_EQ(CubieOf(edge.firstFace, first), CubieOf(edge.secondFace, second))
                << "face " << edge.firstFace << " tile " << first << " ~ face " << edge.secondFace << " tile "
                << second;
        }
    }

    // The top end of the front edge, where the window's three faces meet.
    EXPECT_EQ(CubieOf(4, 15), CubieOf(0, 3));
    EXPECT_EQ(CubieOf(0, 3), CubieOf(1, 0));
}

} // namespace
