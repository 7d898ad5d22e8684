/*
 * Sets up all the views at a start or restart, brings them into a new language, and shows the
 * popups queued during start-up. Both passes over the views first bring the managers up to date
 * and then call ForEachView. The popup chain is a routine that runs a queued action, waits until
 * its popup has closed and goes on to the next. The other methods use the view fields directly, so
 * those views must have been created by then.
 */
#include "shell/views/ViewsManager.h"

#include <algorithm>

#include "core/flow/GameManager.h"
#include "engine/Log.h"
#include "events/calendar/energy/MoreEnergyView.h"
#include "events/calendar/notices/NewCalendarEventView.h"
#include "events/notices/DailyBonusView.h"
#include "events/notices/SocialSubscriptionView.h"
#include "events/notices/StarsView.h"
#include "events/shop/ShopView.h"
#include "events/wheel/SpinWheelView.h"
#include "play/screen/GameView.h"
#include "shell/main/MainView.h"
#include "shell/notifications/NotificationsManager.h"
#include "shell/popups/ProfileView.h"
#include "shell/views/Animations.h"

namespace lumarix {

void ViewsManager::ConstructAllViews() {
    // Handlers left from an earlier run go before the views are built; cleared later, those that a
    // Construct adds would be lost too.
    GameManager::Instance->ExpendablesUpdated.Clear();
    NotificationsManager::Instance->SetUpAllNotifications();
    // Popup::Construct hides the popups, so entries from before a restart would no longer be true.
    openPopups.clear();
    ForEachView(&View::Construct);
}

void ViewsManager::OnLocalizationChanged() {
    GameManager::Instance->SetCurrents();
    NotificationsManager::Instance->SetUpAllNotifications();
    ForEachView(&View::OnLocalizationChanged);
}

void ViewsManager::SubscribeEvents() {
    // The handler is assigned, not added, so a repeated call replaces it. It reads spinWheelView
    // only when it runs.
    mainView->CooldownOut = [this] { spinWheelView->OnDateChanged(); };
}

void ViewsManager::ShowCorrectViewIfNoCoins(Action onCloseAction) {
    shopView->ShowView(false, std::move(onCloseAction));
}

void ViewsManager::RunCheckAllViewsNeedToShowAfterLoadingGame(Action onComplete) {
    GameManager::Instance->IsFirstLevelEndedAfterStartup = true;
    chainHandle.Start(CheckAllViewsNeedToShowAfterLoadingGame(std::move(onComplete)));
}

// The action runs after both popups have closed, or straight away when neither was queued.
Routine ViewsManager::CheckAllViewsNeedToShowAfterLoadingGame(Action onComplete) {
    Log::Info("ViewsManager: Start checking all views to show after loading game.");
    co_await ShowQueuedPopup(&GameManager::Instance->OnAddedPremiumHints, dailyBonusView);
    co_await ShowQueuedPopup(&GameManager::Instance->OnSpinWheelShownAtStart, spinWheelView);
    Invoke(onComplete);
    Log::Info("ViewsManager: Finished checking all views to show after loading game.");
}

Routine ViewsManager::ShowQueuedPopup(Action* queued, const View* popup) {
    if (!*queued) co_return;
    // The queue is emptied before the action runs, so the action runs once, and anything it queues
    // anew is not wiped out afterwards.
    std::exchange(*queued, {})();
    co_await Seconds(Animations::kViewSeconds);  // a popup that is still fading in would pass for closed
    // By View::IsActive a popup counts as closed once its alpha is down to 0.1, slightly before it
    // has faded out fully.
    co_await Until([popup] { return !popup->IsActive(); });
}

bool ViewsManager::IsCanShowEnergyRestoredPopup() const {
    const View* const inTheWay[] = {gameView,
                                    starsView,
                                    profileView,
                                    shopView,
                                    moreEnergyView,
                                    spinWheelView,
                                    socialSubscriptionView,
                                    newCalendarEventView};
    // IsActive is called through every pointer in the list, so none of these views may be missing.
    return mainView->currentActiveTab == MainViewTab::Map && std::ranges::none_of(inTheWay, &View::IsActive);
}

}  // namespace lumarix
