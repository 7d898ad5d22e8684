/*
 * Gives a new player's record its starting values and brings the lists of a record up to the sizes
 * their readers index by. A fresh record passes through the same repair as one loaded in the
 * current format, so both have the same minimum lengths.
 */
#include "core/model/PlayerSavesData.h"

#include "core/model/StoredDate.h"

namespace lumarix {
namespace {

constexpr int kStartingCoins = 10;
constexpr int kStartingHints = 3;
constexpr int kStartingEnergy = 10;

// Never shortens: a list {1, 1, 0} grown to 5 becomes {1, 1, 0, 0, 0}, and a longer one stays as
// it is.
void GrowTo(std::vector<int>& list, int size) {
    if (std::ssize(list) < size) list.resize(size);
}

}  // namespace

PlayerSavesData PlayerSavesData::Fresh(Instant now) {
    PlayerSavesData saves;
    saves.SavesVersion = kCurrentSavesVersion;
    saves.Timestamp = -1;
    saves.InstallDate = saves.LastActiveDate = StoredDate::Utc(now);
    saves.IsOrganic = -1;
    saves.Coins = kStartingCoins;
    saves.Hints = kStartingHints;
    saves.Energy = kStartingEnergy;
    saves.PrivacyPolicyVersion = saves.TermsOfUseVersion = 1;
    saves.UniqueTaskIndexLastPlayed = -1;
    saves.IsNotifications = saves.IsVolume = saves.IsVibro = true;
    saves.Repair();
    return saves;
}

void PlayerSavesData::Repair() {
    GrowTo(SocialSubscriptionsState, kSocialCount);
    GrowTo(CalendarEventLevelIsComplete, kCalendarEventLevelCount);
    GrowTo(CalendarEventLevelGoldPassRewardIsReceived, kCalendarEventLevelCount);
    GrowTo(CalendarEventLevelFreeRewardIsReceived, kCalendarEventLevelCount);
    GrowTo(CalendarEventCurrentLevelRoundsCompletedData, kRoundsPerLevel);
    GrowTo(Events, kCategoryCount);
    GrowTo(EventsIsComplete, kCategoryCount);
    GrowTo(EventsIsOpen, kCategoryCount);
    for (const auto& entry : Cards) {
        // The walk gives const entries, so the card is fetched again by its key; the key exists,
        // so nothing is added during the walk.
        CardModelData& card = Cards[entry.first];
        if (card.Name.empty()) card.Name = entry.first;
        GrowTo(card.IsRoundComplete, kRoundsPerLevel);
    }
}

void PlayerSavesData::ResetCalendarEventLevels() {
    // Unlike the repair, this also cuts a longer list to size.
    CalendarEventLevelIsComplete.assign(kCalendarEventLevelCount, 0);
    CalendarEventLevelGoldPassRewardIsReceived.assign(kCalendarEventLevelCount, 0);
    CalendarEventLevelFreeRewardIsReceived.assign(kCalendarEventLevelCount, 0);
    CalendarEventCurrentLevelRoundsCompletedData.assign(kRoundsPerLevel, 0);
}

}  // namespace lumarix
