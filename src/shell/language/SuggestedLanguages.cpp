/*
 * Builds the short list of languages to offer from a country's language codes.
 */
#include "shell/language/SuggestedLanguages.h"

#include <algorithm>

#include "core/model/CountryLanguageMapping.h"
#include "shell/localization/LocalizationController.h"

namespace lumarix {

std::vector<LocalizationType> SuggestedLanguages(const CountryLanguageMapping& mapping, std::string_view countryCode,
                                                 LocalizationType current) {
    std::vector<std::string> codes = mapping.LanguagesOf(countryCode);
    if (codes.empty()) codes = mapping.LanguagesOf("DEFAULT");

    std::vector<LocalizationType> languages;
    const auto add = [&languages](LocalizationType language) {
        // Keeps the first position of a repeated language. Codes for German and English with
        // English as current give two entries; with Polish as current they give three, Polish
        // last.
        if (std::ranges::count(languages, language) == 0) languages.push_back(language);
    };
    for (const std::string& code : codes) add(LocalizationController::GetLocalizationTypeByCode(code));
    add(current);
    return languages;
}

}  // namespace lumarix
