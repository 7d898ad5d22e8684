#include "AllViews.h"
#include "shell/views/View.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

constexpr int kViewsPerFrame = 3;

}  // namespace

/// One of the view fields: how to read it, and how to fill it.
struct ViewsManager::Slot {
    View* (*get)(const ViewsManager&);
    void (*create)(ViewsManager&);
};

template <auto field>
ViewsManager::Slot ViewsManager::SlotOf() {
    using Kind = std::remove_reference_t<decltype(*(Instance->*field))>;
    if constexpr (!requires { sizeof(Kind); })
        return {[](const ViewsManager&) -> View* { return nullptr; }, [](ViewsManager&) {}};
    else
        return {[](const ViewsManager& views) -> View* { return views.*field; },
                [](ViewsManager& views) {
                    auto view = std::make_unique<Kind>();
                    view->CheckHandlers();
                    views.*field = view.get();
                    views.owned.push_back(std::move(view));
                }};
}

// In the order in which the views are constructed and translated.
const std::vector<ViewsManager::Slot>& ViewsManager::Slots() {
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

ViewsManager::ViewsManager() { SlotOf<&ViewsManager::loadingView>().create(*this); }

ViewsManager::~ViewsManager() {
    while (!owned.empty()) owned.pop_back();
}

Routine ViewsManager::CreateViewsRoutine() {
    int created = 0;
    for (const Slot& slot : Slots()) {
        if (slot.get(*this)) continue;
        if (created++ % kViewsPerFrame == 0) co_await NextFrame();
        InvokeSafely([&] { slot.create(*this); });
    }
}

// One view's failure must not leave those after it unbuilt or in the old language.
void ViewsManager::ForEachView(void (View::*operation)()) const {
    for (const Slot& slot : Slots())
        if (View* const view = slot.get(*this)) InvokeSafely([=] { (view->*operation)(); });
}

}  // namespace lumarix
