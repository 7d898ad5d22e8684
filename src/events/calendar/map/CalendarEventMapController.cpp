/*
 * Runs the scrolling map of a calendar event. Setup builds the rows on first use, refreshes them
 * from the save, places the current-level marker and scrolls to it. The current level is worked
 * out from the save on request and not stored, so the rows, the marker and the play button agree.
 * Rows call back for message bubbles, and both snaps go through ScrollContentTo, which drops a
 * scroll still under way.
 */
#include "events/calendar/map/CalendarEventMapController.h"

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "engine/Log.h"
#include "events/calendar/CalendarEventsController.h"
#include "events/calendar/CalendarEventsData.h"
#include "events/calendar/CalendarRules.h"
#include "events/calendar/map/CalendarEventMapLevelBlock.h"
#include "shell/localization/LocalizationController.h"

namespace lumarix {
namespace {

// Deep enough for the rows ahead, and shallow enough to show the level just won with its rewards.
constexpr double kSnappedRowDepth = 1010;
constexpr double kSnapSeconds = 0.3;

constexpr double kBubbleRise = 190;
constexpr double kLockedLevelBubbleX = 140;
constexpr double kBubbleScale = 0.6;
constexpr double kBubblePopSeconds = 0.3;
constexpr double kBubbleStaySeconds = 2;

}  // namespace

CalendarEventMapController::CalendarEventMapController(Node& parent) : Component("CalendarEventMapController", parent) {
    HANDLE(OnPlayButtonClicked);
}

// Defined here, where the row type is complete, since unique_ptr needs that to delete the rows.
CalendarEventMapController::~CalendarEventMapController() = default;

void CalendarEventMapController::Setup(int calendarEventId) {
    const CurrentCalendarEventData& art = *GameConfig::Instance->CurrentCalendarEventData;
    rewardBlockMedalImage.SetSprite(art.MedalMainSprite);
    rewardBlockCupImage.SetSprite(art.CupMainSprite);
    rewardBlockCalendarEventNameText.SetText(CalendarEventTitle(calendarEventId));

    // Rows come first: the marker reads the current row's icon status, which the row's own Setup
    // decides.
    ConfigureLevelBlocks();
    UpdateCalendarEventMap();
    // On a fresh event the map stays where the player has scrolled it; it was built at its foot.
    if (const int current = GetCurrentCalendarEventLevelIndex(); current > 0) SnapToLevelIndex(current);

    const bool isMedalWon = CalendarEventsController::Instance->ActiveEventState() != kCalendarEventStarted;
    playGoldPassBlock.SetActive(isMedalWon);
    playFreeBlock.SetActive(!isMedalWon);
    extraLineBlock.Children().at(1)->SetActive(isMedalWon);
}

void CalendarEventMapController::OnLocalizationChanged() { TranslateLabels(); }

int CalendarEventMapController::GetCurrentCalendarEventLevelIndex() {
    return CurrentLevelIndexOf(SavesController::playerSavesData.CalendarEventLevelIsComplete);
}

void CalendarEventMapController::OnPlayButtonClicked() {
    GameManager::Instance->OnCalendarEventLevelButtonClick(GetCurrentCalendarEventLevelIndex(), /*isBlocked=*/false);
}

void CalendarEventMapController::CreateLevelBlocks() {
    for (Node* row : FindAll("row")) {
        // The size before the push is the row's index, so FindAll must yield the rows from level 1
        // upwards.
        const int index = static_cast<int>(calendarEventMapLevelBlocks.size());
        calendarEventMapLevelBlocks.push_back(std::make_unique<CalendarEventMapLevelBlock>(*row, index, *this));
    }
    TranslateLabels();
    scrollRect.ScrollTo(scrollRect.MaxOffset());
}

void CalendarEventMapController::ConfigureLevelBlocks() {
    // The rows are built once; later events reuse them and refresh their state.
    if (calendarEventMapLevelBlocks.empty()) CreateLevelBlocks();
    for (const auto& block : calendarEventMapLevelBlocks) block->Setup();
}

void CalendarEventMapController::UpdateCalendarEventMap() {
    HideMessageBubble();
    SetCurrentLevelImage();
}

void CalendarEventMapController::SetCurrentLevelImage() {
    const CalendarEventMapLevelBlock& current = *calendarEventMapLevelBlocks[GetCurrentCalendarEventLevelIndex()];
    // If the row at the current index is already passed, its icon is not active and the marker
    // stays hidden.
    currentLevelImage.SetActive(current.icon.IsActive());
    currentLevelImage.SetY(current.rect.Position().y);
}

void CalendarEventMapController::HideMessageBubble() {
    messageBubbleImage.StopTweens();
    messageBubbleImage.SetActive(false);
}

void CalendarEventMapController::ShowMessageBubble(int type, int targetLevelIndex) {
    // Stops the earlier bubble's pending shrink, which would otherwise hide the new one too soon.
    HideMessageBubble();
    const bool isForLevel = type == kLockedLevelBubble;
    messageBubbleImageText.SetText(Translate(isForLevel
                                                 ? LocalizationKeys::MessageBubbleLevelActiveBlock_CalendarEventsTab
                                                 : LocalizationKeys::MessageBubbleActiveBlock_CalendarEventsTab));
    messageBubbleImage.SetSprite(type == kGoldPassRewardBubble ? calendarEventMapLevelResources.MessageBubbleRight
                                                               : calendarEventMapLevelResources.MessageBubbleLeft);
    const double rowY = calendarEventMapLevelBlocks.at(targetLevelIndex)->rect.Position().y;
    messageBubbleImage.SetPosition({isForLevel ? kLockedLevelBubbleX : 0, rowY + kBubbleRise});

    messageBubbleImage.SetScale(0);
    messageBubbleImage.SetActive(true);
    messageBubbleImage.TweenScale(kBubbleScale, kBubblePopSeconds).Eased(Ease::OutBack);
    // Starts after 0.3 + 2 = 2.3 seconds and ends at 2.6, when the bubble is switched off.
    messageBubbleImage.TweenScale(0, kBubblePopSeconds)
        .Eased(Ease::InBack)
        .Delay(kBubblePopSeconds + kBubbleStaySeconds)
        .Then([this] { HideMessageBubble(); });
}

void CalendarEventMapController::SnapToLevelIndex(int targetLevelIndex) {
    Log::Info("SnapToLevelIndex: {0}", targetLevelIndex);
    // Rows 0 to size - 1 are accepted; anything else is logged and leaves the scroll alone.
    if (targetLevelIndex < 0 || targetLevelIndex >= std::ssize(calendarEventMapLevelBlocks))
        return Log::Error("The event map has no row {0}", targetLevelIndex);

    CalendarEventMapLevelBlock& row = *calendarEventMapLevelBlocks[targetLevelIndex];
    // A row at y -3000 gives 3000 - 1010 = 1990. Once there, a row that still looks current after
    // its level was won turns passed; the reference holds because the rows live behind unique_ptr.
    ScrollContentTo(-row.rect.Position().y - kSnappedRowDepth).Then([&row] { row.icon.UnlockLevel(); });
}

void CalendarEventMapController::SnapToPos(int targetYPos) {
    Log::Info("SnapToPos: {0}", targetYPos);
    ScrollContentTo(targetYPos);
}

Tween CalendarEventMapController::ScrollContentTo(double y) {
    // Two running scrolls would both move the content, so the old one stops and the new one starts
    // from the offset reached.
    scrollRect.StopTweens();
    const auto scroll = [this, from = scrollRect.Offset(), y](double t) { scrollRect.ScrollTo(Lerp(from, y, t)); };
    return scrollRect.Animate(kSnapSeconds, scroll).Eased(Ease::OutCubic);
}

}  // namespace lumarix
