#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

// Every choice the monkey makes, drawn from one seeded generator, so a run repeats from its seed.
class MonkeyDice {
public:
    void Seed(std::uint32_t seed) { choices_.seed(seed); }

    // Returns a whole number from 0 to below - 1.
    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(choices_); }

    template <typename T> T* PickOf(const std::vector<T*>& items)
    {
        return items[static_cast<std::size_t>(Pick(static_cast<int>(items.size())))];
    }

private:
    std::mt19937 choices_;
};
