/*
 * Plays levels to a chosen outcome and checks the result screen that follows: its stars, the gift
 * bar, the controls and when they start to take taps. Most tests reach the screen through a played
 * level. Two of them also call ShowView directly, to show a result that playing would not give at
 * that point.
 */
#include "core/flow/GameManager.h"
#include "journeys/Journey.h"
#include "play/results/ResultType1View.h"

namespace lumarix {
namespace {

using testing::Contains;
using testing::UnorderedElementsAreArray;

const std::string kContinue = "ResultType1View.OnClickContinueButton";
const std::string kRetry = "ResultType1View.OnClickRetryButton";
const std::string kSkip = "ResultType1View.OnClickSkipButton";
const std::string kLike = "ResultType1View.OnClickLikeButton";
const std::string kDislike = "ResultType1View.OnClickDislikeButton";

class LevelResult : public Journey {
protected:
    // Fewer pairs than a full level are followed by three wrong ones. Nobody answers the offer of
    // a life that then opens, so the wait lasts until it has run out and the result appears.
    void PlayToResult(int levelsWon, int pairs) {
        Give(RecordAfter(levelsWon));
        Start();
        if (player->Sees("SkipView")) player->TapWhenReady("SkipView.OnContinueButtonAudioSkipPopup");
        Answer(pairs);
        if (pairs < kRoundsPerLevel)
            for (int life = 0; life < 3; ++life) player->Pair(false);
        WaitFor("ResultType1View");
    }

    // Counts from the call, so it must come right after the result has opened. Where the number is
    // ignored, it serves as a wait.
    double SecondsUntilTaps() {
        const double start = Clock::RealTime();
        player->WaitUntil([this] { return !player->Controls().empty(); });
        return Clock::RealTime() - start;
    }
};

TEST_F(LevelResult, EachOutcomeCountsItsStarsAndThenOffersItsOwnWaysOn) {
    // Every three pairs earn a star: 2 pairs lose the level, 3 pass with one star, 6 with two and
    // 9 with three. Only a loss offers the skip, and only a perfect result has no retry.
    const struct {
        int pairs;
        double seconds;
        const char* giftBar;
        std::vector<std::string> controls;
        bool comforts;  // Sagewick comes after a loss only
    } cases[] = {
        {2, 1.5, "0/30", {kRetry, kSkip}, true},
        {3, 1.5, "1/30", {kRetry, kContinue, kLike, kDislike}, false},
        {6, 1.95, "2/30", {kRetry, kContinue, kLike, kDislike}, false},
        {9, 3.0, "3/30", {kContinue, kLike, kDislike}, false},
    };
    for (const auto& [pairs, seconds, giftBar, controls, comforts] : cases) {
        SCOPED_TRACE(pairs);
        PlayToResult(7, pairs);
        // This comes before the other checks because it also waits for the controls they look at.
        EXPECT_NEAR(SecondsUntilTaps(), seconds, 0.06);
        EXPECT_TRUE(player->Reads(giftBar));
        EXPECT_THAT(player->Controls(), UnorderedElementsAreArray(controls));
        EXPECT_EQ(FindShown(player->game.stage.Canvas(), "sagewickAnimation").size(), comforts ? 1 : 0);
    }
}

TEST_F(LevelResult, AWinWithoutAStarStillLetsThePlayerGoOn) {
    StartOnMap(RecordAfter(7));
    // Called directly because a win that is played has at least three pairs, and so a star.
    Views().resultType1View->ShowView(3, GameManager::Instance->CurrentTaskInfos.front());
    SecondsUntilTaps();
    EXPECT_TRUE(player->CanTap(kContinue));
}

TEST_F(LevelResult, TheStarsThatFillABoxOpenItAndTheBarMovesOnToTheNext) {
    // Six levels bring 18 stars and this one 3, which fills the box of 21. The next box starts
    // empty and takes 30.
    PlayToResult(6, kRoundsPerLevel);
    WaitFor("GiftBoxView");
    EXPECT_TRUE(player->Reads("21/21"));
    player->TapWhenReady("GiftBoxView.OnClickTakeButton");
    SecondsUntilTaps();
    EXPECT_TRUE(player->Reads("0/30"));
}

TEST_F(LevelResult, AnOpinionIsGivenOnceAndContinueIsTakenOnce) {
    PlayToResult(7, kRoundsPerLevel);
    player->TapWhenReady(kDislike);
    player->Wait(1);
    EXPECT_FALSE(player->CanTap(kLike));
    EXPECT_EQ(GameManager::Instance->CurrentTaskInfos.at(7).PassedState, LevelPassedState::Dislike);

    // A queued popup that opens nothing leaves the screen uncovered for a moment.
    GameManager::Instance->OnAddedPremiumHints = {};
    // An empty function would mean that nothing is queued. One that does nothing is still called,
    // and that makes the moment without a cover.
    GameManager::Instance->OnSpinWheelShownAtStart = [] {};
    player->Tap(kContinue);
    // Checked before any time passes, so a quick second tap cannot continue twice.
    EXPECT_FALSE(player->CanTap(kContinue));
    WaitForClosed("ResultType1View");
    EXPECT_THAT(Sent("analytics"), Contains("level_passed").Times(1));
}

TEST_F(LevelResult, APerfectResultBurstsEachStarAndTheBurstStaysAsItEnded) {
    PlayToResult(7, kRoundsPerLevel);
    // The last star is the one that tells the results apart: it bursts with three stars and stays
    // plain with two.
    const Node& line = *Views().resultType1View->FindAll("starLine").back();
    const Node& mask = *Views().resultType1View->FindAll("starLineMask").back();
    double widest = 0, largest = 0;
    while (player->Controls().empty()) {
        player->Wait(kFixedStep);
        // While the mask is past 600 and still growing, neither part may have begun to fade.
        if (mask.Size().x > 600 && mask.Size().x < 1100) {
            EXPECT_EQ(line.Alpha(), 1);
            EXPECT_EQ(mask.Alpha(), 1);
        }
        widest = std::max(widest, mask.Size().x);
        largest = std::max(largest, line.Scale().x);
    }
    // The largest values seen must equal the final ones, so growing too far fails as well as
    // stopping short.
    EXPECT_EQ(widest, 1100);
    EXPECT_EQ(largest, 2);
    player->Wait(2);
    EXPECT_TRUE(IsDrawn(line) && IsDrawn(mask)) << "the burst is not cut away once it has grown";
    EXPECT_EQ(line.Scale().x, 2);
    EXPECT_EQ(mask.Size().x, 1100);

    // Shows a second result on the same view, so whatever the first burst left behind has to be
    // cleared away.
    GameManager::Instance->currentCardStarsEarned = 2;
    Views().resultType1View->ShowView(6, GameManager::Instance->CurrentTaskInfos.at(7));
    player->Wait(4);
    EXPECT_FALSE(IsDrawn(line) || IsDrawn(mask)) << "a result of two stars has no burst";
}

}  // namespace
}  // namespace lumarix
