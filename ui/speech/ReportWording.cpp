#include "ReportWording.h"

#include "LayerTrace.h"
#include "PlayReport.h"
#include "PuzzleWindowText.h"
#include "TurnButtonWords.h"

#include <QStringList>

namespace {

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
    // The strip the move brought into view, as it reads now. It is the button's own layer, so only the face it came
    // onto is news; the strip it moved between the visible faces was in view already, and the face an outer layer
    // turns is the button's to say.
    const LayerTrace::Crossing incoming = LayerTrace(move).Incoming();
    return cube_.FaceSentence(incoming.face, sight.StripColours(incoming.face, incoming.strip, incoming.index));
}

QString ReportWording::Words(const PlayReport& report, const CubeSight& sight) const
{
    // Only what the action changed and what the player needs next, the win first: a move of the player's own
    // the strip it brought into view, a hint the move it made, a whole-cube turn and a new game the faces in
    // brief. The whole cube is the picture's to read.
    QStringList sentences;
    switch (report.action) {
    case PlayReport::Action::LayerMove:
        // Once the cube is solved, the win is all there is to say.
        sentences << (report.solved ? Win() : LayerMove(report.move, sight));
        break;
    case PlayReport::Action::Hint:
        if (report.solved) {
            //: The hint that solved the cube: %1 which hint, %2 how many the game has.
            sentences << Win() << PuzzleWindowText::tr("Hint %1 of %2.").arg(report.hint).arg(report.hints);
        } else {
            //: %1 which hint, %2 how many the game has, %3 the move it made, as its button is named.
            sentences << PuzzleWindowText::tr("Hint %1 of %2, %3.")
                             .arg(report.hint)
                             .arg(report.hints)
                             .arg(LayerButton(report.move));
        }
        break;
    case PlayReport::Action::CubeTurn:
        // The faces it brought into view are the news, in the picture's order, the order the new game's report
        // named them in; the picture's name says them with their names.
        sentences << cube_.Briefs(sight);
        break;
    case PlayReport::Action::StartOver:
        // The start is the position the new game's report summed up.
        sentences << PuzzleWindowText::tr("Back to the start, hints on.");
        break;
    case PlayReport::Action::NewGame:
        sentences << PuzzleWindowText::tr("New game, %n rotations.", nullptr, report.rotationCount)
                  << cube_.Summary(sight);
        break;
    }
    if (report.TurnedHintsOff())
        sentences << PuzzleWindowText::tr("Hints off.");
    return sentences.join(QLatin1Char(' '));
}
