/*
 * Shows the social links, pays for one the first time it is followed and opens it. A tap passes
 * through the internet check to Follow, where SavesController decides whether the link still earns
 * coins. The saved SocialSubscriptionsState decides how the buttons look, and UpdateButtons copies
 * it to them.
 */
#include "events/notices/SocialSubscriptionView.h"

#include <fmt/format.h>

#include "core/flow/GameConfig.h"
#include "core/flow/SavesController.h"
#include "events/notices/SocialSubscriptionSuccessView.h"
#include "platform/Device.h"
#include "services/cloud/FirebaseRemoteConfigPlugin.h"
#include "services/connectivity/InternetConnectionManager.h"
#include "shell/localization/LocalizationController.h"
#include "shell/main/MainView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

constexpr double kSuccessDelay = 1;

}  // namespace

SocialSubscriptionView::SocialSubscriptionView() : BlurPopup("SocialSubscriptionView", Entrance::Scale) {
    HANDLE(OnSubscribeButtonClicked);
    Handle("OnCloseButtonClicked", [this] { CloseView(); });
}

void SocialSubscriptionView::OnLocalizationChanged() {
    BlurPopup::OnLocalizationChanged();
    // The translated text is followed by the coin amount and the coin sprite. The raw string needs
    // its `~` delimiter because the sprite's name is followed by a bracket and a quote, which
    // would end a plain raw string.
    const std::string line = fmt::format(R"~({0} {1} <sprite name="Coin(2)">)~",
                                         Translate(LocalizationKeys::Description_SocialSubscriptionView),
                                         GameConfig::Instance->Config.coinsPerSocialSubscription);
    for (Label* text : FindAll<Label>("rewardText")) text->SetText(line);
}

void SocialSubscriptionView::ShowView() {
    UpdateButtons();
    Open();
}

void SocialSubscriptionView::OnSubscribeButtonClicked(SocialType link) {
    InternetConnectionManager::Instance->CheckInternetConnection(true, {}, Guarded([this, link] { Follow(link); }));
}

void SocialSubscriptionView::Follow(SocialType link) {
    // Only a true result pays the coins and schedules the success popup a second later. The link
    // opens in either case.
    if (SavesController::SetSocialSubscriptionSuccess(static_cast<int>(link))) {
        UpdateButtons();
        SavesController::AddCoins(GameConfig::Instance->Config.coinsPerSocialSubscription);
        Views().mainView->UpdateSocialSubscriptionButton();
        After(kSuccessDelay, [] { Views().socialSubscriptionSuccessView->ShowView(); });
    }
    Device::Instance->OpenUrl(FirebaseRemoteConfigPlugin::Instance->GetSocialLink(link));
}

void SocialSubscriptionView::UpdateButtons() {
    // A link's number is its place in the saved states, the images and the marks alike, so all
    // three need kSocialCount entries.
    for (int link = 0; link < kSocialCount; ++link) {
        const bool isPaid = SavesController::playerSavesData.SocialSubscriptionsState[link] == 1;
        buttonImages[link]->SetLook(isPaid ? 1 : 0);
        paidMarks[link]->SetActive(isPaid);
    }
}

}  // namespace lumarix
