/*
 * Sells hints for coins or for an advertisement. Both ways end in GrantHints, which adds them to
 * the saves and closes the popup.
 */
#include "play/offers/HintView.h"

#include <fmt/core.h>

#include "core/flow/GameConfig.h"
#include "core/flow/SavesController.h"
#include "shell/localization/LocalizationController.h"

namespace lumarix {

using enum LocalizationKeys;

HintView::HintView() : OfferPopup("HintView", "hintsForAdds", RewardType::hint) {
    HANDLE(OnBuyHintsForCoinsClicked);
    HANDLE(OnGetHintsForAddsButtonClicked);
    Handle("OnBuyCoinsButtonClicked", [] { OpenShop(); });
    Handle("OnClosePopupButtonClicked", [this] { CloseView(); });
}

void HintView::SetupView() {
    const Config& config = GameConfig::Instance->Config;
    // The coin offer takes its amount and its price from two separate config values.
    // OnBuyHintsForCoinsClicked reads the same two, so the label and the purchase agree.
    hintsAmount.SetText(fmt::format("+{0}", config.hintsPer5Coins));
    hintsPrice.SetNumber(config.pricePerThreeHints);
    adsButtonText.SetText(
        JoinWords({Translate(FreeText_Common), std::to_string(config.hintsPerAdd), Translate(Title_HintView)}));
}

void HintView::OnBuyHintsForCoinsClicked() {
    const Config& config = GameConfig::Instance->Config;
    // Without enough coins nothing is granted and this popup is not closed.
    if (TryToPay(config.pricePerThreeHints)) GrantHints(config.hintsPer5Coins);
}

void HintView::OnGetHintsForAddsButtonClicked() {
    // No failure action is passed, so an advertisement that yields no reward leaves the offer as
    // it was.
    PlayAd([this] { GrantHints(GameConfig::Instance->Config.hintsPerAdd); });
}

void HintView::GrantHints(int amount) {
    SavesController::AddHints(amount);
    CloseView();
}

}  // namespace lumarix
