/*
 * Reads the list of countries from JSON and gathers the languages of one country code by walking
 * the whole list.
 */
#include "core/model/CountryLanguageMapping.h"

#include "core/model/JsonFields.h"

namespace lumarix {

template <>
struct JsonFields::Of<CountryLanguageMapping::Country> {
    static void Visit(auto& country, auto field) {
        field("countryName", country.CountryName);
        field("countryCode", country.CountryCode);
        field("languages", country.Languages);
    }
};

template <>
struct JsonFields::Of<CountryLanguageMapping> {
    static void Visit(auto& mapping, auto field) { field("countries", mapping.Countries); }
};

CountryLanguageMapping CountryLanguageMapping::FromJson(std::string_view text) {
    return JsonFields::Parse<CountryLanguageMapping>(text);
}

std::vector<std::string> CountryLanguageMapping::LanguagesOf(std::string_view countryCode) const {
    std::vector<std::string> languages;
    for (const Country& country : Countries) {
        // The codes are compared exactly, including case. An unlisted country gives an empty
        // result: DEFAULT is not tried here, so a caller who wants it has to ask for it by that
        // code.
        if (country.CountryCode != countryCode) continue;
        // Entries that share a code add up, and repeats are kept: en, fr followed by fr gives en,
        // fr, fr.
        languages.insert(languages.end(), country.Languages.begin(), country.Languages.end());
    }
    return languages;
}

}  // namespace lumarix
