#include "play/screen/ExtraElementsView.h"

#include "engine/scene/Node.h"

namespace lumarix {

Routine ExtraElementsView::ShowSagewickRoutine() {
    constexpr Vec2 kWayIn{570, 0};
    constexpr double kInSeconds = 0.5;
    constexpr double kStaySeconds = 2.1;
    constexpr double kOutSeconds = 0.4;
    const Vec2 sagewickEndLocalPos = sagewickStartLocalPos + kWayIn;

    sagewickBlock.StopTweens();
    sagewickBlock.SetPosition(sagewickStartLocalPos);
    container.BringToFront();
    container.SetAlpha(1);
    co_await sagewickBlock.TweenPosition(sagewickEndLocalPos, kInSeconds).Eased(Ease::OutBounce);
    co_await Seconds(kStaySeconds);
    co_await sagewickBlock.TweenPosition(sagewickStartLocalPos, kOutSeconds).Eased(Ease::Linear);
    container.SetAlpha(0);
}

}  // namespace lumarix
