#pragma once

/// Starts the levels of the main campaign.
namespace lumarix::CampaignLevels {

void OnLevelButtonClick(int id, bool isBlocked);
void StartLevel(int levelIndex, bool withoutProgress);

}  // namespace lumarix::CampaignLevels
