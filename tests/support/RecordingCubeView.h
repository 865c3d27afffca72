#pragma once

#include "CubeState.h"
#include "CubeView.h"
#include "PlayReport.h"

#include <optional>
#include <vector>

// A view that draws nothing and remembers what the engine told it, in order.
class RecordingCubeView final : public CubeView {
public:
    enum class Call { RedrawCube, ShowYouWon, HideYouWon, EnableSolve, DisableSolve, Report };

    void RedrawCube(const CubeState& cube) override
    {
        ++redraws_;
        lastDrawn_ = cube;
        calls_.push_back(Call::RedrawCube);
    }

    void SetYouWonVisible(bool visible) override
    {
        youWonVisible_ = visible;
        calls_.push_back(visible ? Call::ShowYouWon : Call::HideYouWon);
    }

    void SetSolveEnabled(bool enabled) override
    {
        solveEnabled_ = enabled;
        calls_.push_back(enabled ? Call::EnableSolve : Call::DisableSolve);
    }

    void Report(const PlayReport& report, const CubeState& cube) override
    {
        reports_.push_back(report);
        reportedCubes_.push_back(cube);
        calls_.push_back(Call::Report);
    }

    // Every report told so far, first first.
    const std::vector<PlayReport>& Reports() const { return reports_; }

    // The cube as each report left it, in the same order.
    const std::vector<CubeState>& ReportedCubes() const { return reportedCubes_; }

    // Number of RedrawCube calls so far.
    int Redraws() const { return redraws_; }

    // The cube as it was last drawn (all zero before the first redraw).
    const CubeState& LastDrawn() const { return lastDrawn_; }

    // The win label's last visibility; empty while it was never set.
    std::optional<bool> YouWonVisible() const { return youWonVisible_; }

    // Next Hint's last enabled state; empty while it was never set.
    std::optional<bool> SolveEnabled() const { return solveEnabled_; }

    // Every call since construction or the last ClearCalls, first call first.
    const std::vector<Call>& Calls() const { return calls_; }

    // Forgets the call sequence (the counters and last states stay).
    void ClearCalls() { calls_.clear(); }

private:
    int redraws_ = 0;
    CubeState lastDrawn_;
    std::optional<bool> youWonVisible_;
    std::optional<bool> solveEnabled_;
    std::vector<Call> calls_;
    std::vector<PlayReport> reports_;
    std::vector<CubeState> reportedCubes_;
};
