#pragma once

#include <functional>
#include <string>

#include "core/model/PlayerSavesData.h"
#include "core/model/RewardType.h"

namespace lumarix {

/// Owns the player record. The changes below ask for a deferred save themselves; whoever writes any other field
/// calls `SavePlayerData` afterwards.
class SavesController {
public:
    static constexpr int currentSavesVersion = kCurrentSavesVersion;

    /// A restart replaces its contents, so keep no reference to a card or a list across frames.
    static inline PlayerSavesData playerSavesData;

    /// Loads the stored record, or makes and stores a fresh one.
    static void Init();
    static PlayerSavesData GetDefaultSavesData();
    static void CheckSavesForUpdates();
    /// A deferred save gathers the changes of the next half second into one write, and an immediate one those of the
    /// rest of its frame. Either writes nothing when the record is as it was last stored: each write enciphers every
    /// card again.
    static void SavePlayerData(bool isImmediately);
    /// Writes at once what an immediate save still waits to gather; for a quit or a pause, which end the frames.
    static void FlushSaves();
    static void DeletePlayerData();

    static void AddCoins(int amount);
    static void RemoveCoins(int amount, RewardType rewardType);
    static void AddHints(int amount);
    static void RemoveHints(int amount);
    static void SetPremiumHints(int amount);
    static void RemovePremiumHints(int amountToRemove);
    static void AddEnergy(int amount);
    static void RemoveEnergy(int amount);
    /// Takes negative amounts too, and refuses one that the player cannot afford.
    static void AddExtraHearts(int amount);

    /// True the first time for each `SocialType`.
    static bool SetSocialSubscriptionSuccess(int socialIndex);
    static void AddNewCardModel(const std::string& taskName);
    /// Runs the change, then stores the card if it is one of the record's. The card may be the caller's own copy.
    static void SaveCardModel(CardModelData& cardModelData, const std::function<void()>& action = {});
    static void ResetCalendarEventSavesFields();
    static void SavePrivacyPolicyAndTermsOfUseVersion(int version);
};

}  // namespace lumarix
