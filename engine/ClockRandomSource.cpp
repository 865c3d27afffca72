/*
 * Draws numbers from a Mersenne Twister that is seeded on construction, so Next can be called at
 * once.
 */
#include "ClockRandomSource.h"

#include <chrono>

ClockRandomSource::ClockRandomSource()
{
    Reseed();
}

void ClockRandomSource::Reseed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The shift folds the count's upper half into the seed, which keeps only 32 bits.
    generator_.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

float ClockRandomSource::Next()
{
    return FromTop24Bits(generator_());
}
