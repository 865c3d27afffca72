#pragma once

#include "Int16.h"

#include <array>
#include <string>
#include <vector>

class CubeState;

// The words the spoken cube is made of, in the player's language (UTF-8). The window fills them in from its
// translations; every pattern is a whole sentence with numbered places %1, %2, ... that a language may order
// as it needs, so no sentence is glued together from pieces.
struct CubeWords {
    // The face colours by colour code 9 to 14: blue, green, cyan, red, magenta, yellow.
    std::array<std::string, 6> colours;
    // One row of the top, the left and the right face, in this order: %1 the row number (1 to 4),
    // %2 to %5 its colours from left to right.
    std::array<std::string, 3> rowPatterns;
    // The last line: whether every face shows a single colour.
    std::string solved;
    std::string notSolved;
};

// What a screen reader reads for the cube picture: the four rows of the top, the left and the right face,
// one line each, then whether the cube is solved. Rows and columns are counted as the player sees them and
// as the layer buttons name them: on the side faces row 1 is the top row and column 1 the leftmost; the top
// face is read as seen over the left face, its row 1 at the back and its columns those of the left face.
class CubeDescription {
public:
    // Returns the text for the cube as it is now, lines separated by '\n'.
    static std::string Describe(const CubeState& cube, const CubeWords& words);

    // Returns the pattern with %1 to %9 replaced by the arguments (a place without an argument, or any other
    // '%', stays as it is). Replacements are not searched again, so an argument may itself contain '%'.
    static std::string Fill(const std::string& pattern, const std::vector<std::string>& arguments);
};
