/*
 * Fills the failure popup with the error text of the given operation and slides it in. The button
 * merely closes the popup whatever its caption, so starting again is left to the player.
 */
#include "services/accounts/popups/ErrorView.h"

#include "services/accounts/popups/OutcomeTexts.h"
#include "shell/localization/LocalizationController.h"
#include "shell/sound/SoundManager.h"

namespace lumarix {

ErrorView::ErrorView() : SlidingPopup("ErrorView", Layer::System) {
    Handle("OnTryAgainButtonClicked", [this] { CloseView(); });
}

void ErrorView::ShowView(AuthorizationsPopupCalls callType) {
    using enum LocalizationKeys;
    // DeepLink alone gets the OK caption.
    const bool isHopeless = callType == AuthorizationsPopupCalls::DeepLink;
    tryAgainButtonText.SetText(Translate(isHopeless ? OkText_Common : TryAgain_ErrorPopup));
    descriptionText.SetText(Translate(OutcomeTextsOf(callType).error));
    SlideIn([] { PlaySound(&SoundManager::negativePopupSound); });
}

}  // namespace lumarix
