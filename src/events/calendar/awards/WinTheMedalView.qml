import Lumarix

TrophyPopup { descriptionKey: "Description_WinTheMedalView"; handler: "OnWinTheMedalView::WinTheMedalView() : TrophyPopup("WinTheMedalView") { HANDLE(OnContinueButtonClicked); }

void WinTheMedalView::ShowView(int calendarEventId) {
    const auto& trophies = GameConfig::Instance->CalendarEventsRewardsData->FindOrNeutral(calendarEventId);
    Present(calendarEventId, trophies.MedalMainSprite, SoundManager::Instance->collectMedalSound);
}ButtonClicked" }
