#pragma once

#include <string_view>

namespace lumarix {

/// The loading screen's greeting for one country. It is in that country's language, whatever the interface speaks.
struct CountryBanner {
    std::string_view countryCode;
    std::string_view text;
    std::string_view spriteName;
};

/// Codes are compared exactly; any other gets the global banner.
const CountryBanner& CountryBannerFor(std::string_view countryCode);

}  // namespace lumarix
