/*
 * Creates the views and goes over them by means of tables that pair a ViewsManager field with a
 * function to read it and one to fill it. CreateMissingViews walks a table, skips the fields that
 * are filled and spreads the other views over several frames; the short table serves the services
 * and the long one the rest. ForEachView walks the long table and runs one operation on the views
 * that exist. Creating a view puts a plain pointer in its field and the object itself in owned,
 * which the destructor empties from the back.
 */
#include "devtools/TestModeView.h"
#include "engine/Clock.h"
#include "events/calendar/awards/CalendarEventsAwardsPopup.h"
#include "events/calendar/awards/WinTheCupView.h"
#include "events/calendar/awards/WinTheMedalView.h"
#include "events/calendar/energy/EnergyReceiveView.h"
#include "events/calendar/energy/EnergyRestoredView.h"
#include "events/calendar/energy/MoreEnergyView.h"
#include "events/calendar/map/CalendarEventRewardView.h"
#include "events/calendar/notices/EventUnlockView.h"
#include "events/calendar/notices/HowToPlayView.h"
#include "events/calendar/notices/NewCalendarEventView.h"
#include "events/categories/CategoryDetailView.h"
#include "events/categories/CategoryPromoteView.h"
#include "events/gifts/GiftBoxView.h"
#include "events/notices/AppUpdatesView.h"
#include "events/notices/DailyBonusView.h"
#include "events/notices/RateView.h"
#include "events/notices/RewardRecievedView.h"
#include "events/notices/SocialSubscriptionSuccessView.h"
#include "events/notices/SocialSubscriptionView.h"
#include "events/notices/StarsView.h"
#include "events/shop/ShopView.h"
#include "events/wheel/SpinWheelExitView.h"
#include "events/wheel/SpinWheelView.h"
#include "events/wheel/UniqueLevelExitView.h"
#include "events/wheel/UniqueLevelView.h"
#include "play/offers/HeartView.h"
#include "play/offers/HintView.h"
#include "play/offers/LevelView.h"
#include "play/offers/SkipView.h"
#include "play/reports/IssuesSuccessView.h"
#include "play/reports/IssuesView.h"
#include "play/results/ResultType1View.h"
#include "play/results/ResultType2View.h"
#include "play/results/ResultType3View.h"
#include "play/screen/ExtraElementsView.h"
#include "play/screen/GameView.h"
#include "services/accounts/popups/AreYouSureView.h"
#include "services/accounts/popups/ConnectBonusView.h"
#include "services/accounts/popups/ConnectView.h"
#include "services/accounts/popups/DisconnectView.h"
#include "services/accounts/popups/ErrorView.h"
#include "services/accounts/popups/SuccessView.h"
#include "services/accounts/popups/WarningView.h"
#include "services/ads/AdsLoadingView.h"
#include "shell/language/SelectLanguageFullView.h"
#include "shell/language/SelectLanguageView.h"
#include "shell/loading/LoadingView.h"
#include "shell/main/MainView.h"
#include "shell/notifications/NotificationPopupView.h"
#include "shell/popups/MessageView.h"
#include "shell/popups/PrivacyPolicyAgreeingView.h"
#include "shell/popups/ProfileView.h"
#include "shell/settings/PrivacyAndDataView.h"
#include "shell/settings/SettingsView.h"
#include "shell/views/View.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

constexpr int kViewsPerFrame = 3;

}  // namespace

/// One of the view fields: how to read it, and how to fill it.
struct ViewsManager::Slot {
    // Turning a field into a View* needs the full class of that view, which is why its header is
    // included above.
    View* (*get)(const ViewsManager&);
    void (*create)(ViewsManager&);
};

// Makes the slot for one field. The field is a template argument and not a captured value, so the
// lambdas capture nothing and can become the plain function pointers that Slot holds.
template <auto field>
ViewsManager::Slot ViewsManager::SlotOf() {
    using Kind = std::remove_reference_t<decltype(*(Instance->*field))>;
    return {[](const ViewsManager& views) -> View* { return views.*field; },
            [](ViewsManager& views) {
                auto view = std::make_unique<Kind>();
                // Comes before the field is set: if the constructor or this check throws, the view
                // is destroyed, the field stays null and a later pass can try again.
                view->CheckHandlers();
                // The field must take its pointer before the next line moves the ownership away.
                views.*field = view.get();
                views.owned.push_back(std::move(view));
            }};
}

