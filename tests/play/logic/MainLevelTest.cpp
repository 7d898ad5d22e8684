/*
 * Plays whole levels through the buttons and compares what is on screen with the saved record:
 * lives, hints, skips, wins and the long press. A test usually starts the game from a prepared
 * record, then swaps in a level built here, so that its titles and answers are known. The waits
 * between taps matter, because turns, results and offered views arrive only after some game time.
 */
#include <fmt/format.h>

#include "play/LevelFixture.h"
#include "play/rings/LongPressBlock.h"
#include "play/tutorial/Tutorial.h"

namespace lumarix {

namespace {

// Answers repeat when fewer are asked for than there are rounds: with 3, the titles T0, T3 and T6
// all go with A0. The count must not be zero, since it is used as a divisor.
Task NumberedPairs(std::string type, int differentAnswers) {
    Task task{std::move(type), "Match them", "Test", {}};
    for (int pair = 0; pair < kRoundsPerLevel; ++pair)
        task.QuestionItemArray.push_back({fmt::format("T{0}", pair), fmt::format("A{0}", pair % differentAnswers)});
    return task;
}

}  // namespace

class MainLevel : public LevelFixture {
protected:
    static constexpr std::string_view kSkip = "Type1LevelLogicView.OnSkipButtonPressed";

    /// A level past the opening ones, with texts on its rings whatever the campaign has there.
    void OpenTextLevel(PlayerSavesData record = RecordAfter(6), int differentAnswers = kRoundsPerLevel) {
        // Overrides whatever the caller's record holds, so that the skip bought with coins starts
        // from the same sum in each test.
        record.Coins = 50;
        Give(record);
        Start();
        // The campaign's own level may come with the skip offer, which would lie over the level
        // put in its place.
        if (player->Sees("SkipView")) player->TapWhenReady("SkipView.OnClosePopupButtonClicked");
        Replace(NumberedPairs("Text", differentAnswers));
        WaitForLevel();
    }

