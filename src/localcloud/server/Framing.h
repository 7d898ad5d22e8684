#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace lumarix::localcloud {

/// Where a request's body ends, as its headers say.
struct Framing {
    bool isChunked = false;
    std::uint64_t length = 0;  ///< of a body that is not chunked
};

/// Nothing unless the headers say it in one way only: one length in decimal digits, or one coding that is "chunked"
/// and no length. Whatever else they say could be read as another request by whoever reads them otherwise.
std::optional<Framing> FramingOf(std::span<const std::string_view> lengths, std::span<const std::string_view> codings);

}  // namespace lumarix::localcloud
