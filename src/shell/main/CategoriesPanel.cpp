/*
 * Fills the category list from the player record and the current language. UpdateCategoryEventsTab
 * only chooses between the list and the notice, while UpdateListOfEvents builds the rows, then the
 * badge, then hides the slots that the language does not use. The rows are fixed slots found at
 * construction and reused on each update.
 */
#include "shell/main/CategoriesPanel.h"

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "engine/Log.h"
#include "events/categories/EventBlock.h"
#include "shell/localization/LocalizationController.h"

namespace lumarix {
namespace {

constexpr int kFreePrice = -1;
constexpr int kFreePremiumPrice = -2;
constexpr int kFirstLevelWithBadge = 6;

constexpr double kShortListHeight = 3400;
constexpr double kFullListHeight = 6250;

// What the record says wins over the price: an event already open or complete stays playable even
// if it now costs something. Otherwise only the two free prices count, and the price asked for
// depends on whether ads are off.
bool IsPlayable(int index) {
    const PlayerSavesData& record = SavesController::playerSavesData;
    if (record.EventsIsOpen.at(index) == 1 || record.EventsIsComplete.at(index) == 1) return true;
    const bool areAdsOff = GameConfig::Instance->IsNoAnyAdsForUsersWhoMadeAnyPurchase();
    const int price = GameManager::Instance->CurrentCategoriesListInfo.GetPriceByEventIndex(index, areAdsOff);
    return price == kFreePrice || price == kFreePremiumPrice;
}

}  // namespace

CategoriesPanel::CategoriesPanel(const Component& view)
    : badge(view, "notificationIcon"),
      eventsAvailableTabPanel(view.Find("eventsAvailableTabPanel")),
      eventsNotAvailableTabPanel(view.Find("eventsNotAvailableTabPanel")),
      contentScrollView(view.Find("contentScrollView")) {
    for (Node* slot : view.FindAll("eventSlot")) eventsList.push_back(std::make_unique<EventBlock>(*slot));
}

// Defined here because the header only declares EventBlock, and unique_ptr needs the complete type
// to delete it.
CategoriesPanel::~CategoriesPanel() = default;

void CategoriesPanel::UpdateCategoryEventsTab() {
    const bool isOpen = std::ssize(SavesController::playerSavesData.Cards) >
                        GameConfig::Instance->Config.countOfLevelsForActivateCategoryEvents;
    eventsAvailableTabPanel.SetActive(isOpen);
    eventsNotAvailableTabPanel.SetActive(!isOpen);
}

void CategoriesPanel::UpdateListOfEvents() {
    const int count = GameManager::Instance->GetCountOfCategoriesAndSeparatorsByLanguage(
        LocalizationController::Instance->CurrentLocalizationType);
    // One row that throws ends the building and skips the badge, but the slots below are still
    // shown or hidden to match the count.
    try {
        ConstructRows(count);
        UpdateEventsNotificationsIcon(count);
    } catch (const std::exception& error) {
        Log::Report("Problem with UpdateListOfEvents CategoryListType.Paid {0}", error.what());
    }
    SetAvailableCategoriesByLanguage(count);
}

void CategoriesPanel::ConstructRows(int count) {
    for (int index = 0; index < count; ++index) {
        // at() throws when the language asks for more rows than the scene has slots; the caller
        // catches and reports it.
        EventBlock& row = *eventsList.at(index);
        row.index = index;
        row.isActive = IsPlayable(index);
        row.Construct();
    }
}

void CategoriesPanel::UpdateEventsNotificationsIcon(int count) {
    // The record's list must hold at least count entries, since the range is not checked. With 10
    // rows and 3 complete the badge gets 7.
    const auto first = SavesController::playerSavesData.EventsIsComplete.begin();
    const auto completed = std::count(first, first + count, 1);
    badge.Show(count - static_cast<int>(completed), GameManager::Instance->CurrentLevelIndex >= kFirstLevelWithBadge);
}

void CategoriesPanel::SetAvailableCategoriesByLanguage(int count) {
    // Walks all slots, not just the first count, so rows left from a language with a longer list
    // disappear.
    for (int index = 0; index < std::ssize(eventsList); ++index)
        eventsList[index]->Root().Parent()->SetActive(index < count);
    contentScrollView.SetHeight(count < kCategoryCount ? kShortListHeight : kFullListHeight);
    eventsAvailableTabPanel.ScrollTo(0);
}

}  // namespace lumarix
