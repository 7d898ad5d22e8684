/*
 * Redraws the calendar tab for the time between events. Each update looks up the next event, lets
 * DaysToAnnounce decide whether it is near enough to show, and switches between two blocks
 * accordingly. The notification offer and the trophy shelf are refreshed in either case.
 */
#include "shell/main/BetweenEventsBlock.h"

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "engine/Clock.h"
#include "engine/Strings.h"
#include "events/calendar/CalendarEventsController.h"
#include "events/calendar/CalendarEventsData.h"
#include "shell/localization/LocalizationController.h"
#include "shell/main/MainScreenRules.h"
#include "shell/notifications/NotificationsManager.h"

namespace lumarix {
namespace {

constexpr Vec2 kDescriptionAlone{-320, 0};
constexpr Vec2 kDescriptionOverButton{-320, 100};

}  // namespace

BetweenEventsBlock::BetweenEventsBlock(Component& view) : view(view) { view.HANDLE(OnNotificationSettingsButtonClick); }

void BetweenEventsBlock::UpdateCalendarEventsNotActiveBlock() {
    const GameManager& game = *GameManager::Instance;
    // The next event is chosen at start-up, and may have ended since.
    const CalendarEventsInfoItem* next = game.CurrentCalendarEventsInfo.CalendarEvents.Find(game.nextCalendarEventId);
    const bool isAhead = next && next->GetEndDate() > Clock::LocalNow();
    // With three and a half days left the result is 4, and with more than 14 days there is none.
    // An event that has started but not ended still gives 1.
    const std::optional<int> days = isAhead ? DaysToAnnounce(next->GetStartDate() - Clock::LocalNow()) : std::nullopt;

    noNextCalendarEventBlock.SetActive(!days);
    yesNextCalendarEventBlock.SetActive(days.has_value());
    // A value in days implies that next was found, so the dereference needs no check of its own.
    if (days) Announce(*next, *days);
    OfferNotifications();
    shelf.Fill();
}

void BetweenEventsBlock::Announce(const CalendarEventsInfoItem& event, int days) {
    const GameConfig& design = *GameConfig::Instance;
    // The trophies are looked up by the event's id, but the header picture below by its
    // localization key.
    const CalendarEventRewardsData& trophies = design.CalendarEventsRewardsData->FindOrNeutral(event.Id);
    const std::string daysToGo = Translate(LocalizationKeys::TimerTextNotActiveBlock_CalendarEventsTab);

    titleText.SetText(CalendarEventTitle(event.Id));
    timerText.SetText(Replace(daysToGo, "_XXX_", std::to_string(days)));
    headerImage.SetSprite(design.CalendarEventsData->FindOrNeutral(event.LocalizationKey).FutureEventSprite);
    cupImage.SetSprite(trophies.CupMainSprite);
    medalImage.SetSprite(trophies.MedalMainSprite);
}

void BetweenEventsBlock::OfferNotifications() {
    // Read again on every update, so a permission granted in the settings shows at the next one.
    const bool isPermitted = NotificationsManager::Instance->IsNotificationsHasPermission();
    turnOnNotificationButton.SetActive(!isPermitted);
    descriptionBlock.SetPosition(isPermitted ? kDescriptionAlone : kDescriptionOverButton);
}

void BetweenEventsBlock::OnNotificationSettingsButtonClick() { GameConfig::Instance->OpenNotificationSettings(); }

}  // namespace lumarix
