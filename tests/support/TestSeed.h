#pragma once

#include <cstdint>
#include <cstdlib>

// Returns QUARVEX_TEST_SEED when it is set, else the run's fixed seed, so any failure can be repeated.
inline std::uint32_t TestSeed(std::uint32_t fixed)
{
    const char* fromEnvironment = std::getenv("QUARVEX_TEST_SEED");
    return fromEnvironment != nullptr ? static_cast<std::uint32_t>(std::strtoul(fromEnvironment, nullptr, 10)) : fixed;
}
