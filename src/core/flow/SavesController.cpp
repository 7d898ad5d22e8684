#include "core/flow/SavesController.h"

#include <algorithm>

#include "core/flow/GameManager.h"
#include "core/model/Saturating.h"
#include "core/model/SaveSystem.h"
#include "core/model/SavesMigration.h"
#include "core/model/StoredDate.h"
#include "engine/Clock.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "shell/notifications/NotificationsManager.h"

namespace lumarix {
namespace {

constexpr double kSaveDelaySeconds = 0.5;

PlayerSavesData& saves = SavesController::playerSavesData;

/// The deferred save that still gathers changes, and the one that is on its way to the disk.
RoutineHandle gatheringSave;
RoutineHandle writingSave{Segment::Update, Overlap::Replace};

/// What the holds have kept back. An immediate save outranks a deferred one.
enum class HeldSave { None, Deferred, Immediate };
int holds = 0;
HeldSave held = HeldSave::None;

void Hold(HeldSave save) { held = std::max(held, save); }

void StampTime() {
    saves.Timestamp = std::chrono::floor<std::chrono::milliseconds>(Clock::Now().time_since_epoch()).count();
}

Routine WriteRoutine() {
    StampTime();
    const bool isStored = co_await SaveSystem::SavePlayerInBackground(saves);
    if (isStored) Log::Info("Saves Saved.");
}

Routine SaveRoutine() {
    co_await Seconds(kSaveDelaySeconds);
    if (holds > 0) co_return Hold(HeldSave::Deferred);
    writingSave.Start(WriteRoutine());
}

void WriteAtOnce() {
    writingSave.Kill();  // it carries an older state, and would land after this one
    StampTime();
    if (SaveSystem::SavePlayer(saves)) Log::Info("Saves Saved.");
}

void SaveAndAnnounce() {
    SavesController::SavePlayerData(false);
    GameManager::Instance->ExpendablesUpdated();
}

void Give(int& held, int amount) {
    held = SaturatingAdd(held, amount);
    SaveAndAnnounce();
}

void Take(int& held, std::int64_t amount) {
    held = std::max(0, SaturatingAdd(held, -amount));
    SaveAndAnnounce();
}

void RescheduleEnergyNotification() {
    if (NotificationsManager::Instance) NotificationsManager::Instance->TryToScheduleEnergyFullyRecoveredNotification();
}

}  // namespace

void SavesController::Init() {
    // A restart must not throw away the changes of its last half second.
    if (gatheringSave.Kill() + writingSave.Kill() > 0) Hold(HeldSave::Immediate);
    FlushSaves();

    if (std::optional<PlayerSavesData> stored = SaveSystem::LoadPlayer()) {
        saves = std::move(*stored);
    } else {
        saves = GetDefaultSavesData();
        if (SaveSystem::SavePlayer(saves)) Log::Info("Default Saves Created");
    }
    Log::Info("Saves Loaded.");
    if (saves.SavesVersion < currentSavesVersion) CheckSavesForUpdates();
}

PlayerSavesData SavesController::GetDefaultSavesData() { return PlayerSavesData::Fresh(Clock::Now()); }

void SavesController::CheckSavesForUpdates() {
    MigrateSaves(saves, Clock::Now());
    SavePlayerData(false);
}

void SavesController::SavePlayerData(bool isImmediately) {
    if (!isImmediately) {
        gatheringSave.Start(SaveRoutine());
        return;
    }
    if (holds > 0) {
        StampTime();
        return Hold(HeldSave::Immediate);
    }
    WriteAtOnce();
}

void SavesController::HoldSaves() { ++holds; }

void SavesController::ReleaseSaves() {
    if (holds == 0 || --holds > 0) return;
    // The write carries every change asked for so far, so a deferred one still gathering would only repeat it.
    const HeldSave save = std::exchange(held, HeldSave::None);
    if (save != HeldSave::None) gatheringSave.Kill();
    if (save == HeldSave::Immediate) WriteAtOnce();
    if (save == HeldSave::Deferred) writingSave.Start(WriteRoutine());
}

void SavesController::FlushSaves() {
    if (std::exchange(held, HeldSave::None) == HeldSave::None) return;
    gatheringSave.Kill();
    WriteAtOnce();
}

void SavesController::DeletePlayerData() {
    held = HeldSave::None;
    gatheringSave.Kill();
    writingSave.Kill();
    SaveSystem::DeleteSaves();
    Log::Info("Saves Deleted.");
}

void SavesController::AddCoins(int amount) { Give(saves.Coins, amount); }

void SavesController::RemoveCoins(int amount, RewardType rewardType) {
    Take(saves.Coins, amount);
    FirebaseAnalyticsPlugin::Instance->LogEventCoinSpend(amount, NameOf(rewardType));
}

void SavesController::AddHints(int amount) { Give(saves.Hints, amount); }

void SavesController::RemoveHints(int amount) { Take(saves.Hints, amount); }

void SavesController::SetPremiumHints(int amount) {
    saves.LastAddedPremiumHintsDatetime = StoredDate::Local(Clock::Now());
    saves.PremiumHints = amount;
    SaveAndAnnounce();
}

void SavesController::RemovePremiumHints(int amountToRemove) {
    if (saves.PremiumHints <= 0) return;
    saves.PremiumHints -= amountToRemove;
    SavePlayerData(false);
}

void SavesController::AddEnergy(int amount) {
    Give(saves.Energy, amount);
    RescheduleEnergyNotification();
}

void SavesController::RemoveEnergy(int amount) {
    Take(saves.Energy, amount);
    RescheduleEnergyNotification();
}

void SavesController::AddExtraHearts(int amount) {
    const int hearts = SaturatingAdd(saves.ExtraHearts, amount);
    if (hearts < 0) return;
    saves.ExtraHearts = hearts;
    SavePlayerData(false);
}

bool SavesController::SetSocialSubscriptionSuccess(int socialIndex) {
    if (std::exchange(saves.SocialSubscriptionsState.at(socialIndex), 1) == 1) return false;
    SavePlayerData(false);
    return true;
}

void SavesController::AddNewCardModel(const std::string& taskName) {
    saves.Cards[taskName] = CardModelData(taskName);
    SavePlayerData(false);
}

void SavesController::SaveCardModel(CardModelData& cardModelData, const std::function<void()>& action) {
    Invoke(action);
    CardModelData* stored = saves.Cards.Find(cardModelData.Name);
    if (!stored) return;
    *stored = cardModelData;
    SavePlayerData(false);
}

void SavesController::ResetCalendarEventSavesFields() {
    saves.ResetCalendarEventLevels();
    SavePlayerData(false);
}

void SavesController::SavePrivacyPolicyAndTermsOfUseVersion(int version) {
    saves.PrivacyPolicyVersion = saves.TermsOfUseVersion = version;
    SavePlayerData(false);
}

}  // namespace lumarix
