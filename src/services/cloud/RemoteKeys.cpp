/*
 * Builds the list of remote keys with their built-in values or resources, and turns a language and
 * country into the key of a level scheme. Documents() gets its scheme entries from
 * LevelsSchemeOf(), the same function that resolves a scheme at lookup, so registered and
 * requested keys are spelled alike.
 */
#include "services/cloud/RemoteKeys.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/core.h>

#include "engine/EnumNames.h"
#include "engine/Strings.h"
#include "platform/Settings.h"

namespace lumarix::RemoteKeys {
namespace {

using enum LocalizationType;

// Ends both the key and the resource name of every scheme, so a change here needs resources and
// remote keys under the new names.
constexpr std::string_view currentLevelSchemeJsonTypeVersion = "v2";

// A row counts as a pair: EN with "US" has a scheme of its own, EN with "DE" does not.
constexpr std::pair<LocalizationType, std::string_view> kCountrySchemes[] = {
    {EN, "US"}, {EN, "GB"}, {EN, "IN"}, {EN, "CA"}, {EN, "AU"}, {DE, "DE"}, {ES, "ES"}, {FR, "FR"}};

}  // namespace

// The alternative held in `builtIn` fixes whether a key is read as text or as a number. An
// activation stops at the first number it can't read, which leaves the keys after it untouched.
std::vector<Scalar> Scalars(int acceptedPrivacyVersion) {
    return {{brokenQuestionsKey, ""},
            {testDevicesKey, Join(Settings::List("testMode.devices"), ",")},
            {skipProLevelKey, 0},
            {supportEmailKey, Settings::Text("remoteDefaults.supportEmail")},
            {userReportEndpointKey, Settings::Text("remoteDefaults.reportUrl")},
            {socialLinkTiktokKey, Settings::Text("remoteDefaults.tiktokUrl")},
            {socialLinkIntagramKey, Settings::Text("remoteDefaults.instagramUrl")},
            {socialLinkFacebookKey, Settings::Text("remoteDefaults.facebookUrl")},
            {socialLinkYoutubeKey, Settings::Text("remoteDefaults.youtubeUrl")},
            {storeLinkBrellinKey, Settings::Text("remoteDefaults.otherAppUrl")},
            {privacyPolicyAndTermsOfUseVersionKey, acceptedPrivacyVersion},
            {noAnyAdsForUsersWhoMadeAnyPurchaseKey, 0},
            {appAndroidLastBuildNumberKey, 0},
            {appIOSLastBuildNumberKey, 0}};
}

std::vector<Document> Documents(const Config& config) {
    std::vector<Document> documents = {{tasksDifficultyMappingKey, config.tasksDifficultyMappingRoute},
                                       {categoriesListInfoKey, config.categoriesListInfoRoute},
                                       {adSchemeKey, config.adSchemeRoute},
                                       {calendarEventsInfoKey, config.calendarEventsInfoRoute},
                                       {remoteContentMapKey, config.remoteContentMapRoute}};
    for (const LocalizationType language : kAllLanguages) documents.push_back(LevelsSchemeOf(language, "", config));
    for (const auto& [language, country] : kCountrySchemes)
        documents.push_back(LevelsSchemeOf(language, country, config));
    return documents;
}

Document LevelsSchemeOf(LocalizationType language, std::string_view countryCode, const Config& config) {
    // The code has to match exactly. The empty one that Documents() passes matches no row and so
    // selects the language's scheme.
    const bool hasOwn = std::ranges::count(kCountrySchemes, std::pair(language, countryCode)) > 0;
    const std::string name =
        hasOwn ? fmt::format("{0}_{1}_{2}", NameOf(language), countryCode, currentLevelSchemeJsonTypeVersion)
               : fmt::format("{0}_{1}", NameOf(language), currentLevelSchemeJsonTypeVersion);
    return {"Orvell_LevelsScheme_" + name, config.levelSchemeRoute + name};
}

std::optional<int> ToInt(std::string_view text) {
    const std::string trimmed = Trim(text);
    const auto number = ParseNumber<double>(trimmed.starts_with('+') ? trimmed.substr(1) : trimmed);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    // Clamped before the cast, because converting a double beyond the range of an int is
    // undefined. 3000000000 becomes 2147483647, and -3.9 becomes -3.
    return static_cast<int>(std::clamp<double>(*number, INT_MIN, INT_MAX));
}

}  // namespace lumarix::RemoteKeys
