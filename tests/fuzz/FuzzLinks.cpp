// A link handed to the game, and the reward code in it.
#include "FuzzInput.h"
#include "core/model/RewardLink.h"
#include "core/model/ShortCodeEncoder.h"

using namespace lumarix;

LUMARIX_FUZZ({
    const ShortCodeEncoder encoder(0x5a3c96e1d2478bf0);
    const Instant now = std::chrono::sys_days(std::chrono::year(2027) / 3 / 1);
    const std::optional<std::string> code = FindRewardCode(text, "https://links.lumarix.example");
    const std::string path = encoder.DecodeToPath(code.value_or(text));
    IsTodayInRangePlusMinus1Day(path.substr(path.rfind('_') + 1), now);
    const RewardCode reward = encoder.Decode(code.value_or(text));
    // A code that reads as a reward must write back as the same reward.
    if (reward.kind != 0 && encoder.Decode(encoder.Encode(reward)) != reward) __builtin_trap();
})
