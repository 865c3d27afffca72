#include "TurnButtonWords.h"

#include "CubeState.h"
#include "LayerTrace.h"
#include "PuzzleWindowText.h"

#include <array>

namespace {

struct CubeTurnText {
    const char* name;
    const char* description;
    const char* toolTip;
};

const std::array<CubeTurnText, 6> CubeTurnTexts {{
    {QT_TRANSLATE_NOOP("frmQuarvex", "Cube left to right"),
     QT_TRANSLATE_NOOP("frmQuarvex",
                       "Turns the whole cube, the left face to the right and the back left face into view"),
     QT_TRANSLATE_NOOP("frmQuarvex", "Turn the whole cube: the left face to the right, the back-left face into view")},
    {QT_TRANSLATE_NOOP("frmQuarvex", "Cube left to top"),
     QT_TRANSLATE_NOOP("frmQuarvex", "Turns the whole cube, the left face up to the top and the bottom face into view"),
     QT_TRANSLATE_NOOP("frmQuarvex", "Turn the whole cube: the left face up to the top, the bottom face into view")},
    {QT_TRANSLATE_NOOP("frmQuarvex", "Cube right to left"),
     QT_TRANSLATE_NOOP("frmQuarvex",
                       "Turns the whole cube, the right face to the left and the back right face into view"),
     QT_TRANSLATE_NOOP("frmQuarvex", "Turn the whole cube: the right face to the left, the back-right face into view")},
    {QT_TRANSLATE_NOOP("frmQuarvex", "Cube top to left"),
     QT_TRANSLATE_NOOP("frmQuarvex",
                       "Turns the whole cube, the top face down to the left and the back right face into view"),
     QT_TRANSLATE_NOOP("frmQuarvex",
                       "Turn the whole cube: the top face down to the left, the back-right face into view")},
    {QT_TRANSLATE_NOOP("frmQuarvex", "Cube top to right"),
     QT_TRANSLATE_NOOP("frmQuarvex",
                       "Turns the whole cube, the top face down to the right and the back left face into view"),
     QT_TRANSLATE_NOOP("frmQuarvex",
                       "Turn the whole cube: the top face down to the right, the back-left face into view")},
    {QT_TRANSLATE_NOOP("frmQuarvex", "Cube right to top"),
     QT_TRANSLATE_NOOP("frmQuarvex",
                       "Turns the whole cube, the right face up to the top and the bottom face into view"),
     QT_TRANSLATE_NOOP("frmQuarvex", "Turn the whole cube: the right face up to the top, the bottom face into view")},
}};

// The face an outer layer turns with it, as a sentence of its own; which way only for a face in view.
QString TurnedFaceSentence(const LayerTrace& trace)
{
    const bool clockwise = trace.TurnsClockwise();
    switch (*trace.TurnedFace()) {
    case CubeFace::Left:
        if (clockwise) {
            //: "it" is the row or column the button moves
            return PuzzleWindowText::tr("The left face turns with it, a quarter turn clockwise.");
        }
        //: "it" is the row or column the button moves
        return PuzzleWindowText::tr("The left face turns with it, a quarter turn counterclockwise.");
    case CubeFace::Right:
        if (clockwise) {
            //: "it" is the row or column the button moves
            return PuzzleWindowText::tr("The right face turns with it, a quarter turn clockwise.");
        }
        //: "it" is the row or column the button moves
        return PuzzleWindowText::tr("The right face turns with it, a quarter turn counterclockwise.");
    case CubeFace::BackRight:
        //: "it" is the row or column the button moves
        return PuzzleWindowText::tr("The back right face turns with it.");
    case CubeFace::BackLeft:
        //: "it" is the row or column the button moves
        return PuzzleWindowText::tr("The back left face turns with it.");
    case CubeFace::Top:
        if (clockwise) {
            //: "it" is the row or column the button moves
            return PuzzleWindowText::tr("The top face turns with it, a quarter turn clockwise.");
        }
        //: "it" is the row or column the button moves
        return PuzzleWindowText::tr("The top face turns with it, a quarter turn counterclockwise.");
    case CubeFace::Bottom:
        //: "it" is the row or column the button moves
        return PuzzleWindowText::tr("The bottom face turns with it.");
    }
    return {};
}

// What the layer moves where, the strip that comes into view included, and which end of a strip that changes
// direction lands where.
QString LayerDescription(Int16 move)
{
    const int n = CubeState::LayerOf(move) + 1;
    const int topRow = 5 - n;
    const bool forward = CubeState::IsForward(move);
    switch (CubeState::AxisOf(move)) {
    case CubeState::Axis::Rows:
        if (forward) {
            //: %1 the row, 1 to 4, the same on both faces
            return PuzzleWindowText::tr("Moves row %1 of the left face onto the right face, the right face's row "
                                        "onto the back right face, and the back left face's row onto the left face.")
                .arg(n);
        }
        //: %1 the row, 1 to 4, the same on both faces
        return PuzzleWindowText::tr("Moves row %1 of the right face onto the left face, the left face's row onto the "
                                    "back left face, and the back right face's row onto the right face.")
            .arg(n);
    case CubeState::Axis::LeftColumns:
        if (forward) {
            //: %1 the column, 1 to 4, the same on the left face and the top face
            return PuzzleWindowText::tr("Moves column %1 of the left face up onto the top face, its upper end to the "
                                        "back, and the bottom face's column up onto the left face.")
                .arg(n);
        }
        //: %1 the column, 1 to 4, the same on the top face and the left face
        return PuzzleWindowText::tr("Moves column %1 of the top face down onto the left face, its back end to the "
                                    "top, and the left face's column down onto the bottom face.")
            .arg(n);
    case CubeState::Axis::RightColumns: break;
    }
    if (forward) {
        //: %1 the column of the right face, 1 to 4, %2 the row of the top face it becomes (5 minus %1)
        return PuzzleWindowText::tr("Moves column %1 of the right face up onto the top face as row %2, its upper end "
                                    "to the left, and the bottom face's row up onto the right face.")
            .arg(n)
            .arg(topRow);
    }
    //: %1 the column of the right face it becomes, 1 to 4, %2 the row of the top face (5 minus %1)
    return PuzzleWindowText::tr("Moves row %2 of the top face down onto the right face as column %1, its left end to "
                                "the top, and the right face's column down onto the bottom face.")
        .arg(n)
        .arg(topRow);
}

} // namespace

