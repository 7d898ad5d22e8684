/*
 * Shows how a calendar-event level ended, moves a bar towards the cup and picks the next step.
 * ShowView sets the starting point of the bar and the sprites of the event before Open begins the
 * shared entrance, and Finish fills the bar at its end. On Continue the event itself is checked
 * first; then a win may lead to the medal, the cup or the next level, and a loss to another try.
 */
#include "play/results/ResultType3View.h"

#include "core/flow/GameConfig.h"
#include "core/flow/SavesController.h"
#include "engine/Log.h"
#include "events/calendar/CalendarEventsController.h"
#include "events/calendar/CalendarEventsData.h"
#include "events/calendar/CalendarRules.h"
#include "events/calendar/awards/WinTheCupView.h"
#include "events/calendar/awards/WinTheMedalView.h"
#include "events/calendar/map/CalendarEventMapController.h"
#include "play/logic/Type3LevelLogicView.h"
#include "play/results/QueuedPopups.h"
#include "play/screen/GameView.h"
#include "shell/main/MainView.h"
#include "shell/sound/SoundManager.h"

namespace lumarix {
namespace {

constexpr int kAnswersForMedal = kLevelsForMedal * kRoundsPerLevel;
constexpr int kAnswersForCup = kCalendarEventLevelCount * kRoundsPerLevel;
constexpr double kType3ButtonRise = 810;
constexpr double kMedalScale = 0.25;
constexpr double kCupScale = 0.45;
constexpr double kFillSeconds = 0.45;

int AnswersPassed() { return static_cast<int>(GameManager::Instance->GetCountOfCalendarEventCorrectAswersPassed()); }

double ShareOfCup(int answers) { return static_cast<double>(answers) / kAnswersForCup; }

bool IsLevelDone(int index) { return SavesController::playerSavesData.CalendarEventLevelIsComplete.at(index) == 1; }

// Gives an id only if the event is flagged active and its data is there, so one check is enough
// for the callers.
std::optional<int> RunningEventId() {
    const CalendarEventsController& calendar = *CalendarEventsController::Instance;
    if (!calendar.isCalendarEventActive || !calendar.activeCalendarEventsInfo) return std::nullopt;
    return calendar.activeCalendarEventsInfo->Id;
}

void LeaveEventLevel() { Views().gameView->type3LevelLogic->OnBackButtonClicked(); }

void StartNextLevel() {
    Views().gameView->CloseView(false, [] {
        // The queued popups may have outlasted the event.
        if (RunningEventId()) Views().mainView->calendarEventMapController->OnPlayButtonClicked();
    });
}

}  // namespace

ResultType3View::ResultType3View() : SeriesResultView("ResultType3View", kType3ButtonRise) {
    HANDLE(OnClickContinueButton);
}

void ResultType3View::ShowView(int calendarEventIndex, int countOfCorrectAnswers) {
    currentCalendarEventLevelIndex = calendarEventIndex;
    // A win takes every round of the level, unlike a category level, whose minimum comes from the
    // configuration.
    isWin = countOfCorrectAnswers >= kRoundsPerLevel;
    const int answers = AnswersPassed();
    progressAmountText.SetText(fmt::format("{0}/{1}", answers, kAnswersForCup));
    // On a win the bar starts one level short, and Finish moves it up so that the gain is seen.
    // With the total at kAnswersForCup it runs from 1 - 1 / kCalendarEventLevelCount to 1. After a
    // loss it stays where it starts.
    fillImage.SetFillAmount(ShareOfCup(isWin ? answers - kRoundsPerLevel : answers));
    SetupView();
    // The index counts from zero, so index 0 is titled as level 1.
    Open(calendarEventIndex + 1, isWin);
}

void ResultType3View::SetupView() {
    const CurrentCalendarEventData& event = *GameConfig::Instance->CurrentCalendarEventData;
    backgroundImage.SetSprite(event.BackgroundGameViewSprite);
    cupImage.SetSprite(event.CupMainSprite);
    medalImage.SetSprite(event.MedalMainSprite);
    mainImage.SetSprite(event.MainActiveSprite);
}

void ResultType3View::Prepare() {
    // DropOut lowered the block when the screen was last closed, so it has to be put back.
    progressBlockRect.SetY(progressY);
    HidePrize(cupImage);
    HidePrize(medalImage);
    SoundManager::Instance->PlaySomeSoundOnce(GameConfig::Instance->CurrentCalendarEventData->MainSound);
}

Tween ResultType3View::Reveal() {
    PlayConfettiAnimation();
    // Both prizes have the same delay and length, so it is enough for the entrance to wait for the
    // cup.
    SpinInPrize(medalImage, kMedalScale);
    return SpinInPrize(cupImage, kCupScale);
}

void ResultType3View::Finish() {
    if (isWin) fillImage.TweenFill(ShareOfCup(AnswersPassed()), kFillSeconds).Eased(Ease::OutCubic);
}

void ResultType3View::OnClickContinueButton() {
    // The event is looked up at the tap, as it may have ended while the result was on screen.
    if (const std::optional<int> eventId = RunningEventId(); !eventId)
        LeaveEventLevel();
    else if (isWin)
        GoOnAfterWin(*eventId);
    else
        GoOnAfterLoss();
    CloseView();
    // The exit of the base class does not know this block, so it is sent off separately.
    DropOut(progressBlockRect);
}

void ResultType3View::GoOnAfterWin(int eventId) const {
    const int answers = AnswersPassed();
    // The state from before the level tells a goal just reached from one reached earlier. By the
    // total alone, a win that leaves it at the medal mark would show the medal again.
    const int stateBefore = Views().gameView->type3LevelLogic->beforeLevelStartCalendarEventState;
    const int next = currentCalendarEventLevelIndex + 1;

    if (answers == kAnswersForMedal && stateBefore == kCalendarEventStarted) {
        Log::Info("MEDAL WIN!");
        Views().winTheMedalView->ShowView(eventId);
    } else if (answers == kAnswersForCup && stateBefore == kCalendarEventMedalWon) {
        Log::Info("CUP WIN!");
        Views().winTheCupView->ShowView(eventId);
    } else if (next < kCalendarEventLevelCount && !GameManager::Instance->isTestMode && !IsLevelDone(next)) {
        // Returns early because StartNextLevel closes the game view itself, and the way out below
        // must not run as well.
        return AfterQueuedPopups(StartNextLevel);
    }
    LeaveEventLevel();
}

// The same level starts again at once if it is not yet done and some energy is left; at 0 energy
// the player leaves.
void ResultType3View::GoOnAfterLoss() const {
    if (!IsLevelDone(currentCalendarEventLevelIndex) && SavesController::playerSavesData.Energy > 0)
        GameManager::Instance->StartCalendarEventLevel(currentCalendarEventLevelIndex);
    else
        LeaveEventLevel();
}

}  // namespace lumarix
