/*
 * Draws one category card and opens the detail screen when it is tapped. Construct needs index and
 * isActive set beforehand, loads the title and three pictures by index, and lets SetVisualState
 * choose among them. SetVisualState can run again alone after a change, as it reads the saves and
 * the price afresh. The tap passes the card's own nodes on, so that the picture can fly out of the
 * card.
 */
#include "events/categories/EventBlock.h"

#include "core/flow/GameConfig.h"
#include "core/flow/SavesController.h"
#include "events/categories/CategoryDetailView.h"
#include "events/categories/CategoryState.h"
#include "events/categories/EventsData.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "shell/localization/LocalizationController.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

EventBlock::EventBlock(Node& parent) : Component("EventBlock", parent) { HANDLE(OnEventButtonClick); }

void EventBlock::Construct() {
    SetControlIndex(index);
    OnLocalizationChanged();
    const EventData& category = GameConfig::Instance->EventsData->EventsList.at(index);
    activeImage.SetSprite(category.ActiveImage);
    inactiveImage.SetSprite(category.InactiveImage);
    completeImage.SetSprite(category.CompleteImage);
    SetVisualState();
}

void EventBlock::OnLocalizationChanged() {
    titleText.SetText(LocalizationController::Instance->GetCategoryTitleTranslation(index));
}

void EventBlock::SetVisualState() {
    const int price = CategoryPrice(index);
    const bool isComplete = isActive && SavesController::playerSavesData.EventsIsComplete[index] == 1;
    // Exactly one of the three pictures shows, since isComplete implies isActive.
    activeImage.SetActive(isActive && !isComplete);
    inactiveImage.SetActive(!isActive);
    completeImage.SetActive(isComplete);
    doneIndicatorImage.SetActive(!isComplete);
    activePremiumIndicatorBlock.SetActive(isActive && price == kCategoryPremiumPrice);

    const Config& config = GameConfig::Instance->Config;
    const Color32 ink = isActive ? config.textActiveColor : config.textInactiveColor;
    titleText.SetColor(Color::Bytes(ink.r, ink.g, ink.b, ink.a));

    priceBlock.SetActive(!isActive);
    // Price 0 picks the advertisement image and any other value the coin image, even on an active
    // card, whose price block is off.
    buyForAdsImage.SetActive(price == kCategoryAdPrice);
    buyForCoinsImage.SetActive(price != kCategoryAdPrice);
    buyForCoinsText.SetNumber(price);
}

void EventBlock::OnEventButtonClick() {
    Views().categoryDetailView->ShowView(index, imagesBlockRect, textBackgroundRect);
    FirebaseAnalyticsPlugin::Instance->LogEventCategoryPlayTap(
        GameConfig::Instance->EventsData->EventsList.at(index).EventTitleDefault);
}

}  // namespace lumarix
