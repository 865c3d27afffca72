/*
 * Computes in long long and leaves the range check and the narrowing to From.
 */
#include "CheckedInt16.h"

#include "ErrorNumbers.h"
#include "NumberedError.h"

#include <limits>

Int16 CheckedInt16::From(long long value)
{
    if (value < std::numeric_limits<Int16>::min() || value > std::numeric_limits<Int16>::max())
        throw NumberedError(ErrorCatalogue::Overflow);
    return static_cast<Int16>(value);
}

Int16 CheckedInt16::Add(Int16 a, Int16 b)
{
    return From(static_cast<long long>(a) + b);
}

Int16 CheckedInt16::Negate(Int16 a)
{
    // Widened before negating: -32768 gives 32768, which From refuses.
    return From(-static_cast<long long>(a));
}
