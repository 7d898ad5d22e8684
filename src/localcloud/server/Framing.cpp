/*
 * Works out where a request's body ends from its length and coding headers. `FramingOf` refuses
 * more than one value in total, then has `IsChunked` or `LengthOf` read the one given. An empty
 * result means refusal, whereas a default `Framing` means no body.
 */
#include "localcloud/server/Framing.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace lumarix::localcloud {
namespace {

bool IsChunked(std::string_view coding) {
    constexpr std::string_view kChunked = "chunked";
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(coding, kChunked, {}, lower);
}

std::optional<std::uint64_t> LengthOf(std::string_view text) {
    // `from_chars` alone would take "12x" as 12, since `end` goes unchecked.
    if (text.empty() || !std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    // A length past 64 bits, such as 18446744073709551616, is refused, not wrapped.
    return error == std::errc() ? std::optional(length) : std::nullopt;
}

}  // namespace

std::optional<Framing> FramingOf(std::span<const std::string_view> lengths, std::span<const std::string_view> codings) {
    if (lengths.size() + codings.size() > 1) return std::nullopt;
    if (!codings.empty()) return IsChunked(codings[0]) ? std::optional(Framing{.isChunked = true}) : std::nullopt;
    if (lengths.empty()) return Framing{};
    const auto length = LengthOf(lengths[0]);
    return length ? std::optional(Framing{.length = *length}) : std::nullopt;
}

}  // namespace lumarix::localcloud
