/*
 * Switches the wheel button between the spins that are left and a countdown to the saved reset
 * time. The countdown routine updates both this button and the wheel's own view once a second,
 * then calls the owner's action when the time is reached.
 */
#include "shell/main/WheelButton.h"

#include "core/flow/SavesController.h"
#include "engine/Clock.h"
#include "events/wheel/SpinWheelView.h"
#include "events/wheel/WheelCycle.h"
#include "shell/localization/LocalizationController.h"
#include "shell/main/MainScreenRules.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

// Keeps a reference to the action, so the owner may change it later but must keep it alive as long
// as the button.
WheelButton::WheelButton(Component& view, const Action& cooldownOut)
    : cooldownOut(cooldownOut),
      spinWheelAnimation(view.Find("spinWheelAnimation")),
      spinsBadge(view.Find("spinsBadge")),
      spinsCount(view.Find("spinsCount")),
      spinsText(view.Find("spinsText")) {
    view.Handle("OnSpinWheelClicked", this, &WheelButton::OnSpinWheelClicked);
}

void WheelButton::UpdateSpinsText(int spinsDone) {
    const bool hasSpins = spinsDone < kSpinsPerCycle;
    spinWheelAnimation.Loop(hasSpins ? "Active" : "Idle");
    spinsBadge.SetActive(hasSpins);
    // With no spins left the text belongs to the countdown, so it is not touched here.
    if (!hasSpins) return;
    SetSpinTextToEnable();
    spinsCount.SetNumber(kSpinsPerCycle - spinsDone);
}

void WheelButton::SetSpinTextToEnable() {
    if (Views().spinWheelView->IsAvailable()) spinsText.SetText(Translate(LocalizationKeys::EnableText_Common));
}

Instant WheelButton::GetDateTimeFromSaves() {
    return WheelCycle::Parse(SavesController::playerSavesData.SpinWheelDatetime).resetTime;
}

void WheelButton::CheckAndStartCountDown() {
    // A reset time already past starts nothing, and so does not call the end action either.
    if (GetDateTimeFromSaves() > Clock::Now()) StartSpinWheelCountdown(true);
}

void WheelButton::StartSpinWheelCountdown(bool continueCountdown) {
    countdownHandle.Start(CountdownRoutine(continueCountdown));
}

Routine WheelButton::CountdownRoutine(bool continueCountdown) {
    SpinWheelView& wheel = *Views().spinWheelView;
    // Read once, so a reset time saved later takes effect only when a new countdown starts.
    const Instant target = GetDateTimeFromSaves();
    if (continueCountdown) wheel.ShowNoAvailableSpinWheel();
    while (target > Clock::Now()) {
        const std::string timeLeft = CountdownText(target - Clock::Now());
        // While the wheel is available the button keeps its own text, and only the wheel's view
        // gets the time.
        if (!wheel.IsAvailable()) spinsText.SetText(timeLeft);
        wheel.SetUpTimeLeftText(timeLeft);
        co_await Seconds(1);
    }
    Invoke(cooldownOut);
}

void WheelButton::OnSpinWheelClicked() { Views().spinWheelView->ShowView(); }

}  // namespace lumarix
