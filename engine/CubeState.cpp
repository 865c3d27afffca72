#include "CubeState.h"
