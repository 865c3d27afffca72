#pragma once

#include "RandomSource.h"

#include <cstdint>
#include <random>

// Returns k / 2^24 for the top 24 bits k of the generator's next output, as the game's own source does.
inline float Draw24Bits(std::mt19937& generator)
{
    constexpr float scale = 1.0F / 16777216.0F;
    return static_cast<float>(generator() >> 8) * scale;
}

// A random source for long runs that must repeat: seeded once, and Reseed leaves it alone, so every draw
// of the run follows from the one seed.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint32_t seed) : generator_(seed) {}

    void Reseed() override {}

    float Next() override { return Draw24Bits(generator_); }

private:
    std::mt19937 generator_;
};
