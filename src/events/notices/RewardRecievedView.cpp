/*
 * Announces one reward, with picture, sound and clips chosen by its type through the kLooks table.
 * ShowView remembers the type, and the take button passes the matching calendar type to
 * calendarEventRewardView along with a callback that closes this popup. Nothing is added to the
 * save here.
 */
#include "events/notices/RewardRecievedView.h"

#include <fmt/format.h>

#include "events/calendar/map/CalendarEventRewardView.h"
#include "shell/sound/SoundManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

// `collected` restates the reward in the calendar's own enum, which is what
// calendarEventRewardView takes.
struct Look {
    const char* sprite;
    const AudioClip SoundManager::*sound;
    const char* startClip;
    const char* loopClip;
    CalendarEventLevelRewardType collected;
};

/// By `RewardReceivedViewRewardType`.
constexpr Look kLooks[] = {
    {"common/coins", &SoundManager::jewelPopupSound, "Autorization/Pop_Up_congratulations/Animation",
     "Autorization/Pop_Up_congratulations/Animation", CalendarEventLevelRewardType::Coin},
    {"common/hint", &SoundManager::jewelPopupSound, "Premium/Pop_Up_Daily Bonus/Start",
     "Premium/Pop_Up_Daily Bonus/Loop", CalendarEventLevelRewardType::Hint},
    {"common/energy", &SoundManager::energyReceivePopupSound,
     "Calendar Events/Popup_notification_received_energy/Start",
     "Calendar Events/Popup_notification_received_energy/Loop", CalendarEventLevelRewardType::Energy},
};

// The enum's value is the row number, so Hint, which is 1, gets the "common/hint" row; rows and
// enumerators must keep the same order.
const Look& LookOf(RewardReceivedViewRewardType type) { return kLooks[static_cast<int>(type)]; }

}  // namespace

RewardRecievedView::RewardRecievedView() : SlidingPopup("RewardRecievedView") { HANDLE(OnTakeButtonClicked); }

void RewardRecievedView::ShowView(RewardReceivedViewRewardType rewardType, int receiveRewardsCount) {
    currentRewardType = rewardType;
    const Look& look = LookOf(rewardType);
    rewardImage.SetSprite(Sprite::Art(look.sprite));
    amountText.SetText(fmt::format("+{0}", receiveRewardsCount));
    characterAnimation.Play(look.startClip);
    characterAnimation.QueueLoop(look.loopClip);
    // The lightning is active for energy alone; its clips are started for the other types too, on
    // an inactive node.
    lightningAnimation.SetActive(rewardType == RewardReceivedViewRewardType::Energy);
    lightningAnimation.Play("Start");
    lightningAnimation.QueueLoop("Loop");
    PlaySound(look.sound);
    SlideIn();
}

void RewardRecievedView::OnTakeButtonClicked() {
    Views().calendarEventRewardView->ShowView(LookOf(currentRewardType).collected, [this] { CloseView(); });
}

}  // namespace lumarix
