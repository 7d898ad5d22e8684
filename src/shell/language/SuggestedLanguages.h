#pragma once

#include <string_view>
#include <vector>

#include "core/model/LocalizationType.h"

namespace lumarix {

struct CountryLanguageMapping;

/// The languages of a country, or the default ones where it has none, and then the current language; each once.
std::vector<LocalizationType> SuggestedLanguages(const CountryLanguageMapping& mapping, std::string_view countryCode,
                                                 LocalizationType current);

}  // namespace lumarix
