#pragma once

#include "Int16.h"

// The program's one source of uniform random numbers; injected so tests can script it.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Reseeds the source from the clock (a scripted source may only count the call).
    virtual void Reseed() = 0;

    // Returns the next single-precision value r = k / 2^24, 0 <= r < 1.
    virtual float Next() = 0;

    // Returns floor(double(Next()) * below): a whole number from 0 to below - 1.
    Int16 DrawBelow(Int16 below) { return static_cast<Int16>(static_cast<double>(Next()) * below); }
};
