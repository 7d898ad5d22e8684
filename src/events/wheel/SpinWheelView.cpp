/*
 * Runs the wheel's cycle of spins: it draws a segment, lets FortuneWheel turn and celebrate, pays
 * the prize and keeps count. `spinsDone` is the count in memory, and Store writes it to the save
 * with the time at which the cycle resets. The SpinWheel routine, held by `rotation`, sets the
 * order of a spin, and the spin and close buttons ignore taps while IsRotating holds. `prizes`
 * changes as spins are won and goes back to its defaults on closing or when a new cycle begins.
 */
#include "events/wheel/SpinWheelView.h"

#include <cmath>

#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Strings.h"
#include "events/wheel/SpinWheelExitView.h"
#include "events/wheel/UniqueLevelView.h"
#include "shell/main/MainView.h"
#include "shell/notifications/NotificationPopupView.h"
#include "shell/notifications/NotificationsManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

constexpr std::chrono::minutes kCycleLength = std::chrono::hours(8);
constexpr std::chrono::minutes kTestCycleLength{15};
constexpr int kUsualSortOrder = 2;

// Seconds after the wheel has stopped.
constexpr double kPrizeLands = 2.8;
constexpr double kSegmentBurns = 3.0;
constexpr double kUniqueLevelOpens = 3.5;
constexpr double kNextSpin = 3.6;

constexpr double kCountSeconds = 0.7;
constexpr double kEndTextDelay = 3.5;
constexpr double kEndTextFadeSeconds = 0.33;
constexpr double kPulseScale = 1.1;
constexpr double kPulseSeconds = 0.5;

PlayerSavesData& Saves() { return SavesController::playerSavesData; }

void Store(const WheelCycle& cycle) {
    Saves().SpinWheelDatetime = cycle.ToText();
    SavesController::SavePlayerData(false);
}

// Counts on from the number the label shows, so 10 with a total of 14 passes 12 halfway. Text that
// is not a number counts from 0.
void CountTo(Label& counter, int total) {
    const std::optional<int> shown = ParseNumber<int>(counter.Text());
    if (!shown) Log::Info("Failed to parse int from string");
    counter.Animate(kCountSeconds, [&counter, from = shown.value_or(0), total](double t) {
        counter.SetNumber(static_cast<int>(std::lround(Lerp(from, total, t))));
    });
}

}  // namespace

SpinWheelView::SpinWheelView() : SplitPopup("SpinWheelView") {
    HANDLE(OnCloseButtonClicked);
    HANDLE(OnSpinButtonClicked);
}

void SpinWheelView::Construct() {
    SplitPopup::Construct();
    Rest();
    if (Saves().SpinWheelDatetime.empty()) Store({0, Clock::Now()});
    // The saved count is judged against the present time, so an empty record has to be filled in
    // first.
    spinsDone = WheelCycle::Parse(Saves().SpinWheelDatetime).SpinsDoneAt(Clock::Now());
    SetUpTopBlockCounts();
    UpdateSpinsLeft();
    Views().mainView->CheckAndStartCountDown();
}

void SpinWheelView::ShowView() {
    SetCanvasSortOrder(kUsualSortOrder);
    // Reset stops the sway and sets the angle to 0, so it has to precede InviteToSpin, which
    // starts the sway again.
    wheel.Reset();
    SetUpTopBlockCounts();
    if (IsAvailable()) InviteToSpin();
    Open();
}

void SpinWheelView::OnCloseButtonClicked() {
    if (IsRotating()) return;
    // The flag holds from a spin until the cycle's last one is over, so the question is asked only
    // while there are spins left to use the changed prizes.
    if (doneFirstSpin) return Views().spinWheelExitView->ShowView();
    CloseView();
}

void SpinWheelView::CloseView() {
    Rest();
    SplitPopup::CloseView();
}

void SpinWheelView::Rest() {
    rotation.Kill();
    StopPulsation();
    ResetRewards();
}

void SpinWheelView::SetCanvasSortOrder(int sortOrder) { SetLayer(sortOrder > 0 ? Layer::Popup : Layer::Detail); }

void SpinWheelView::SetUpTimeLeftText(const std::string& timeLeft) { timeLeftText.SetText(timeLeft); }

void SpinWheelView::ShowNoAvailableSpinWheel() {
    if (IsAvailable()) return;
    wheel.LightsOut();
    endTextContainer.SetAlpha(1);
}

void SpinWheelView::OnDateChanged() {
    // A spin still turning at this moment is counted afterwards by CountSpin, as the first of the
    // new cycle.
    spinsDone = 0;
    SetUpTopBlockCounts();
    ResetRewards();
    InviteToSpin();
    UpdateSpinsLeft();
    Store({0, Clock::Now()});
}

void SpinWheelView::OnSpinButtonClicked() {
    if (IsRotating()) return;
    if (!IsAvailable()) return Log::Report("Wrong spins done count: {0}", spinsDone);
    doneFirstSpin = true;
    rotation.Start(SpinWheel(GetRandomSegment()));
}

int SpinWheelView::GetRandomSegment() const {
    // In test mode the spins go through the segments in order: 0, then 1, then 2.
    if (GameManager::Instance->isTestMode) return spinsDone;
    const std::vector<int> table = prizes.DrawTable(spinsDone);
    return table[Random::Range(0, static_cast<int>(table.size()))];
}

