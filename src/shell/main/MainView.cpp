/*
 * Ties the home screen's tabs, panels and top bar together. A tab click returns at once if that
 * tab is already open; otherwise it goes through SwitchTo, which sets the visible panels and
 * currentActiveTab, with the tab's own refresh before or after. The panels hold the drawing logic,
 * and most public methods here just pass a call on to one of them. Numbers come from the player
 * record and GameManager whenever a setter runs, so a change there shows only after the matching
 * update.
 */
#include "shell/main/MainView.h"

#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "events/calendar/map/CalendarEventMapController.h"
#include "events/notices/SocialSubscriptionView.h"
#include "events/notices/StarsView.h"
#include "events/shop/ShopView.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "shell/main/CalendarPanel.h"
#include "shell/main/CategoriesPanel.h"
#include "shell/main/MainScreenRules.h"
#include "shell/main/ShopPanel.h"
#include "shell/main/TabBar.h"
#include "shell/main/WheelButton.h"
#include "shell/map/MapController.h"
#include "shell/popups/ProfileView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

void LogScreenView(std::string_view screenName) {
    FirebaseAnalyticsPlugin::Instance->LogEventAppScreenView(screenName, "MainView");
}

}  // namespace

// Members are initialized in the order the header declares them, not the order of this list. The
// event map controller, currentActiveTab and CooldownOut are declared before the objects that
// receive them and must stay so.
MainView::MainView()
    : View("MainView", Layer::Main),
      mapController(std::make_unique<MapController>(Find<Node>("mapTabPanel"))),
      calendarEventMapController(std::make_unique<CalendarEventMapController>(Find<Node>("calendarEventMapSlot"))),
      tabs(std::make_unique<TabBar>(*this, currentActiveTab)),
      wheelButton(std::make_unique<WheelButton>(*this, CooldownOut)),
      categoriesPanel(std::make_unique<CategoriesPanel>(*this)),
      calendarPanel(std::make_unique<CalendarPanel>(*this, *calendarEventMapController)),
      shopPanel(std::make_unique<ShopPanel>(*this)) {
    HANDLE(OnTab1Clicked);
    HANDLE(OnTab2Clicked);
    HANDLE(OnTab3Clicked);
    HANDLE(OnTab4Clicked);
    HANDLE(OnProfileButtonClicked);
    HANDLE(OnBuyCoinsClicked);
    HANDLE(OnStarsClicked);
    HANDLE(OnClickSocialSubscriptionButton);
}

// Defined here, where the panel and controller types are complete; the header only declares them,
// and unique_ptr could not delete them there.
MainView::~MainView() = default;

void MainView::Construct() {
    wheelButton->StopCountdown();  // a restart may have brought another record; the wheel starts the right one
    View::Construct();
    // One event drives both counters, the coins in the top bar and the energy in the running
    // event's block, so whoever changes either has only to raise it.
    Event<>& expendablesUpdated = GameManager::Instance->ExpendablesUpdated;
    expendablesUpdated.Subscribe(*this, [this] { SetCoinsCount(); });
    expendablesUpdated.Subscribe(*this, [this] { calendarPanel->activeBlock.SetEnergyCount(); });
}

// Everything that holds translated text or depends on the language is drawn again. The controller
// must already have the new language by now, as the category count and the texts are read from it.
void MainView::OnLocalizationChanged() {
    View::OnLocalizationChanged();
    shopPanel->OnLocalizationChanged();
    calendarEventMapController->OnLocalizationChanged();

    UpdateDynamicUI();
    wheelButton->SetSpinTextToEnable();
    UpdateListOfEvents();
    UpdateCalendarEventTab();
    UpdateCoins3Button();
    UpdateSocialSubscriptionButton();
    SetCoinsCount();
    mapController->Construct();
}

void MainView::OnTab1Clicked() {
    // Besides saving work, this keeps a repeated tap on the open tab from being logged as another
    // screen view.
    if (currentActiveTab == MainViewTab::Map) return;
    SwitchTo(MainViewTab::Map);
    LogScreenView("map_screen");
}

