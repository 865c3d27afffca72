#pragma once

#include "Int16.h"

#include <cstdint>

// The program's one source of uniform random numbers; injected so tests can script it.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Reseeds the source from the clock (a scripted source may only count the call).
    virtual void Reseed() = 0;

    // Returns the next single-precision value r = k / 2^24, 0 <= r < 1.
    virtual float Next() = 0;

    // Returns k / 2^24 for the top 24 bits k of a 32-bit draw (std::mt19937's): what every source built on one
    // returns from Next. 24 bits fit a float's mantissa, so the value is exact and never rounds up to 1.
    static float FromTop24Bits(std::uint_fast32_t draw)
    {
        constexpr float scale = 1.0F / 16777216.0F;
        return static_cast<float>(draw >> 8) * scale;
    }

    // Returns floor(double(Next()) * below): a whole number from 0 to below - 1.
    Int16 DrawBelow(Int16 below) { return static_cast<Int16>(static_cast<double>(Next()) * below); }
};
