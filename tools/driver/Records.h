#pragma once

#include "core/model/PlayerSavesData.h"

namespace lumarix {

/// The entries of the built-in level scheme for English in the United States.
std::vector<std::string> EnglishCampaign();

/// Somebody who has seen the tutorials and won the first levels of a campaign.
PlayerSavesData RecordAfter(int levelsWon, Instant now, const std::vector<std::string>& campaign = EnglishCampaign());

}  // namespace lumarix
