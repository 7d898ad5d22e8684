#include "core/model/SavesMigration.h"

#include "core/model/PlayerSavesData.h"
#include "core/model/StoredDate.h"

namespace lumarix {
namespace {

using Saves = PlayerSavesData;

/// What a step may draw on.
struct Source {
    Saves fresh;
    Instant now;
};

struct Step {
    int fromVersion;
    void (*apply)(Saves& saves, const Source& source);
};

/// Most formats only added fields, which start as they would for a new player.
template <auto... kFields>
void Reset(Saves& saves, const Source& source) {
    ((saves.*kFields = source.fresh.*kFields), ...);
}

void OpenFreeCoinsOffer(Saves& saves, const Source& source) {
    saves.CoinsForAdsButtonDatetime = StoredDate::Local(source.now);
}

void AddSocialNetwork(Saves& saves, const Source&) { saves.SocialSubscriptionsState.push_back(0); }

/// Categories used to be open to all. Those the player has touched stay open.
void LockUntouchedCategories(Saves& saves, const Source& source) {
    constexpr int kCategoriesOfThatTime = 16;
    saves.EventsIsOpen = source.fresh.EventsIsOpen;
    saves.Repair();
    for (int i = 0; i < kCategoriesOfThatTime; ++i)
        saves.EventsIsOpen[i] = saves.Events[i] > 0 || saves.EventsIsComplete[i] == 1;
}

// The formats that are not listed changed no data, or only lengthened lists, which the closing repair does.
constexpr Step kSteps[] = {
    {1, Reset<&Saves::Events>},
    {2, Reset<&Saves::Events, &Saves::EventsIsComplete>},
    {3, Reset<&Saves::UserId, &Saves::EngagementTime>},
    {4, Reset<&Saves::IsOrganic>},
    {5, Reset<&Saves::TenjinCompaignName>},
    {8, Reset<&Saves::LondPressTutorialShown>},
    {9, Reset<&Saves::ExtraHearts>},
    {10, Reset<&Saves::DeepLinkCodes, &Saves::UserValue>},
    {11, OpenFreeCoinsOffer},
    {12, Reset<&Saves::SocialSubscriptionsState>},
    {13, Reset<&Saves::Coins, &Saves::Hints, &Saves::Cards>},
    {16, AddSocialNetwork},
    {17, Reset<&Saves::LevelsSchemeVersionAtFirstStart>},
    {18, LockUntouchedCategories},
    {21, Reset<&Saves::Timestamp, &Saves::InstallDate, &Saves::LastActiveDate, &Saves::RegistrationDate,
               &Saves::RegistrationDisplayName, &Saves::RegistrationGoogleEmail, &Saves::RegistrationFacebookEmail,
               &Saves::RegistrationAppleEmail, &Saves::RegistrationIsGoogleConnected,
               &Saves::RegistrationIsFacebookConnected, &Saves::RegistrationIsAppleConnected>},
    {22, Reset<&Saves::RegistrationIsOnceGoogleConnected, &Saves::RegistrationIsOnceFacebookConnected,
               &Saves::RegistrationIsOnceAppleConnected>},
    {23, Reset<&Saves::CountryCode, &Saves::PrivacyPolicyVersion, &Saves::TermsOfUseVersion>},
    {25, Reset<&Saves::UniqueTaskIndexLastPlayed, &Saves::UniqueTaskIdsPlayed>},
    {27, Reset<&Saves::CalendarEventActiveId, &Saves::Energy, &Saves::EnergyRecoveryStartDatetime,
               &Saves::CalendarEventsCompletedState, &Saves::CalendarEventLevelIsComplete,
               &Saves::CalendarEventLevelGoldPassRewardIsReceived, &Saves::CalendarEventLevelFreeRewardIsReceived,
               &Saves::CalendarEventCurrentLevelRoundsCompletedData>},
    {28, Reset<&Saves::CalendarEventActiveLocalizationKey>},
    {29, Reset<&Saves::SessionCounter>},
};

}  // namespace

void MigrateSaves(PlayerSavesData& saves, Instant now) {
    if (saves.SavesVersion >= kCurrentSavesVersion) return;

    // A record that names no version is of no known format, so no step may discard anything of it.
    if (saves.SavesVersion > 0) {
        const Source source{Saves::Fresh(now), now};
        for (const Step& step : kSteps) {
            if (step.fromVersion >= saves.SavesVersion) step.apply(saves, source);
        }
    }
    saves.SavesVersion = kCurrentSavesVersion;
    saves.Repair();
}

}  // namespace lumarix
