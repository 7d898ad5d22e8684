#pragma once

#include <memory>

#include "shell/main/MainViewTab.h"
#include "shell/views/View.h"

namespace lumarix {

class CalendarEventMapController;
class CalendarPanel;
class CategoriesPanel;
class MapController;
class ShopPanel;
class TabBar;
class WheelButton;

/// The home screen, which lies under everything else and never closes: the level map, three panels that cover it,
/// the tabs that switch between them, and the top bar.
class MainView final : public View {
public:
    MainView();
    ~MainView() override;

    void Construct() override;
    void OnLocalizationChanged() override;

    void OnTab1Clicked();
    void OnTab2Clicked();
    void OnTab3Clicked();
    void OnTab4Clicked();

    /// The map switches input off while its rocket flies.
    void ActivateView() { container.blocksRaycasts = true; }
    void DeactivateView() { container.blocksRaycasts = false; }
    bool IsActiveInput() const { return container.blocksRaycasts; }

    // The top bar and the buttons over the map
    void SetCoinsCount();
    void UpdateDynamicUI();
    void UpdateSocialSubscriptionButton();
    void UpdateSpinsText(int spinsDone);
    void CheckAndStartCountDown();
    void StartSpinWheelCountdown(bool continueCountdown);

    // The panels
    void UpdateListOfEvents();
    void UpdateCalendarEventTab();
    void UpdateCoins3Button();

    // Each makes the badge of a tab bounce, if it shows.
    void NotificationIconAnimationActionTrigger();
    void CalendarEventsNotificationIconAnimationActionTrigger();
    void ShopNotificationIconAnimationActionTrigger();

    const std::unique_ptr<MapController> mapController;
    const std::unique_ptr<CalendarEventMapController> calendarEventMapController;
    Label& calendarEventTimerText = Find("calendarEventTimerText");
    MainViewTab currentActiveTab = MainViewTab::Map;
    /// Runs when the fortune wheel's countdown ends.
    Action CooldownOut;

private:
    void SwitchTo(MainViewTab tab);

    void OnProfileButtonClicked();
    void OnBuyCoinsClicked();
    void OnStarsClicked();
    void OnClickSocialSubscriptionButton();

    Node& currencyTopBlock = Find("currencyTopBlock");
    Label& starsCounter = Find("starsCounter");
    Label& coinsCounter = Find("coinsCounter");
    Node& socialSubscriptionButton = Find("socialSubscriptionButton");
    Label& socialSubscriptionCounter = Find("socialSubscriptionCounter");
    Node& eventsTabPanel = Find("eventsTabPanel");
    Node& calendarEventsTabPanel = Find("calendarEventsTabPanel");
    Node& shopTabPanel = Find("shopTabPanel");

    const std::unique_ptr<TabBar> tabs;
    const std::unique_ptr<WheelButton> wheelButton;
    const std::unique_ptr<CategoriesPanel> categoriesPanel;
    const std::unique_ptr<CalendarPanel> calendarPanel;
    const std::unique_ptr<ShopPanel> shopPanel;
};

}  // namespace lumarix
