/*
 * Offers a store review and goes on with the caller's action whichever button is tapped. Yes
 * closes the popup once the store has answered, with or without an error; the other two close it
 * without asking the store.
 */
#include "events/notices/RateView.h"

#include <utility>

#include "engine/Log.h"
#include "platform/Device.h"

namespace lumarix {

RateView::RateView() : SplitPopup("RateView") {
    Handle("OnYesButtonClicked", this, &RateView::RequestStoreReview);
    Handle("OnNoButtonClicked", this, &RateView::CloseAndContinue);
    Handle("OnCloseButtonClicked", this, &RateView::CloseAndContinue);
}

void RateView::ShowView(Action onCloseAction) {
    OnCloseAction = std::move(onCloseAction);
    Open();
}

void RateView::RequestStoreReview() {
    // Further taps are dropped while a request is pending; an error clears the flag.
    if (std::exchange(reviewLoaded, true)) return;
    Device::Instance->RequestStoreReview(Guarded([this](const std::string& error) {
        reviewLoaded = error.empty();
        if (reviewLoaded)
            Log::Info("Store review dialog shown");
        else
            Log::Info("Store review dialog error: {0}", error);
        CloseAndContinue();
    }));
}

void RateView::CloseAndContinue() {
    // The store may answer after the player has closed the popup, and the level must not end twice.
    CloseView([this] { Invoke(std::exchange(OnCloseAction, {})); });
}

}  // namespace lumarix
