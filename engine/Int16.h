#pragma once

#include <cstdint>

// Every number of the engine and every tile cell is a 16-bit signed integer.
using Int16 = std::int16_t;
