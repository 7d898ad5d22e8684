/*
 * Shows a message chosen by type and tidies up when it is closed. ShowView stores the type, and
 * the later steps read it: SetupView for the title and picture, also after a change of language,
 * and the close button for what to shut down besides the popup.
 */
#include "shell/popups/MessageView.h"

#include "core/flow/GameManager.h"
#include "play/screen/GameView.h"
#include "shell/loading/LoadingView.h"
#include "shell/localization/LocalizationController.h"
#include "shell/notifications/NotificationPopupView.h"
#include "shell/notifications/NotificationsManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

struct Message {
    LocalizationKeys title;
    std::string_view art;
};

/// By `MessageType`.
constexpr Message kMessages[] = {
    {LocalizationKeys::NoInternetTitle_MessageView, "messages/noInternet"},
    {LocalizationKeys::LastLevelTitle_MessageView, "common/rocket"},
    {LocalizationKeys::LowSpaceTitle_MessageView, "messages/lowSpace"},
};

void CloseGameView() { Views().gameView->CloseViewIfActive(true); }

}  // namespace

MessageView::MessageView() : SplitPopup("MessageView", Layer::System) { HANDLE(OnClickCloseButton); }

// A message already showing only has its content set again; the base Construct is passed over.
void MessageView::Construct() {
    // An offline start has its message up before the views are built.
    if (IsActive()) return OnLocalizationChanged();
    SplitPopup::Construct();
}

void MessageView::OnLocalizationChanged() {
    SplitPopup::OnLocalizationChanged();
    SetupView();
}

void MessageView::SetupView() {
    // Plain array access without a bounds check: a new MessageType needs a row in kMessages at the
    // same position.
    const Message& message = kMessages[static_cast<size_t>(currentMessageType)];
    popupTitle.SetText(Translate(message.title));
    picture.SetSprite(Sprite::Art(message.art));
}

void MessageView::ShowView(MessageType messageType) {
    currentMessageType = messageType;
    SetupView();
    Open();
}

void MessageView::OnClickCloseButton() {
    CloseView();
    switch (currentMessageType) {
        case MessageType::LowSpace:
            CloseGameView();
            break;
        case MessageType::LastLevel:
            CloseGameView();
            // A player who has run out of levels is asked to allow notifications, unless they are
            // allowed already.
            if (!NotificationsManager::Instance->IsNotificationsHasPermission())
                Views().notificationPopupView->ShowView(NotificationPopupCallerNames::FromClickOnBlockedLevel);
            break;
        case MessageType::NoInternet:
            // Only a level start still in progress needs stopping. While the loading view is up,
            // or with no start running, closing the message is enough.
            if (Views().loadingView->IsActive() || !GameManager::Instance->handleStartLevelCoroutine.IsRunning()) break;
            GameManager::Instance->StopLoadingLevel();
            CloseGameView();
            break;
    }
}

}  // namespace lumarix
