/*
 * Builds player records for starting a game partway through a campaign, with the tutorials marked
 * as shown and one finished card per level won.
 */
#include "driver/Records.h"

#include "core/model/LevelsScheme.h"
#include "core/model/LevelsSchemeHelpers.h"
#include "engine/Resources.h"
#include "engine/Strings.h"

namespace lumarix {

std::vector<std::string> EnglishCampaign() {
    return LevelsScheme::FromJson(Resources::Text("LevelsSchemes/LevelsScheme_EN_US_v2").value()).TaskNameArray;
}

PlayerSavesData RecordAfter(int levelsWon, Instant now, const std::vector<std::string>& campaign) {
    PlayerSavesData record = PlayerSavesData::Fresh(now);
    record.Loc = "EN";
    record.CountryCode = "US";
    record.FirstLevelTutorialShown = record.ThirdLevelTutorialShown = record.LondPressTutorialShown = 1;
    // Asking for more levels than the campaign has makes at() throw; 0 leaves the record without
    // added cards.
    for (int level = 0; level < levelsWon; ++level) {
        // The card is stored under its name without the prefix.
        CardModelData card(Replace(campaign.at(level), LevelsSchemeHelpers::proPrefix, ""));
        card.IsLucrative = false;
        card.IsRoundComplete.assign(kRoundsPerLevel, 1);
        record.Cards[card.Name] = card;
    }
    return record;
}

}  // namespace lumarix
