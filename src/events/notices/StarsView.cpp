/*
 * Shows the star total, read from GameManager afresh at each opening, with two buttons that both
 * just close the popup.
 */
#include "events/notices/StarsView.h"

#include "core/flow/GameManager.h"

namespace lumarix {

StarsView::StarsView() : SplitPopup("StarsView") {
    for (const char* handler : {"OnCloseButtonClicked", "OnContinueButtonClicked"})
        Handle(handler, [this] { CloseView(); });
}

void StarsView::ShowView() {
    starsCount.SetNumber(GameManager::Instance->countOfAllStars);
    Open();
}

}  // namespace lumarix
