/*
 * Picks the loading banner for a country code from a fixed table, with a global one for codes it
 * does not list.
 */
#include "shell/loading/CountryBanner.h"

#include <algorithm>

namespace lumarix {
namespace {

constexpr CountryBanner kGlobalBanner{"", "With Trivia Levels for You", "Global"};

// The search takes the first match, so a second entry for the same code would never be shown.
constexpr CountryBanner kBanners[] = {
    {"AU", "With Australian Levels", "Australlia"},
    {"AT", "Mit Österreichische Fragen", "Austria"},
    {"CA", "With Canadian Levels", "Canada"},
    {"CZ", "S českými úrovněmi", "Chech"},
    {"DK", "Med Danske Spørgsmål", "Denmark"},
    {"FR", "Avec Niveau de Français", "France"},
    {"DE", "Mit deutschem Niveau", "Germany"},
    {"GB", "With United Kingdom Levels", "GreatBritan"},
    {"GR", "Με Ελληνικές Ερωτήσεις", "Greece"},
    {"ID", "Dengan level Indonesia", "Indonesia"},
    {"IT", "Con livelli italiani", "Italia"},
    {"PL", "Z polskimi poziomami", "Poland"},
    {"PT", "Com níveis de português", "Portugal"},
    {"SK", "So slovenskými úrovňami", "Slovakia"},
    {"ES", "Con niveles de español", "Spain"},
    {"SE", "Med svenska nivåer", "Sweden"},
    {"CH", "Mit dem Schweizer Niveau", "Switzerland"},
    {"TR", "Türkçe seviyeleri ile", "Turkey"},
    {"UA", "Зроблено в Україні", "Ukraine"},
    {"US", "With United States Levels", "USA"},
    {"JP", "日本のクイズと", "Japan"},
};

}  // namespace

const CountryBanner& CountryBannerFor(std::string_view countryCode) {
    // The comparison is exact: "DE" finds "Mit deutschem Niveau", while "de" or an unlisted "BR"
    // gets the global banner. The reference points to a constant that lasts for the whole run, so
    // callers may keep it.
    const auto banner = std::ranges::find(kBanners, countryCode, &CountryBanner::countryCode);
    return banner == std::end(kBanners) ? kGlobalBanner : *banner;
}

}  // namespace lumarix
