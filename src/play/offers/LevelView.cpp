/*
 * Fills the texts of the level preview and rewrites them whenever the language changes, because
 * they combine translations with amounts.
 */
#include "play/offers/LevelView.h"

#include <fmt/core.h>

#include "engine/Strings.h"
#include "shell/localization/LocalizationController.h"

namespace lumarix {
namespace {

std::string OfferDescription(int lives, int hints) {
    // The markers cannot be confused although one looks like part of the other: "_XXX_" needs an
    // underscore right after the third X, where "_XXXX_" has a fourth. With 1 and 2 they become a
    // bold 1 for lives and a bold 2 for hints.
    const auto bold = [](int amount) { return fmt::format("<b>{0}</b>", amount); };
    const std::string offer = Translate(LocalizationKeys::OfferDescription_LevelView);
    return Replace(Replace(offer, "_XXX_", bold(lives)), "_XXXX_", bold(hints));
}

}  // namespace

LevelView::LevelView() : BlurPopup("LevelView", Entrance::Scale) { HANDLE(OnCloseButtonClicked); }

void LevelView::OnLocalizationChanged() {
    BlurPopup::OnLocalizationChanged();
    SetupView();
}

void LevelView::SetupView() {
    for (Label* labelText : FindAll<Label>("labelText"))
        labelText->SetText(Translate(LocalizationKeys::QuestionTitle_LevelView) + ":");
    Find<Label>("offerDescriptionText_HardPopup").SetText(OfferDescription(1, 1));
    Find<Label>("offerDescriptionText_SuperHardPopup").SetText(OfferDescription(1, 2));
}

}  // namespace lumarix
