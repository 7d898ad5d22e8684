/*
 * Shows the success text of an operation and passes the caller's action to CloseView when the
 * player clicks OK.
 */
#include "services/accounts/popups/SuccessView.h"

#include "services/accounts/popups/OutcomeTexts.h"
#include "shell/localization/LocalizationController.h"
#include "shell/sound/SoundManager.h"

namespace lumarix {

SuccessView::SuccessView() : SlidingPopup("SuccessView", Layer::System) {
    Handle("OnOkButtonClicked", [this] { CloseView(OnCloseAction); });
}

void SuccessView::ShowView(AuthorizationsPopupCalls callType, Action onCloseAction) {
    // Replaces the action of the previous showing even when the new one is empty, so an old action
    // cannot run again.
    OnCloseAction = std::move(onCloseAction);
    if (const auto description = OutcomeTextsOf(callType).success) descriptionText.SetText(Translate(*description));
    SlideIn([] { PlaySound(&SoundManager::successPopupSound); });
}

}  // namespace lumarix
