/*
 * Derives integers, fractions and identifiers from one 64-bit state, so each draw shifts those
 * that follow it.
 */
#include "engine/Random.h"

#include <QRandomGenerator>

#include <fmt/core.h>

namespace lumarix {

Random::Random(std::optional<uint64_t> seed) : state(seed ? *seed : QRandomGenerator::system()->generate64()) {}

// The SplitMix64 generator.
uint64_t Random::Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    // An empty or reversed range gives `min` and uses up no draw.
    if (max <= min) return min;
    // Range(3, 7) adds a remainder of 0 to 3 and so gives 3 to 6.
    return min + static_cast<int>(Instance->Next() % static_cast<uint64_t>(max - min));
}

// Keeps 53 bits, as many as a double holds exactly, so rounding cannot reach 1.
double Random::Value() { return static_cast<double>(Instance->Next() >> 11) * 0x1p-53; }

std::string Random::Guid() {
    const uint64_t high = Instance->Next();
    const uint64_t low = Instance->Next();
    return fmt::format("{0:08x}-{1:04x}-4{2:03x}-{3:04x}-{4:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

}  // namespace lumarix