Routine SpinWheelView::SpinWheel(int segment) {
    StopPulsation();
    PlaySound(&SoundManager::spinSound);
    co_await wheel.Rotate(segment);
    // Count and prize are settled as soon as the wheel stops, before the waits, so killing the
    // routine during the show loses neither. Celebrate comes before GetReward because it needs the
    // prizes as they stood before a multiplier doubles them.
    CountSpin();
    wheel.Celebrate(segment, prizes);
    GetReward(prizes.revards[segment]);

    co_await Seconds(kPrizeLands);
    wheel.HideAmount(segment);
    AfterSpinAction();
    co_await Seconds(kSegmentBurns - kPrizeLands);
    PlayBurnSoundAndShowNewRewardAmount(segment);
    co_await Seconds(kUniqueLevelOpens - kSegmentBurns);
    if (segment == kUniqueLevelSegment) Views().uniqueLevelView->ShowView();
    co_await Seconds(kNextSpin - kUniqueLevelOpens);
    if (IsAvailable()) StartPulsation();
}

// The first spin of a cycle fixes the reset time and later spins keep it: first spun at 10:00, the
// wheel resets at 18:00 even if the second spin comes at 11:00. Test mode waits 15 minutes
// instead.
void SpinWheelView::CountSpin() {
    ++spinsDone;
    UpdateSpinsLeft();
    if (spinsDone > 1) return Store({spinsDone, WheelCycle::Parse(Saves().SpinWheelDatetime).resetTime});
    Store({spinsDone, Clock::Now() + (GameManager::Instance->isTestMode ? kTestCycleLength : kCycleLength)});
    Views().mainView->StartSpinWheelCountdown(false);
}

void SpinWheelView::GetReward(const Revard& revard) {
    switch (revard.type) {
        case RevardType::coin:
            SavesController::AddCoins(revard.amount);
            break;
        case RevardType::hint:
            SavesController::AddHints(revard.amount);
            break;
        case RevardType::heart:
            SavesController::AddExtraHearts(revard.amount);
            break;
        case RevardType::multiplier:
            prizes.DoubleRewards();
            break;
        case RevardType::extraLevel:
            prizes.isUniqueLevelEarned = true;
            break;
    }
    wheel.ShowAmounts(prizes);
    PlaySound(revard.type == RevardType::multiplier ? &SoundManager::rewardX2Sound : &SoundManager::rewardSound);
}

void SpinWheelView::AfterSpinAction() {
    CountTo(coinsEarned, Saves().Coins);
    CountTo(heartsEarned, Saves().ExtraHearts);
    CountTo(hintsEarned, GameManager::Instance->GetCountOfHints());
    SetSpinButtonAndCounter();
    if (IsAvailable()) return;

    if (!NotificationsManager::Instance->IsNotificationsHasPermission())
        Views().notificationPopupView->ShowView(NotificationPopupCallerNames::FromFortuneWheel);
    doneFirstSpin = false;
    wheel.QueueLightsOut();
    endTextContainer.TweenAlpha(1, kEndTextFadeSeconds).Delay(kEndTextDelay);
}

void SpinWheelView::PlayBurnSoundAndShowNewRewardAmount(int segment) {
    PlaySound(&SoundManager::burnSound);
    // The amount just won doubles for the next time it is hit, so 5 becomes 10; the label is still
    // hidden and fades in with the new number.
    prizes.revards[segment].amount *= 2;
    wheel.ShowAmounts(prizes);
    wheel.FadeInAmount(segment);
}

void SpinWheelView::ResetRewards() {
    prizes = {};
    doneFirstSpin = false;
    wheel.ShowAmounts(prizes);
}

void SpinWheelView::SetUpTopBlockCounts() {
    coinsEarned.SetNumber(Saves().Coins);
    heartsEarned.SetNumber(Saves().ExtraHearts);
    hintsEarned.SetNumber(GameManager::Instance->GetCountOfHints());
    SetSpinButtonAndCounter();
}

void SpinWheelView::SetSpinButtonAndCounter() {
    spinButton.interactable = IsAvailable();
    spinLeftCountContainer.SetActive(IsAvailable());
    spinLeftCount.SetNumber(kSpinsPerCycle - spinsDone);
}

void SpinWheelView::UpdateSpinsLeft() {
    // With 2 spins done, indicators 0 and 1 get the disabled picture and the others the enabled
    // one.
    for (int spin = 0; spin < kSpinsPerCycle; ++spin)
        tryIndicators[spin]->SetSprite(Sprite::Art(spin < spinsDone ? "wheel/disableTry" : "wheel/enableTry"));
    Views().mainView->UpdateSpinsText(spinsDone);
}

void SpinWheelView::InviteToSpin() {
    // The end text may still be waiting out its 3.5 second delay; stopping the tween keeps it from
    // fading in over the new cycle.
    endTextContainer.StopTweens();
    endTextContainer.SetAlpha(0);
    if (IsRotating()) return;  // a new cycle may begin in mid-spin, and the sway would fight the turning
    wheel.LightUp();
    StartPulsation();
}

void SpinWheelView::StartPulsation() {
    // Starting from rest avoids two pulses on one button and begins the scaling at 1.
    StopPulsation();
    spinButton.TweenScale(kPulseScale, kPulseSeconds).Yoyo();
    wheel.StartSway();
}

void SpinWheelView::StopPulsation() {
    spinButton.StopTweens();
    spinButton.SetScale(1);
    wheel.StopSway();
}

}  // namespace lumarix
