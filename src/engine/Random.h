#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Singleton.h"

namespace lumarix {

/// The one source of chance. The same seed gives the same draws on every machine.
class Random : public Singleton<Random> {
public:
    explicit Random(std::optional<uint64_t> seed);

    /// From `min` up to, but not including, `max`.
    static int Range(int min, int max);
    static double Range(double min, double max) { return min + (max - min) * Value(); }
    /// From 0 up to, but not including, 1.
    static double Value();
    /// In the lower-case, hyphenated form of 36 characters.
    static std::string Guid();

    template <class T>
    static void Shuffle(std::vector<T>& items) {
        for (int count = static_cast<int>(items.size()); count > 1; --count)
            std::swap(items[count - 1], items[Range(0, count)]);
    }

private:
    uint64_t Next();

    uint64_t state;
};

}  // namespace lumarix
