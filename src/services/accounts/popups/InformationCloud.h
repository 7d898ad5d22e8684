#pragma once

#include "engine/scene/CanvasGroup.h"

namespace lumarix {

/// Fades the speech bubble of an info button in, or out again.
inline void ToggleInformationCloud(CanvasGroup& cloud) {
    constexpr double kShownAlpha = 0.1;
    constexpr double kFadeSeconds = 0.33;
    cloud.StopTweens();
    cloud.TweenAlpha(cloud.Alpha() > kShownAlpha ? 0 : 1, kFadeSeconds);
}

inline void HideInformationCloud(CanvasGroup& cloud) {
    cloud.StopTweens();
    cloud.SetAlpha(0);
}

}  // namespace lumarix
