/*
 * Picks what the player sees first. A new player gets the choice of language and then the first
 * level, a returning one the campaign level they have reached. While a calendar event is active,
 * its play button is pressed for them instead, but only if the event is not yet won and its first
 * level is marked complete; otherwise nothing opens here.
 */
#include "core/flow/FirstScreen.h"

#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "engine/Log.h"
#include "events/calendar/CalendarEventsController.h"
#include "events/calendar/map/CalendarEventMapController.h"
#include "services/cloud/FirebasePlugin.h"
#include "services/connectivity/InternetConnectionManager.h"
#include "shell/language/SelectLanguageView.h"
#include "shell/localization/LocalizationController.h"
#include "shell/main/MainView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

void WelcomeNewPlayer() {
    // An account whose save could not be fetched must not have it overwritten by this empty one later.
    CloudAuth& auth = FirebasePlugin::Instance->GetFirebaseAuth();
    if (auth.HasProviderAccount() && !InternetConnectionManager::Instance->IsOnline) auth.SignOut();
    // The level starts from the view's callback, so the language is dealt with before any level
    // loads.
    Views().selectLanguageView->ShowView(LanguagePageShowFrom::FirstSession,
                                         [] { GameManager::Instance->OnLevelButtonClick(0, false); });
}

}  // namespace

void OpenFirstScreen() {
    Log::Info("TryToUpdateUserSaves OnCompleteAction");
    const CalendarEventsController& calendar = *CalendarEventsController::Instance;
    // Tested first, so a new player is welcomed even while a calendar event is active.
    if (LocalizationController::Instance->IsFirstStart) {
        WelcomeNewPlayer();
    } else if (!calendar.isCalendarEventActive) {
        GameManager::Instance->OnLevelButtonClick(GameManager::Instance->CurrentLevelIndex, false);
    } else if (calendar.ActiveEventState() != kCalendarEventCupWon &&
               SavesController::playerSavesData.CalendarEventLevelIsComplete.front() == 1) {
        Views().mainView->calendarEventMapController->OnPlayButtonClicked();
    }
}

}  // namespace lumarix
