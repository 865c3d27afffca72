#pragma once

#include "CubeDescription.h"

// Returns the words of the cube's spoken text in the player's language (English is the source): the six colour
// names, the three faces' row lines and the two closing sentences.
CubeWords SpokenCubeWords();
