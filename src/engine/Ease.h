#pragma once

#include <span>
#include <string_view>

namespace lumarix {

// clang-format off
enum class Ease {
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

std::span<const std::string_view> MemberNames(Ease);

/// The eased share of the way at time `t`, which is held to 0..1.
double Evaluate(Ease ease, double t);

}  // namespace lumarix
