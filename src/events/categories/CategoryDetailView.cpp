/*
 * Runs the screen of one category: shows its state and levels, starts play, and unlocks it for
 * coins or an advertisement. ShowView stores the index that the other methods read, repairs the
 * win count, fills the screen and starts the entrance. What is shown follows from the player's
 * saves and the price in force, so a change goes into the saves first and SetupView then draws it.
 * Both ways of paying end in Unlock, which saves, redraws and reports.
 */
#include "events/categories/CategoryDetailView.h"

#include <fmt/core.h>

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "engine/Strings.h"
#include "events/categories/CategoryState.h"
#include "events/categories/EventsData.h"
#include "services/ads/AdsLoadingView.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "shell/localization/LocalizationController.h"
#include "shell/main/MainView.h"
#include "shell/views/Animations.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

using enum LocalizationKeys;

// The entrance in CategoryDetailMotion adds up to 0.2 + 0.6 + 1.2 + 0.3 = 2.3 seconds, just inside
// this.
constexpr double kShowSeconds = 2.4;
constexpr double kShowDelay = 0.5;
constexpr double kCloseDelay = 0.6;
constexpr int kNextLevel = -1;

PlayerSavesData& Saves() { return SavesController::playerSavesData; }

const EventData& CategoryAt(int index) { return GameConfig::Instance->EventsData->EventsList.at(index); }

int PriceInsteadOfAd() { return GameConfig::Instance->Config.pricePerOpenAdsCategory; }

// For a price of 50 the marker _x_ becomes the number 50, a space and the coin sprite tag.
std::string OpenForCoinsText(int price) {
    return Replace(Translate(OpenForCoinsButton_CategoryDetailView), "_x_",
                   fmt::format("{0} <sprite name=\"Coin(3)\">", price));
}

}  // namespace

CategoryDetailView::CategoryDetailView() : View("CategoryDetailView", Layer::Detail) {
    HANDLE(OnBackButtonClicked);
    HANDLE(OnPlayButtonClick);
    HANDLE(OnPlayNumberButtonClick);
    HANDLE(OnOpenForCoinsButtonClick);
    HANDLE(OnOpenForAdsButtonClick);
    HANDLE(OnOpenForCoinsAdsButtonClick);

    const std::vector<Node*> incompleteImages = FindAll("incompleteImage");
    // The size before each insertion serves as the index, so the first button gets image 0 and the
    // second image 1; there must be at least as many images as buttons.
    for (Button* button : FindAll<Button>("completeImageButton"))
        eventLevels.push_back({*button, *incompleteImages[eventLevels.size()]});
}

void CategoryDetailView::Construct() {
    View::Construct();
    SetCoinsCount();
    GameManager::Instance->ExpendablesUpdated.Subscribe(*this, [this] { SetCoinsCount(); });
}

void CategoryDetailView::OnLocalizationChanged() {
    View::OnLocalizationChanged();
    SetupView();
}

void CategoryDetailView::ShowView(int eventIndex, Node& imageRect, Node& backgroundTextRect) {
    currentEventIndex = eventIndex;
    // Must come before SetLevelsState, which reads the count that this corrects.
    RepairLevelsWon();
    SetupView();
    SetLevelsState();
    Animations::ShowViewAnimation(
        container, [&] { motion.Enter(imageRect, backgroundTextRect); }, {}, kShowSeconds, kShowDelay);
}

void CategoryDetailView::CloseView() {
    Animations::CloseViewAnimation(
        container, [this] { motion.Leave(); }, {}, kCloseDelay);
}

void CategoryDetailView::SetCoinsCount() { coinsCounter.SetNumber(Saves().Coins); }

// The game may have been closed between a fifth win and its result screen.
void CategoryDetailView::RepairLevelsWon() const {
    int& won = Saves().Events[currentEventIndex];
    // A completed category is stored as 0 wins; otherwise the count stops at 4 of 5, so a stored 5
    // becomes 4 and the last level can be played again. The save is written only when the count
    // changed.
    const int repaired = Saves().EventsIsComplete[currentEventIndex] == 1 ? 0 : std::min(won, kLevelsPerCategory - 1);
    if (std::exchange(won, repaired) != repaired) SavesController::SavePlayerData(false);
}

