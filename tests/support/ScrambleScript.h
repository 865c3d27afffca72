#pragma once

#include "CubeFixtures.h"
#include "CubeState.h"
#include "ScriptedRandomSource.h"

#include <array>
#include <vector>

// The draws of one scramble, in the order the game takes them: three whole-cube turns (below 4),
// the seed of the previous move (below 24), then one successor-table index (below 16) per move.
struct ScrambleScript {
    std::array<int, 3> turns;
    int seedDraw;
    std::vector<int> moveIndices;

    // Appends this scramble's draws to a scripted source.
    void PushTo(ScriptedRandomSource& source) const
    {
        for (const int turn : turns) {
            source.Push(turn, 4);
        }
        source.Push(seedDraw, 24);
        for (const int index : moveIndices) {
            source.Push(index, 16);
        }
    }

    // The solved cube after this scramble's whole-cube turns and then the given layer moves.
    CubeState CubeAfter(const std::vector<Int16>& moves) const
    {
        CubeState cube = SolvedCube();
        for (const int turn : turns) {
            cube.ApplyTurn(static_cast<Int16>(turn));
        }
        for (const Int16 move : moves) {
            cube.ApplyMove(move);
        }
        return cube;
    }
};
