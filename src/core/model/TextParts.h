#pragma once

#include <string>
#include <string_view>

namespace lumarix {

/// `text` with every occurrence of `unwanted` taken out, in one pass from the left.
inline std::string Without(std::string_view text, std::string_view unwanted) {
    std::string rest;
    for (std::size_t at; !unwanted.empty() && (at = text.find(unwanted)) != text.npos;) {
        rest += text.substr(0, at);
        text.remove_prefix(at + unwanted.size());
    }
    return rest += text;
}

/// What stands before the first `separator`; all of `text` when there is none.
inline std::string_view Before(std::string_view text, char separator) { return text.substr(0, text.find(separator)); }

}  // namespace lumarix