void CategoryDetailView::SetupView() {
    using enum CategoryState;
    const int price = CategoryPrice(currentEventIndex);
    SetTexts(price);

    const CategoryState state = CategoryStateOf(Saves(), currentEventIndex, price);
    // Open shows one button and LockedForAd two, the advertisement or a fixed coin price; Complete
    // shows none of them, as its levels start from the dots.
    playButton.SetActive(state == Open);
    openForCoinsButton.SetActive(state == LockedForCoins);
    openForCoinsButtonDescriptionText.SetActive(state == LockedForCoins);
    openForAdsButton.SetActive(state == LockedForAd);
    openForCoinsAdsButton.SetActive(state == LockedForAd);

    const EventData& category = CategoryAt(currentEventIndex);
    mainImage.SetSprite(state == Complete ? category.CompleteImage
                        : state == Open   ? category.ActiveImage
                                          : category.InactiveImage);
}

void CategoryDetailView::SetTexts(int price) {
    const std::string title = LocalizationController::Instance->GetCategoryTitleTranslation(currentEventIndex);
    titleText.SetText(title);
    openForCoinsButtonText.SetText(OpenForCoinsText(price));
    openForCoinsAdsButtonText.SetText(OpenForCoinsText(PriceInsteadOfAd()));
    openForAdsButtonText.SetText(Translate(OpenForAdsButton_CategoryDetailView) + " <sprite name=\"Advertising\">");
    const std::string description = Replace(Translate(Description_CategoryDetailView), "_xxx_", title);
    // A price of 0 or below can reach this text too, but SetupView shows it only in
    // LockedForCoins.
    openForCoinsButtonDescriptionText.SetText(Replace(description, "_x_", std::to_string(price)));
}

bool CategoryDetailView::CanChooseLevel() const {
    return GameManager::Instance->isTestMode || Saves().EventsIsComplete[currentEventIndex] == 1;
}

void CategoryDetailView::SetLevelsState() {
    const bool canChoose = CanChooseLevel();
    // Whoever may choose a level gets all dots complete, since only the complete image is a
    // button.
    const int won = canChoose ? kLevelsPerCategory : Saves().Events[currentEventIndex];
    giftImage.SetActive(!canChoose);
    for (int level = 0; level < kLevelsPerCategory; ++level) {
        eventLevels[level].SetButtonInteraction(canChoose);
        // With 3 wins, dots 0 to 2 show complete and dots 3 and 4 incomplete; a count outside 0 to
        // 5 leaves the dots as they were.
        if (won >= 0 && won <= kLevelsPerCategory) eventLevels[level].SetState(won > level);
    }
}

void CategoryDetailView::StartLevel(int eventLevelIndex) const {
    GameManager::Instance->StartEventLevel(currentEventIndex, LocalizationController::Instance->CurrentLocalizationType,
                                           eventLevelIndex);
}

void CategoryDetailView::OnPlayButtonClick() {
    StartLevel(kNextLevel);
    // Reports a start only while no level is won; the completion test is needed because a
    // completed category also holds 0 wins.
    if (Saves().Events[currentEventIndex] == 0 && Saves().EventsIsComplete[currentEventIndex] != 1)
        FirebaseAnalyticsPlugin::Instance->LogEventCategoryActivated(CategoryAt(currentEventIndex).EventTitleDefault);
}

void CategoryDetailView::OnPlayNumberButtonClick(int eventLevelIndex) {
    if (CanChooseLevel()) StartLevel(eventLevelIndex);
}

void CategoryDetailView::OnOpenForCoinsButtonClick() { OpenForCoins(CategoryPrice(currentEventIndex)); }

void CategoryDetailView::OnOpenForCoinsAdsButtonClick() { OpenForCoins(PriceInsteadOfAd()); }

void CategoryDetailView::OnOpenForAdsButtonClick() {
    // The index is captured by value, since another category may be on screen by the time the
    // advertisement ends.
    Views().adsLoadingView->ShowView(/*isInterstitial=*/false, RewardType::category_unlock,
                                     [this, index = currentEventIndex] { Unlock(index, "ad_view", 1); });
}

// The price must be a real number of coins, not one of the markers -2 to 0. A balance equal to the
// price is enough.
void CategoryDetailView::OpenForCoins(int price) {
    if (Saves().Coins < price) return Views().ShowCorrectViewIfNoCoins();
    SavesController::RemoveCoins(price, RewardType::category_unlock);
    Unlock(currentEventIndex, "virtual_currency", price);
}

void CategoryDetailView::Unlock(int eventIndex, const std::string& method, int amountSpent) {
    // Set first, because SetupView derives the state from this flag and can then show the play
    // button.
    Saves().EventsIsOpen[eventIndex] = 1;
    SavesController::SavePlayerData(false);
    SetupView();
    Views().mainView->UpdateListOfEvents();
    FirebaseAnalyticsPlugin::Instance->LogEventCategoryUnlock(CategoryAt(eventIndex).EventTitleDefault, method,
                                                              amountSpent);
}

}  // namespace lumarix
