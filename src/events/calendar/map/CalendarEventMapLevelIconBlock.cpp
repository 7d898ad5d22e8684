/*
 * Turns the saved progress into one of four looks for a level button. Setup picks the look, Show
 * applies it, and the stored status later answers IsBlocked when the button is tapped.
 */
#include "events/calendar/map/CalendarEventMapLevelIconBlock.h"

#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "events/calendar/CalendarRules.h"
#include "events/calendar/map/CalendarEventMapController.h"

namespace lumarix {

CalendarEventMapLevelIconBlock::CalendarEventMapLevelIconBlock(Node& parent, int levelIndex,
                                                               const CalendarEventMapLevelResources& resources)
    : Component("CalendarEventMapLevelIconBlock", parent), levelIndex(levelIndex), resources(resources) {
    HANDLE(OnPointerUp);
    SetControlIndex(levelIndex);
    levelNumberText.SetNumber(levelIndex + 1);
}

void CalendarEventMapLevelIconBlock::Setup() {
    // Completion is tested first, so a finished level shows as passed even when it is also the
    // current index. Locked levels split at kLevelsForMedal: indices below it look regular, the
    // rest premium.
    if (SavesController::playerSavesData.CalendarEventLevelIsComplete[levelIndex] == 1)
        SetPassedLevel();
    else if (levelIndex == CalendarEventMapController::GetCurrentCalendarEventLevelIndex())
        SetActiveLevel();
    else if (levelIndex < kLevelsForMedal)
        SetBlockedLevel();
    else
        SetBlockGoldPassLevel();
}

void CalendarEventMapLevelIconBlock::UnlockLevel() {
    // Does nothing while the level is still the current one.
    if (IsActive() && levelIndex != CalendarEventMapController::GetCurrentCalendarEventLevelIndex()) SetPassedLevel();
}

void CalendarEventMapLevelIconBlock::SetPassedLevel() {
    Show(Status::Passed, "Passed_level_idle", resources.BackgroundWaterDefault);
}

void CalendarEventMapLevelIconBlock::SetActiveLevel() {
    Show(Status::Active, "Active_level_idle", resources.BackgroundWaterCurrentLevel);
}

void CalendarEventMapLevelIconBlock::Show(Status status, std::string_view clip, const Sprite& water) {
    // Must precede the rest, because IsBlocked reads it below.
    animationStatus = status;
    levelButtonAnimation.Loop(clip);
    backgroundWater.SetSprite(water);
    backgroundWater.SetActive(!IsBlocked());
    // Locked levels show their number in test mode alone.
    levelNumberText.SetActive(!IsBlocked() || GameManager::Instance->isTestMode);
}

void CalendarEventMapLevelIconBlock::OnPointerUp() {
    GameManager::Instance->OnCalendarEventLevelButtonClick(levelIndex, IsBlocked());
}

}  // namespace lumarix
