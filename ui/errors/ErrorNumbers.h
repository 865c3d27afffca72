#pragma once

#include "Int16.h"

// The error numbers the About window can meet, without Qt, so the plain arithmetic that throws them needs none;
// ErrorCatalogue.h gives their texts.
namespace ErrorCatalogue {

// A 16-bit member of the animation left its range.
inline constexpr Int16 Overflow = 6;
// Memory ran out.
inline constexpr Int16 OutOfMemory = 7;
// Something failed that carries no number of its own.
inline constexpr Int16 InternalError = 51;
// A panel refused a value for one of its properties, or could not give one.
inline constexpr Int16 InvalidPropertyValue = 380;

} // namespace ErrorCatalogue
