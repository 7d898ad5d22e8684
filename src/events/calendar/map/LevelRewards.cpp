/*
 * Maps a reward type to its art and to the SavesController function that credits it, by a linear
 * search of a fixed table.
 */
#include "events/calendar/map/LevelRewards.h"

#include <algorithm>
#include <array>

#include "core/flow/SavesController.h"

namespace lumarix {

const LevelReward* FindLevelReward(CalendarEventLevelRewardType type) {
    using enum CalendarEventLevelRewardType;
    static constexpr std::array<LevelReward, 4> kRewards{{
        {Coin, "common/coin", &SavesController::AddCoins},
        {Hint, "common/hint", &SavesController::AddHints},
        {Energy, "common/energy", &SavesController::AddEnergy},
        {Life, "common/heart", &SavesController::AddExtraHearts},
    }};
    const auto found = std::ranges::find(kRewards, type, &LevelReward::type);
    // The pointer leads into the static table, so it stays valid for the whole run.
    return found == kRewards.end() ? nullptr : &*found;
}

}  // namespace lumarix
