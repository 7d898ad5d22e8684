/*
 * Plays the seasonal events on a virtual clock, from unlocking through energy, medals and cups to
 * the shelf of the next event, and also under awkward clocks and schedules. A test prepares a
 * record, hands it over with Give and then starts the game; a later start without Give goes on
 * from what was saved, which is how persistence is checked. StartAt relaunches at a date, while
 * JumpTo moves the clock of the running game. Record() is the live record, so tests can also
 * change it in the middle of play.
 */
#include "app/Adapters.h"
#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/model/LevelsScheme.h"
#include "core/model/StoredDate.h"
#include "driver/Records.h"
#include "engine/Resources.h"
#include "events/calendar/CalendarEventsController.h"
#include "events/calendar/CalendarEventsData.h"
#include "events/calendar/CalendarRules.h"
#include "events/calendar/awards/CalendarEventsAwardsPopup.h"
#include "events/calendar/energy/MoreEnergyView.h"
#include "events/calendar/map/CalendarEventMapController.h"
#include "journeys/Journey.h"
#include "shell/main/MainView.h"

namespace lumarix {
namespace {

using namespace std::chrono;
using namespace testing;

constexpr int kChristmas = 2;
constexpr int kValentinesDay = 3;
// Midnight UTC at the start of 7 January, the first moment at which the Christmas event is over.
// Tests that need it still running start a few minutes earlier.
constexpr Instant kChristmasEnd = sys_days(2027y / 1 / 7);
constexpr char kPlay[] = "CalendarEventMapController.OnPlayButtonClicked";

class CalendarJourney : public Journey {
protected:
    // TZ belongs to the whole process, so a zone set by one test would otherwise carry over into
    // the tests after it.
    ~CalendarJourney() override { qputenv("TZ", "UTC"); }

    /// Somebody who has done the first levels of the Christmas event.
    static PlayerSavesData InEvent(int levelsDone, int state = kCalendarEventStarted) {
        PlayerSavesData record = RecordAfter(45);
        record.CalendarEventActiveId = kChristmas;
        record.CalendarEventActiveLocalizationKey = "ChristmasTitle_CalendarEvent";
        record.CalendarEventsCompletedState[kChristmas] = state;
        // Levels are marked from the first onwards, so InEvent(29) leaves the thirtieth as the
        // next to play. fill_n does not check bounds, so levelsDone must not exceed the length of
        // the array.
        std::fill_n(record.CalendarEventLevelIsComplete.begin(), levelsDone, 1);
        return record;
    }

    static bool IsRunning() { return CalendarEventsController::Instance->isCalendarEventActive; }
    static auto LevelsDone() { return std::ranges::count(Record().CalendarEventLevelIsComplete, 1); }

    void StartAt(Instant time) {
        // Quitting before the option changes means the new time applies to a fresh launch instead
        // of a game already running.
        Quit();
        options.virtualStart = time;
        Start();
    }

    void JumpTo(Instant time) {
        // The target may lie in the past, which makes the jump negative. The wait that follows
        // leaves the clock about three seconds beyond the target, and checks on countdowns have to
        // allow for that.
        player->Jump(time - Clock::Now());
        player->Wait(3);
    }

    // Needs an open level. Waiting for GameView to close lets the caller go on to tap the map
    // beneath it.
    void LeaveLevel() {
        player->TapWhenReady("Type3LevelLogicView.OnBackButtonClicked");
        WaitForClosed("GameView");
    }

    /// Valentine's Day starts afresh, with the Christmas cup on its shelf.
    void ExpectTheCupOnTheShelfOfTheNextEvent() {
        // On 2 February the next event is running. Its level marks start from zero, while the
        // Christmas result survives because completed states are stored by event id.
        StartAt(sys_days(2027y / 2 / 2));
        EXPECT_EQ(Record().CalendarEventActiveId, kValentinesDay);
        EXPECT_EQ(LevelsDone(), 0);
        player->TapWhenReady("MainView.OnBackToBottomActiveCalendarEventMapClicked");
        player->TapWhenReady("ShelfPostament.OnCupClicked:0");
        player->Wait(2);
        EXPECT_TRUE(player->Reads("Christmas 2026"));
    }

