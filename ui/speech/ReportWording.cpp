#include "ReportWording.h"

#include "LayerTrace.h"
#include "PlayReport.h"
#include "PuzzleWindowText.h"
#include "TurnButtonWords.h"

#include <QStringList>

namespace {

// The button's name as a sentence of its own.
QString Sentence(const QString& name)
{
    return name + QLatin1Char('.');
}

// A layer move as its button is named.
QString LayerButton(Int16 move)
{
    return TurnButtonWords::ForLayerMove(move).name;
}

} // namespace

ReportWording::ReportWording(const CubeWording& cube) : cube_(cube)
{}

QString ReportWording::Win()
{
    return PuzzleWindowText::tr("You did it!");
}

QString ReportWording::LayerMove(Int16 move, const CubeSight& sight) const
{
    // The strips the layer crossed, as they read now, then a visible face that turned with it.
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

QString ReportWording::Words(const PlayReport& report, const CubeSight& sight) const
{
    QStringList sentences;
    const bool layerMove = report.action == PlayReport::Action::LayerMove || report.action == PlayReport::Action::Hint;
    if (layerMove && report.solved)
        sentences << Win();
    switch (report.action) {
    case PlayReport::Action::LayerMove:
        sentences << Sentence(LayerButton(report.move)) << LayerMove(report.move, sight);
        break;
    case PlayReport::Action::Hint:
        // %1 which hint, %2 how many the game has, %3 the move it made, as its button is named.
        sentences << PuzzleWindowText::tr("Hint %1 of %2, %3.")
                         .arg(report.hint)
                         .arg(report.hints)
                         .arg(LayerButton(report.move))
                  << LayerMove(report.move, sight);
        break;
    case PlayReport::Action::CubeTurn:
        sentences << Sentence(TurnButtonWords::ForCubeTurn(report.move).name) << cube_.Compact(sight);
        break;
    case PlayReport::Action::StartOver:
        sentences << PuzzleWindowText::tr("Back to the start, hints on.") << cube_.Compact(sight);
        break;
    case PlayReport::Action::NewGame:
        sentences << PuzzleWindowText::tr("New game, %n random rotations.", nullptr, report.rotationCount)
                  << cube_.Compact(sight);
        break;
    }
    if (report.TurnedHintsOff())
        sentences << PuzzleWindowText::tr("Hints off until Start Over.");
    return sentences.join(QLatin1Char(' '));
}
