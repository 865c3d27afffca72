/*
 * Gathers the translated words of the cube's spoken text into a CubeWords of standard strings,
 * leaving the numbered places unfilled. The values are given by position, so their order must
 * match the members of CubeWords.
 */
#include "SpokenCubeWords.h"

#include "PuzzleWindowText.h"

CubeWords SpokenCubeWords()
{
    // toStdString encodes the text as UTF-8, so accented letters take more than one byte.
    const auto word = [](const QString& text) { return text.toStdString(); };
    return {{word(PuzzleWindowText::tr("blue")), word(PuzzleWindowText::tr("green")),
             word(PuzzleWindowText::tr("cyan")), word(PuzzleWindowText::tr("red")),
             word(PuzzleWindowText::tr("magenta")), word(PuzzleWindowText::tr("yellow"))},
            {word(PuzzleWindowText::tr("Top face, row %1: %2, %3, %4, %5.")),
             word(PuzzleWindowText::tr("Left face, row %1: %2, %3, %4, %5.")),
             word(PuzzleWindowText::tr("Right face, row %1: %2, %3, %4, %5."))},
            word(PuzzleWindowText::tr("The cube is solved.")),
            word(PuzzleWindowText::tr("The cube is not solved yet."))};
}