    // Expects the level to be open already. A resumed level needs fewer pairs: with four rounds
    // kept, kRoundsPerLevel - 4 finishes it.
    void WinLevel(int pairs = kRoundsPerLevel) {
        Answer(pairs);
        player->TapWhenReady("ResultType3View.OnClickContinueButton");
        WaitForClosed("ResultType3View");
    }
};

TEST_F(CalendarJourney, AnEventStartsAtFortyOneCardsAndFillsTheEnergyOnlyOnce) {
    // One count on either side of the threshold: 39 cards leave the energy at 25 and no event
    // running, 41 start the event and set the energy to 10.
    for (const int cards : {39, 41}) {
        PlayerSavesData record = RecordAfter(cards);
        record.Energy = 25;
        Give(record);
        Start();
        EXPECT_EQ(IsRunning(), cards == 41);
        EXPECT_EQ(Record().Energy, cards == 41 ? 10 : 25);
    }
    EXPECT_THAT(Sent("analytics"), Contains("event_unlock"));
    EXPECT_TRUE(player->CanTap(kPlay));

    // Spending four of the ten units makes a second filling visible: the restart has to show 6,
    // not 10, and must not announce the unlocking again.
    SavesController::RemoveEnergy(4);
    Start();
    EXPECT_EQ(Record().Energy, 6);
    EXPECT_THAT(Sent("analytics"), Not(Contains("event_unlock")));
}

// A new player in Germany wins the level that unlocks the events, three days after Christmas.
TEST_F(CalendarJourney, TheEventsUnlockWithTheEventOfTheDayAndTheirNoticeLeadsToIt) {
    options.culture = "de-DE";
    options.windowSize = {480, 960};
    options.virtualStart = sys_days(2026y / 12 / 29) + 12h;
    const auto scheme = Resources::Text("LevelsSchemes/LevelsScheme_DE_v2");
    // The record is built from the German scheme's own task names, so that its finished levels
    // match those the game will load for this country.
    PlayerSavesData record =
        lumarix::RecordAfter(39, *options.virtualStart, LevelsScheme::FromJson(scheme.value()).TaskNameArray);
    record.Loc = "DE";
    record.CountryCode = "DE";
    Give(record);
    Start();
    EXPECT_FALSE(IsRunning());

    GameManager::Instance->OnSpinWheelShownAtStart = {};  // or the first result would bring out the wheel
    // The record holds 39 finished levels, so this win is the one that unlocks the events.
    Answer(kRoundsPerLevel);
    player->TapWhenReady("ResultType1View.OnClickContinueButton");
    WaitFor("EventUnlockView");
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(Views().mainView->currentActiveTab, MainViewTab::Map) << "the notice is where the player was";

    player->TapWhenReady("EventUnlockView.OnMainButtonClicked");
    WaitForClosed("EventUnlockView");
    player->Wait(1);
    // From noon on 29 December to midnight on 7 January is eight and a half days, shown as 8 whole
    // ones.
    EXPECT_TRUE(player->Reads("8 T."));
    EXPECT_TRUE(player->CanTap(kPlay));
    EXPECT_FALSE(player->Reads("Demnächst"));
}

TEST_F(CalendarJourney, AFreshEventsMapStaysWhereThePlayerScrolledItAndALaterOneGoesBackToItsLevel) {
    for (const auto& [levelsDone, staysPut] : {std::pair{0, true}, {12, false}}) {
        SCOPED_TRACE(fmt::format("{0} levels done", levelsDone));
        Give(InEvent(levelsDone));
        Start();
        // An event with levels already done opens its current level at the start, so the map can
        // be reached only after leaving it.
        if (levelsDone > 0) LeaveLevel();
        player->Wait(1);
        const ScrollView& map = Views().mainView->calendarEventMapController->Find<ScrollView>("scrollRect");
        const double placed = map.Offset();
        player->Drag(map.WorldCentre(), map.WorldCentre() - Vec2{0, 700}, 0.5);
        player->Wait(3);
        const double scrolled = map.Offset();
        // Without a real scroll the two offsets would be alike, and the last check would pass
        // whichever of them the map returned to.
        ASSERT_GT(std::abs(scrolled - placed), 300);

        player->TapWhenReady("MainView.OnTab1Clicked");
        player->TapWhenReady("MainView.OnTab3Clicked");
        player->Wait(1);
        EXPECT_NEAR(map.Offset(), staysPut ? scrolled : placed, 0.5);
    }
}

TEST_F(CalendarJourney, BetweenEventsTheNotificationsAreOfferedWhetherOrNotTheNextIsNear) {
    constexpr char kSettings[] = "MainView.OnNotificationSettingsButtonClick";
    // Both days fall in the gap after Christmas ends on 7 January and before the next event. Just
    // the later one is near enough for the countdown.
    for (const auto& [day, isNear] : {std::pair{sys_days(2027y / 1 / 25), true}, {sys_days(2027y / 1 / 10), false}}) {
        for (const PermissionStatus permission : {PermissionStatus::Denied, PermissionStatus::Allowed}) {
            const bool isAllowed = permission == PermissionStatus::Allowed;
            SCOPED_TRACE(fmt::format("{0}, notifications allowed: {1}", isNear ? "near" : "far", isAllowed));
            Quit();
            options.virtualStart = day + 12h;
            StartOnMap(RecordAfter(45));
            // Set after the start, because the adapter belongs to the running game, and before the
            // tab that offers the settings is opened.
            player->game.adapters->notifications.permission = permission;
            player->TapWhenReady("MainView.OnTab3Clicked");
            player->Wait(1);
            EXPECT_EQ(player->Reads("Days to go"), isNear);
            EXPECT_EQ(player->CanTap(kSettings), !isAllowed);
            if (isAllowed) continue;
            player->Tap(kSettings);
            EXPECT_THAT(Sent("url"), Contains("system:notification-settings"));
        }
    }
}

TEST_F(CalendarJourney, TheMapScrollsToThePlaceAskedForAndSaysWhere) {
    Give(RecordAfter(41));
    Start();
    ASSERT_TRUE(player->CanTap(kPlay));
    const Owner listener;
    std::vector<std::string> lines;
    // Listening starts before the scroll is requested, since a line written earlier would be
    // missed.
    Log::Written.Subscribe(listener, [&](LogType, const std::string& line) { lines.push_back(line); });
    CalendarEventMapController& map = *Views().mainView->calendarEventMapController;
    map.SnapToPos(800);
    player->Wait(0.5);
    EXPECT_THAT(lines, Contains("SnapToPos: 800"));
    EXPECT_NEAR(map.Find<ScrollView>("scrollRect").Offset(), 800, 0.5);
}

TEST_F(CalendarJourney, AnEventRunsFromItsFirstStartToATrophyOnTheShelfOfTheNext) {
    Give(RecordAfter(41));
    Start();
    EXPECT_EQ(Record().CalendarEventActiveId, kChristmas);
    player->TapWhenReady(kPlay);
    // Right pairs cost no energy, so these four rounds are kept while the wrong pairs that follow
    // drain all ten units.
    Answer(4);
    while (!player->Sees("MoreEnergyView")) player->Pair(false);
    EXPECT_EQ(Record().Energy, 0);
    player->TapWhenReady("MoreEnergyView.OnCloseButtonClicked");
    WaitForClosed("GameView");

    // One unit returns every ten minutes, so 100 minutes restore all ten.
    JumpTo(Clock::Now() + 100min);
    player->TapWhenReady("EnergyRestoredView.OnGoToEventsButtonClicked");
    player->TapWhenReady(kPlay);
    // The four rounds answered before the energy ran out still count, so the level needs just the
    // rest.
    WinLevel(kRoundsPerLevel - 4);
    player->TapWhenReady("SpinWheelView.OnCloseButtonClicked");  // the first result of the day brings the wheel
    while (LevelsDone() < kLevelsForMedal) WinLevel();
    player->TapWhenReady("WinTheMedalView.OnContinueButtonClicked");
    EXPECT_EQ(Record().CalendarEventsCompletedState[kChristmas], kCalendarEventMedalWon);

    // After an ordinary win the next level follows by itself, which lets the loops call WinLevel
    // back to back. The medal popup interrupts that run, so play has to be tapped again.
    player->TapWhenReady(kPlay);
    while (LevelsDone() < kCalendarEventLevelCount) WinLevel();
    player->TapWhenReady("WinTheCupView.OnCollectButtonClicked");
    EXPECT_EQ(Record().CalendarEventsCompletedState[kChristmas], kCalendarEventCupWon);
    EXPECT_EQ(Record().Energy, 10);

    JumpTo(kChristmasEnd);
    EXPECT_FALSE(IsRunning());
    ExpectTheCupOnTheShelfOfTheNextEvent();
}

TEST_F(CalendarJourney, ALevelKeepsItsProgressInTheRecordLoadedWhenItEnds) {
    // levelsDoneElsewhere goes into the record swapped in during play; levelsDone and roundsKept
    // are what must be found after a restart.
    const struct {
        const char* name;
        int levelsDoneElsewhere;
        bool wins;
        int levelsDone;
        int roundsKept;
    } cases[] = {
        {"out of energy", 0, false, 0, 3},
        {"won", 0, true, 1, 0},
        {"out of energy on a level won elsewhere", 1, false, 1, 0},
    };
    for (const auto& [name, levelsDoneElsewhere, wins, levelsDone, roundsKept] : cases) {
        SCOPED_TRACE(name);
        PlayerSavesData record = InEvent(0);
        record.Energy = 1;
        Give(record);
        Start();
        player->TapWhenReady(kPlay);
        Answer(3);

        PlayerSavesData replacement = InEvent(levelsDoneElsewhere);  // as if brought from another device
        replacement.Energy = 1;
        replacement.Coins = 77;
        // Swaps the whole live record while a level is open. The 77 coins mark the new one: if the
        // level ended by writing back the record it began with, they would be lost.
        Record() = replacement;
        if (wins) {
            WinLevel(kRoundsPerLevel - 3);
        } else {
            player->Pair(false);
            player->TapWhenReady("MoreEnergyView.OnCloseButtonClicked");
            WaitForClosed("GameView");
        }

        Start();
        EXPECT_EQ(Record().Coins, 77);
        EXPECT_EQ(LevelsDone(), levelsDone);
        // Three answered rounds survive running out of energy. They are dropped when the level is
        // won, and also when the new record already has that level done, since they would
        // otherwise count towards the next one.
        EXPECT_EQ(std::ranges::count(Record().CalendarEventCurrentLevelRoundsCompletedData, 1), roundsKept);
    }
}

TEST_F(CalendarJourney, ALevelLeftWithoutEnergyResumesWhereItStopped) {
    PlayerSavesData record = InEvent(0);
    // With a single unit, one wrong pair is enough to end the level, while the four right ones
    // before it cost nothing.
    record.Energy = 1;
    Give(record);
    Start();
    player->TapWhenReady(kPlay);
    Answer(4);
    player->Pair(false);
    WaitFor("MoreEnergyView");
    player->Wait(2);
    // About two seconds into the ten-minute wait the timer reads something like 09:58. Matching
    // just the start leaves room for a few seconds either way.
    EXPECT_TRUE(player->Reads("09:5"));
    std::vector<std::string> marked;
    const Owner listener;
    // Subscribing after the four pairs were answered means that the lines caught here are written
    // when the level closes, not as the pairs are made.
    Log::Written.Subscribe(listener, [&](LogType, const std::string& line) {
        if (line.starts_with("MarkRoundAsComplete ")) marked.push_back(line);
    });
    player->TapWhenReady("MoreEnergyView.OnCloseButtonClicked");
    WaitForClosed("GameView");
    std::vector<std::string> kept;
    for (int round = 0; round < kRoundsPerLevel; ++round)
        if (Record().CalendarEventCurrentLevelRoundsCompletedData[round] == 1)
            kept.push_back(fmt::format("MarkRoundAsComplete {0}", round));
    EXPECT_EQ(kept.size(), 4u);
    // The expected lines are rebuilt from the record in index order, but the log may name the
    // rounds in another order, so order is ignored.
    EXPECT_THAT(marked, testing::UnorderedElementsAreArray(kept)) << "each pair kept is logged";

    // Two hours is more than the 100 minutes a full refill takes, so the energy is back at ten and
    // the notice appears.
    JumpTo(Clock::Now() + 2h);
    player->TapWhenReady("EnergyRestoredView.OnGoToEventsButtonClicked");
    player->TapWhenReady(kPlay);
    WinLevel(5);
    EXPECT_EQ(LevelsDone(), 1);
    EXPECT_EQ(Record().Energy, 10);
}

TEST_F(CalendarJourney, ALevelEnteredWithoutEnergyOffersOnlyTheWayBack) {
    PlayerSavesData record = InEvent(1);
    record.Energy = 0;
    Give(record);
    Start();  // which opens the current level by itself
    WaitFor("MoreEnergyView");
    player->Wait(1);
    // The full list is compared, so a control of the level left active beneath the popup would
    // fail the test.
    EXPECT_THAT(player->Controls(), ElementsAre("MoreEnergyView.OnCloseButtonClicked"));
    player->TapWhenReady("MoreEnergyView.OnCloseButtonClicked");
    WaitForClosed("GameView");
    player->Wait(2);
    EXPECT_THAT(player->OpenViews(), ElementsAre("MainView"));
    EXPECT_TRUE(player->CanTap("MainView.OnTab3Clicked"));
    EXPECT_EQ(LevelsDone(), 1);
}

TEST_F(CalendarJourney, TheGaugeGivesWayToACelebrationWhenTheLastUnitIsBack) {
    PlayerSavesData record = InEvent(0);
    // One unit short of ten, so the ten-minute jump below brings back the last one while the gauge
    // is open.
    record.Energy = 9;
    Give(record);
    Start();
    player->TapWhenReady("MainView.OnBuyEnergyClicked");
    player->Jump(10min);
    ExpectTheCardStaysUnder("EnergyReceiveView", *Views().moreEnergyView);
    player->TapWhenReady("EnergyReceiveView.OnContinueButtonClicked");
    player->Wait(5);
    EXPECT_THAT(player->OpenViews(), Each(Not(HasSubstr("Energy"))));
}

TEST_F(CalendarJourney, TheMedalAndTheCupEndUpOnTheShelfOfTheNextEvent) {
    // With 29 levels done, the next win is the thirtieth, which earns the medal.
    Give(InEvent(29));
    Start();
    WinLevel();
    player->TapWhenReady("WinTheMedalView.OnContinueButtonClicked");
    EXPECT_EQ(Record().CalendarEventsCompletedState[kChristmas], kCalendarEventMedalWon);

    // Saves playing the levels in between. The live record is changed before play is tapped, so
    // the level that opens is the fiftieth, whose win brings the cup.
    std::fill_n(Record().CalendarEventLevelIsComplete.begin(), 49, 1);
    player->TapWhenReady(kPlay);
    WinLevel();
    player->TapWhenReady("WinTheCupView.OnCollectButtonClicked");

    JumpTo(kChristmasEnd);
    EXPECT_FALSE(IsRunning());
    // The cup is already on the shelf in the gap between events, before the next one begins.
    EXPECT_TRUE(player->CanTap("ShelfPostament.OnCupClicked:0"));

    ExpectTheCupOnTheShelfOfTheNextEvent();
}

TEST_F(CalendarJourney, TheShelfStaysInSightUnderTheTrophyTappedOnIt) {
    const struct {
        int state;
        const char* trophy;
        const char* popup;
    } trophies[] = {
        {kCalendarEventMedalWon, "ShelfPostament.OnMedalClicked:0", "WinTheMedalView"},
        {kCalendarEventCupWon, "ShelfPostament.OnCupClicked:0", "WinTheCupView"},
    };
    for (const auto& [state, trophy, popup] : trophies) {
        SCOPED_TRACE(popup);
        // The trophy belongs to Christmas, but the game starts in February, so it is looked for as
        // item 0 on the next event's shelf.
        Give(InEvent(0, state));
        StartAt(sys_days(2027y / 2 / 2));
        player->TapWhenReady("MainView.OnBackToBottomActiveCalendarEventMapClicked");
        player->TapWhenReady(trophy);
        ExpectTheCardStaysUnder(popup, *Views().calendarEventsAwardsPopup);
    }
}

TEST_F(CalendarJourney, AnEventThatEndsUnderThePlayerLeavesThemOnTheMainScreen) {
    // Every moment is reached from a level that has just been opened. Answer(9) completes the
    // level; one case lets the event end straight after the last pair, another waits until the
    // result is showing.
    const std::pair<const char*, Action> moments[] = {
        {"mid-level", [&] { Answer(2); }},
        {"on the last pair", [&] { Answer(9); }},
        {"on the result", [&] { Answer(9), WaitFor("ResultType3View"); }},
        {"out of energy", [&] { Record().Energy = 1, player->Pair(false), WaitFor("MoreEnergyView"); }},
        {"before the shelf",
         [&] { LeaveLevel(), player->TapWhenReady("MainView.OnBackToBottomActiveCalendarEventMapClicked"); }},
        {"before the gauge", [&] { LeaveLevel(), player->TapWhenReady("MainView.OnBuyEnergyClicked"); }},
    };
    for (const auto& [name, reach] : moments) {
        SCOPED_TRACE(name);
        PlayerSavesData record = InEvent(31, kCalendarEventMedalWon);
        record.LastActiveDate = StoredDate::Utc(kChristmasEnd - 5min);
        Give(record);
        StartAt(kChristmasEnd - 5min);
        player->TapWhenReady("NewCalendarEventView.OnPlayButtonClicked");
        reach();
        // The jump is measured from the current time, so however long reaching the moment took,
        // the clock lands on the end of the event.
        JumpTo(kChristmasEnd);
        player->Wait(5);

        EXPECT_THAT(player->OpenViews(), ElementsAre("MainView"));
        EXPECT_TRUE(player->CanTap("MainView.OnTab1Clicked"));
        // The end clears the 31 levels and any rounds of the open level, but the medal won earlier
        // has to stay.
        EXPECT_EQ(LevelsDone(), 0);
        EXPECT_THAT(Record().CalendarEventCurrentLevelRoundsCompletedData, Each(0));
        EXPECT_EQ(Record().CalendarEventsCompletedState[kChristmas], kCalendarEventMedalWon);
    }
}

TEST_F(CalendarJourney, AClockSetBackRestartsTheEventWhichThenKeepsItsLevels) {
    Give(InEvent(0));
    // Starting exactly at the end drops the active event, leaving its id at 0.
    StartAt(kChristmasEnd);
    EXPECT_EQ(Record().CalendarEventActiveId, 0);

    StartAt(kDefaultStart);
    player->TapWhenReady(kPlay);
    WinLevel();
    // The event has restarted once because the clock went back. If this launch restarted it again,
    // the level just won would be gone and the count would be 0.
    Start();
    EXPECT_EQ(LevelsDone(), 1);
}

TEST_F(CalendarJourney, EventsFollowTheWallClockAndEnergyFollowsRealTime) {
    // New York's clocks go forward at 07:00 UTC on this day of the St Patrick's event.
    const Instant beforeTheChange = sys_days(2027y / 3 / 14) + 6h + 50min;
    qputenv("TZ", "EST5EDT,M3.2.0,M11.1.0");
    Give(RecordAfter(45));
    StartAt(beforeTheChange);
    SavesController::RemoveEnergy(10);
    player->Wait(2);

    // From 06:50 to 07:15 UTC is 25 minutes, which gives two units. New York's wall clock moves
    // from 01:50 to 03:15, and counting those 85 minutes would give eight.
    JumpTo(beforeTheChange + 25min);
    EXPECT_EQ(Record().Energy, 2);
    // Moving to Tokyo puts the local clock 13 hours ahead while one more minute passes, so the
    // energy must not change. The five hours back that follow must not take any away either.
    qputenv("TZ", "JST-9");
    JumpTo(beforeTheChange + 26min);
    EXPECT_EQ(Record().Energy, 2);
    JumpTo(beforeTheChange - 5h);
    EXPECT_EQ(Record().Energy, 2);

    // Tokyo is nine hours ahead, so its 23 March begins at 15:00 UTC on the 22nd. The event has to
    // end at that local midnight, not at midnight UTC.
    const Instant midnightInTokyo = sys_days(2027y / 3 / 23) - 9h;
    JumpTo(midnightInTokyo - 1min);
    // JumpTo waits three seconds after landing a minute early, so about 57 are left and the
    // countdown begins with 00:00:5.
    EXPECT_TRUE(player->Reads("00:00:5"));
    JumpTo(midnightInTokyo);
    EXPECT_FALSE(IsRunning());
}

TEST_F(CalendarJourney, RewardsArePaidOnceAndAnOddScheduleBlocksNothing) {
    // The first level's second reward has a type the game does not know, the second level has no
    // free reward, and the third gives a type without a count.
    const char* const schedule = R"({"CalendarEvents": {"77": {
        "Id": 77, "LocalizationKey": "Title_HowToPlayView", "Locale": ["WW"], "Emojis": [],
        "StartDate": "2026-12-01T00:00:00", "EndDate": "2027-01-01T00:00:00", "Notification9Date": "2026-12-31T12:00:00",
        "Levels": [{"Number": 1, "FreeRewardType": 1, "FreeRewardCount": 5, "GoldPassRewardType": 9},
                   {"Number": 2, "FreeRewardType": 0, "GoldPassRewardType": 4, "GoldPassRewardCount": 2},
                   {"Number": 3, "FreeRewardType": 2}]}}})";
    PlayerSavesData record = InEvent(2);
    // Replaces the Christmas id set by InEvent, so that the two finished levels count for the
    // event in this schedule.
    record.CalendarEventActiveId = 77;
    record.CalendarEventsCompletedState[77] = kCalendarEventCupWon;
    Give(record);
    Launch();
    // The launch is split in two because the schedule has to be in place before loading finishes;
    // Start would leave no room for it.
    player->SetRemote("Orvell_CalendarEventsInfo", schedule);
    WaitUntilLoaded();
    const GameConfig& design = *GameConfig::Instance;
    EXPECT_EQ(design.CurrentCalendarEventData->HeaderSprite, design.CalendarEventsData->neutral.HeaderSprite);

    player->TapWhenReady("CalendarEventMapLevelGoldPassRewardBlock.OnButtonClicked:1");
    // Taking the second level's reward is not enough: play stays blocked while rewards of the
    // first are waiting.
    EXPECT_FALSE(player->CanTap(kPlay));
    player->TapWhenReady("CalendarEventMapLevelFreeRewardBlock.OnButtonClicked:0");
    // This is the reward of unknown type. It logs an error and pays nothing, yet its button goes
    // away and play is released.
    player->TapWhenReady("CalendarEventMapLevelGoldPassRewardBlock.OnButtonClicked:0");
    EXPECT_TRUE(player->CanTap(kPlay));
    EXPECT_THAT(player->Errors(), Contains("Unknown reward type"));
    // No reward button is left to tap, so nothing can be collected twice.
    EXPECT_THAT(player->Controls(), Each(Not(HasSubstr("RewardBlock.OnButtonClicked"))));
    EXPECT_EQ(Record().Coins, 15);
    EXPECT_EQ(Record().ExtraHearts, 2);

    // Blocks count from 0, so this is the third level, the next one to play. Its hint asks for
    // that level to be won, while the icon tapped afterwards lies further on and asks for the
    // earlier ones.
    player->TapWhenReady("CalendarEventMapLevelFreeRewardBlock.OnFrameButtonClicked:2");
    player->Wait(1);
    EXPECT_TRUE(player->Reads("Win this level"));
    player->TapWhenReady("CalendarEventMapLevelIconBlock.OnPointerUp:3");
    player->Wait(1);
    EXPECT_TRUE(player->Reads("Win the earlier levels"));
}

}  // namespace
}  // namespace lumarix
