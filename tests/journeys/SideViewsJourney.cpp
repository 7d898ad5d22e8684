/*
 * Opens views that lie a few taps away from the map or a level and checks that they arrive, mostly
 * by their words. TapAll makes the way there and Expect confirms the arrival, so a test is mainly
 * a start record, a list of controls and the text to be read.
 */
#include "journeys/Journey.h"

namespace lumarix {
namespace {

// Serves both as the id of the active event and as the index into the completed states, so the two
// stay in step.
constexpr int kChristmas = 2;

/// The views that open on the way to something else, each reached by the taps a player would make.
class SideViews : public Journey {
protected:
    // An event under way takes several fields that agree: the active id, its title key and the
    // started state under that id. One level is marked as done as well.
    static PlayerSavesData InChristmas() {
        PlayerSavesData record = RecordAfter(45);
        record.CalendarEventActiveId = kChristmas;
        record.CalendarEventActiveLocalizationKey = "ChristmasTitle_CalendarEvent";
        record.CalendarEventsCompletedState[kChristmas] = kCalendarEventStarted;
        record.CalendarEventLevelIsComplete[0] = 1;
        return record;
    }

    void TapAll(std::initializer_list<const char*> controls) {
        for (const char* control : controls) player->TapWhenReady(control);
    }

    /// Waits until the view has opened and its words have come in.
    void Expect(std::string_view view, std::string_view words) {
        WaitFor(view);
        player->Wait(1);
        EXPECT_TRUE(player->Reads(words)) << view;
    }
};

TEST_F(SideViews, PrivacyAndStarsOpenFromTheMainScreen) {
    StartOnMap(RecordAfter(8));
    TapAll({"MainView.OnProfileButtonClicked", "ProfileView.OnSettingsButtonClicked",
            "SettingsView.OnPrivacyPolicyButtonClicked"});
    Expect("PrivacyAndDataView", "Terms of Use");

    // Ends the first run, so that the second begins on the map and not with the privacy view still
    // open.
    Quit();
    StartOnMap(RecordAfter(8));
    player->TapWhenReady("MainView.OnStarsClicked");
    Expect("StarsView", "fill gift boxes");
}

TEST_F(SideViews, TheEventExplainsItselfAndShowsWhatARewardHolds) {
    StartOnMap(InChristmas());
    player->TapWhenReady("MainView.OnClickInformationButtonCalendarEventsTab");
    Expect("HowToPlayView", "Win 30 levels to earn the medal.");
    player->TapWhenReady("HowToPlayView.OnContinueButtonClicked");
    WaitForClosed("HowToPlayView");

    player->TapWhenReady("CalendarEventMapLevelFreeRewardBlock.OnButtonClicked:0");
    WaitFor("CalendarEventRewardView");
}

TEST_F(SideViews, SagewickWarnsOfTheLastLife) {
    StartOnMap(RecordAfter(8));
    player->TapWhenReady("LevelIcon.Click:8");
    player->WaitUntil([this] { return player->CanTap("Type1LevelLogicView.OnAnswerButtonClicked"); });
    // Plays wrong pairs until the warning opens. If the answer button goes away first, the loop
    // ends as well instead of running on, and Expect then decides the outcome.
    while (!player->Sees("ExtraElementsView") && player->CanTap("Type1LevelLogicView.OnAnswerButtonClicked"))
        player->Pair(false);
    Expect("ExtraElementsView", "Careful, this is your last life!");
}

}  // namespace
}  // namespace lumarix
