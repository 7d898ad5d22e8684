#pragma once

#include "core/model/LocalizationType.h"

/// Starts the levels outside the campaign: those of categories, of calendar events and of the fortune wheel.
/// Each is played on a card made for the occasion.
namespace lumarix::SideLevels {

void StartEventLevel(int eventIndex, LocalizationType localizationType, int eventLevelIndex);
void OnCalendarEventLevelButtonClick(int id, bool isBlocked);
void StartCalendarEventLevel(int levelIndex);
void StartUniqueLevel();

}  // namespace lumarix::SideLevels
