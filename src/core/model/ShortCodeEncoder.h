#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumarix {

/// What a reward link grants, and around which day.
struct RewardCode {
    bool operator==(const RewardCode&) const = default;

    char kind = 0;   ///< 'c' coins, 't' hints, 'e' energy.
    int amount = 0;  ///< 24 bits.
    int date = 0;    ///< As the number yyyyMMdd.
};

/// Packs a reward into a short code and back. Issuer and game share the mask that scrambles it.
/// A reward's path is its readable form, "c_100_20270314".
class ShortCodeEncoder {
public:
    static constexpr std::string_view Base62Chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    explicit ShortCodeEncoder(std::uint64_t mask) : XorKey(mask) {}

    /// These two throw when the reward does not fit into a code.
    std::string Encode(const RewardCode& reward) const;
    std::string EncodeFromPath(const std::string& path) const;

    RewardCode Decode(std::string_view hash) const;
    std::string DecodeToPath(std::string_view hash) const;

    static std::string ToBase62(std::uint64_t value);
    /// 0 for a text with a foreign character in it.
    static std::uint64_t FromBase62(std::string_view str);

private:
    std::uint64_t XorKey;
};

}  // namespace lumarix
