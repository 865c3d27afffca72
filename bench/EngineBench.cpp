// ns per DoMove for each axis class and per TurnCube, with a view that draws nothing, so the figures
// are the engine's own cost. Every class should stay within 1.5x of a row move.
#include "ClockRandomSource.h"
#include "CubeState.h"
#include "CubeView.h"
#include "PlayReport.h"
#include "Puzzle.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

namespace {

class NoDrawingView final : public CubeView {
public:
    void RedrawCube(const CubeState& cube) override { benchmark::DoNotOptimize(&cube); }
    void SetYouWonVisible(bool visible) override { benchmark::DoNotOptimize(visible); }
    void ShowHints(HintState hints) override { benchmark::DoNotOptimize(hints); }
    void Report(const PlayReport& report, const CubeState& /*cube*/) override { benchmark::DoNotOptimize(&report); }
};

using EightMoves = std::array<Int16, 8>;

constexpr EightMoves RowMoves {0, 1, 2, 3, 8, 9, 10, 11};
constexpr EightMoves LeftColumnMoves {4, 5, 6, 7, 12, 13, 14, 15};
constexpr EightMoves RightColumnMoves {16, 17, 18, 19, 24, 25, 26, 27};

// Cycles through the class's eight moves from a scrambled cube, so the solved test runs its usual
// short course rather than the full one of a solved cube.
// cppcheck-suppress constParameter ; the benchmark loop needs the non-const State
void DoMoves(benchmark::State& state, const EightMoves& moves)
{
    NoDrawingView view;
    ClockRandomSource random;
    Puzzle puzzle(view, random);
    puzzle.SetRotationCount(Puzzle::MaxRotationCount);
    puzzle.NewGame();
    std::size_t next = 0;
    for (auto _ : state) {
        puzzle.DoMove(moves[next]);
        next = (next + 1) % moves.size();
        benchmark::ClobberMemory();
    }
}

void BM_DoMoveRow(benchmark::State& state)
{
    DoMoves(state, RowMoves);
}
void BM_DoMoveLeftColumn(benchmark::State& state)
{
    DoMoves(state, LeftColumnMoves);
}
void BM_DoMoveRightColumn(benchmark::State& state)
{
    DoMoves(state, RightColumnMoves);
}

void BM_TurnCube(benchmark::State& state)
{
    NoDrawingView view;
    ClockRandomSource random;
    Puzzle puzzle(view, random);
    puzzle.NewGame();
    Int16 turn = 0;
    for (auto _ : state) {
        puzzle.TurnCube(turn);
        turn = static_cast<Int16>((turn + 1) % 6);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_DoMoveRow);
BENCHMARK(BM_DoMoveLeftColumn);
BENCHMARK(BM_DoMoveRightColumn);
BENCHMARK(BM_TurnCube);

} // namespace
