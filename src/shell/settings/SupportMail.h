#pragma once

#include <string>

namespace lumarix {

struct DeviceFacts;

/// A mail to support, before its placeholders are filled in.
struct SupportMail {
    /// The "mailto:" address that opens it in the player's mail app.
    std::string ToLink(const DeviceFacts& device, const std::string& diagnostics) const;

    std::string recipient;
    std::string subject;
    std::string body;
};

}  // namespace lumarix
