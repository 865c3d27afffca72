#pragma once

#include "RandomSource.h"

#include <random>

// The game's random source: a Mersenne Twister reseeded from the high-resolution clock.
class ClockRandomSource final : public RandomSource {
public:
    ClockRandomSource();

    // Reseeds from std::chrono::high_resolution_clock.
    void Reseed() override;

    // Returns the top 24 bits of the next 32-bit output, scaled exactly to [0, 1).
    float Next() override;

private:
    std::mt19937 generator_;
};
