/*
 * Walks through the lessons of the opening levels by tapping as a player would, and checks what
 * ends a step, what it blocks and what is left when it is over.
 */
#include "play/LevelFixture.h"
#include "play/tutorial/Tutorial.h"

namespace lumarix {

using Tutorials = LevelFixture;

TEST_F(Tutorials, ARingStepEndsWhenThatRingIsTurnedOrAfterTenSeconds) {
    Give(RecordAfter(0));
    Start();
    ASSERT_TRUE(player->WaitUntil([this] { return player->Reads("inner ring"); }));

    // Neither a turn of the other ring nor a tap on the cell already chosen ends the step.
    TapCell(Outer().GetCarouselItemForHideAnim());
    TapCell(Inner().CurrentItem);
    EXPECT_TRUE(player->Reads("inner ring"));
    EXPECT_THAT(player->Controls(), testing::IsEmpty());

    TapCell(Inner().GetCarouselItemForHideAnim());
    EXPECT_EQ(Inner().CurrentItem, Inner().FirstItem);
    // The outer ring is left alone here, so this step has to end by time, between these two waits.
    player->Wait(9);
    EXPECT_TRUE(player->Reads("outer ring"));
    player->Wait(1.5);

    player->Tap(kAnswer);
    player->Wait(1);
    EXPECT_TRUE(player->Reads("1/9"));
    EXPECT_TRUE(player->CanTap(kBack));
}

TEST_F(Tutorials, TheHintLessonFindsOnePairAndIsNotRepeated) {
    PlayerSavesData record = RecordAfter(2);
    // Makes the lesson due although the record stands past two levels.
    record.ThirdLevelTutorialShown = 0;
    Give(record);
    Start();
    const int hints = GameManager::Instance->GetCountOfHints();
    player->TapWhenReady(kHint);
    player->Wait(11);
    EXPECT_TRUE(player->Reads("1/9"));
    EXPECT_EQ(GameManager::Instance->GetCountOfHints(), hints - 1);

    // No record is given this time, so the game goes on from what the first run saved.
    Start();
    WaitForLevel();
    EXPECT_TRUE(player->CanTap(kHint));
    EXPECT_FALSE(Screen().tutorial->IsRunning());
}

}  // namespace lumarix
