#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

class CalendarEventMapLevelBlock;
struct CalendarEventLevel;

/// One of the two rewards of a level on the event map.
class CalendarEventMapLevelRewardBlock final : public Component {
public:
    /// Where the free reward and the gold-pass reward differ.
    struct Kind;
    static const Kind kFree;
    static const Kind kGoldPass;

    CalendarEventMapLevelRewardBlock(Node& parent, const Kind& kind, const CalendarEventMapLevelBlock& row);

    void Setup();

private:
    /// Throws when the schedule has no such level.
    const CalendarEventLevel& ScheduledLevel() const;
    int& ReceivedEntry() const;
    bool IsLevelDone() const;
    void ShowState();
    void OnButtonClicked();
    void OnFrameButtonClicked();

    const Kind& kind;
    const CalendarEventMapLevelBlock& calendarEventMapLevelBlock;
    Label& levelRewardCountText = Find("levelRewardCountText");
    Image& levelRewardImage = Find("levelRewardImage");
    Node& levelRewardCheckBoxImage = Find("levelRewardCheckBoxImage");
    Node& levelRewardTakenButton = Find("levelRewardTakenButton");
};

}  // namespace lumarix
