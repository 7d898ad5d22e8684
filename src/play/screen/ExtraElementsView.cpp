/*
 * Slides Sagewick in, holds him and fades him out, about three seconds in all.
 */
#include "play/screen/ExtraElementsView.h"

#include "engine/scene/Node.h"

namespace lumarix {

Routine ExtraElementsView::ShowSagewickRoutine() {
    constexpr Vec2 kWayIn{570, 0};
    constexpr double kInSeconds = 0.5;
    constexpr double kFadeInSeconds = 0.15;
    constexpr double kStaySeconds = 2.1;
    constexpr double kOutSeconds = 0.4;
    const Vec2 sagewickEndLocalPos = sagewickStartLocalPos + kWayIn;

    // A new show can interrupt the old one, even its way out, which the routine does not await;
    // stopping both sets of tweens and resetting the position gives a clean start.
    sagewickBlock.StopTweens();
    sagewickBlock.SetPosition(sagewickStartLocalPos);
    container.BringToFront();
    container.StopTweens();
    container.TweenAlpha(1, kFadeInSeconds);
    co_await sagewickBlock.TweenPosition(sagewickEndLocalPos, kInSeconds).Eased(Ease::OutBounce);
    co_await Seconds(kStaySeconds);
    sagewickBlock.TweenPosition(sagewickStartLocalPos, kOutSeconds).Eased(Ease::Linear);
    container.TweenAlpha(0, kOutSeconds).Eased(Ease::InQuad);
}

}  // namespace lumarix
