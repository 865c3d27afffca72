#pragma once

#include "Int16.h"

// 16-bit signed arithmetic in which an overflow is an error: each function throws
// NumberedError(ErrorCatalogue::Overflow) instead of wrapping.
namespace CheckedInt16 {

// Returns value when it fits 16 bits.
Int16 From(long long value);

// Returns a + b.
Int16 Add(Int16 a, Int16 b);

// Returns -a (fails for -32768).
Int16 Negate(Int16 a);

} // namespace CheckedInt16