    void Skip() {
        player->TapWhenReady(kSkip);
        player->TapWhenReady("SkipView.OnBuySkipForCoinsClicked");
    }
};

TEST_F(MainLevel, MistakesSpendTheCardsLivesBeforeTheExtraOnes) {
    PlayerSavesData record = RecordAfter(6);
    record.ExtraHearts = 2;
    OpenTextLevel(record);

    // The card starts with three lives, so with two extra ones the first mistake leaves 2 + 2 and
    // the counter reads "4x". The extra ones go down only after the card's own are at zero. The
    // offer of extras is expected at a sum of one and at no larger sum; at zero it is not checked.
    for (const auto& [own, extra] : {std::pair{2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}) {
        player->Pair(false);
        player->Wait(0.1);
        EXPECT_EQ(std::pair(Card().Hearts, Record().ExtraHearts), std::pair(own, extra));
        EXPECT_TRUE(player->Reads(fmt::format("{0}x", own + extra)));
        if (own + extra > 0) {
            EXPECT_EQ(player->Sees("ExtraElementsView"), own + extra == 1);
        }
    }
    // With every life gone, the bought one goes to the card and is also counted as an additional
    // heart of this level.
    player->TapWhenReady("HeartView.OnBuyLifeClicked");
    EXPECT_EQ(Card().Hearts, 1);
    EXPECT_EQ(Logic().level_has_additional_hearts, 1);
}

TEST_F(MainLevel, ARefusedAnswerIsRememberedForItsTitleAndCostsNothingAgain) {
    OpenTextLevel();
    player->Pair(false);
    player->Wait(1);
    CarouselItem* const title = Inner().CurrentItem;
    const CarouselItem* const refused = Outer().CurrentItem;

    // The mark belongs to the pair and not to the answer cell alone: it goes when another title is
    // chosen and returns with the first title.
    TapCell(Inner().GetCarouselItemForHideAnim());
    EXPECT_FALSE(refused->IsWrong());
    TapCell(title);
    EXPECT_TRUE(refused->IsWrong());

    // Answering with the refused pair again only moves the outer ring on. The one real mistake
    // took the health from 3 to 2, and both counters stay there.
    player->Tap(kAnswer);
    EXPECT_NE(Outer().CurrentItem, refused);
    EXPECT_EQ(Logic().currentHealth, 2);
    EXPECT_EQ(Logic().level_fail_answer_count, 1);
}

TEST_F(MainLevel, HintsSolveALevelWithSharedAnswersAndTheDailyOnesGoFirst) {
    // Nine titles share three answers, so a hint has to cope with an answer cell that fits several
    // titles.
    OpenTextLevel(RecordAfter(6), 3);
    Record().Hints = 10;
    SavesController::SetPremiumHints(2);
    player->Pair(false);

    player->TapWhenReady(kHint);
    EXPECT_EQ(std::pair(Record().PremiumHints, Record().Hints), std::pair(1, 10));
    EXPECT_EQ(Logic().level_first_tip_using, 2);

    // With the title still answered, it is the titles that turn.
    player->Wait(1);
    // Moves the outer ring to an answer not yet found while the inner one stays on its solved
    // title, so the hint has to look for a title to suit this answer.
    Outer().SelectCarouselItemNotMarkedAsAnsweredLeft();
    const CarouselItem* const answer = Outer().CurrentItem;
    player->TapWhenReady(kHint);
    EXPECT_TRUE(answer->IsRight());

    // Every other tap finds both cells answered, and only moves on.
    for (int tap = 0; tap < 2 * 7; ++tap) player->TapWhenReady(kHint);
    WaitFor("ResultType1View");
    EXPECT_EQ(std::pair(Record().PremiumHints, Record().Hints), std::pair(0, 3));
    EXPECT_EQ(Logic().level_tips_count, 9);
}

TEST_F(MainLevel, SkippedPairsAreKeptAndCountWhenTheLevelIsTakenUpAgain) {
    OpenTextLevel();
    const int index = CurrentLevel();
    const TaskInfo skipped = Logic().currentTaskInfo;
    Answer(2);
    Skip();
    ASSERT_TRUE(player->WaitUntil([&] { return Logic().currentTaskInfo.Index > index; }));
    // Read by the name saved earlier and copied, since Card() already means the next level's card
    // here.
    const CardModelData card = Record().Cards[skipped.TaskName];
    EXPECT_TRUE(card.IsSkiped);
    EXPECT_EQ(card.CountOfCompleteRounds(), 2);

    // Replace() takes the task info and the card from the open level, so putting the skipped info
    // back first makes the new view resume that card with its two finished rounds.
    Logic().currentTaskInfo = skipped;
    Replace(NumberedPairs("Text", kRoundsPerLevel));
    WaitForLevel();
    EXPECT_TRUE(player->Reads("2/9"));
    // Two kept rounds and these seven make the nine that finish the level.
    Answer(7);
    WaitFor("ResultType1View");
    EXPECT_EQ(Card().Progress(), 1);
    EXPECT_FALSE(Card().IsSkiped);
    // The level was both skipped and then won, yet the campaign has moved on by one only.
    EXPECT_EQ(CurrentLevel(), index + 1);
}

TEST_F(MainLevel, ALevelLeftRightAfterItsLastPairIsWonOnce) {
    Open(RecordAfter(1));
    Answer(9);
    player->Tap(kBack);
    WaitFor("ResultType1View");
    // Long enough for a second finish to arrive, if leaving and winning each brought one.
    player->Wait(5);
    EXPECT_EQ(Card().Progress(), 1);
    EXPECT_EQ(CurrentLevel(), 2);

    // Nor is it lost when the game itself puts another level there, which the late finish must leave alone.
    OpenTextLevel();
    const int index = CurrentLevel();
    Answer(9);
    Replace(NumberedPairs("Text", kRoundsPerLevel));
    player->Wait(5);
    // The win is still counted, though its result view must not cover the level that has taken
    // over.
    EXPECT_EQ(CurrentLevel(), index + 1);
    EXPECT_FALSE(player->Sees("ResultType1View"));
    EXPECT_TRUE(player->CanTap(kAnswer));
}

TEST_F(MainLevel, BackSkipsAnOpeningLevel) {
    Open(RecordAfter(1));
    // Copied, because the task info will name the next level by the time the card is looked up.
    const std::string left = Logic().currentTaskInfo.TaskName;
    EXPECT_FALSE(player->CanTap(kSkip));
    player->Tap(kBack);
    EXPECT_TRUE(player->WaitUntil([] { return Logic().currentTaskInfo.Index == 2; }));
    EXPECT_TRUE(Record().Cards[left].IsSkiped);
}

TEST_F(MainLevel, ASkipWithoutProgressClosesTheScreenAndRecordsNothing) {
    OpenTextLevel();
    const int index = CurrentLevel();
    // Set before the skip, which then closes the level without moving the campaign on.
    GameManager::Instance->isLevelInTestMode = true;
    Skip();
    WaitForClosed("GameView");
    EXPECT_EQ(CurrentLevel(), index);
    EXPECT_FALSE(Card().IsSkiped);
}

TEST_F(MainLevel, OnlyASoundLevelShowsTheBlanksAroundItsTexts) {
    OpenTextLevel();
    for (const auto& [type, isAsWritten] : {std::pair{"Text", false}, {"Image", false}, {"Sound", true}}) {
        Task task = NumberedPairs(type, kRoundsPerLevel);
        for (QuestionItem& item : task.QuestionItemArray) item.Answer = " " + item.Answer + " ";
        Replace(task);
        player->Wait(1);
        for (const auto& cell : Outer().CarouselItems) {
            const std::string shown = cell->Find<Label>("description").Text();
            // A key such as " A0 " keeps its blanks in every type, and only the shown text
            // differs. The cut of two characters from the second one relies on answers with a
            // single digit, which nine pairs guarantee.
            EXPECT_EQ(shown, isAsWritten ? cell->KeyValue : cell->KeyValue.substr(1, 2)) << type;
        }
    }
}

TEST_F(MainLevel, OnlyAValueThatNamesASoundIsNotEnlargedByALongPress) {
    OpenTextLevel();
    Task text = NumberedPairs("Text", kRoundsPerLevel);
    // Only the first answer is changed, so the same task also supplies the plain cell A1.
    text.QuestionItemArray[0].Answer = "_sound_hoot";
    const struct {
        const char* name;
        Task task;
        bool isInner;
        std::string value;
        bool grows;
    } cases[] = {
        {"a text cell that names a sound", text, false, "_sound_hoot", false},
        {"a text cell", text, false, "A1", true},
        {"a sound cell named without the marker", NumberedPairs("Sound", kRoundsPerLevel), true, "T1", true},
    };
    const Node& copy = Screen().longPressBlock->Root();
    for (const auto& [name, task, isInner, value, grows] : cases) {
        SCOPED_TRACE(name);
        Replace(task);
        player->Wait(1);
        if (player->Sees("SkipView")) player->TapWhenReady("SkipView.OnClosePopupButtonClicked");  // offered on sound
        WaitForLevel();
        const auto& cells = (isInner ? Inner() : Outer()).CarouselItems;
        const auto cell = std::ranges::find(cells, value, [](const auto& each) { return each->KeyValue; });
        // Stops the test here, since the end iterator must not be dereferenced below.
        ASSERT_NE(cell, cells.end()) << name;
        player->Press((*cell)->Root().WorldCentre());
        player->Wait(1);
        EXPECT_EQ(copy.IsActive(), grows) << name;
        player->Release();
        // Lets the enlarged copy go away, so that it is not taken for the next case's.
        player->Wait(0.5);
    }
}

TEST_F(MainLevel, WhatWasToOpenOverALevelDiesWithIt) {
    OpenTextLevel();
    Logic().currentTaskInfo.Index = 0;
    Replace(NumberedPairs("Sound", kRoundsPerLevel));
    // Follows the set-up with no wait between, so whatever the sound level has scheduled is still
    // pending when the screen closes. The three seconds afterwards give it time to show up.
    Screen().CloseView(false);
    player->Wait(3);
    EXPECT_FALSE(player->Sees("SkipView"));
    EXPECT_FALSE(Screen().tutorial->IsRunning());
}

}  // namespace lumarix
