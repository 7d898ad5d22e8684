#pragma once

#include <span>
#include <string_view>

namespace lumarix {

/// A place where the player can follow the game for a reward.
enum class SocialType { Tiktok, Intagram, Facebook, Youtube, Brellin };

inline std::span<const std::string_view> MemberNames(SocialType) {
    static constexpr std::string_view kNames[] = {"Tiktok", "Intagram", "Facebook", "Youtube", "Brellin"};
    return kNames;
}

}  // namespace lumarix
