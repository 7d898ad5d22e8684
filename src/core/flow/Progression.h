#pragma once

#include "core/model/TaskInfo.h"

/// Moves the player along the campaign when a main level ends.
namespace lumarix::Progression {

void OnLevelPassed(const TaskInfo& taskInfo, bool isWin);
void SkipNextLevel();
/// A player who stayed away for days may have been stuck, and gets a new level to come back to.
void TryToSkipLevelAfterSomeInactiveTime();

void StartNextLevel();
void StartNextLevelAfterUniqueLevel();
void StartNextLevelOnBackButton();
void RestartLevel(int levelIndex);

}  // namespace lumarix::Progression
