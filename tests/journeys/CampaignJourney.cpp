/*
 * Plays the game from its first start through eight levels in one long test, using only taps on
 * named controls, then checks the analytics events and the saved record. Approach clears popups
 * until the wanted control can be tapped, Take and Enter build on it, and Win combines them into
 * one whole level. The lists expected at the end follow from the tries played before them, in the
 * same order.
 */
#include <algorithm>

#include "play/LevelFixture.h"

namespace lumarix {

using testing::ElementsAre;

class Campaign : public LevelFixture {
protected:
    static constexpr std::string_view kContinue = "ResultType1View.OnClickContinueButton";
    static constexpr std::string_view kRetry = "ResultType1View.OnClickRetryButton";

    /// Waits for a control, and turns down whatever the game offers on the way.
    void Approach(std::string_view control) {
        constexpr std::string_view kWaysOn[] = {
            "SkipView.OnContinueButtonAudioSkipPopup", "TutorialLongPress.Complete",
            "RateView.OnCloseButtonClicked",           "GiftBoxView.OnClickTakeButton",
            "DailyBonusView.OnOkButtonClicked",        "SpinWheelView.OnCloseButtonClicked",
            "SpinWheelExitView.OnYesButtonClicked",    "CategoryPromoteView.OnCloseButtonClicked",
        };
        constexpr double kGlance = 0.25;
        // Popups can follow one another, so the whole list is tried again every quarter of a
        // second. The loop ends silently once kPatience is spent, and the tap or check after it
        // has to notice.
        for (double waited = 0; waited < Player::kPatience && !player->CanTap(control); waited += kGlance) {
            for (const std::string_view wayOn : kWaysOn)
                if (player->CanTap(wayOn)) player->Tap(wayOn);
            player->Wait(kGlance);
        }
    }

    void Take(std::string_view control) {
        Approach(control);
        player->Tap(control);
    }

    void Enter(int level) {
        Approach(kAnswer);
        // Index counts from zero, so level 4 has Index 3. A mismatch ends only this helper, not
        // the test that called it.
        ASSERT_EQ(Logic().currentTaskInfo.Index + 1, level);
    }

    void RunOutOfLives() {
        while (Logic().currentHealth > 0) player->Pair(false);
        player->TapWhenReady("HeartView.OnCloseButtonClicked");
    }

    void Win(int level) {
        Enter(level);
        Answer(kRoundsPerLevel);
        Take(kContinue);
    }

    /// One whole-number parameter of each analytics event of that name so far.
    std::vector<int> Reported(std::string_view event, std::string_view parameter) {
        // Events taken once are kept in outbox, so that a later query, such as level_info after
        // level_passed, still finds them.
        std::ranges::move(player->TakeOutbox(), std::back_inserter(outbox));
        std::vector<int> values;
        // The parameter asked for must hold an int64_t, or std::get throws.
        for (const OutboxEntry& entry : outbox)
            for (const auto& [name, value] : entry.params)
                if (entry.kind == "analytics" && entry.name == event && name == parameter)
                    values.push_back(static_cast<int>(std::get<int64_t>(value)));
        return values;
    }

    std::vector<OutboxEntry> outbox;
};

TEST_F(Campaign, FromTheFirstStartThroughEightLevels) {
    Start();
    Take("SelectLanguageView.OnPlayButtonClicked");
    Answer(kRoundsPerLevel);
    Take(kContinue);
    Win(2);

    // The third level teaches the hint.
    Take(kHint);
    Answer(kRoundsPerLevel - 1);
    Take(kContinue);

    // The fourth is lost, then won by a hair, then played once more to the end.
    Enter(4);
    // Two pairs are too few to go on and are not carried over. The three of the next try are, so
    // the last try needs only kRoundsPerLevel - 3.
    Answer(2);
    RunOutOfLives();
    Approach(kRetry);
    EXPECT_FALSE(player->CanTap(kContinue));
    player->Tap(kRetry);
    Enter(4);
    Answer(3);
    RunOutOfLives();
    Take(kRetry);
    Enter(4);
    Answer(kRoundsPerLevel - 3);
    Take(kContinue);

    Enter(5);
    player->Pair(false);
    EXPECT_THAT(Reported("level_activated", "levelNumber"), ElementsAre(1, 2, 3, 4, 4, 4, 5));
    Start();
    Enter(5);
    // The life lost before the restart stays lost.
    EXPECT_TRUE(player->Reads("2x"));
    Take(kHint);
    Answer(6);
    RunOutOfLives();
    Take(kContinue);

    for (const int level : {6, 7, 8}) Win(level);
    Enter(9);

    // Lost tries are reported too, hence the three 4s. The four lists run in parallel: the seventh
    // entry is level 5, with 7 right (one by the hint, 6 answered) and 2 wrong, as the mistake
    // made before the restart is not counted.
    EXPECT_THAT(Reported("level_passed", "levelNumber"), ElementsAre(1, 2, 3, 4, 4, 4, 5, 6, 7, 8));
    EXPECT_THAT(Reported("level_info", "level_correct_answer_count"), ElementsAre(9, 9, 9, 2, 3, 6, 7, 9, 9, 9));
    EXPECT_THAT(Reported("level_info", "level_fail_answer_count"), ElementsAre(0, 0, 0, 3, 3, 0, 2, 0, 0, 0));
    EXPECT_THAT(Reported("level_info", "level_tips_count"), ElementsAre(0, 0, 1, 0, 0, 0, 1, 0, 0, 0));
    EXPECT_THAT(player->Errors(), testing::IsEmpty());

    Start();
    std::vector<int> pairs;
    for (const auto& [name, card] : Record().Cards) pairs.push_back(card.CountOfCompleteRounds());
    // Level 5 keeps its 7 pairs, and the last card is level 9, entered but not played.
    EXPECT_THAT(pairs, ElementsAre(9, 9, 9, 9, 7, 9, 9, 9, 0));
    EXPECT_EQ(GameManager::Instance->countOfAllStars, 23);
    EXPECT_EQ(Record().FirstLevelTutorialShown + Record().ThirdLevelTutorialShown + Record().LondPressTutorialShown, 3);
}

}  // namespace lumarix
