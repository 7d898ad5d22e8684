#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"
#include "events/calendar/map/CalendarEventMapLevelResources.h"

namespace lumarix {

class CalendarEventMapLevelBlock;

/// The running event's fifty levels, climbing from the bottom past the medal to the cup. It fills its parent.
class CalendarEventMapController final : public Component {
public:
    // What a message bubble can point at.
    static constexpr int kLockedLevelBubble = -1;
    static constexpr int kFreeRewardBubble = 0;
    static constexpr int kGoldPassRewardBubble = 1;

    explicit CalendarEventMapController(Node& parent);
    ~CalendarEventMapController() override;

    void Setup(int calendarEventId);
    void OnLocalizationChanged();
    static int GetCurrentCalendarEventLevelIndex();
    void OnPlayButtonClicked();
    void ShowMessageBubble(int type, int targetLevelIndex);
    void SnapToLevelIndex(int targetLevelIndex);
    /// Scrolls the map so that its content sits that far up.
    void SnapToPos(int targetYPos);

    const CalendarEventMapLevelResources calendarEventMapLevelResources;

private:
    void CreateLevelBlocks();
    void ConfigureLevelBlocks();
    void SetCurrentLevelImage();
    void HideMessageBubble();
    void UpdateCalendarEventMap();
    Tween ScrollContentTo(double y);

    ScrollView& scrollRect = Find("scrollRect");
    Node& currentLevelImage = Find("currentLevelImage");
    Image& messageBubbleImage = Find("messageBubbleImage");
    Label& messageBubbleImageText = Find("messageBubbleImageText");
    Node& extraLineBlock = Find("extraLineBlock");
    Node& playFreeBlock = Find("playFreeBlock");
    Node& playGoldPassBlock = Find("playGoldPassBlock");
    Image& rewardBlockCupImage = Find("rewardBlockCupImage");
    Image& rewardBlockMedalImage = Find("rewardBlockMedalImage");
    Label& rewardBlockCalendarEventNameText = Find("rewardBlockCalendarEventNameText");
    /// Made when the first event starts, since most launches never show them.
    std::vector<std::unique_ptr<CalendarEventMapLevelBlock>> calendarEventMapLevelBlocks;
};

}  // namespace lumarix
