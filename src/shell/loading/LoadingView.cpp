/*
 * Puts the loading screen together and times what changes on it. ShowView picks the background,
 * decides whether the advice and the greeting appear, and starts the two timers if asked;
 * CloseView and the next ShowView both stop them through KillDelayedActions. The back button first
 * stops the level load, then leaves through the same CloseView.
 */
#include "shell/loading/LoadingView.h"

#include <fmt/core.h>

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/calendar/CalendarEventsData.h"
#include "play/screen/GameView.h"
#include "shell/loading/CountryBanner.h"
#include "shell/localization/LocalizationController.h"
#include "shell/views/Animations.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

// Both waits count from the same ShowView call, so the back button comes 150 after the long title,
// not 180.
constexpr double kLongTitleAfter = 30;
constexpr double kBackButtonAfter = 180;
constexpr int kAdviceCount = 12;

std::string GetCultureTitleTranslation() {
    const CountryBanner& banner = CountryBannerFor(LocalizationController::GetCountryCode());
    return fmt::format("{0} <sprite name=\"{1}\">", banner.text, banner.spriteName);
}

std::string GetRandomAdvice() {
    // Keys are numbered from 1, so a draw of 0 gives LoadingScreenAdvice_1. There is no fallback:
    // every number that can be drawn needs a key of that name.
    const std::string key = fmt::format("LoadingScreenAdvice_{0}", Random::Range(0, kAdviceCount) + 1);
    return Translate(ParseEnum<LocalizationKeys>(key).value());
}

/// Empty unless an event with a loading picture runs. It goes by the record, for the schedule may not be here yet.
Sprite CalendarEventBackground() {
    const PlayerSavesData& record = SavesController::playerSavesData;
    const std::string& key = record.CalendarEventActiveLocalizationKey;
    if (record.CalendarEventActiveId <= 0 || key.empty()) return {};
    if (const CalendarEventData* event = GameConfig::Instance->CalendarEventsData->Find(key))
        return event->BackgroundLoadingSprite;
    Log::Error("SetLoadingBackgroundByCalendarEvent exception: no event is named {0}", key);
    return {};
}

}  // namespace

LoadingView::LoadingView() : View("LoadingView", Layer::Loading) { HANDLE(OnClickBackButton); }

void LoadingView::OnLocalizationChanged() {
    View::OnLocalizationChanged();
    cultureText.SetText(GetCultureTitleTranslation());
}

void LoadingView::ShowView(LoadingViewType loadingViewType, bool withDelayedActions) {
    const Sprite eventBackground = CalendarEventBackground();
    // An empty sprite tests as false, so an event without a loading picture also falls back to
    // background1, the picture the scene came with.
    backgroundImage.SetSprite(eventBackground ? eventBackground : background1);
    backButton.SetActive(false);

    const bool hasAdvice = loadingViewType == LoadingViewType::SimpleWithAdviceBlock;
    adviceBlock.SetActive(hasAdvice);
    cultureText.SetActive(hasAdvice);
    if (hasAdvice) adviceText.SetText(GetRandomAdvice());

    // A timer left from an earlier show would otherwise fire into this one, even when this one
    // asked for no delayed actions.
    KillDelayedActions();
    if (withDelayedActions) {
        longTitleAction =
            After(kLongTitleAfter, [this] { label.SetText(Translate(LocalizationKeys::LongTitle_LoadingView)); });
        backButtonAction = After(kBackButtonAfter, [this] { backButton.SetActive(true); });
    }
    container.SetActive(true);
    Animations::ShowViewAnimationSimple(container);
}

void LoadingView::CloseView() {
    // Comes before the early return, so the timers stop even when the screen is already closing.
    KillDelayedActions();
    // The fade starts from opaque, so closing a second time would flash the screen up again.
    if (!container.interactable) return;
    Animations::CloseViewAnimation(
        container, {}, [this] { container.SetActive(false); }, 0);
}

void LoadingView::KillDelayedActions() {
    longTitleAction.Kill();
    backButtonAction.Kill();
}

void LoadingView::OnClickBackButton() {
    GameManager::Instance->StopLoadingLevel();
    Views().gameView->CloseViewIfActive(true);
    CloseView();
}

}  // namespace lumarix
