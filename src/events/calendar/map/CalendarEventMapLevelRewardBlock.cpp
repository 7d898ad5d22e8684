/*
 * Shows and pays out one reward of a level. The free and gold-pass blocks share this code; Kind
 * supplies pointers to the fields each uses in the schedule and the save. Setup draws the reward
 * from the active event, ShowState derives the claim button and the check mark from the save, and
 * a click credits the reward, marks it received and saves.
 */
#include "events/calendar/map/CalendarEventMapLevelRewardBlock.h"

#include "core/flow/SavesController.h"
#include "engine/Log.h"
#include "events/calendar/CalendarEventsController.h"
#include "events/calendar/map/CalendarEventMapController.h"
#include "events/calendar/map/CalendarEventMapLevelBlock.h"
#include "events/calendar/map/CalendarEventRewardView.h"
#include "events/calendar/map/LevelRewards.h"
#include "shell/sound/SoundManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

struct CalendarEventMapLevelRewardBlock::Kind {
    std::string_view name;
    int bubble;
    // Through these member pointers, level.*kind.type reads FreeRewardType for the free block and
    // GoldPassRewardType for the other.
    CalendarEventLevelRewardType CalendarEventLevel::*type;
    int CalendarEventLevel::*count;
    std::vector<int> PlayerSavesData::*received;

    // The name "Free" gives CalendarEventMapLevelFreeRewardBlock.
    std::string Layout() const { return fmt::format("CalendarEventMapLevel{0}RewardBlock", name); }
};

const CalendarEventMapLevelRewardBlock::Kind CalendarEventMapLevelRewardBlock::kFree{
    .name = "Free",
    .bubble = CalendarEventMapController::kFreeRewardBubble,
    .type = &CalendarEventLevel::FreeRewardType,
    .count = &CalendarEventLevel::FreeRewardCount,
    .received = &PlayerSavesData::CalendarEventLevelFreeRewardIsReceived,
};

const CalendarEventMapLevelRewardBlock::Kind CalendarEventMapLevelRewardBlock::kGoldPass{
    .name = "GoldPass",
    .bubble = CalendarEventMapController::kGoldPassRewardBubble,
    .type = &CalendarEventLevel::GoldPassRewardType,
    .count = &CalendarEventLevel::GoldPassRewardCount,
    .received = &PlayerSavesData::CalendarEventLevelGoldPassRewardIsReceived,
};

// The base is built before the kind member, so Layout is called on the parameter, not on the
// field.
CalendarEventMapLevelRewardBlock::CalendarEventMapLevelRewardBlock(Node& parent, const Kind& kind,
                                                                   const CalendarEventMapLevelBlock& row)
    : Component(kind.Layout(), parent), kind(kind), calendarEventMapLevelBlock(row) {
    HANDLE(OnButtonClicked);
    HANDLE(OnFrameButtonClicked);
    SetControlIndex(row.levelBlockIndex);
}

void CalendarEventMapLevelRewardBlock::Setup() {
    // A missing event or level hides this block and is logged, so the other rows still get set up.
    try {
        const CalendarEventLevel& level = ScheduledLevel();
        Root().SetActive(level.*kind.type != CalendarEventLevelRewardType::None);
        if (const LevelReward* reward = FindLevelReward(level.*kind.type)) {
            levelRewardImage.SetSprite(Sprite::Art(reward->art));
            levelRewardCountText.SetNumber(level.*kind.count);
        }
        ShowState();
    } catch (const std::exception& error) {
        Root().SetActive(false);
        Log::Error("Error in {0}.Setup: {1}", kind.Layout(), error.what());
    }
}

const CalendarEventLevel& CalendarEventMapLevelRewardBlock::ScheduledLevel() const {
    const auto& event = CalendarEventsController::Instance->activeCalendarEventsInfo;
    const int index = calendarEventMapLevelBlock.levelBlockIndex;
    if (!event) throw std::logic_error("no event is running");
    // With 30 levels, index 30 throws and is reported as level 31.
    if (index >= std::ssize(event->Levels))
        throw std::out_of_range(fmt::format("the event has no level {0}", index + 1));
    return event->Levels[index];
}

// Returns a reference into the save itself, so assigning to it marks the reward as received.
int& CalendarEventMapLevelRewardBlock::ReceivedEntry() const {
    return (SavesController::playerSavesData.*kind.received)[calendarEventMapLevelBlock.levelBlockIndex];
}

bool CalendarEventMapLevelRewardBlock::IsLevelDone() const {
    return SavesController::playerSavesData.CalendarEventLevelIsComplete[calendarEventMapLevelBlock.levelBlockIndex] ==
           1;
}

// Both stay off until the level is done; then the button shows while the reward is unclaimed and
// the check mark after.
void CalendarEventMapLevelRewardBlock::ShowState() {
    levelRewardTakenButton.SetActive(IsLevelDone() && ReceivedEntry() != 1);
    levelRewardCheckBoxImage.SetActive(IsLevelDone() && ReceivedEntry() == 1);
}

void CalendarEventMapLevelRewardBlock::OnButtonClicked() {
    // The received mark stops a second click from crediting again.
    if (ReceivedEntry() == 1 || !IsLevelDone()) return;

    const CalendarEventLevel& level = ScheduledLevel();
    Views().calendarEventRewardView->ShowView(level.*kind.type);
    if (const LevelReward* reward = FindLevelReward(level.*kind.type)) reward->credit(level.*kind.count);
    // Credit and mark both come before the save call, so it sees them together.
    ReceivedEntry() = 1;
    SavesController::SavePlayerData(false);

    ShowState();
    Log::Info("On{0}RewardButtonClicked: {1}", kind.name, calendarEventMapLevelBlock.levelBlockIndex);
    SoundManager::Instance->PlayClickSound();
}

void CalendarEventMapLevelRewardBlock::OnFrameButtonClicked() {
    // The bubble belongs to a reward whose level is not yet done; on a done level the frame does
    // nothing.
    if (IsLevelDone()) return;
    SoundManager::Instance->PlayClickSound();
    calendarEventMapLevelBlock.calendarEventMapController.ShowMessageBubble(kind.bubble,
                                                                            calendarEventMapLevelBlock.levelBlockIndex);
}

}  // namespace lumarix
