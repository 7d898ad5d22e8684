#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/CardModelData.h"
#include "core/model/OrderedMap.h"
#include "engine/Time.h"

namespace lumarix {

inline constexpr int kCurrentSavesVersion = 31;
inline constexpr int kCategoryCount = 36;
inline constexpr int kLevelsPerCategory = 5;
inline constexpr int kCalendarEventLevelCount = 50;
inline constexpr int kSocialCount = 5;

/// The values of `PlayerSavesData::CalendarEventsCompletedState`.
inline constexpr int kCalendarEventStarted = 0;
inline constexpr int kCalendarEventMedalWon = 1;
inline constexpr int kCalendarEventCupWon = 2;

using CardMap = OrderedMap<std::string, CardModelData>;

/// Everything the game keeps about the player, on the device and in the cloud alike.
/// Dates are `StoredDate` texts, and an empty text is written as null.
struct PlayerSavesData {
    /// The record of a new player.
    static PlayerSavesData Fresh(Instant now);
    /// Throws when the text is no record. One of an older format must go through `MigrateSaves` before it is used.
    static PlayerSavesData FromJson(std::string_view text);
    std::string ToJson() const;

    /// Gives every missing or short list its full size, so that readers may index it freely.
    void Repair();
    /// Clears the progress and the rewards of the running calendar event.
    void ResetCalendarEventLevels();

    bool operator==(const PlayerSavesData&) const = default;

    int SavesVersion = 0;
    std::int64_t Timestamp = 0;  ///< Unix milliseconds of the last save.
    std::string InstallDate;
    std::string LastActiveDate;
    int SessionCounter = 0;
    std::string UserId;
    int EngagementTime = 0;  ///< Seconds.
    int PremiumHints = 0;    ///< The daily hints, spent before the ordinary ones.
    std::string LastAddedPremiumHintsDatetime;
    int FirstLevelTutorialShown = 0;
    int ThirdLevelTutorialShown = 0;
    int LondPressTutorialShown = 0;
    std::string Loc;                ///< The chosen `LocalizationType`, by name.
    std::string SpinWheelDatetime;  ///< The spins done, ";", and the date the cycle ends.
    int IsOrganic = 0;              ///< -1 until the install has been attributed.
    std::string TenjinCompaignName;
    int ExtraHearts = 0;
    int Coins = 0;
    int Hints = 0;
    CardMap Cards;  ///< By task name, in the order the levels were first started.
    std::vector<std::string> DeepLinkCodes;
    double UserValue = 0;  ///< Advertising revenue not yet reported.
    std::string CoinsForAdsButtonDatetime;
    std::vector<int> SocialSubscriptionsState;  ///< By `SocialType`.
    std::string LevelsSchemeVersionAtFirstStart;
    std::string CountryCode;
    int PrivacyPolicyVersion = 0;
    int TermsOfUseVersion = 0;
    int UniqueTaskIndexLastPlayed = 0;
    std::vector<int> UniqueTaskIdsPlayed;

    int CalendarEventActiveId = 0;
    std::string CalendarEventActiveLocalizationKey;
    int Energy = 0;
    std::string EnergyRecoveryStartDatetime;
    OrderedMap<int, int> CalendarEventsCompletedState;  ///< By event id.
    std::vector<int> CalendarEventLevelIsComplete;
    std::vector<int> CalendarEventLevelGoldPassRewardIsReceived;
    std::vector<int> CalendarEventLevelFreeRewardIsReceived;
    std::vector<int> CalendarEventCurrentLevelRoundsCompletedData;

    bool IsNotifications = false;
    bool IsVolume = false;
    bool IsVibro = false;
    int TestModeDebug = 0;
    int ShowFPSDebug = 0;
    int TestSchemeDebug = 0;
    int AnalyticsDebug = 0;

    // The record calls categories events. They have nothing to do with the calendar.
    std::vector<int> Events;  ///< Levels won in the current pass.
    std::vector<int> EventsIsComplete;
    std::vector<int> EventsIsOpen;

    std::string RegistrationDate;
    std::string RegistrationDisplayName;
    std::string RegistrationGoogleEmail;
    std::string RegistrationFacebookEmail;
    std::string RegistrationAppleEmail;
    bool RegistrationIsGoogleConnected = false;
    bool RegistrationIsFacebookConnected = false;
    bool RegistrationIsAppleConnected = false;
    bool RegistrationIsOnceGoogleConnected = false;
    bool RegistrationIsOnceFacebookConnected = false;
    bool RegistrationIsOnceAppleConnected = false;
};

}  // namespace lumarix
