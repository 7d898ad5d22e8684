#pragma once

#include "shell/views/InvitationPopup.h"

namespace lumarix {

/// Tells the player that calendar events are open from now on.
class EventUnlockView final : public InvitationPopup {
public:
    EventUnlockView();

    void ShowView() { Invite(); }
    void CloseView(Action onComplete = {});

private:
    void OnMainButtonClicked();
    void OnAsistButtonClicked() { CloseView(); }
};

}  // namespace lumarix
