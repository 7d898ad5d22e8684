/*
 * Shows how a category level ended and decides where the player goes next. ShowView stores the
 * category and the verdict and fills in the pictures, then calls Open of the base class, whose
 * entrance calls back Prepare, Reveal and Finish in that order. The continue button goes by the
 * saved win count and the completion flag of the category: a full count ends the series, a
 * completed category or test mode leaves the level, and otherwise another level of the series
 * starts.
 */
#include "play/results/ResultType2View.h"

#include "core/flow/GameConfig.h"
#include "core/flow/SavesController.h"
#include "events/categories/CategoryDetailView.h"
#include "events/categories/EventsData.h"
#include "events/gifts/GiftBoxController.h"
#include "events/gifts/GiftBoxView.h"
#include "play/logic/Type2LevelLogicView.h"
#include "play/results/QueuedPopups.h"
#include "play/screen/GameView.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "shell/localization/LocalizationController.h"
#include "shell/main/MainView.h"
#include "shell/sound/SoundManager.h"

namespace lumarix {
namespace {

constexpr double kType2ButtonRise = 700;
constexpr double kRevealSeconds = 0.4;
constexpr double kMarkStagger = 0.1;
constexpr double kMarksBlockScale = 0.9;
constexpr double kVerdictScale = 1.3;

const EventData& CategoryAt(int index) { return GameConfig::Instance->EventsData->EventsList.at(index); }

void LeaveCategoryLevel() { Views().gameView->type2LevelLogic->OnBackButtonClicked(); }

void LeaveCategory() {
    LeaveCategoryLevel();
    Views().categoryDetailView->CloseView();
}

}  // namespace

ResultType2View::ResultType2View() : SeriesResultView("ResultType2View", kType2ButtonRise) {
    HANDLE(OnClickContinueButton);
}

void ResultType2View::ShowView(int eventIndex, int countOfCorrectAnswers) {
    // Both fields are set before the rest, since IsCategoryComplete looks up currentEventIndex and
    // Prepare picks the colour and the sound by isWin.
    currentEventIndex = eventIndex;
    isWin = countOfCorrectAnswers >= GameConfig::Instance->Config.minimumAmountOfCorrectAnswersToWin;
    const EventData& category = CategoryAt(eventIndex);
    mainImage.SetSprite(IsCategoryComplete() ? category.CompleteImage : category.ActiveImage);
    SetLevelsState();
    Open(GameManager::Instance->CurrentCaterotyLevelIndex, isWin);
}

bool ResultType2View::IsCategoryComplete() const {
    return SavesController::playerSavesData.EventsIsComplete.at(currentEventIndex) == 1;
}

void ResultType2View::SetLevelsState() {
    // A completed category shows all its marks and no gift whatever the saved count says, because
    // CompleteSeries has set that count back to zero.
    const bool isAllDone = GameManager::Instance->isTestMode || IsCategoryComplete();
    giftImage.SetActive(!isAllDone);
    const int wins = isAllDone ? kLevelsPerCategory : SavesController::playerSavesData.Events.at(currentEventIndex);
    if (wins < 0 || wins > kLevelsPerCategory) return;
    // With 3 wins the marks 0, 1 and 2 are lit and the others are put out.
    for (int level = 0; level < kLevelsPerCategory; ++level) completeImages[level]->SetActive(level < wins);
}

void ResultType2View::Prepare() {
    const Config& config = GameConfig::Instance->Config;
    eventLevelsBlockRect.SetScale(0);
    for (Node* mark : eventLevels) mark->SetScale(0);
    HidePrize(giftImage);
    completeText.SetScale(kVerdictScale);
    completeText.SetColor(ToColor(isWin ? config.textGreenColor : config.textRedColor));
    PlaySound(isWin ? &SoundManager::winLevelSound : &SoundManager::loseLevelSound);
}

Tween ResultType2View::Reveal() {
    // The marks wait until their block has grown. The last of the five ends at 0.4 + 4 * 0.1 + 0.4
    // = 1.2 seconds, together with the gift, which waits 0.9 and takes 0.3.
    eventLevelsBlockRect.TweenScale(kMarksBlockScale, kRevealSeconds).Then([this] {
        for (int level = 0; level < kLevelsPerCategory; ++level)
            eventLevels[level]->TweenScale(1, kRevealSeconds).Eased(Ease::OutBack).Delay(level * kMarkStagger);
    });
    return SpinInPrize(giftImage, 1);
}

void ResultType2View::Finish() { completeText.TweenScale(1, kRevealSeconds).Eased(Ease::Linear); }

void ResultType2View::OnClickContinueButton() {
    // This test comes before the one for a completed category, so that a full count is also set
    // back to zero when the series was played again.
    if (SavesController::playerSavesData.Events.at(currentEventIndex) == kLevelsPerCategory) {
        CompleteSeries();
    } else if (GameManager::Instance->isTestMode || IsCategoryComplete()) {
        LeaveCategoryLevel();
    } else {
        // The closure holds a copy of the index and not this view, so a later ShowView cannot
        // change which category it starts.
        AfterQueuedPopups([index = currentEventIndex] {
            GameManager::Instance->StartEventLevel(index, LocalizationController::Instance->CurrentLocalizationType);
        });
    }
    CloseView();
}

void ResultType2View::CompleteSeries() {
    PlayerSavesData& saves = SavesController::playerSavesData;
    // Only the first completion earns a gift box, so the flag is read before it is set below.
    const bool isFirstTime = saves.EventsIsComplete.at(currentEventIndex) == 0;
    saves.Events.at(currentEventIndex) = 0;
    if (isFirstTime) saves.EventsIsComplete.at(currentEventIndex) = 1;
    SavesController::SavePlayerData(false);
    if (!isFirstTime) return LeaveCategory();

    Views().mainView->UpdateListOfEvents();
    giftImage.SetActive(false);
    // The way out of the category is handed to the gift box view as a callback instead of being
    // run here.
    Views().giftBoxView->ShowView(GiftBoxController::Instance->GetGiftBoxForCategories(), LeaveCategory);
    FirebaseAnalyticsPlugin::Instance->LogEventCategoryCompleted(CategoryAt(currentEventIndex).EventTitleDefault);
}

}  // namespace lumarix
