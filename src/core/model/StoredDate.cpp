/*
 * Converts instants to decimal text and back. Write counts ticks from the year 1 and sets one of
 * two high bits as the mark; Parse strips both bits, so the mark has no effect on the instant that
 * is read.
 */
#include "core/model/StoredDate.h"

#include <cstdint>

#include "engine/Strings.h"

namespace lumarix::StoredDate {
namespace {

using namespace std::chrono;

constexpr std::uint64_t kUtcMark = 1ULL << 62;
constexpr std::uint64_t kLocalMark = 1ULL << 63;
constexpr std::uint64_t kTickBits = kUtcMark - 1;
constexpr Instant kFirstInstant = sys_days{year{1} / January / 1};
constexpr Duration kWholeRange = sys_days{year{10000} / January / 1} - kFirstInstant;

std::string Write(Instant instant, std::uint64_t mark) {
    const auto ticks = static_cast<std::uint64_t>((instant - kFirstInstant).count());
    // The local mark is the sign bit, so local dates are written as negative numbers. Parse
    // therefore reads a signed number before it masks.
    return std::to_string(static_cast<std::int64_t>(ticks | mark));
}

}  // namespace

std::string Utc(Instant instant) { return Write(instant, kUtcMark); }

std::string Local(Instant instant) { return Write(instant, kLocalMark); }

std::optional<Instant> Parse(std::string_view text) {
    const std::optional<std::int64_t> value = ParseNumber<std::int64_t>(text);
    if (!value) return std::nullopt;

    const Duration ticks(static_cast<std::uint64_t>(*value) & kTickBits);
    // The 62 tick bits reach past the year 9999, so a number may parse and still be no date.
    if (ticks >= kWholeRange) return std::nullopt;
    return kFirstInstant + ticks;
}

std::string ToLocalText(std::string_view text) {
    const std::optional<Instant> instant = Parse(text);
    return instant ? ToText(ToLocal(*instant)) : "unknown";
}

}  // namespace lumarix::StoredDate