// In the order in which the views are constructed and translated.
const std::vector<ViewsManager::Slot>& ViewsManager::Slots() {
    // Built once, on the first call. A view field without a line here is not created by
    // CreateViewsRoutine and is passed over by ForEachView.
    static const std::vector<Slot> roster{
        SlotOf<&ViewsManager::mainView>(),
        SlotOf<&ViewsManager::gameView>(),
        SlotOf<&ViewsManager::resultType1View>(),
        SlotOf<&ViewsManager::hintView>(),
        SlotOf<&ViewsManager::skipView>(),
        SlotOf<&ViewsManager::settingsView>(),
        SlotOf<&ViewsManager::shopView>(),
        SlotOf<&ViewsManager::heartView>(),
        SlotOf<&ViewsManager::issuesView>(),
        SlotOf<&ViewsManager::issuesSuccessView>(),
        SlotOf<&ViewsManager::starsView>(),
        SlotOf<&ViewsManager::spinWheelView>(),
        SlotOf<&ViewsManager::rateView>(),
        SlotOf<&ViewsManager::loadingView>(),
        SlotOf<&ViewsManager::messageView>(),
        SlotOf<&ViewsManager::extraElementsView>(),
        SlotOf<&ViewsManager::giftBoxView>(),
        SlotOf<&ViewsManager::testModeView>(),
        SlotOf<&ViewsManager::categoryDetailView>(),
        SlotOf<&ViewsManager::resultType2View>(),
        SlotOf<&ViewsManager::categoryPromoteView>(),
        SlotOf<&ViewsManager::levelView>(),
        SlotOf<&ViewsManager::dailyBonusView>(),
        SlotOf<&ViewsManager::socialSubscriptionView>(),
        SlotOf<&ViewsManager::socialSubscriptionSuccessView>(),
        SlotOf<&ViewsManager::selectLanguageView>(),
        SlotOf<&ViewsManager::selectLanguageFullView>(),
        SlotOf<&ViewsManager::spinWheelExitView>(),
        SlotOf<&ViewsManager::uniqueLevelExitView>(),
        SlotOf<&ViewsManager::uniqueLevelView>(),
        SlotOf<&ViewsManager::privacyAndDataView>(),
        SlotOf<&ViewsManager::adsLoadingView>(),
        SlotOf<&ViewsManager::notificationPopupView>(),
        SlotOf<&ViewsManager::profileView>(),
        SlotOf<&ViewsManager::connectView>(),
        SlotOf<&ViewsManager::disconnectView>(),
        SlotOf<&ViewsManager::connectBonusView>(),
        SlotOf<&ViewsManager::successView>(),
        SlotOf<&ViewsManager::errorView>(),
        SlotOf<&ViewsManager::warningView>(),
        SlotOf<&ViewsManager::areYouSureView>(),
        SlotOf<&ViewsManager::privacyPolicyAgreeingView>(),
        SlotOf<&ViewsManager::howToPlayView>(),
        SlotOf<&ViewsManager::energyReceiveView>(),
        SlotOf<&ViewsManager::resultType3View>(),
        SlotOf<&ViewsManager::newCalendarEventView>(),
        SlotOf<&ViewsManager::winTheCupView>(),
        SlotOf<&ViewsManager::winTheMedalView>(),
        SlotOf<&ViewsManager::calendarEventsAwardsPopup>(),
        SlotOf<&ViewsManager::rewardRevievedView>(),
        SlotOf<&ViewsManager::appUpdatesView>(),
        SlotOf<&ViewsManager::eventUnlockView>(),
        SlotOf<&ViewsManager::energyRestoredView>(),
        SlotOf<&ViewsManager::moreEnergyView>(),
        SlotOf<&ViewsManager::calendarEventRewardView>(),
    };
    return roster;
}

// The loading screen is made at once, without waiting for a frame. Its line in the full roster is
// skipped later, as the field is already filled.
ViewsManager::ViewsManager() { SlotOf<&ViewsManager::loadingView>().create(*this); }

// Destroys the views in the reverse order of their creation, which a vector's own destructor does
// not promise, and while the manager's other members still exist.
ViewsManager::~ViewsManager() {
    while (!owned.empty()) owned.pop_back();
}

// The developer switches, read before the services start; the no-internet message; and the two account views that
// a sign-in sets up.
const std::vector<ViewsManager::Slot>& ViewsManager::ServiceSlots() {
    // These four are in the full roster too, where CreateViewsRoutine finds their fields filled
    // and goes on.
    static const std::vector<Slot> roster{
        SlotOf<&ViewsManager::testModeView>(),
        SlotOf<&ViewsManager::messageView>(),
        SlotOf<&ViewsManager::connectView>(),
        SlotOf<&ViewsManager::profileView>(),
    };
    return roster;
}

Routine ViewsManager::CreateServiceViewsRoutine() { return CreateMissingViews(ServiceSlots()); }

Routine ViewsManager::CreateViewsRoutine() { return CreateMissingViews(Slots()); }

// The roster is held by reference across the waits, so it has to outlive the routine, as the two
// static tables do.
Routine ViewsManager::CreateMissingViews(const std::vector<Slot>& roster) {
    int created = 0;
    for (const Slot& slot : roster) {
        // Lets either routine run first or run again: only what is still missing gets made,
        // including a view that failed before.
        if (slot.get(*this)) continue;
        // Counts only the views that have to be made. With seven missing, the routine waits before
        // the first, the fourth and the seventh; with none missing, it ends without a wait.
        if (created++ % kViewsPerFrame == 0) {
            // A wait of no time can end in the frame that began it, which would build views before the loading
            // screen that this frame is to show.
            const auto isNextFrame = [startedAt = Clock::RealTime()] { return Clock::RealTime() > startedAt; };
            co_await Until(isNextFrame);
        }
        // A view that fails leaves its field null and still counts as one of the three for this
        // frame.
        InvokeSafely([&] { slot.create(*this); });
    }
}

// One view's failure must not leave those after it unbuilt or in the old language. The reward overlay is left out:
// it has no words, and nothing of it is set up but by its own show.
void ViewsManager::ForEachView(void (View::*operation)()) const {
    // Views not made yet are skipped. A pointer to a virtual method calls the override, so
    // &View::Construct runs Popup::Construct on a popup that has no version of its own.
    for (const Slot& slot : Slots())
        if (View* const view = slot.get(*this); view && view != calendarEventRewardView)
            InvokeSafely([=] { (view->*operation)(); });
}

}  // namespace lumarix
