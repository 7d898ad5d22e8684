import Lumarix

TrophyPopup { descriptionKey: "Description_WinTheCupView"; handler: "OnWinTheCupView::WinTheCupView() : TrophyPopup("WinTheCupView") { HANDLE(OnCollectButtonClicked); }

void WinTheCupView::ShowView(int calendarEventId) {
    const auto& trophies = GameConfig::Instance->CalendarEventsRewardsData->FindOrNeutral(calendarEventId);
    Present(calendarEventId, trophies.CupMainSprite, SoundManager::Instance->achievementUnlockedSound);
}ButtonClicked" }
