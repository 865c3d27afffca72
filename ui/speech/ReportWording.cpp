#include "ReportWording.h"

#include "CubeSight.h"
#include "CubeState.h"
#include "LayerTrace.h"
#include "PlayReport.h"
#include "PuzzleWindowText.h"

#include <QStringList>

#include <utility>

namespace {

// The button's name as a sentence of its own.
QString Sentence(const QString& name)
{
    return name + QLatin1Char('.');
}

} // namespace

ReportWording::ReportWording(const CubeWording& cube, ButtonName layerButton, ButtonName cubeButton, QString win)
    : cube_(cube),
      layerButton_(std::move(layerButton)),
      cubeButton_(std::move(cubeButton)),
      win_(std::move(win))
{}

QString ReportWording::LayerMove(Int16 move, const CubeState& cube) const
{
    // The strips the layer crossed, as they read now, then a visible face that turned with it.
    const CubeSight sight(cube);
    const LayerTrace trace(move);
    QStringList sentences;
    for (const LayerTrace::Crossing& crossing : trace.Crossings()) {
        const CubeSight::Band strip {crossing.strip, crossing.index, crossing.index,
                                     sight.StripColours(crossing.face, crossing.strip, crossing.index)};
        sentences << cube_.FaceSentence(crossing.face, {.strip = crossing.strip, .bands = {strip}});
    }
    for (const CubeSight::Face face : CubeSight::Faces) {
        if (CubeSight::Shown(face) == trace.TurnedFace())
            sentences << cube_.TurnedFaceSentence(face, sight.Read(face));
    }
    return sentences.join(QLatin1Char(' '));
}

QString ReportWording::Words(const PlayReport& report, const CubeState& cube) const
{
    QStringList sentences;
    const bool layerMove = report.action == PlayReport::Action::LayerMove || report.action == PlayReport::Action::Hint;
    if (layerMove && report.solved)
        sentences << win_;
    switch (report.action) {
    case PlayReport::Action::LayerMove:
        sentences << Sentence(layerButton_(report.move)) << LayerMove(report.move, cube);
        break;
    case PlayReport::Action::Hint:
        // %1 which hint, %2 how many the game has, %3 the move it made, as its button is named.
        sentences << PuzzleWindowText::tr("Hint %1 of %2, %3.")
                         .arg(report.hint)
                         .arg(report.hints)
                         .arg(layerButton_(report.move))
                  << LayerMove(report.move, cube);
        break;
    case PlayReport::Action::CubeTurn:
        sentences << Sentence(cubeButton_(report.move)) << cube_.Compact(CubeSight(cube));
        break;
    case PlayReport::Action::StartOver:
        sentences << PuzzleWindowText::tr("Back to the start, hints on.") << cube_.Compact(CubeSight(cube));
        break;
    case PlayReport::Action::NewGame:
        sentences << PuzzleWindowText::tr("New game, %n random rotations.", nullptr, report.rotationCount)
                  << cube_.Compact(CubeSight(cube));
        break;
    }
    if (report.hintsTurnedOff)
        sentences << PuzzleWindowText::tr("Hints off until Start Over.");
    return sentences.join(QLatin1Char(' '));
}
