/*
 * Runs a calendar event level on top of LevelLogicView, with the saved energy standing in for
 * lives. OnSetUp remembers the event's id and award state, mistakes then spend energy through
 * ReduceHealth, and RecordResult and ShowResult close the level. Since an event can end while a
 * level is open, both compare the running event with the remembered id first. Progress lives in
 * SavesController::playerSavesData: one flag per completed level, and one list of completed rounds
 * that belongs to the current event level alone.
 */
#include "play/logic/Type3LevelLogicView.h"

#include <fmt/ranges.h>

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "events/calendar/CalendarEventsController.h"
#include "events/calendar/CalendarEventsData.h"
#include "events/calendar/energy/EnergyReceiveView.h"
#include "events/calendar/energy/MoreEnergyView.h"
#include "events/calendar/map/CalendarEventMapController.h"
#include "play/results/ResultType3View.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "shell/localization/LocalizationController.h"
#include "shell/main/MainView.h"
#include "shell/sound/SoundManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

namespace {

// Zero-based, so the medal belongs to the thirtieth level; the cup belongs to the last one.
constexpr int kMedalLevelIndex = 29;
constexpr int kCupLevelIndex = kCalendarEventLevelCount - 1;
constexpr int kFullEnergy = 10;
constexpr double kTitleFadeSeconds = 0.4;

PlayerSavesData& Record() { return SavesController::playerSavesData; }

void LogSavedRounds() {
    Log::Info("SavesController.playerSavesData.CalendarEventCurrentLevelRoundsCompletedData {0}",
              Record().CalendarEventCurrentLevelRoundsCompletedData);
}

void LogLevelPassed(const TaskInfo& level) {
    const LocalizationController& localization = *LocalizationController::Instance;
    FirebaseAnalyticsPlugin::Instance->LogEventLevelPassed(
        level.Index + 1, level.TaskName, NameOf(localization.CurrentLocalizationType), level.Progress,
        localization.CurrentCountryCode, static_cast<int>(level.PassedState));
}

}  // namespace

Type3LevelLogicView::Type3LevelLogicView(GameView& gameView)
    : LevelLogicView("Type3LevelLogicView", gameView, kShortFinishDelay) {
    HANDLE(OnEnergyButtonClicked);
}

void Type3LevelLogicView::Construct() {
    LevelLogicView::Construct();
    // Energy can change outside this class, for example in the popups opened below, so the counter
    // follows the event rather than its own writes.
    GameManager::Instance->ExpendablesUpdated.Subscribe(*this, [this] { UIUpdateHealthCounter(); });
}

// A pro level keeps the base skin; other levels take their answer and question sprites from the
// current event's data.
LevelLogicView::Skin Type3LevelLogicView::ChooseSkin() const {
    if (currentTaskInfo.IsPro) return LevelLogicView::ChooseSkin();
    const CurrentCalendarEventData& event = *GameConfig::Instance->CurrentCalendarEventData;
    return {{event.AnswerDefaultSprite, event.AnswerRightSprite, event.AnswerWrongSprite, event.AnswerBorderSprite,
             event.AnswerMaskSprite, true},
            event.QuestionCircleSprite};
}

AudioClip Type3LevelLogicView::WrongAnswerSound() const { return SoundManager::Instance->energyLossSound; }

void Type3LevelLogicView::OnSetUp() {
    const CalendarEventsController& calendar = *CalendarEventsController::Instance;
    // Zero stands for no active event. IsEventRunning later compares this id, so it must be taken
    // before play begins.
    eventId = calendar.activeCalendarEventsInfo ? calendar.activeCalendarEventsInfo->Id : 0;
    beforeLevelStartCalendarEventState = calendar.ActiveEventState();
    UIUpdateHealthCounter();
    levelText.SetText(
        fmt::format("{0} {1}", Translate(LocalizationKeys::Title_ResultType1View), currentTaskInfo.Index + 1));
}

void Type3LevelLogicView::OnEntryStarted() {
    constexpr double kTitleDelay = 0.6;
    levelText.StopTweens();
    levelText.SetAlpha(0);
    // The energy check waits for the title: 0.6 s of delay and 0.4 s of fade put it about a second
    // after the entry starts. By then the player may have left, hence IsPlaying.
    levelText.TweenAlpha(1, kTitleFadeSeconds).Delay(kTitleDelay).Then([this] {
        if (IsPlaying() && Record().Energy <= 0)
            Views().moreEnergyView->ShowView(level->Guarded([this] { OnBackButtonClicked(); }));
    });
}

void Type3LevelLogicView::OnExitStarted() {
    levelText.StopTweens();
    levelText.TweenAlpha(0, kTitleFadeSeconds);
}

// Energy is taken before it is tested, so a mistake at 1 leaves 0 and opens the energy popup at
// once. The popup gets FinishQuestion as its callback, where the one on entry gets the back
// button's handler.
void Type3LevelLogicView::ReduceHealth() {
    PlayAnimationEnergyLoss();
    SavesController::RemoveEnergy(1);
    if (Record().Energy <= 0) Views().moreEnergyView->ShowView(level->Guarded([this] { FinishQuestion(); }));
}

void Type3LevelLogicView::RecordResult(const std::vector<int>& indexesOfCorrectAnswers) {
    if (!GameManager::Instance->isTestMode && IsEventRunning())
        OnGameFinished(currentTaskInfo.Index, indexesOfCorrectAnswers);
}

