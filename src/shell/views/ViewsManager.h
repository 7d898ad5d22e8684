/*
 * Declares the single owner of the views, with a typed field for each, through which other code
 * opens them. The constructor fills one field and the two create routines fill the others;
 * ConstructAllViews then sets up whatever exists, and can be called again for a restart. The
 * fields only borrow the views, whose objects are kept in a private list. The tables that tie
 * fields to views are private too, so creating, building and translating all follow the same
 * roster.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Owner.h"
#include "engine/Singleton.h"

namespace lumarix {

// Declared by name only, so that a change in one view does not rebuild everything that includes
// this header. Code that calls a view must include that view's own header.
class Popup;
class View;
class AdsLoadingView;
class AppUpdatesView;
class AreYouSureView;
class CalendarEventRewardView;
class CalendarEventsAwardsPopup;
class CategoryDetailView;
class CategoryPromoteView;
class ConnectBonusView;
class ConnectView;
class DailyBonusView;
class DisconnectView;
class EnergyReceiveView;
class EnergyRestoredView;
class ErrorView;
class EventUnlockView;
class ExtraElementsView;
class GameView;
class GiftBoxView;
class HeartView;
class HintView;
class HowToPlayView;
class IssuesSuccessView;
class IssuesView;
class LevelView;
class LoadingView;
class MainView;
class MessageView;
class MoreEnergyView;
class NewCalendarEventView;
class NotificationPopupView;
class PrivacyAndDataView;
class PrivacyPolicyAgreeingView;
class ProfileView;
class RateView;
class ResultType1View;
class ResultType2View;
class ResultType3View;
class RewardRecievedView;
class SelectLanguageFullView;
class SelectLanguageView;
class SettingsView;
class ShopView;
class SkipView;
class SocialSubscriptionSuccessView;
class SocialSubscriptionView;
class SpinWheelExitView;
class SpinWheelView;
class StarsView;
class SuccessView;
class TestModeView;
class UniqueLevelExitView;
class UniqueLevelView;
class WarningView;
class WinTheCupView;
class WinTheMedalView;

/// Owns every screen and popup, and is how all other code reaches them.
class ViewsManager : public Singleton<ViewsManager>, Owner {
public:
    /// Makes only the loading screen; the other fields are null until `CreateViewsRoutine` has ended.
    ViewsManager();
    // Has to be defined where View is a complete type, because the unique pointers in owned delete
    // through it.
    ~ViewsManager();

    /// Makes those of the missing views that the services may open as they start.
    Routine CreateServiceViewsRoutine();
    /// Makes all the views that are missing. Both make a few each frame, so that the loading screen keeps moving.
    Routine CreateViewsRoutine();

    // Builds the existing views in the order of the roster and empties openPopups. Views that are
    // still missing are skipped, so the create routines should have ended before.
    void ConstructAllViews();
    // Goes over the same views as ConstructAllViews but leaves openPopups alone, so popups that
    // are open stay listed.
    void OnLocalizationChanged();
    // Needs mainView, on which it sets a handler.
    void SubscribeEvents();

    void ShowCorrectViewIfNoCoins(Action onCloseAction = {});
    /// Shows the popups that were queued at start-up, one after the other.
    void RunCheckAllViewsNeedToShowAfterLoadingGame(Action onComplete);
    // Stays true while the chain waits for one of its popups to be closed, not just while it opens
    // them.
    bool IsPopupChainRunning() const { return chainHandle.IsRunning(); }
    // True only on the map tab of the main view and while none of eight other views is open. Call
    // it once those views have been made.
    bool IsCanShowEnergyRestoredPopup() const;

    /// The popups that are open.
    std::vector<Popup*> openPopups;

    // These pointers stay valid until the manager is destroyed. A new view needs a field here and
    // a line in Slots(); the order of that roster counts, not the order of the fields.
    MainView* mainView = nullptr;
    GameView* gameView = nullptr;
    ResultType1View* resultType1View = nullptr;
    HintView* hintView = nullptr;
    SkipView* skipView = nullptr;
    SettingsView* settingsView = nullptr;
    ShopView* shopView = nullptr;
    HeartView* heartView = nullptr;
    IssuesView* issuesView = nullptr;
    IssuesSuccessView* issuesSuccessView = nullptr;
    StarsView* starsView = nullptr;
    SpinWheelView* spinWheelView = nullptr;
    RateView* rateView = nullptr;
    // Filled by the constructor, so it can be used before any other view exists.
    LoadingView* loadingView = nullptr;
    MessageView* messageView = nullptr;
    ExtraElementsView* extraElementsView = nullptr;
    GiftBoxView* giftBoxView = nullptr;
    // This field, messageView, connectView and profileView are the ones that
    // CreateServiceViewsRoutine fills ahead of the rest.
    TestModeView* testModeView = nullptr;
    CategoryDetailView* categoryDetailView = nullptr;
    ResultType2View* resultType2View = nullptr;
    CategoryPromoteView* categoryPromoteView = nullptr;
    LevelView* levelView = nullptr;
    DailyBonusView* dailyBonusView = nullptr;
    SocialSubscriptionView* socialSubscriptionView = nullptr;
    SocialSubscriptionSuccessView* socialSubscriptionSuccessView = nullptr;
    SelectLanguageView* selectLanguageView = nullptr;
    SelectLanguageFullView* selectLanguageFullView = nullptr;
    SpinWheelExitView* spinWheelExitView = nullptr;
    UniqueLevelExitView* uniqueLevelExitView = nullptr;
    UniqueLevelView* uniqueLevelView = nullptr;
    PrivacyAndDataView* privacyAndDataView = nullptr;
    AdsLoadingView* adsLoadingView = nullptr;
    NotificationPopupView* notificationPopupView = nullptr;
    ProfileView* profileView = nullptr;
    ConnectView* connectView = nullptr;
    DisconnectView* disconnectView = nullptr;
    ConnectBonusView* connectBonusView = nullptr;
    SuccessView* successView = nullptr;
    ErrorView* errorView = nullptr;
    WarningView* warningView = nullptr;
    AreYouSureView* areYouSureView = nullptr;
    PrivacyPolicyAgreeingView* privacyPolicyAgreeingView = nullptr;
    HowToPlayView* howToPlayView = nullptr;
    EnergyReceiveView* energyReceiveView = nullptr;
    ResultType3View* resultType3View = nullptr;
    NewCalendarEventView* newCalendarEventView = nullptr;
    WinTheCupView* winTheCupView = nullptr;
    WinTheMedalView* winTheMedalView = nullptr;
    CalendarEventsAwardsPopup* calendarEventsAwardsPopup = nullptr;
    RewardRecievedView* rewardRevievedView = nullptr;
    AppUpdatesView* appUpdatesView = nullptr;
    EventUnlockView* eventUnlockView = nullptr;
    EnergyRestoredView* energyRestoredView = nullptr;
    MoreEnergyView* moreEnergyView = nullptr;
    // Created like the others, but ForEachView leaves it out, so neither ConstructAllViews nor
    // OnLocalizationChanged reaches it.
    CalendarEventRewardView* calendarEventRewardView = nullptr;

private:
    // Only declared here; its definition sits with the rosters, where the view classes are
    // complete.
    struct Slot;
    // Takes a pointer to a field as its argument, as in SlotOf<&ViewsManager::hintView>(), and
    // works out the class to create from it.
    template <auto field>
    static Slot SlotOf();
    static const std::vector<Slot>& Slots();
    static const std::vector<Slot>& ServiceSlots();
    Routine CreateMissingViews(const std::vector<Slot>& roster);

    void ForEachView(void (View::*operation)()) const;
    Routine CheckAllViewsNeedToShowAfterLoadingGame(Action onComplete);
    // Takes the address of the action because it empties it. The popup is read from its field when
    // the call is made, so it must exist by then, even if nothing is queued for it.
    static Routine ShowQueuedPopup(Action* queued, const View* popup);

    // Holds the views in the order of their creation. The vector may move its pointers as it
    // grows, but the views stay where they are, so the fields above remain valid.
    std::vector<std::unique_ptr<View>> owned;
    RoutineHandle chainHandle{Segment::Fixed};
};

// Follows Instance without a check, so it may be used only while a manager exists.
inline ViewsManager& Views() { return *ViewsManager::Instance; }

}  // namespace lumarix
