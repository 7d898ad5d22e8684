#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"
#include "events/wheel/WheelPrizes.h"

namespace lumarix {

/// The wheel as it is seen: its turning, its lights, its amounts and the show it makes of a prize.
class FortuneWheel final : public Component {
public:
    explicit FortuneWheel(Node& parent);

    /// Back to the first angle, with nothing being celebrated.
    void Reset();
    void ShowAmounts(const WheelPrizes& prizes);

    void LightUp();
    void LightsOut();
    /// Once the lights have finished what they are doing.
    void QueueLightsOut();
    void StartSway();
    void StopSway();

    Routine Rotate(int segment);
    /// Takes the prizes as they were before this win.
    void Celebrate(int segment, const WheelPrizes& prizes);
    void HideAmount(int segment);
    void FadeInAmount(int segment);

private:
    Node& wheel = Find("wheel");
    Rig& wheelFrameAnimation = Find("wheelFrameAnimation");
    Rig& wheelAnimation = Find("wheelAnimation");
    Rig& goldenBorderAnimation = Find("goldenBorderAnimation");
    Rig& rewardsAnimation = Find("rewardsAnimation");
    const std::vector<Label*> amountTexts = FindAll<Label>("amountText");
};

}  // namespace lumarix
