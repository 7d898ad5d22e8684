/*
 * Holds the player record in memory and decides when it goes to the disk. The changing methods
 * alter the record at once and then ask for a save, which starts a short gathering routine. When
 * its wait ends, the record is compared with the copy last stored and written only if they differ:
 * in the background for a deferred save, on the spot for an immediate one. Init has to run before
 * the other methods, because it replaces the whole record.
 */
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

/// The deferred save that still gathers changes, the immediate one that waits for the rest of its frame, and the
/// write that is on its way to the disk.
RoutineHandle gatheringSave;
RoutineHandle immediateSave{Segment::Late};
// A newer write takes the place of the one in flight, because its record already includes the
// older changes.
RoutineHandle writingSave{Segment::Update, Overlap::Replace};

/// The record as the store last took it: a save that would change nothing on the disk is not worth its cipher.
std::optional<PlayerSavesData> stored;

bool IsStored() {
    // While a write is in flight, the stored copy does not yet tell what the disk will hold, so
    // the answer is no.
    if (!stored || writingSave.IsRunning()) return false;
    const std::int64_t stamp = std::exchange(saves.Timestamp, stored->Timestamp);  // the stamp is no change of its own
    const bool isStored = saves == *stored;
    saves.Timestamp = stamp;
    return isStored;
}

void StampTime() {
    saves.Timestamp = std::chrono::floor<std::chrono::milliseconds>(Clock::Now().time_since_epoch()).count();
}

// A failed write empties the stored copy, so the next save writes even if nothing has changed
// since.
void NoteStored(bool isStored, const PlayerSavesData& record, std::string_view line = "Saves Saved.") {
    if (isStored) Log::Info("{0}", line);
    stored = isStored ? std::optional(record) : std::nullopt;
}

Routine WriteRoutine() {
    StampTime();
    // The record may change during the wait, so a copy is written, and the same copy is then noted
    // as stored. Changes made meanwhile still show up as a difference.
    const PlayerSavesData record = saves;
    const bool isStored = co_await SaveSystem::SavePlayerInBackground(record);
    NoteStored(isStored, record);
}

Routine SaveRoutine() {
    co_await Seconds(kSaveDelaySeconds);
    if (!IsStored()) writingSave.Start(WriteRoutine());
}

void WriteAtOnce() {
    // Asked before the kill: a write in flight makes the answer no, and the current state is then
    // written in its place.
    if (IsStored()) return;
    writingSave.Kill();  // it carries an older state, and would land after this one
    StampTime();
    NoteStored(SaveSystem::SavePlayer(saves), saves);
}

// The other changes of the frame, such as an event that begins and the energy it refills, go with it.
Routine ImmediateSaveRoutine() {
    co_await NextFrame();
    WriteAtOnce();
}

void SaveAndAnnounce() {
    SavesController::SavePlayerData(false);
    GameManager::Instance->ExpendablesUpdated();
}

void Give(int& held, int amount) {
    held = SaturatingAdd(held, amount);
    SaveAndAnnounce();
}

// The amount is 64 bits wide so that negating the smallest int cannot overflow. The result stops
// at zero: 3 held and 5 taken leaves 0, so a caller that sells something checks the price
// beforehand.
void Take(int& held, std::int64_t amount) {
    held = std::max(0, SaturatingAdd(held, -amount));
    SaveAndAnnounce();
}

void RescheduleEnergyNotification() {
    if (NotificationsManager::Instance) NotificationsManager::Instance->TryToScheduleEnergyFullyRecoveredNotification();
}

}  // namespace

// The three kill counts are added and not joined with a logical or, which would stop at the first
// hit and leave the later routines running into the new record. Whatever was pending is written
// before the load, which then reads it back.
void SavesController::Init() {
    // A restart must not throw away the changes of its last half second.
    if (gatheringSave.Kill() + immediateSave.Kill() + writingSave.Kill() > 0) WriteAtOnce();

    if (std::optional<PlayerSavesData> loaded = SaveSystem::LoadPlayer()) {
        saves = std::move(*loaded);
        // The loaded record is what the disk holds, so a save without a change writes nothing.
        stored = saves;
    } else {
        saves = GetDefaultSavesData();
        NoteStored(SaveSystem::SavePlayer(saves), saves, "Default Saves Created");
    }
    Log::Info("Saves Loaded.");
    if (saves.SavesVersion < currentSavesVersion) CheckSavesForUpdates();
}

PlayerSavesData SavesController::GetDefaultSavesData() { return PlayerSavesData::Fresh(Clock::Now()); }

void SavesController::CheckSavesForUpdates() {
    MigrateSaves(saves, Clock::Now());
    SavePlayerData(false);
}

// The two kinds wait independently. If an immediate save writes first, the deferred one finds
// nothing new when its half second ends and writes nothing.
void SavesController::SavePlayerData(bool isImmediately) {
    if (isImmediately)
        immediateSave.Start(ImmediateSaveRoutine());
    else
        gatheringSave.Start(SaveRoutine());
}

// The pending immediate save decides whether anything is written, but the write takes the whole
// record, so changes that wait for a deferred save go with it.
void SavesController::FlushSaves() {
    if (immediateSave.Kill() > 0) WriteAtOnce();
}

// The pending saves are killed before the files are deleted, or one of them would write the record
// back. The record in memory stays as it is until Init replaces it.
void SavesController::DeletePlayerData() {
    gatheringSave.Kill();
    immediateSave.Kill();
    writingSave.Kill();
    stored.reset();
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

// Replaces the amount instead of adding to it, and notes the local time at which it was given.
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
    // With 2 hearts, -2 gives 0 and is stored, while -3 would give -1 and leaves the record
    // untouched.
    if (hearts < 0) return;
    saves.ExtraHearts = hearts;
    SavePlayerData(false);
}

bool SavesController::SetSocialSubscriptionSuccess(int socialIndex) {
    // The exchange sets the flag and returns its former value, so a second call sees 1 and neither
    // saves nor reports success. An index outside the list throws.
    if (std::exchange(saves.SocialSubscriptionsState.at(socialIndex), 1) == 1) return false;
    SavePlayerData(false);
    return true;
}

void SavesController::AddNewCardModel(const std::string& taskName) {
    saves.Cards[taskName] = CardModelData(taskName);
    SavePlayerData(false);
}

// The change runs even for a card that the record does not know, such as one made for a side
// level; the record then stays as it is and no save is asked for. Inside this method, stored means
// the card in the record, not the copy of the last write.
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
