#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/model/Config.h"
#include "core/model/LocalizationType.h"

/// The catalogue of the remote configuration: every key, and what the game uses until the service says otherwise.
namespace lumarix::RemoteKeys {

inline constexpr const char* tasksDifficultyMappingKey = "Orvell_TasksDifficultyMapping";
inline constexpr const char* categoriesListInfoKey = "Orvell_CategoriesListInfo_V2";
inline constexpr const char* adSchemeKey = "Orvell_AdScheme";
inline constexpr const char* calendarEventsInfoKey = "Orvell_CalendarEventsInfo";
inline constexpr const char* remoteContentMapKey = "Orvell_RemoteContentMap";

inline constexpr const char* brokenQuestionsKey = "Orvell_BrokenQuestions";
inline constexpr const char* testDevicesKey = "Orvell_TestDevices";
inline constexpr const char* skipProLevelKey = "Orvell_SkipProLevel";
inline constexpr const char* supportEmailKey = "SupportEmail";
inline constexpr const char* userReportEndpointKey = "Orvell_UserReportEndpoint";
inline constexpr const char* socialLinkTiktokKey = "Orvell_SocialLinkTiktok";
inline constexpr const char* socialLinkIntagramKey = "Orvell_SocialLinkIntagram";
inline constexpr const char* socialLinkFacebookKey = "Orvell_SocialLinkFacebook";
inline constexpr const char* socialLinkYoutubeKey = "Orvell_SocialLinkYoutube";
inline constexpr const char* storeLinkBrellinKey = "Orvell_StoreLinkBrellin";
inline constexpr const char* privacyPolicyAndTermsOfUseVersionKey = "Orvell_PrivacyPolicyAndTermsOfUseVersion";
inline constexpr const char* noAnyAdsForUsersWhoMadeAnyPurchaseKey = "Orvell_NoAnyAdsForUsersWhoMadeAnyPurchase";
inline constexpr const char* appAndroidLastBuildNumberKey = "Orvell_AppAndroidLastBuildNumber";
inline constexpr const char* appIOSLastBuildNumberKey = "Orvell_AppIOSLastBuildNumber";

/// A key that holds one text or one number.
struct Scalar {
    const char* key;
    std::variant<std::string, int> builtIn;
};

/// In the order in which an activation reads them.
std::vector<Scalar> Scalars(int acceptedPrivacyVersion);

/// A key that holds JSON, with the resource that has its built-in text.
struct Document {
    std::string key;
    std::string resource;
};

std::vector<Document> Documents(const Config& config);

/// The scheme of the country where it has one in that language, else the language's.
Document LevelsSchemeOf(LocalizationType language, std::string_view countryCode, const Config& config);

/// Reads any decimal number and cuts its fraction off. One beyond the range of an int stops at its end.
std::optional<int> ToInt(std::string_view text);

}  // namespace lumarix::RemoteKeys
