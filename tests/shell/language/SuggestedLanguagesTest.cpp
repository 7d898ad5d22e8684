/*
 * Checks which languages are offered for a country, with the current one added at the end only if
 * it isn't among them already.
 */
#include <gtest/gtest.h>

#include "core/model/CountryLanguageMapping.h"
#include "shell/language/SuggestedLanguages.h"

namespace lumarix {
namespace {

using enum LocalizationType;

TEST(SuggestedLanguages, AreTheCountrysThenTheCurrentOne) {
    const CountryLanguageMapping mapping{{{"Switzerland", "CH", {"de", "fr", "it"}},
                                          {"Netherlands", "NL", {"nl", "de", "en"}},
                                          {"Antarctica", "AQ", {}},
                                          {"Elsewhere", "DEFAULT", {"en", "es"}}}};
    const struct {
        const char* country;
        LocalizationType current;
        std::vector<LocalizationType> suggested;
    } cases[] = {
        {"CH", FR, {DE, FR, IT}}, {"CH", JA, {DE, FR, IT, JA}}, {"NL", EN, {EN, DE}},
        {"AQ", EN, {EN, ES}},     {"ch", PL, {EN, ES, PL}},
    };
    for (const auto& [country, current, suggested] : cases)
        EXPECT_EQ(SuggestedLanguages(mapping, country, current), suggested) << country;
}

}  // namespace
}  // namespace lumarix
