/*
 * Serves configuration values from a remote service, with built-in values behind them.
 * SetDefaults() has to run first: it loads the built-in texts and numbers into maps and hands the
 * texts to the service. FetchDataCoroutine() then downloads and starts Activate(), which copies
 * the live scalars into the maps and sets IsFetched at its very end. Scalar getters read those
 * maps, while JSON getters that go through ReadJson() parse the service's current text at each
 * call and turn to the built-in text when parsing throws.
 */
#include "services/cloud/FirebaseRemoteConfigPlugin.h"

#include <climits>

#include "core/flow/GameConfig.h"
#include "core/flow/SavesController.h"
#include "core/model/JsonFields.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Strings.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "services/cloud/FirebasePlugin.h"
#include "services/cloud/RemoteKeys.h"

namespace lumarix {
namespace {

using namespace RemoteKeys;

// Flags take 0, 1 or 2; Number() turns down 3 and above.
constexpr int kHighestFlag = 2;
constexpr double kSecondsForActivation = 1;

CloudConfig& Remote() { return FirebasePlugin::Instance->GetFirebaseRemoteConfig(); }

// The player's stored policy version serves as the built-in one, so the defaults alone announce no
// newer version.
std::vector<Scalar> PlayersScalars() { return Scalars(SavesController::playerSavesData.PrivacyPolicyVersion); }

/// The getters can be asked before the defaults are set.
template <class Value>
Value ValueOf(const std::map<std::string, Value>& values, const std::string& key) {
    // A missing key gives an empty text or the number 0.
    return values.contains(key) ? values.at(key) : Value();
}

// Throws on a scheme without levels so that ReadJson() handles a live one like malformed JSON and
// turns to the built-in scheme.
LevelsScheme ParseScheme(std::string_view text) {
    LevelsScheme scheme = LevelsScheme::FromJson(text);
    if (scheme.TaskNameArray.empty()) throw std::runtime_error("The scheme names no level");
    return scheme;
}

}  // namespace

void FirebaseRemoteConfigPlugin::SetDefaults() {
    for (const auto& [key, resource] : Documents(GameConfig::Instance->Config)) {
        const std::optional<std::string> text = Resources::Text(resource);
        if (!text) Log::Error("SetLevelSchemeDefaultText: Resource not found at {0}", resource);
        // A missing resource leaves an empty text, for which ReadJson() later gives a
        // default-constructed object.
        defaults[key] = text.value_or("");
    }
    for (const auto& [key, builtIn] : PlayersScalars()) {
        // The type held by the variant decides the map: a number goes to `numbers` and, as text,
        // to `defaults`, because the service takes its defaults as one map of texts.
        if (const int* number = std::get_if<int>(&builtIn)) {
            numbers[key] = *number;
            defaults[key] = std::to_string(*number);
        } else {
            defaults[key] = texts[key] = std::get<std::string>(builtIn);
        }
    }
    FirebaseAnalyticsPlugin::Instance->UpdateCurrentUserProperties();
    // Both loops must be done by now, as this one call hands over documents and scalars together.
    Remote().SetDefaults(defaults);
    Log::Info("RemoteConfig configured and ready!");
}

Routine FirebaseRemoteConfigPlugin::FetchDataCoroutine() {
    // From here the configuration counts as not fetched until Activate() has gone through every
    // scalar again.
    IsFetched = false;
    Log::Info("Fetching data...");
    const CloudConfig::FetchInfo fetch = co_await Remote().FetchAsync();
    if (fetch.status == CloudConfig::FetchStatus::Success) {
        Log::Info("Fetch completed successfully!");
        Run(Activate(fetch.time));
    } else {
        Log::Info("Fetch encountered an error.");
        if (fetch.status == CloudConfig::FetchStatus::Throttled)
            Log::Info("Fetch throttled until {0}", ToText(ToLocal(fetch.time)));
        else
            Log::Info("Fetch failed for unknown reason");
    }
    // Gives Activate(), which is started but not awaited, a second to finish before whoever awaits
    // this routine goes on. If it takes longer, IsFetched is still false at that point. A failed
    // fetch waits just as long.
    co_await Seconds(kSecondsForActivation);
}

Routine FirebaseRemoteConfigPlugin::Activate(Instant fetchTime) {
    CloudConfig& remote = Remote();
    co_await remote.ActivateAsync();
    for (const auto& [key, builtIn] : PlayersScalars()) {
        // Values are stored key by key, so when a number can't be read, the keys before it already
        // hold their live values and IsFetched stays false.
        const std::string live = remote.GetValue(key);
        if (std::holds_alternative<std::string>(builtIn)) {
            texts[key] = live;
        } else if (const std::optional<int> number = ToInt(live)) {
            numbers[key] = *number;
        } else {
            co_return;  // still not fetched, so the next check asks again
        }
    }
    FirebaseAnalyticsPlugin::Instance->UpdateCurrentUserProperties();
    Log::Info("Remote data loaded and ready (last fetch time {0}).", ToText(ToLocal(fetchTime)));
    IsFetched = true;
}

// The return type is deduced from the body, so this definition has to stand above the getters that
// use it. `parse` gets the live text first; a std::exception from it is logged and leads to the
// built-in text.
template <class Parse>
auto FirebaseRemoteConfigPlugin::ReadJson(const std::string& key, Parse parse) const {
    try {
        return parse(Remote().GetValue(key));
    } catch (const std::exception& error) {
        Log::Error("Wrong json in remote config {0}. {1}", Replace(key, "_V2", ""), error.what());
    }
    const std::string builtIn = ValueOf(defaults, key);
    // `decltype` only names the result type and does not call `parse`, so an empty built-in text
    // yields an empty object instead of being parsed.
    return builtIn.empty() ? decltype(parse(builtIn))() : parse(builtIn);
}

TasksDifficultyMapping FirebaseRemoteConfigPlugin::GetTasksDifficultyMapping() const {
    return ReadJson(tasksDifficultyMappingKey, TasksDifficultyMapping::FromJson);
}

CategoriesListInfo FirebaseRemoteConfigPlugin::GetCategoriesListInfo() const {
    return ReadJson(categoriesListInfoKey, CategoriesListInfo::FromJson);
}

AdScheme FirebaseRemoteConfigPlugin::GetAdScheme() const { return ReadJson(adSchemeKey, AdScheme::FromJson); }

CalendarEventsInfo FirebaseRemoteConfigPlugin::GetCalendarEventsInfo() const {
    return ReadJson(calendarEventsInfoKey, CalendarEventsInfo::FromJson);
}

FirebaseRemoteConfigPlugin::RemoteContentMap FirebaseRemoteConfigPlugin::GetRemoteContentMap() const {
    return ReadJson(remoteContentMapKey, JsonFields::Parse<RemoteContentMap>);
}

LevelsScheme FirebaseRemoteConfigPlugin::GetLevelsScheme(LocalizationType localizationType,
                                                         const std::string& countryCode) const {
    // A country without a scheme of its own gets the language's key; Documents() registers
    // defaults for both forms.
    const std::string key = LevelsSchemeOf(localizationType, countryCode, GameConfig::Instance->Config).key;
    LevelsScheme scheme = ReadJson(key, ParseScheme);
    Log::Info("LevelSchemeKey: {0}", key);
    Log::Info("LevelsSchemeVersion: {0}", scheme.LevelsSchemeVersion);
    Log::Info("CountryCode: {0}", countryCode);
    return scheme;
}

std::optional<LevelsScheme> FirebaseRemoteConfigPlugin::GetDefaultLevelsScheme(LocalizationType localizationType,
                                                                               const std::string& countryCode) const {
    const Config& config = GameConfig::Instance->Config;
    const std::string resource = LevelsSchemeOf(localizationType, countryCode, config).resource;
    if (const std::optional<std::string> text = Resources::Text(resource)) return LevelsScheme::FromJson(*text);
    // The resource is the route followed by the name, so cutting off the route's length logs the
    // name alone.
    Log::Error("GetDefaultLevelsScheme: Resource not found for {0}", resource.substr(config.levelSchemeRoute.size()));
    return std::nullopt;
}

std::vector<std::string> FirebaseRemoteConfigPlugin::GetBrokenQuestions() const { return List(brokenQuestionsKey); }

std::vector<std::string> FirebaseRemoteConfigPlugin::GetTestDevices() const { return List(testDevicesKey); }

std::string FirebaseRemoteConfigPlugin::GetSupportEmail() const {
    const std::string address = ValueOf(texts, supportEmailKey);
    if (!address.empty()) Log::Info("SupportEmail: {0}", address);
    return address;
}

std::string FirebaseRemoteConfigPlugin::GetUserReportEndpoint() const {
    const std::string endpoint = ValueOf(texts, userReportEndpointKey);
    // Activation writes to `texts` and leaves `defaults` alone, so the built-in address is still
    // there when the live one is empty.
    if (endpoint.empty()) return ValueOf(defaults, userReportEndpointKey);
    Log::Info("UserReportEndpoint: {0}", endpoint);
    return endpoint;
}

std::string FirebaseRemoteConfigPlugin::GetSocialLink(SocialType socialType) const {
    // Indexed by the value of SocialType, so the order of these keys has to follow that enum.
    static constexpr const char* kKeys[] = {socialLinkTiktokKey, socialLinkIntagramKey, socialLinkFacebookKey,
                                            socialLinkYoutubeKey, storeLinkBrellinKey};
    // The unsigned cast turns a negative value into a huge one, so the single upper bound below
    // covers both ends.
    const auto index = static_cast<size_t>(socialType);
    const std::string link = index < std::size(kKeys) ? ValueOf(texts, kKeys[index]) : "";
    return link.empty() ? ValueOf(defaults, socialLinkTiktokKey) : link;
}

int FirebaseRemoteConfigPlugin::GetSkipProLevel() const {
    return Number(skipProLevelKey, "skipProLevelValue", 0, kHighestFlag);
}

int FirebaseRemoteConfigPlugin::GetNoAnyAdsForUsersWhoMadeAnyPurchase() const {
    return Number(noAnyAdsForUsersWhoMadeAnyPurchaseKey, "NoAnyAdsForUsersWhoMadeAnyPurchaseValue", 0, kHighestFlag);
}

int FirebaseRemoteConfigPlugin::GetPrivacyPolicyAndTermsOfUseVersion() const {
    // The range starts at 1, so a 0 from the service is reported. The caller still gets 0, which
    // therefore stands for no valid version.
    return Number(privacyPolicyAndTermsOfUseVersionKey, "privacyPolicyAndTermsOfUseVersionValue", 1, INT_MAX);
}

int FirebaseRemoteConfigPlugin::GetAppAndroidLastBuildNumber() const {
    return Number(appAndroidLastBuildNumberKey, "appAndroidLastBuildNumber", 0, INT_MAX);
}

int FirebaseRemoteConfigPlugin::GetAppIOSLastBuildNumber() const {
    return Number(appIOSLastBuildNumberKey, "appIOSLastBuildNumber", 0, INT_MAX);
}

std::vector<std::string> FirebaseRemoteConfigPlugin::List(const char* key) const {
    const std::string text = ValueOf(texts, key);
    // Returns before Split() so that an empty text gives no element at all.
    return text.empty() ? std::vector<std::string>() : Split(text, ',');
}

// Checks the range at reading and not at activation, so a bad number stays in the map and is
// reported at each call. With bounds 0 and 2, a stored 3 is reported and gives 0, while a 2 is
// logged and returned.
int FirebaseRemoteConfigPlugin::Number(const char* key, std::string_view label, int lowest, int highest) const {
    const int value = ValueOf(numbers, key);
    if (value < lowest || value > highest) {
        Log::Report("Wrong number in {0}", key);
        return 0;
    }
    Log::Info("{0}: {1}", label, value);
    return value;
}

}  // namespace lumarix
