#pragma once

#include <span>
#include <string_view>

namespace lumarix {

/// What an advertisement was watched for, or coins were spent on. The member names go to analytics.
enum class RewardType { none, hint, extra_life, level_skip, category_unlock, reward_x2, coins_in_shop };

inline std::span<const std::string_view> MemberNames(RewardType) {
    static constexpr std::string_view kNames[] = {
        "none", "hint", "extra_life", "level_skip", "category_unlock", "reward_x2", "coins_in_shop"};
    return kNames;
}

}  // namespace lumarix
