#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumarix {

/// The languages to suggest in each country.
struct CountryLanguageMapping {
    struct Country {
        std::string CountryName;
        std::string CountryCode;             ///< "DEFAULT" stands for the countries that are not listed.
        std::vector<std::string> Languages;  ///< Lower-case codes, the most likely first.
    };

    /// Throws when the text is no mapping.
    static CountryLanguageMapping FromJson(std::string_view text);

    /// The language codes of every entry for that country, in file order.
    std::vector<std::string> LanguagesOf(std::string_view countryCode) const;

    std::vector<Country> Countries;
};

}  // namespace lumarix
