#pragma once

#include "core/model/CalendarEventLevelRewardType.h"
#include "engine/scene/Items.h"
#include "shell/views/View.h"

namespace lumarix {

/// The overlay on which a reward flies up to its counter. It blocks input while it plays.
class CalendarEventRewardView final : public View {
public:
    CalendarEventRewardView();

    void ShowView(CalendarEventLevelRewardType type, Action onCloseView = {});

private:
    void CollectReward(const Sprite& animationAsset);
    void PlayTopShineAnimation();
    void ResetAnimations();
    void CloseView();

    Node& topShine = Find("topShine");
    Rig& reward1Animation = Find("reward1Animation");
    Rig& reward1Particles = Find("reward1Particles");
    Action OnCloseView;
    Tween closing;
};

}  // namespace lumarix
