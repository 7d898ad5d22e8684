/*
 * Converts a reward to a short text and back by way of one 64-bit number. The kind fills the top 8
 * bits, the amount the next 24 and the date the low 32; the number is then XORed with the mask and
 * written in base 62. Decoding undoes these steps in reverse, so both sides need the same mask.
 * The path functions only add the readable form around Encode and Decode.
 */
#include "core/model/ShortCodeEncoder.h"

#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace lumarix {
namespace {

constexpr int kKindShift = 56;
constexpr int kAmountShift = 32;
constexpr int kLargestAmount = 0xFFFFFF;

}  // namespace

std::string ShortCodeEncoder::Encode(const RewardCode& reward) const {
    // A larger amount would spill into the bits of the kind, and a negative date would set the
    // bits above its own.
    if (reward.amount < 0 || reward.amount > kLargestAmount || reward.date < 0)
        throw std::invalid_argument("The amount or the date does not fit into a code.");

    const std::uint64_t kind = static_cast<unsigned char>(reward.kind);
    const std::uint64_t amount = reward.amount;
    // Before the mask, "c_100_20270314" is 0x6300006401354CEA: 63 is 'c', 000064 is 100 and
    // 01354CEA is the date.
    return ToBase62((kind << kKindShift | amount << kAmountShift | reward.date) ^ XorKey);
}

std::string ShortCodeEncoder::EncodeFromPath(const std::string& path) const {
    std::istringstream fields(path);
    RewardCode reward;
    char first = 0;
    char second = 0;
    fields >> reward.kind >> first >> reward.amount >> second >> reward.date;
    // Reading the date must run into the end of the text, so anything after the last digit is
    // refused. A number too large for an int sets fail.
    if (fields.fail() || !fields.eof() || first != '_' || second != '_')
        throw std::invalid_argument(fmt::format("'{0}' is not of the form kind_amount_date.", path));
    return Encode(reward);
}

RewardCode ShortCodeEncoder::Decode(std::string_view hash) const {
    if (hash.empty()) return {};
    const std::uint64_t plain = FromBase62(hash) ^ XorKey;
    // The shift leaves the kind above the amount, and the 24-bit mask removes it. The date is what
    // remains in the low 32 bits.
    return {static_cast<char>(plain >> kKindShift), static_cast<int>(plain >> kAmountShift & kLargestAmount),
            static_cast<int>(plain)};
}

std::string ShortCodeEncoder::DecodeToPath(std::string_view hash) const {
    const auto [kind, amount, date] = Decode(hash);
    // The path is kept in the player record, so a kind beyond ASCII must be valid UTF-8 as well.
    const auto code = static_cast<unsigned char>(kind);
    // A code from 0x80 up takes two bytes: 0xE9 becomes C3 A9.
    const std::string letter =
        code < 0x80 ? std::string{kind}
                    : std::string{static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
    return fmt::format("{0}_{1}_{2}", letter, amount, date);
}

std::string ShortCodeEncoder::ToBase62(std::uint64_t value) {
    std::string digits;
    // The loop runs at least once, so 0 gives "0". Remainders come lowest first and go in at the
    // front: 62 gives "10".
    do {
        digits.insert(digits.begin(), Base62Chars[value % Base62Chars.size()]);
        value /= Base62Chars.size();
    } while (value > 0);
    return digits;
}

std::uint64_t ShortCodeEncoder::FromBase62(std::string_view str) {
    std::uint64_t value = 0;
    for (const char character : str) {
        const std::size_t digit = Base62Chars.find(character);
        if (digit == std::string_view::npos) return 0;
        value = value * Base62Chars.size() + digit;
    }
    return value;
}

}  // namespace lumarix
