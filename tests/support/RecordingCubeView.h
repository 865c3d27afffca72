#pragma once

#include "CubeState.h"
#include "CubeView.h"
#include "PlayReport.h"

#include <optional>
#include <vector>

// The one fake window of the engine: draws nothing, and records what the engine told it, in order (each call, the
// reports with the cube each left) and the last state of each thing it shows.
class RecordingCubeView final : public CubeView {
public:
    enum class Call { RedrawCube, ShowYouWon, HideYouWon, HintsArmed, HintsUsedUp, HintsLeftThePath, Report };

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

    void ShowHints(HintState hints) override
    {
        hints_ = hints;
        switch (hints) {
        case HintState::Armed: calls_.push_back(Call::HintsArmed); break;
        case HintState::UsedUp: calls_.push_back(Call::HintsUsedUp); break;
        case HintState::LeftThePath: calls_.push_back(Call::HintsLeftThePath); break;
        }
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

    // The hint state last shown; empty while none was.
    std::optional<HintState> Hints() const { return hints_; }

    // Every call since construction or the last ClearCalls, first call first.
    const std::vector<Call>& Calls() const { return calls_; }

    // Forgets the call sequence and the reports (the counters and last states stay), so a long run keeps little.
    void ClearCalls()
    {
        calls_.clear();
        reports_.clear();
        reportedCubes_.clear();
    }

private:
    int redraws_ = 0;
    CubeState lastDrawn_;
    std::optional<bool> youWonVisible_;
    std::optional<HintState> hints_;
    std::vector<Call> calls_;
    std::vector<PlayReport> reports_;
    std::vector<CubeState> reportedCubes_;
};
