/*
 * Puts the help message together anew on each call, so its sentences follow the translation
 * installed at that moment, while the title is just the product name in capitals.
 */
#include "HowToPlay.h"

#include "ProductInfo.h"
#include "PuzzleWindowText.h"

QString HowToPlayText()
{
    // The first line end closes the text before it and the second leaves the empty line; nothing
    // follows the last sentence.
    const QString paragraph = QStringLiteral("\r\n\r\n");
    return ProductInfo::Name().toUpper() + paragraph +
           PuzzleWindowText::tr(
               "To solve the puzzle, rotate sections of the cube until every face of the cube is a solid color.") +
           paragraph + PuzzleWindowText::tr("Use the small buttons to rotate a section of the cube.") + paragraph +
           PuzzleWindowText::tr("Use the large buttons to rotate the entire cube.") + paragraph +
           PuzzleWindowText::tr("For some hints, first click the Start Over button, then use the Next Hint button.");
}
