#pragma once

#include "shell/views/InvitationPopup.h"

namespace lumarix {

/// Says at start-up that a newer build is in the store.
class AppUpdatesView final : public InvitationPopup {
public:
    AppUpdatesView();

    void ShowView();
    void CloseView(Action onComplete = {});

private:
    void OnCloseButtonClicked();
    void OnDoButtonClicked();
};

}  // namespace lumarix