void MainView::OnTab2Clicked() {
    if (currentActiveTab == MainViewTab::Categories) return;
    // Chooses between the list and the notice before the panel appears, so the wrong one is not
    // shown first.
    categoriesPanel->UpdateCategoryEventsTab();
    SwitchTo(MainViewTab::Categories);
    UpdateListOfEvents();
}

void MainView::OnTab3Clicked() {
    if (currentActiveTab == MainViewTab::CalendarEvents) return;
    // The block is chosen and filled while the tab is still hidden, in the same way as for the
    // categories.
    UpdateCalendarEventTab();
    SwitchTo(MainViewTab::CalendarEvents);
}

void MainView::OnTab4Clicked() {
    if (currentActiveTab == MainViewTab::Shop) return;
    SwitchTo(MainViewTab::Shop);
    UpdateCoins3Button();
}

// The map has no switch of its own here. It lies under the three panels, so choosing
// MainViewTab::Map turns all of them off and leaves it in view.
void MainView::SwitchTo(MainViewTab tab) {
    tabs->Select(tab);
    // The currency block belongs to the map and the shop; the other two tabs hide it.
    currencyTopBlock.SetActive(tab == MainViewTab::Map || tab == MainViewTab::Shop);
    eventsTabPanel.SetActive(tab == MainViewTab::Categories);
    calendarEventsTabPanel.SetActive(tab == MainViewTab::CalendarEvents);
    shopTabPanel.SetActive(tab == MainViewTab::Shop);
    // Set last, so while tabs->Select runs this still names the tab being left.
    currentActiveTab = tab;
}

void MainView::SetCoinsCount() { coinsCounter.SetNumber(SavesController::playerSavesData.Coins); }

void MainView::UpdateDynamicUI() { starsCounter.SetNumber(GameManager::Instance->countOfAllStars); }

void MainView::UpdateSocialSubscriptionButton() {
    // The states are passed by value, so the function can drop the last link from its copy without
    // touching the record.
    const int count = CountOpenFollowRewards(SavesController::playerSavesData.SocialSubscriptionsState);
    socialSubscriptionButton.SetActive(count > 0);
    // The button goes away when no reward is left, and the counter is emptied with it so that no
    // old number stays behind.
    socialSubscriptionCounter.SetText(count > 0 ? std::to_string(count) : "");
}

// The wheel and the panels are private, so other code reaches them through forwards like these and
// does not depend on their headers.
void MainView::UpdateSpinsText(int spinsDone) { wheelButton->UpdateSpinsText(spinsDone); }
void MainView::CheckAndStartCountDown() { wheelButton->CheckAndStartCountDown(); }
void MainView::StartSpinWheelCountdown(bool continueCountdown) {
    wheelButton->StartSpinWheelCountdown(continueCountdown);
}

void MainView::UpdateListOfEvents() { categoriesPanel->UpdateListOfEvents(); }
void MainView::UpdateCalendarEventTab() { calendarPanel->UpdateCalendarEventTab(); }
void MainView::UpdateCoins3Button() { shopPanel->UpdateCoins3Button(); }

void MainView::NotificationIconAnimationActionTrigger() { categoriesPanel->badge.Bounce(); }
void MainView::CalendarEventsNotificationIconAnimationActionTrigger() { calendarPanel->badge.Bounce(); }
void MainView::ShopNotificationIconAnimationActionTrigger() { shopPanel->badge.Bounce(); }

void MainView::OnProfileButtonClicked() {
    Views().profileView->ShowView();
    LogScreenView("profile_screen");
}

void MainView::OnBuyCoinsClicked() { Views().shopView->ShowView(false); }
void MainView::OnStarsClicked() { Views().starsView->ShowView(); }
void MainView::OnClickSocialSubscriptionButton() { Views().socialSubscriptionView->ShowView(); }

}  // namespace lumarix
