/*
 * Builds the translated name and description of the puzzle's turn buttons. A layer move is split
 * by CubeState into axis, layer and direction, which choose a sentence pattern and the numbers put
 * into it. A whole-cube turn has no numbers, so its two texts come ready-made from a table and are
 * translated when asked for. Nothing is kept between calls.
 */
#include "TurnButtonWords.h"

#include "CubeState.h"
#include "PuzzleWindowText.h"

#include <array>

namespace {

// Holds untranslated literals: the English source is also the key by which the translation is
// looked up.
struct CubeTurnText {
    const char* name;
    const char* description;
};

// The position in the table is the button's index, so reordering the entries would give buttons
// each other's words. The macro only marks a literal for translation and leaves it in English.
const std::array<CubeTurnText, 6> CubeTurnTexts {{
    {QT_TRANSLATE_NOOP("frmQuarvex", "Cube: left to right"),
     QT_TRANSLATE_NOOP("frmQuarvex", "Turn the whole cube: the left face to the right, the back-left face into view")},
    {QT_TRANSLATE_NOOP("frmQuarvex", "Cube: left to top"),
     QT_TRANSLATE_NOOP("frmQuarvex", "Turn the whole cube: the left face up to the top, the bottom face into view")},
    {QT_TRANSLATE_NOOP("frmQuarvex", "Cube: right to left"),
     QT_TRANSLATE_NOOP("frmQuarvex", "Turn the whole cube: the right face to the left, the back-right face into view")},
    {QT_TRANSLATE_NOOP("frmQuarvex", "Cube: top to left"),
     QT_TRANSLATE_NOOP("frmQuarvex",
                       "Turn the whole cube: the top face down to the left, the back-right face into view")},
    {QT_TRANSLATE_NOOP("frmQuarvex", "Cube: top to right"),
     QT_TRANSLATE_NOOP("frmQuarvex",
                       "Turn the whole cube: the top face down to the right, the back-left face into view")},
    {QT_TRANSLATE_NOOP("frmQuarvex", "Cube: right to top"),
     QT_TRANSLATE_NOOP("frmQuarvex", "Turn the whole cube: the right face up to the top, the bottom face into view")},
}};

} // namespace

// The top face is counted as seen over the left face, as the cube's spoken text counts it, so a right-face column
// meets the top face's row 5 - n.
TurnButtonWords TurnButtonWords::ForLayerMove(Int16 move)
{
    // Layers count from 0, the spoken numbers from 1: layer 0 is read as 1.
    const int n = CubeState::LayerOf(move) + 1;
    // Right column 1, next to the left face, gives 5 - 1 = 4, the top row along that face; column
    // 4 gives row 1, at the back.
    const int topRow = 5 - n;
    const bool forward = CubeState::IsForward(move);
    const CubeState::Axis axis = CubeState::AxisOf(move);
    if (axis == CubeState::Axis::Rows) {
        if (forward)
            return {PuzzleWindowText::tr("Row %1 to the right").arg(n),
                    PuzzleWindowText::tr("Turn row %1 of the left face onto the right face").arg(n)};
        return {PuzzleWindowText::tr("Row %1 to the left").arg(n),
                PuzzleWindowText::tr("Turn row %1 of the right face onto the left face").arg(n)};
    }
    if (axis == CubeState::Axis::LeftColumns) {
        if (forward)
            return {
                PuzzleWindowText::tr("Left column %1 up").arg(n),
                PuzzleWindowText::tr("Turn column %1 of the left face up onto the top face, where it stays column %1")
                    .arg(n)};
        return {PuzzleWindowText::tr("Left column %1 down").arg(n),
                PuzzleWindowText::tr(
                    "Turn column %1 of the top face, the strip above column %1 of the left face, down onto it")
                    .arg(n)};
    }
    // The axis left over is that of the right face's columns.
    if (forward)
        return {PuzzleWindowText::tr("Right column %1 up").arg(n),
                PuzzleWindowText::tr("Turn column %1 of the right face up onto the top face, where it becomes row %2")
                    .arg(n)
                    .arg(topRow)};
    // arg fills the lowest-numbered marker first, so n goes in before topRow although %2 stands
    // earlier in the sentence.
    return {
        PuzzleWindowText::tr("Right column %1 down").arg(n),
        PuzzleWindowText::tr("Turn row %2 of the top face, the strip above column %1 of the right face, down onto it")
            .arg(n)
            .arg(topRow)};
}

TurnButtonWords TurnButtonWords::ForCubeTurn(Int16 index)
{
    // An index outside 0 to 5 throws std::out_of_range here.
    const CubeTurnText& text = CubeTurnTexts.at(index);
    return {PuzzleWindowText::tr(text.name), PuzzleWindowText::tr(text.description)};
}