void Type3LevelLogicView::ShowResult() {
    // Anything short of a full set of pairs leaves without a result screen; the rounds found so
    // far were dealt with in RecordResult.
    if (amountOfCorrectAnswers < kRoundsPerLevel) return Leave();
    CloseLevelView([this] {
        // Asked inside the callback because the event may end while the level view is closing.
        if (!IsEventRunning()) return Leave();
        Views().resultType3View->ShowView(currentTaskInfo.Index, amountOfCorrectAnswers);
        Views().mainView->UpdateCalendarEventTab();
    });
}

void Type3LevelLogicView::OnEnergyButtonClicked() {
    if (!IsPlaying()) return;
    if (Record().Energy >= kFullEnergy)
        Views().energyReceiveView->ShowView();
    else
        Views().moreEnergyView->ShowView();
}

void Type3LevelLogicView::UIUpdateHealthCounter() { healthCounter.SetNumber(Record().Energy); }

void Type3LevelLogicView::PlayAnimationEnergyLoss() {
    constexpr double kFlashSeconds = 0.35;
    energyLoss1Animation.Play("Animation");
    energyLoss3Animation.SetActive(true);
    energyLoss3Animation.Play("Animation");
    // The flash takes 0.35 s up and 0.35 s down, and its end hides energyLoss3Animation. A second
    // mistake within those 0.7 s must stop the first flash, or that one would hide the animation
    // just restarted.
    energyLoss2Image.StopTweens();
    energyLoss2Image.SetAlpha(0);
    energyLoss2Image.TweenAlpha(1, kFlashSeconds).Then([this] {
        energyLoss2Image.TweenAlpha(0, kFlashSeconds).Then([this] { energyLoss3Animation.SetActive(false); });
    });
}

bool Type3LevelLogicView::IsEventRunning() const {
    const CalendarEventsController& calendar = *CalendarEventsController::Instance;
    // The order matters: the info is dereferenced only once the event is known to be active. A
    // different id means that another event has replaced the one this level belongs to.
    return calendar.isCalendarEventActive && calendar.activeCalendarEventsInfo->Id == eventId;
}

// Expects a running event, which RecordResult has checked, and an index within the saved level
// flags, since at() throws outside them.
void Type3LevelLogicView::OnGameFinished(int currentCalendarEventLevelIndex,
                                         const std::vector<int>& indexesOfCorrectAnswers) {
    Log::Info("OnGameFinished");
    currentTaskInfo.Progress = ProgressOf(amountOfCorrectAnswers);
    currentTaskInfo.PassedState = LevelPassedState::WithoutLike;

    const int index = currentCalendarEventLevelIndex;
    const bool isOpen = Record().CalendarEventLevelIsComplete.at(index) != 1;
    // Worked out before CompleteLevel changes the saved flags, so that it describes the level as
    // it was played.
    const bool isCurrent = index == CalendarEventMapController::GetCurrentCalendarEventLevelIndex();
    if (amountOfCorrectAnswers == kRoundsPerLevel) {
        // A replayed level that is already complete skips this step and cannot earn its award
        // again, but the saves are still offered for update.
        if (isOpen) CompleteLevel(index, isCurrent);
        GameManager::Instance->TryToUpdateUserSaves({}, false);
    } else if (isOpen && isCurrent) {
        // The saved rounds describe the current level, so a partial result on any other level must
        // not be mixed into them.
        SaveRounds(indexesOfCorrectAnswers);
    }
    LogLevelPassed(currentTaskInfo);
}

void Type3LevelLogicView::SaveRounds(const std::vector<int>& indexesOfCorrectAnswers) {
    for (const int pair : indexesOfCorrectAnswers) {
        Record().CalendarEventCurrentLevelRoundsCompletedData.at(pair) = 1;
        // The card in memory is marked along with the save, which keeps the two in step.
        currentCardModel.MarkRoundAsComplete(pair);
        Log::Info("MarkRoundAsComplete {0}", pair);
    }
    SavesController::SavePlayerData(true);  // one write holds every pair
    LogSavedRounds();
}

void Type3LevelLogicView::CompleteLevel(int levelIndex, bool isCurrent) {
    if (isCurrent) {
        // The list is cleared for the level that becomes current next. When another level was
        // completed, the list still holds the current level's rounds and stays as it is.
        Record().CalendarEventCurrentLevelRoundsCompletedData.assign(kRoundsPerLevel, 0);
        LogSavedRounds();
    }
    Record().CalendarEventLevelIsComplete.at(levelIndex) = 1;
    GiveAward(levelIndex);
    // Saved after GiveAward, so the completed level and its award go into the same write.
    SavesController::SavePlayerData(true);
}

// Each award needs the state just below it as it was at set-up: started for the medal, medal won
// for the cup. The active event's info is read without a check, so the caller must know that the
// event is running.
void Type3LevelLogicView::GiveAward(int levelIndex) const {
    const std::string& eventKey = CalendarEventsController::Instance->activeCalendarEventsInfo->LocalizationKey;
    if (levelIndex == kCupLevelIndex && beforeLevelStartCalendarEventState == kCalendarEventMedalWon) {
        Record().CalendarEventsCompletedState[eventId] = kCalendarEventCupWon;
        FirebaseAnalyticsPlugin::Instance->LogEventCalendarEventTrophyCompleted(eventId, eventKey);
    } else if (levelIndex == kMedalLevelIndex && beforeLevelStartCalendarEventState == kCalendarEventStarted) {
        Record().CalendarEventsCompletedState[eventId] = kCalendarEventMedalWon;
        FirebaseAnalyticsPlugin::Instance->LogEventCalendarEventMedalCompleted(eventId, eventKey);
    }
}

}  // namespace lumarix
