#pragma once

#include "shell/views/Popup.h"

namespace lumarix {

/// Says at start-up that a newer build is in the store.
class AppUpdatesView final : public BlurPopup {
public:
    AppUpdatesView();

    void ShowView();
    void CloseView(Action onComplete = {});

private:
    void OnCloseButtonClicked();
    void OnDoButtonClicked();

    Node& mainPart = Find("mainPart");
    Label& notNowText = Find("notNowText");
};

}  // namespace lumarix
