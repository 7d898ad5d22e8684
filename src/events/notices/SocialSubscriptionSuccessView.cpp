/*
 * Shows the configured coin amount and passes the caller's action on when it closes; the coins
 * themselves are added in SocialSubscriptionView::Follow before this popup opens.
 */
#include "events/notices/SocialSubscriptionSuccessView.h"

#include <fmt/format.h>

#include "core/flow/GameConfig.h"

namespace lumarix {

SocialSubscriptionSuccessView::SocialSubscriptionSuccessView()
    : BlurPopup("SocialSubscriptionSuccessView", Entrance::Scale) {
    HANDLE(OnClickTakeButton);
}

void SocialSubscriptionSuccessView::ShowView(Action onCloseAction) {
    OnCloseAction = std::move(onCloseAction);
    amountText.SetText(fmt::format("+{0}", GameConfig::Instance->Config.coinsPerSocialSubscription));
    Open();
}

void SocialSubscriptionSuccessView::OnClickTakeButton() { CloseView(OnCloseAction); }

}  // namespace lumarix
