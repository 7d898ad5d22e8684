/*
 * Refills energy from the time that has passed since a start date kept in the player's saves, so
 * time away from the game counts too. TryToRecover does the work at each call: it records a start
 * if there is none, turns the time waited into whole units, announces and adds them, and moves the
 * start forward. A full store ends the recovery and clears the date.
 */
#include "core/flow/EnergyRecovery.h"

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "core/model/EnergyRules.h"
#include "core/model/StoredDate.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "events/calendar/energy/EnergyReceiveView.h"
#include "events/calendar/energy/EnergyRestoredView.h"
#include "shell/notifications/NotificationsManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

bool IsEnergyFull() { return SavesController::playerSavesData.Energy >= GameConfig::Instance->Config.baseEnergy; }

// An empty date means that no recovery is running. The save comes with the change, and the
// notification is scheduled anew because the moment of full energy may have moved.
void SetRecoveryStart(std::optional<Instant> start) {
    SavesController::playerSavesData.EnergyRecoveryStartDatetime = start ? StoredDate::Utc(*start) : "";
    SavesController::SavePlayerData(true);
    if (NotificationsManager::Instance) NotificationsManager::Instance->TryToScheduleEnergyFullyRecoveredNotification();
}

void AnnounceEnergyGainedWhileAway(int units) {
    // Called before the units are added to the saves, so the new level is worked out here.
    const int energy = SavesController::playerSavesData.Energy + units;
    const auto markAsAnnounced = [] { GameManager::Instance->isEnergyPopupShownOnLaunch = true; };
    if (energy < GameConfig::Instance->Config.baseEnergy) {
        Log::Warning("You received {0} energy while you were away! Current energy: {1}", units, energy);
        markAsAnnounced();
    } else {
        Log::Warning("You received {0} energy while you were away! Energy is fully recovered now!", units);
        // The view receives the callback, so in this case the flag is not set here directly.
        Views().energyReceiveView->ShowView(markAsAnnounced);
    }
}

Routine ShowRestoredViewRoutine() {
    co_await Until([] { return Views().IsCanShowEnergyRestoredPopup(); });
    Views().energyRestoredView->ShowView();
}

}  // namespace

void EnergyRecovery::TryToRecover() {
    GameManager& game = *GameManager::Instance;
    const PlayerSavesData& saves = SavesController::playerSavesData;
    if (IsEnergyFull()) {
        // Energy that is already full leaves nothing gained while away to announce, so later
        // refills count as gained during play.
        game.isEnergyPopupShownOnLaunch = true;
        if (!saves.EnergyRecoveryStartDatetime.empty()) SetRecoveryStart(std::nullopt);
        return;
    }

    const std::optional<Duration> waited = TimeWaited();
    // Energy is not full at this point, so no result means a date that is missing or unreadable.
    // Counting starts now and gives nothing yet.
    if (!waited) {
        SetRecoveryStart(Clock::Now());
        return;
    }

    const auto [units, carried] = RefillAfter(*waited, saves.Energy, GameConfig::Instance->Config);
    // The start date stays as it is, so short waits add up over many calls.
    if (units == 0) return;

    if (!game.isEnergyPopupShownOnLaunch) AnnounceEnergyGainedWhileAway(units);
    SavesController::AddEnergy(units);
    Log::Info("Energy recovery: {0} energy", units);
    if (IsEnergyFull() && game.isEnergyPopupShownOnLaunch && !Views().energyReceiveView->IsActive())
        AnnounceFullEnergy();
    // The part of the wait that made no whole unit is kept by setting the start back. If 70
    // minutes give two units of 30, the new start lies 10 minutes in the past.
    SetRecoveryStart(IsEnergyFull() ? std::nullopt : std::optional(Clock::Now() - carried));
}

void EnergyRecovery::WaitAndShowRestoredView() { restoredViewWait.Start(ShowRestoredViewRoutine()); }

std::optional<Duration> EnergyRecovery::TimeWaited() {
    const std::optional<Instant> start =
        StoredDate::Parse(SavesController::playerSavesData.EnergyRecoveryStartDatetime);
    if (!start || IsEnergyFull()) return std::nullopt;
    return Clock::Now() - *start;
}

void EnergyRecovery::AnnounceFullEnergy() {
    if (Views().IsCanShowEnergyRestoredPopup()) {
        Views().energyRestoredView->ShowView();
    } else {
        WaitAndShowRestoredView();
    }
}

}  // namespace lumarix
