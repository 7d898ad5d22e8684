/*
 * Opens and closes the loading screen and opens the service message, asking the view first whether
 * it is active, so that repeated calls change nothing.
 */
#include "services/cloud/ServiceScreens.h"

#include "shell/loading/LoadingView.h"
#include "shell/popups/MessageView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix::ServiceScreens {

void ShowLoading() {
    if (!Views().loadingView->IsActive()) Views().loadingView->ShowView(LoadingViewType::Simple, false);
}

void CloseLoading() {
    if (Views().loadingView->IsActive()) Views().loadingView->CloseView();
}

void ShowMessage(MessageType type) {
    if (!Views().messageView->IsActive()) Views().messageView->ShowView(type);
}

}  // namespace lumarix::ServiceScreens
