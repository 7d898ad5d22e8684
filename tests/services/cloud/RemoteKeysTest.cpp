/*
 * Checks how the key of a remote level scheme is built from language and country, and how remote
 * text becomes a whole number.
 */
#include <climits>

#include <gtest/gtest.h>

#include "services/cloud/RemoteKeys.h"

namespace lumarix {
namespace {

TEST(RemoteKeys, OnlySomeCountriesHaveASchemeOfTheirOwn) {
    using enum LocalizationType;
    // A country without its own scheme falls back to the plain language name.
    const std::tuple<LocalizationType, const char*, std::string> cases[] = {
        {EN, "AU", "EN_AU"}, {EN, "NZ", "EN"}, {EN, "us", "EN"}, {EN, "", "EN"},
        {FR, "FR", "FR_FR"}, {DE, "AT", "DE"}, {DE, "US", "DE"}, {PT, "BR", "PT"}};
    for (const auto& [language, country, name] : cases)
        EXPECT_EQ(RemoteKeys::LevelsSchemeOf(language, country, {}).key, "Orvell_LevelsScheme_" + name + "_v2");
}

TEST(RemoteKeys, NumbersAreCutTowardsZero) {
    // Too large a value is held at INT_MAX, while text that isn't wholly a number, such as "1,5",
    // gives no value at all.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1.9", 1}, {"-0.5", 0}, {" +2 ", 2}, {"4e2", 400}, {"1e99", INT_MAX}, {"", {}}, {"1,5", {}}, {"nan", {}}};
    for (const auto& [text, number] : cases) EXPECT_EQ(RemoteKeys::ToInt(text), number) << text;
}

}  // namespace
}  // namespace lumarix
