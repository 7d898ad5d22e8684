#pragma once

#include "shell/views/Popup.h"

namespace lumarix {

/// Asks a happy player for a review in the store.
class RateView final : public SplitPopup {
public:
    RateView();

    void ShowView(Action onCloseAction);

private:
    void RequestStoreReview();
    void CloseAndContinue();

    Action OnCloseAction;
    bool reviewLoaded = false;  ///< A request is pending or has succeeded.
};

}  // namespace lumarix
