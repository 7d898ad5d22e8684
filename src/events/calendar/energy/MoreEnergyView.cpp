/*
 * Shows the current energy as a gauge animation and closes along different routes. With energy
 * left, the stored action goes to the base close; with none, the action runs first and the close
 * leads to tab 1. When recovery fills the energy, the view holds a full gauge for three seconds
 * and then opens the receive popup. IsClosingNow keeps button clicks and recovery steps out once a
 * close has begun.
 */
#include "events/calendar/energy/MoreEnergyView.h"

#include <fmt/core.h>

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "events/calendar/CalendarRules.h"
#include "events/calendar/energy/EnergyReceiveView.h"
#include "shell/main/MainView.h"
#include "shell/sound/SoundManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

constexpr int kGaugeCells = 10;
constexpr double kFullGaugeSeconds = 3;

int Energy() { return SavesController::playerSavesData.Energy; }
int FullEnergy() { return GameConfig::Instance->Config.baseEnergy; }

}  // namespace

MoreEnergyView::MoreEnergyView() : BlurPopup("MoreEnergyView", Entrance::Scale) { HANDLE(OnCloseButtonClicked); }

void MoreEnergyView::Construct() {
    BlurPopup::Construct();
    // A pause left from an earlier showing would otherwise fire its close later on.
    fullGaugePause.Kill();
}

void MoreEnergyView::ShowView(Action onCloseAction) {
    OnCloseAction = std::move(onCloseAction);
    OnCloseFullRecoverAction = {};
    timerText.SetText("");
    IsClosingNow = false;
    Open([this] {
        PlaySound(&SoundManager::buyEnergyPopupSound);
        SetCharacterAnimation();
        SetTimerAnimation(Energy());
    });
}

void MoreEnergyView::OnRecoveryStep(bool hasEnergyRisen) {
    if (!IsActive() || IsClosingNow) return;

    if (Energy() >= FullEnergy()) {
        OnCloseFullRecoverAction = [] { Views().energyReceiveView->ShowView(); };
        // The receive popup takes over from here, so the caller's action is dropped.
        OnCloseAction = {};
        return OnCloseButtonClicked();
    }
    if (const auto wait = GameManager::Instance->GetTimeUntilLastRecoveryEnergy())
        timerText.SetText(MinutesAndSecondsText(*wait));
    if (hasEnergyRisen) SetTimerAnimation(Energy());
}

void MoreEnergyView::OnCloseButtonClicked() {
    if (IsClosingNow) return;
    if (Energy() > 0) return CloseView(OnCloseAction);

    // Run here and not passed on, because the close already carries the tab switch.
    Invoke(OnCloseAction);
    CloseView([] { Views().mainView->OnTab1Clicked(); });
}

void MoreEnergyView::CloseView(Action onComplete) {
    // The flag goes up first, so a click or a recovery step during the three-second pause returns
    // early.
    IsClosingNow = true;
    if (!OnCloseFullRecoverAction) return BlurPopup::CloseView(std::move(onComplete));

    SetTimerAnimation(FullEnergy());
    timerText.SetText(MinutesAndSecondsText(Duration::zero()));
    fullGaugePause = After(kFullGaugeSeconds, [this, onComplete] {
        Invoke(OnCloseFullRecoverAction);
        BlurPopup::CloseView(onComplete);
    });
}

void MoreEnergyView::Dismiss() {
    // With the pause killed and the recovery action cleared, CloseView takes its direct branch;
    // the stored OnCloseAction is not passed.
    fullGaugePause.Kill();
    OnCloseFullRecoverAction = {};
    if (IsActive()) CloseView();
}

void MoreEnergyView::SetCharacterAnimation() {
    characterAnimation.Play("Calendar events (Halloween)/PopUp_energy_purchase/Start");
    characterAnimation.QueueLoop("Calendar events (Halloween)/PopUp_energy_purchase/Loop");
}

// A count of 7 plays S07 and then loops Idle_S07; 0 has no step to play and loops Idle_S00; 12 is
// off the gauge and loops Idle_S010.
void MoreEnergyView::SetTimerAnimation(int energyCount) {
    const bool isOnGauge = energyCount >= 0 && energyCount <= kGaugeCells;
    const std::string step = fmt::format("S0{0}", isOnGauge ? energyCount : kGaugeCells);
    if (!isOnGauge || energyCount == 0) return timerAnimation.Loop("Idle_" + step);

    timerAnimation.Play(step);
    timerAnimation.QueueLoop("Idle_" + step);
}

}  // namespace lumarix
