/*
 * Plays the fly-up of one level reward on an overlay and then calls back. ShowView looks the type
 * up in the rewards table and hands its art to CollectReward, which starts the sound, the
 * animations and a timer. The timer ends in CloseView, which hides the overlay and calls the
 * stored callback once.
 */
#include "events/calendar/map/CalendarEventRewardView.h"

#include "engine/Log.h"
#include "events/calendar/map/LevelRewards.h"
#include "shell/sound/SoundManager.h"

namespace lumarix {
namespace {

constexpr double kCollectSeconds = 1.8;
// Fading in and out takes 2 x 0.8 = 1.6 seconds, so the shine is gone before the view closes at
// 1.8.
constexpr double kShineSeconds = 0.8;

}  // namespace

CalendarEventRewardView::CalendarEventRewardView() : View("CalendarEventRewardView", Layer::Overlay) {}

void CalendarEventRewardView::ShowView(CalendarEventLevelRewardType type, Action onCloseView) {
    const LevelReward* reward = FindLevelReward(type);
    if (!reward) {
        Log::Error("Unknown reward type");
        return Invoke(onCloseView);
    }
    closing.Complete();  // whoever waits for an earlier reward must still hear of its end
    // Stored only after Complete, which runs CloseView for the earlier reward and would otherwise
    // use up this new callback.
    OnCloseView = std::move(onCloseView);
    container.SetAlpha(1);
    container.blocksRaycasts = true;
    CollectReward(Sprite::Art(reward->art));
}

void CalendarEventRewardView::CollectReward(const Sprite& animationAsset) {
    PlaySound(&SoundManager::collectRewardSound);
    reward1Animation.SetArt("prize", animationAsset);
    reward1Animation.SetActive(true);
    reward1Animation.Play("Animation_collect");
    reward1Particles.Play("Animation");
    PlayTopShineAnimation();
    closing = After(kCollectSeconds, [this] { CloseView(); });
}

void CalendarEventRewardView::PlayTopShineAnimation() {
    topShine.StopTweens();
    topShine.TweenAlpha(1, kShineSeconds).Then([this] { topShine.TweenAlpha(0, kShineSeconds); });
}

void CalendarEventRewardView::ResetAnimations() {
    reward1Animation.SetActive(false);
    reward1Animation.ClearTracks();
    reward1Particles.ClearTracks();
}

void CalendarEventRewardView::CloseView() {
    ResetAnimations();
    container.SetAlpha(0);
    container.blocksRaycasts = false;
    // The member is emptied before the call, so a callback that shows another reward keeps the
    // newly stored one.
    Invoke(std::exchange(OnCloseView, {}));
}

}  // namespace lumarix
