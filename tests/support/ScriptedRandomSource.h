#pragma once

#include "RandomSource.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

// A random source that returns the values it is given, in order, so every draw in a test is exact.
// Past the end of its script it returns 0 and counts the overrun, which a test can assert on.
class ScriptedRandomSource final : public RandomSource {
public:
    ScriptedRandomSource() = default;
    ScriptedRandomSource(std::initializer_list<float> values) : values_(values) {}

    // Returns a value r with floor(r * below) == draw, safely inside the draw's interval.
    static float For(int draw, int below) { return static_cast<float>((draw + 0.5) / below); }

    // Appends a value that makes the next draw below `below` come out as `draw`.
    void Push(int draw, int below) { values_.push_back(For(draw, below)); }

    // Appends a raw value.
    void PushValue(float value) { values_.push_back(value); }

    void Reseed() override
    {
        ++reseeds_;
        consumedAtLastReseed_ = next_;
    }

    float Next() override
    {
        if (next_ < values_.size()) {
            return values_[next_++];
        }
        ++overruns_;
        return 0.0F;
    }

    std::size_t Consumed() const { return next_; }
    std::size_t Remaining() const { return values_.size() - next_; }
    int Reseeds() const { return reseeds_; }
    int Overruns() const { return overruns_; }

    // How many values had been taken when Reseed was last called (0 if never).
    std::size_t ConsumedAtLastReseed() const { return consumedAtLastReseed_; }

private:
    std::vector<float> values_;
    std::size_t next_ = 0;
    int reseeds_ = 0;
    int overruns_ = 0;
    std::size_t consumedAtLastReseed_ = 0;
};
