#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

struct CalendarEventMapLevelResources;

/// The button of one level on the event map.
class CalendarEventMapLevelIconBlock final : public Component {
public:
    CalendarEventMapLevelIconBlock(Node& parent, int levelIndex, const CalendarEventMapLevelResources& resources);

    void Setup();
    /// Turns an icon that still looks current, but no longer is, into a passed one.
    void UnlockLevel();
    bool IsBlocked() const { return animationStatus == Status::Locked || animationStatus == Status::GoldPassLocked; }
    bool IsActive() const { return animationStatus == Status::Active; }

private:
    enum class Status { Active, Passed, Locked, GoldPassLocked };

    void SetPassedLevel();
    void SetActiveLevel();
    void SetBlockedLevel() { Show(Status::Locked, "Regular_locked_idle", {}); }
    void SetBlockGoldPassLevel() { Show(Status::GoldPassLocked, "Premium_locked_idle", {}); }
    void Show(Status status, std::string_view clip, const Sprite& water);
    void OnPointerUp();

    const int levelIndex;
    const CalendarEventMapLevelResources& resources;
    Image& backgroundWater = Find("backgroundWater");
    Rig& levelButtonAnimation = Find("levelButtonAnimation");
    Label& levelNumberText = Find("levelNumberText");
    Status animationStatus = Status::Locked;
};

}  // namespace lumarix
