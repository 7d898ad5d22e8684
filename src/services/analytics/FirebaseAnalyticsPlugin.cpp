/*
 * Turns typed calls into named analytics events. The LogEvent methods pair their arguments with
 * parameter names through small helpers and hand the list to LogAnalyticsEvent, which checks the
 * off switch, refreshes the level number and sends the event to the platform's Analytics. User
 * properties take a separate path that does not look at that switch. The class keeps no state of
 * its own: level, saves, language and remote settings are read from their owners at the moment of
 * the call, so those must be ready first.
 */
#include "services/analytics/FirebaseAnalyticsPlugin.h"

#include <fmt/format.h>

#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "engine/EnumNames.h"
#include "engine/Strings.h"
#include "platform/Device.h"
#include "services/cloud/FirebaseRemoteConfigPlugin.h"
#include "shell/localization/LocalizationController.h"

namespace lumarix {
namespace {

using Parameter = Parameters::value_type;

constexpr int kCampaignLetters = 3;

// Copies the text, so the parameter does not depend on the caller's buffer.
Parameter Words(const char* name, std::string_view value) { return {name, std::string(value)}; }
// A bool widens to 0 or 1 and an int to 64 bits, so flags and counts are sent as one type.
Parameter Integer(const char* name, int64_t value) { return {name, value}; }

// Callers pass a single name for a category, and it fills both the id and the name.
Parameters Category(std::string_view name) { return {Words("category_id", name), Words("category_name", name)}; }
// The id and key belong to a calendar event of the game, not to the analytics event that carries
// them.
Parameters CalendarEvent(int id, std::string_view key) { return {Integer("event_id", id), Words("event_name", key)}; }
Parameters Builds(int current, int last) {
    return {Integer("current_build_number", current), Integer("last_build_number", last)};
}

// The index counts from 0 and the reported level from 1: index 0 gives "1" and index 41 gives
// "42".
std::string LevelNumber() { return std::to_string(GameManager::Instance->CurrentLevelIndex + 1); }

std::string DeviceInfo() {
    const auto [width, height] = Device::Instance->ScreenSize();
    return fmt::format("device = {0} | resolution = w : {1} h: {2}", Device::Instance->facts.type, width, height);
}

/// Counts letters and not bytes, so that none is cut in half.
std::string_view FirstLetters(std::string_view text, int count) {
    // In UTF-8 a byte whose top two bits are 10 continues a letter. For ñ, 0xC3 starts the letter
    // and 0xB1 continues it.
    const auto startsLetter = [](unsigned char byte) { return byte >> 6 != 0b10; };
    // Only a byte that starts a letter uses up the count; continuation bytes pass freely. With
    // "años" and 3, the letters a, ñ and o bring the count to 0, the s stops the loop, and end is
    // 4 bytes, which gives "año". A shorter text comes back whole.
    size_t end = 0;
    while (end < text.size() && (!startsLetter(text[end]) || count-- > 0)) ++end;
    return text.substr(0, end);
}

}  // namespace

void FirebaseAnalyticsPlugin::LogAnalyticsEvent(Text name, const Parameters& adParameters) const {
    if (GameManager::Instance->isAnalyticsOff) return;
    // Set before the event, so that the event goes out with the level of this moment.
    SetUserProperty("level_number", LevelNumber());
    Analytics::Instance->LogEvent(std::string(name), adParameters);
}

// Leaves the level number as it was last set, so an event that is to be read by level belongs in
// the other overload.
void FirebaseAnalyticsPlugin::LogAnalyticsEvent(Text name) const {
    if (!GameManager::Instance->isAnalyticsOff) Analytics::Instance->LogEvent(std::string(name), {});
}

// Does not consult isAnalyticsOff, so a caller that must send nothing while analytics is off has
// to check it first.
void FirebaseAnalyticsPlugin::SetUserProperty(Text name, Text value) const {
    Analytics::Instance->SetUserProperty(std::string(name), std::string(value));
}

void FirebaseAnalyticsPlugin::UpdateCurrentUserProperties() const {
    const PlayerSavesData& saves = SavesController::playerSavesData;
    Analytics::Instance->SetUserId(saves.UserId);
    // Numbers become text here because SetUserProperty takes nothing else.
    SetUserProperty("skip_pro_level", std::to_string(FirebaseRemoteConfigPlugin::Instance->GetSkipProLevel()));
    SetUserProperty("level_number", LevelNumber());
    SetUserProperty("selected_language", NameOf(LocalizationController::Instance->CurrentLocalizationType));
    SetUserProperty("scheme_v_current", GameManager::Instance->CurrentLevelsSchemeVersion);
    SetUserProperty("scheme_v_first_start", saves.LevelsSchemeVersionAtFirstStart);
    // Without a campaign the property is left untouched, not cleared. A name such as "summer_sale"
    // is cut to "sum" and sent as "SUM".
    if (!saves.TenjinCompaignName.empty())
        SetUserProperty("campaign_name", ToUpper(FirstLetters(saves.TenjinCompaignName, kCampaignLetters)));
}

// Sets the platform's own switch. isAnalyticsOff is separate and keeps its value, so turning
// collection on does not let events past that flag.
void FirebaseAnalyticsPlugin::SetAnalyticsCollectionEnabled(bool isEnabled) const {
    Analytics::Instance->SetCollectionEnabled(isEnabled);
}

// levelNumber is sent as given, while the level_number property comes from CurrentLevelIndex, so
// the two differ if the caller means another level.
void FirebaseAnalyticsPlugin::LogEventLevelActivated(int levelNumber, Text filename, Text currentLocalizationPrefix,
                                                     Text countryCode) const {
    LogAnalyticsEvent("level_activated",
                      {Integer("levelNumber", levelNumber), Words("levelFilename", filename),
                       Words("currentLanguage", currentLocalizationPrefix), Words("currentCountryCode", countryCode)});
}

// Progress is put in as a double, because Integer would cut 0.75 down to 0.
void FirebaseAnalyticsPlugin::LogEventLevelPassed(int levelNumber, Text filename, Text currentLocalizationPrefix,
                                                  double progress, Text countryCode, int state) const {
    LogAnalyticsEvent("level_passed",
                      {Integer("levelNumber", levelNumber), Words("levelFilename", filename),
                       Words("currentLanguage", currentLocalizationPrefix), Parameter("levelProgress", progress),
                       Words("currentCountryCode", countryCode), Integer("levelState", state)});
}

// The parameter names repeat the members letter for letter, odd spellings such as level_is_skiped
// included; a changed name would start a new parameter in the reports. The bool members arrive as
// 0 or 1.
void FirebaseAnalyticsPlugin::LogEventLevelInfo(const LevelInfo& info) const {
    const Parameters parameters = {
        Words("level_filename", info.level_filename),
        Integer("answer_first_is_correct", info.answer_first_is_correct),
        Integer("answer_second_is_correct", info.answer_second_is_correct),
        Integer("answer_third_is_correct", info.answer_third_is_correct),
        Integer("level_correct_answer_count", info.level_correct_answer_count),
        Integer("level_fail_answer_count", info.level_fail_answer_count),
        Integer("level_non_answer_count", info.level_non_answer_count),
        Parameter("level_progress", info.level_progress),
        Integer("level_tips_count", info.level_tips_count),
        Words("level_category", info.level_category),
        Integer("level_is_skiped", info.level_is_skiped),
        Integer("level_engagement_time", info.level_engagement_time),
        Integer("level_has_additional_hearts", info.level_has_additional_hearts),
        Integer("level_first_tip_using", info.level_first_tip_using),
        Integer("level_rating", info.level_rating),
        Integer("user_is_spend_real_money", info.user_is_spend_real_money),
        Integer("user_total_level_achived", info.user_total_level_achived),
        Integer("user_score", info.user_score),
        Integer("user_engagement_time", info.user_engagement_time),
    };
    LogAnalyticsEvent("level_info", parameters);
}

// Parameters are told apart by name, so their order need not follow the signature. The device
// description is read here at the time of the report and not asked of the caller.
void FirebaseAnalyticsPlugin::LogEventProblemInTask(int levelNumber, Text levelFilename, Text problemValue,
                                                    Text reportDescriptionText, Text wheelInfo) const {
    LogAnalyticsEvent("problem_in_task", {Words("levelFilename", levelFilename), Integer("levelNumber", levelNumber),
                                          Words("problem", problemValue), Words("description", reportDescriptionText),
                                          Words("wheelInfo", wheelInfo), Words("deviceInfo", DeviceInfo())});
}

void FirebaseAnalyticsPlugin::LogEventAllLevelAchievement(Text category, Text language, Text country,
                                                          int levelNumber) const {
    LogAnalyticsEvent("all_level_achievement",
                      {Words("category", category), Words("language", language), Words("currentCountryCode", country),
                       Integer("levelNumber", levelNumber)});
}

// Both arguments are plain text, so swapped ones compile and are sent under each other's names.
void FirebaseAnalyticsPlugin::LogEventLanguageSelectTap(Text category, Text language) const {
    LogAnalyticsEvent("language_select_tap", {Words("category", category), Words("language", language)});
}

void FirebaseAnalyticsPlugin::LogEventAppScreenView(Text screenName, Text sourceName) const {
    LogAnalyticsEvent("app_screen_view", {Words("screen_name", screenName), Words("source_name", sourceName)});
}

void FirebaseAnalyticsPlugin::LogEventCategoryPlayTap(Text name) const {
    LogAnalyticsEvent("category_play_tap", Category(name));
}

// Extends the shared category pair, so an unlock can be matched with the other events of that
// category. The name "art", the method "coins" and 50 are sent as art, art, coins and 50.
void FirebaseAnalyticsPlugin::LogEventCategoryUnlock(Text name, Text unlockMethod, int amountSpent) const {
    Parameters parameters = Category(name);
    parameters.push_back(Words("unlock_method", unlockMethod));
    parameters.push_back(Integer("amount_spent", amountSpent));
    LogAnalyticsEvent("category_unlock", parameters);
}

void FirebaseAnalyticsPlugin::LogEventCategoryActivated(Text name) const {
    LogAnalyticsEvent("category_activated", Category(name));
}

void FirebaseAnalyticsPlugin::LogEventCategoryCompleted(Text name) const {
    LogAnalyticsEvent("category_completed", Category(name));
}

void FirebaseAnalyticsPlugin::LogEventSignInInitiated(Text providerId) const {
    LogAnalyticsEvent("signin_initiated", {Words("auth_method", providerId)});
}

// The outcome goes out as 1 or 0, so one event name covers both success and failure.
void FirebaseAnalyticsPlugin::LogEventSignInCompleted(Text providerId, bool isSuccess) const {
    LogAnalyticsEvent("signin_completed", {Words("auth_method", providerId), Integer("success", isSuccess)});
}

void FirebaseAnalyticsPlugin::LogEventAccountDeleted(Text reason, bool isSuccess) const {
    LogAnalyticsEvent("account_deleted", {Words("reason", reason), Integer("success", isSuccess)});
}

// The localization key is sent and not its translation, so a calendar event has the same name in
// every language.
void FirebaseAnalyticsPlugin::LogEventCalendarEventUnlock(int calendarEventId,
                                                          Text calendarEventLocalizationKey) const {
    LogAnalyticsEvent("event_unlock", CalendarEvent(calendarEventId, calendarEventLocalizationKey));
}

void FirebaseAnalyticsPlugin::LogEventCalendarEventActivated(int calendarEventId,
                                                             Text calendarEventLocalizationKey) const {
    LogAnalyticsEvent("event_activated", CalendarEvent(calendarEventId, calendarEventLocalizationKey));
}

// Has the same parameters as the trophy event below; only the event name tells the two apart.
void FirebaseAnalyticsPlugin::LogEventCalendarEventMedalCompleted(int calendarEventId,
                                                                  Text calendarEventLocalizationKey) const {
    LogAnalyticsEvent("event_medal_completed", CalendarEvent(calendarEventId, calendarEventLocalizationKey));
}

void FirebaseAnalyticsPlugin::LogEventCalendarEventTrophyCompleted(int calendarEventId,
                                                                   Text calendarEventLocalizationKey) const {
    LogAnalyticsEvent("event_trophy_completed", CalendarEvent(calendarEventId, calendarEventLocalizationKey));
}

// AdsLoadingView sends this before it checks for a loaded advertisement, so clicks can outnumber
// completions.
void FirebaseAnalyticsPlugin::LogEventRewardedAdClick(Text rewardType) const {
    LogAnalyticsEvent("rewarded_ad_clicked", {Words("reward_type", rewardType)});
}

// PayReward names the type from the same enum as the click does, which lets the two events be
// compared by reward_type.
void FirebaseAnalyticsPlugin::LogEventRewardedAdCompleted(Text rewardType) const {
    LogAnalyticsEvent("rewarded_ad_completed", {Words("reward_type", rewardType)});
}

// The amount is sent with the sign that the caller gives it.
void FirebaseAnalyticsPlugin::LogEventCoinSpend(int amount, Text rewardType) const {
    LogAnalyticsEvent("coin_spend", {Integer("amount", amount), Words("reward_type", rewardType)});
}

// Both builds are ints, so swapped arguments compile. The current build comes first here and in
// the next two events, which keeps the three comparable.
void FirebaseAnalyticsPlugin::LogEventUpdatePopupShown(int currentBuildNumber, int lastBuildNumber) const {
    LogAnalyticsEvent("update_popup_shown", Builds(currentBuildNumber, lastBuildNumber));
}

void FirebaseAnalyticsPlugin::LogEventUpdatePopupUpdateClicked(int currentBuildNumber, int lastBuildNumber) const {
    LogAnalyticsEvent("update_popup_update_clicked", Builds(currentBuildNumber, lastBuildNumber));
}

void FirebaseAnalyticsPlugin::LogEventUpdatePopupSkipClicked(int currentBuildNumber, int lastBuildNumber) const {
    LogAnalyticsEvent("update_popup_skip_clicked", Builds(currentBuildNumber, lastBuildNumber));
}

}  // namespace lumarix
