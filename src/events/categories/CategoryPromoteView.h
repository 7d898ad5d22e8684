#pragma once

#include "shell/views/InvitationPopup.h"

namespace lumarix {

/// Invites the player to the categories when they open.
class CategoryPromoteView final : public InvitationPopup {
public:
    CategoryPromoteView();

    void ShowView() { Invite(); }
    void CloseView(Action onComplete = {});

    /// What follows when the player declines.
    Action OnCloseAction;

private:
    void OnCloseButtonClicked() { CloseView(OnCloseAction); }
    void OnDoButtonClicked();
};

}  // namespace lumarix
