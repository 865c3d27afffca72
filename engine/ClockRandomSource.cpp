#include "ClockRandomSource.h"

#include <chrono>

ClockRandomSource::ClockRandomSource()
{
    Reseed();
}

void ClockRandomSource::Reseed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    generator_.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

float ClockRandomSource::Next()
{
    // 24 bits fit a float's mantissa, so k / 2^24 is exact and never rounds up to 1.
    constexpr float scale = 1.0F / 16777216.0F;
    return static_cast<float>(generator_() >> 8) * scale;
}
