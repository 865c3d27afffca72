#pragma once

#include "RandomSource.h"

#include <cstdint>
#include <random>

// A random source for long runs that must repeat: seeded once, and Reseed leaves it alone, so every draw
// of the run follows from the one seed.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint32_t seed) : generator_(seed) {}

    void Reseed() override {}

    float Next() override { return FromTop24Bits(generator_()); }

private:
    std::mt19937 generator_;
};
