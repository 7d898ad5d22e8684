/*
 * Runs the view animations on an engine stepped by hand and checks how long they take and in what
 * state they leave their nodes. The first test takes four pairs of show and close through the same
 * container, one after the other. The others start an animation while an earlier one may still be
 * under way, and look at the state once everything has run out.
 */
#include <optional>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "shell/views/Animations.h"

namespace lumarix {
namespace {

using namespace Animations;

struct Recipes : testing::Test {
    // Counts the frames until done has been called, and clears the flag for the next animation.
    // Gives up after 600 frames, so an animation that never ends fails the comparison of times and
    // does not hang the test.
    double SecondsUntilDone() {
        int frames = 0;
        for (; !std::exchange(isDone, false) && frames < 600; ++frames) engine.Step();
        return frames * kFixedStep;
    }

    Engine engine{Instant{}, 1};
    CanvasGroup container;
    Node frame, left, right;
    bool isDone = false;
    const Action done = [this] { isDone = true; };
};

TEST_F(Recipes, AViewTakesTapsOnlyBetweenItsShowAndItsClose) {
    struct Case {
        Action show;
        double showSeconds;
        Action close;
        double closeSeconds;
        // Whether the container is still active once the close has finished.
        bool staysActive;
    };
    // The last number of a show is its whole length. A close ends 0.4 seconds after its last
    // number, so 0.2 gives 0.6 and 0 gives 0.4.
    const Case cases[] = {
        {[&] { ShowViewAnimation(container, {}, done, 2.2, 0); }, 2.2,
         [&] { CloseViewAnimation(container, {}, done, 0.2); }, 0.6, true},
        {[&] { ShowViewPopupAnimation(left, right, container, frame, {}, done, 0.4); }, 0.4,
         [&] { CloseViewPopupAnimation(left, right, container, frame, {}, done, 0); }, 0.4, false},
        {[&] { ShowViewPopupAnimationWithBlur(container, frame, {}, done, true, 3.6); }, 3.6,
         [&] { CloseViewPopupAnimationWithBlur(container, frame, {}, done, true, false, 0.4); }, 0.8, false},
        {[&] { ShowViewPopupAnimationWithBlur(container, frame, {}, done, false, 0.5); }, 0.5,
         [&] { CloseViewPopupAnimationWithBlur(container, frame, {}, done, false, true, 0); }, 0.4, true},
    };
    for (const Case& each : cases) {
        each.show();
        // From the first moment the container catches taps without acting on them, so none falls
        // through to what lies behind.
        EXPECT_TRUE(container.IsActive() && container.blocksRaycasts && !container.interactable);
        EXPECT_NEAR(SecondsUntilDone(), each.showSeconds, 1e-9);
        EXPECT_TRUE(container.interactable && container.Alpha() == 1 && frame.Position() == Vec2{});

        each.close();
        // Switched off at once and not at the end of the fade, so a second tap cannot act on a
        // closing view.
        EXPECT_FALSE(container.interactable);
        EXPECT_NEAR(SecondsUntilDone(), each.closeSeconds, 1e-9);
        EXPECT_TRUE(container.Alpha() == 0 && !container.blocksRaycasts);
        EXPECT_EQ(container.IsActive(), each.staysActive);
    }
}

TEST_F(Recipes, AViewShownAgainWhileItFadesOutStaysOpen) {
    CloseViewAnimation(container, {}, {}, 0);
    // Half of the 0.4 seconds that a close without delay takes, so the view is shown in the middle
    // of its fade.
    engine.Wait(0.2);
    ShowViewAnimationSimple(container);
    // Long enough for the old close to have ended, had the show not called it off.
    engine.Wait(1);
    EXPECT_EQ(container.Alpha(), 1);
}

TEST_F(Recipes, AColourCrossFadeGoesByWhatTheMainImageShows) {
    const Sprite coin = Sprite::Art("common/coin");
    const Sprite star = Sprite::Art("common/star");
    constexpr Color kRed{1, 0, 0, 1};
    // Each case starts from a red coin. While a fade runs, the main image still shows the old
    // sprite. Asking for the coin during a fade to the star therefore changes nothing, and the
    // star arrives in black. Asking for the star again replaces the fade, and it arrives in white.
    const struct {
        const char* story;
        std::optional<Sprite> running;  ///< a fade to it under way when asked
        bool endsRunningFirst;
        Sprite asked;
        Sprite ends;
        Color endColour;
    } cases[] = {
        {"the shown sprite again", {}, false, coin, coin, kRed},
        {"another sprite", {}, false, star, star, kWhite},
        {"the shown sprite during a fade", star, false, coin, star, kBlack},
        {"the fading sprite again", star, false, star, star, kWhite},
        {"the shown sprite after ending the fade", star, true, coin, coin, kWhite},
    };
    for (const auto& [story, running, endsRunningFirst, asked, ends, endColour] : cases) {
        SCOPED_TRACE(story);
        Image main, helper;
        main.SetSprite(coin);
        main.SetColor(kRed);
        helper.SetActive(false);
        if (running) {
            SmoothSpriteWithColorChangeAnim(main, helper, *running, kBlack, 0.25);
            // Less than the 0.25 seconds of the fade, so it is still running at the next request.
            engine.Wait(0.1);
        }
        // Ends the fade early, so the main image already shows the star and the coin counts as
        // another sprite.
        if (endsRunningFirst) helper.CompleteTweens();
        SmoothSpriteWithColorChangeAnim(main, helper, asked, kWhite, 0.25);
        engine.Wait(0.3);
        EXPECT_EQ(main.GetSprite(), ends);
        EXPECT_EQ(main.GetColor(), endColour);
        EXPECT_FALSE(helper.IsActive());
    }
}

}  // namespace
}  // namespace lumarix