// The top face is counted as seen over the left face, as the cube's spoken text counts it, so a right-face column
// meets the top face's row 5 - n.
TurnButtonWords TurnButtonWords::ForLayerMove(Int16 move)
{
    const int n = CubeState::LayerOf(move) + 1;
    const int topRow = 5 - n;
    const bool forward = CubeState::IsForward(move);
    const CubeState::Axis axis = CubeState::AxisOf(move);
    const LayerTrace trace(move);
    QString description = LayerDescription(move);
    if (trace.TurnedFace())
        description += QLatin1Char(' ') + TurnedFaceSentence(trace);
    if (axis == CubeState::Axis::Rows) {
        if (forward) {
            //: %1 the row, 1 to 4
            const QString name = PuzzleWindowText::tr("Row %1 to the right").arg(n);
            //: %1 the row, 1 to 4
            return {name, description, PuzzleWindowText::tr("Turn row %1 of the left face onto the right face").arg(n)};
        }
        //: %1 the row, 1 to 4
        const QString name = PuzzleWindowText::tr("Row %1 to the left").arg(n);
        //: %1 the row, 1 to 4
        return {name, description, PuzzleWindowText::tr("Turn row %1 of the right face onto the left face").arg(n)};
    }
    if (axis == CubeState::Axis::LeftColumns) {
        if (forward) {
            //: %1 the column, 1 to 4
            const QString name = PuzzleWindowText::tr("Left column %1 up").arg(n);
            //: %1 the column, 1 to 4, the same on the left face and the top face
            return {name, description,
                    PuzzleWindowText::tr("Turn column %1 of the left face up onto the top face, where it stays column "
                                         "%1")
                        .arg(n)};
        }
        //: %1 the column, 1 to 4
        const QString name = PuzzleWindowText::tr("Left column %1 down").arg(n);
        //: %1 the column, 1 to 4, the same on the top face and the left face
        return {name, description,
                PuzzleWindowText::tr(
                    "Turn column %1 of the top face, the strip above column %1 of the left face, down onto it")
                    .arg(n)};
    }
    if (forward) {
        //: %1 the column, 1 to 4
        const QString name = PuzzleWindowText::tr("Right column %1 up").arg(n);
        //: %1 the column of the right face, 1 to 4, %2 the row of the top face it becomes (5 minus %1)
        return {name, description,
                PuzzleWindowText::tr("Turn column %1 of the right face up onto the top face, where it becomes row %2")
                    .arg(n)
                    .arg(topRow)};
    }
    //: %1 the column, 1 to 4
    const QString name = PuzzleWindowText::tr("Right column %1 down").arg(n);
    //: %1 the column of the right face, 1 to 4, %2 the row of the top face above it (5 minus %1)
    return {
        name, description,
        PuzzleWindowText::tr("Turn row %2 of the top face, the strip above column %1 of the right face, down onto it")
            .arg(n)
            .arg(topRow)};
}

TurnButtonWords TurnButtonWords::ForCubeTurn(Int16 index)
{
    const CubeTurnText& text = CubeTurnTexts.at(index);
    return {PuzzleWindowText::tr(text.name), PuzzleWindowText::tr(text.description),
            PuzzleWindowText::tr(text.toolTip)};
}
