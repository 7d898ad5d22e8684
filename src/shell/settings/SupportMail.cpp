/*
 * Fills the placeholders of the body one after another and packs the mail into a single link,
 * leaving the stored template unchanged.
 */
#include "shell/settings/SupportMail.h"

#include <fmt/core.h>

#include "engine/Strings.h"
#include "platform/Device.h"

namespace lumarix {

std::string SupportMail::ToLink(const DeviceFacts& device, const std::string& diagnostics) const {
    std::string text = Replace(body, "_versionNumber_", device.appVersion);
    text = Replace(text, "_deviceModel_", device.model);
    text = Replace(text, "_operatingSystem_", device.operatingSystem);
    // The bullet belongs to the searched text, so the diagnostics replace the whole list item.
    text = Replace(text, "• _country_", diagnostics);
    // Unescaped, an "&" or a line break in the texts would cut the link short.
    return fmt::format("mailto:{0}?subject={1}&body={2}", recipient, UrlEscape(subject), UrlEscape(text));
}

}  // namespace lumarix
