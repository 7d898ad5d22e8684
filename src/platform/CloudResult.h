#pragma once

#include <string>

namespace lumarix {

/// How a request to a cloud service ended. Awaiting one never throws.
struct CloudResult {
    std::string error{};  ///< Empty on success. Safe to log.
    std::string value{};  ///< The token or the bytes that were asked for.
    bool isNotFound = false;

    explicit operator bool() const { return error.empty(); }
};

}  // namespace lumarix
