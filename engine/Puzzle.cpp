#include "Puzzle.h"
