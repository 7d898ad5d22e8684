/*
 * Turns the rings of a real level by mouse and by touch, and checks which cell ends at the bottom,
 * how closely a ring follows the pointer, when it clicks and when it takes an answer. Places are
 * given as angles from the bottom of the outer ring, turned into world points for the player and
 * back again for the checks. One table of gestures serves both kinds of input, so the two must
 * agree. Many checks count single fixed steps, so they depend on the timing of the animations.
 */
#include <QtTest/qtesttouch.h>

#include "engine/scene/Stage.h"
#include "play/LevelFixture.h"
#include "play/rings/LongPressBlock.h"
#include "play/rings/RingAngles.h"

namespace lumarix {

class Rings : public LevelFixture {
protected:
    void SetUp() override { Open(RecordAfter(1)); }

    static Vec2 OnOuterRing(double angle) { return Outer().rectTransform.ToWorld(RingAngles::PlaceAt(angle, 588)); }
    static double AngleOf(const CarouselItem* cell) {
        return RingAngles::SignedAngle(Outer().rectTransform.ToLocal(cell->Root().WorldCentre()));
    }
    // Expects a signed angle, as AngleOf() gives: the cell at 320 degrees is found as -40, while
    // 320 itself finds nothing and returns null. With nine cells they lie 40 degrees apart, so one
    // degree of tolerance can't match two.
    static CarouselItem* CellAt(double angle) {
        for (const auto& cell : Outer().CarouselItems)
            if (std::abs(AngleOf(cell.get()) - angle) < 1) return cell.get();
        return nullptr;
    }

    /// Presses at one angle of the outer ring, moves to another in even steps over that time, and lets go.
    using Gesture = std::function<void(Vec2 from, Vec2 to, double seconds)>;
    void ExpectEachGestureBringsItsCellToTheBottom(const Gesture& gesture) {
        struct Case {
            const char* name;
            double from, to, seconds, chosen;
        };
        // Each case starts from a ring at rest with a cell at the bottom, as the case before
        // leaves it, so there is a cell at every multiple of 40. The quick flick of 8 degrees goes
        // on to the next cell, while the same way in 0.6 seconds falls back. The drag from 100 to
        // 25 turns the ring by -75, which takes the cell at 80 to 5, the nearest to the bottom.
        for (const auto& [name, from, to, seconds, chosen] : {
                 Case{"tap", 120, 120, 0.1, 120},
                 {"tap between cells", 20, 20, 0.1, 0},
                 {"flick to the right", 0, 8, 0.1, -40},
                 {"flick to the left", 0, -8, 0.1, 40},
                 {"the same way, slowly", 0, 8, 0.6, 0},
                 {"drag by the track", 100, 25, 0.6, 80},
                 {"hold", 120, 120, 0.4, 0},
             }) {
            // Looked up before the gesture, since the angles of the cells change with it.
            const CarouselItem* const expected = CellAt(chosen);
            gesture(OnOuterRing(from), OnOuterRing(to), seconds);
            player->Wait(1);
            EXPECT_EQ(Outer().CurrentItem, expected) << name;
            EXPECT_NEAR(AngleOf(Outer().CurrentItem), 0, 0.1) << name;
        }
    }
};

/// A finger on a touch screen, whose events Qt hands to the window as touches rather than as a mouse.
class Finger {
public:
    explicit Finger(Player& player) : player(player) {}

    // The sequence is a temporary, and Qt sends its event when it is destroyed at the end of the
    // statement, so each call here is one event.
    void Press(Vec2 world) { QTest::touchEvent(&stage, screen).press(0, At(world), &stage); }
    void Move(Vec2 world) { QTest::touchEvent(&stage, screen).move(0, At(world), &stage); }
    void Release(Vec2 world) { QTest::touchEvent(&stage, screen).release(0, At(world), &stage); }

    void Drag(Vec2 from, Vec2 to, double seconds) {
        Press(from);
        // At least one step, so that even a very short drag reaches its end point before the
        // finger lifts.
        const int steps = std::max(1, qRound(seconds / kFixedStep));
        for (int step = 1; step <= steps; ++step) {
            Move(Lerp(from, to, double(step) / steps));
            player.Wait(kFixedStep);
        }
        Release(to);
    }

private:
    QPoint At(Vec2 world) const { return stage.ToWindow(world).toPoint(); }

    Player& player;
    // Bound when the finger is made, so a finger must be made after the game has started and
    // serves that game only.
    Stage& stage = *Stage::Instance;
    QPointingDevice* const screen = Screen();
    /// Qt keeps a device to the end of the process, so one serves every game.
    static QPointingDevice* Screen() {
        static QPointingDevice* const device = QTest::createTouchDevice();
        return device;
    }
};

TEST_F(Rings, FollowAFingerWithinAFewFramesAndKeepTheirCellsUpright) {
    const CarouselItem* const held = Outer().CurrentItem;
    player->Press(OnOuterRing(0));
    // Goes past a full circle on purpose. The comparison uses the shortest turn, in which 390 and
    // 30 are the same place, so a jump where the angle wraps would show as a large gap.
    for (int angle = 3; angle <= 390; angle += 3) {
        player->Move(OnOuterRing(angle));
        player->Wait(kFixedStep);
        // The ring may trail by less than five steps of three degrees.
        ASSERT_LT(std::abs(RingAngles::ShortestTurn(AngleOf(held), angle)), 5 * 3) << "at " << angle;
    }
    player->Wait(5 * kFixedStep);
    EXPECT_LT(std::abs(RingAngles::ShortestTurn(AngleOf(held), 390)), 2) << "a finger at rest is caught up with";
    // The cell has gone round with the ring, but its own text has not turned.
    EXPECT_NEAR(held->Root().WorldAngle(), 0, 1e-9);
}

TEST_F(Rings, EachGestureBringsItsCellToTheBottom) {
    ExpectEachGestureBringsItsCellToTheBottom(
        [this](Vec2 from, Vec2 to, double seconds) { player->Drag(from, to, seconds); });
}

TEST_F(Rings, AFingerOnATouchScreenTurnsThemAsTheMouseDoes) {
    Finger finger(*player);
    ExpectEachGestureBringsItsCellToTheBottom(
        [&finger](Vec2 from, Vec2 to, double seconds) { finger.Drag(from, to, seconds); });

    const Node& copy = Screen().longPressBlock->Root();
    // The last gesture left the ring at rest, so there is a cell under 40 degrees again.
    finger.Press(OnOuterRing(40));
    player->Wait(1);
    EXPECT_TRUE(copy.IsActive()) << "a long press";
    finger.Release(OnOuterRing(40));
    player->Wait(0.4);
    EXPECT_FALSE(copy.IsActive());
}

TEST_F(Rings, ALongPressEnlargesACellUntilTheFingerLifts) {
    const Node& copy = Screen().longPressBlock->Root();
    // A finger that moves is dragging, and must not bring up the copy even afterwards.
    player->Drag(OnOuterRing(40), OnOuterRing(50), 0.4);
    player->Wait(1);
    EXPECT_FALSE(copy.IsActive());

    player->Press(OnOuterRing(40));
    player->Wait(1);
    EXPECT_TRUE(copy.IsActive());
    EXPECT_EQ(copy.Scale().x, 2.3);
    player->Release();
    player->Wait(0.4);
    EXPECT_FALSE(copy.IsActive());
}

TEST_F(Rings, TheNextSetUpClicksForTheInnerRingAloneAndTheEntryTurnsTheOuterOneSilently) {
    // Empties the outbox, so that the counts below cover only the next level's set-up.
    player->TakeOutbox();
    player->Tap(kBack);  // which skips this opening level
    // Both conditions are needed: the index alone may change before the new level takes answers.
    ASSERT_TRUE(player->WaitUntil([this] { return CurrentLevel() == 2 && player->CanTap(kAnswer); }));
    player->Wait(1);
    const std::vector<OutboxEntry> sent = player->TakeOutbox();
    EXPECT_EQ(std::ranges::count(sent, "selectItemSound", &OutboxEntry::name), 1);
    EXPECT_EQ(std::ranges::count(sent, "Light", &OutboxEntry::name), 1);
}

TEST_F(Rings, TheEntryHoldsTheOuterRingStillAndLetsItLandWithinAFewFrames) {
    Replace(Logic().currentTask);
    const CarouselItem* const shown = Outer().CurrentItem;
    const double held = AngleOf(shown);
    // The outer ring has to start well away from its place, or holding still and landing would
    // look the same.
    ASSERT_GT(std::abs(held), 90);
    player->Wait(0.8);
    EXPECT_NEAR(AngleOf(shown), held, 1);

    // The frame in which the entry lets go is the first of the landing.
    ASSERT_TRUE(player->WaitUntil([this] { return player->CanTap(kAnswer); }, 1));
    player->Wait(3 * kFixedStep);
    EXPECT_NEAR(AngleOf(shown), 0, 1);
    EXPECT_TRUE(player->WaitUntil([] { return !Outer().IsRotating; }, 4 * kFixedStep));
}

TEST_F(Rings, ATurnAcrossTheRingsZeroEasesFromTheStartAgain) {
    const auto framesToTurn = [this](int from, int to) {
        // Brings the ring to the starting cell and lets it come to rest, so that only the second
        // turn is counted.
        Outer().SelectItem(Outer().CarouselItems[from].get(), false);
        player->Wait(3);
        Outer().SelectItem(Outer().CarouselItems[to].get(), false);
        int frames = 0;
        // Takes at least one step before the flag can end the loop.
        for (; Outer().IsRotating || frames == 0; ++frames) player->Wait(kFixedStep);
        return frames;
    };
    // Both turn by two cells, the first across the rotation of zero and the other up to it.
    EXPECT_GT(framesToTurn(1, 8), framesToTurn(2, 0));
}

TEST_F(Rings, QuickSelectionsShareOneClickAndTakeNoAnswerWhileTurning) {
    player->TakeOutbox();
    // The second tap comes 0.4 seconds after the first and clicks again, but the third follows
    // after 0.1 and adds no click: three selections, two sounds. The answer is then tapped 0.1
    // seconds into the last turn, and no check of it is counted.
    for (const double pause : {0.4, 0.1, 0.1}) {
        player->TapAt(Outer().GetCarouselItemForHideAnim()->Root().WorldCentre());
        player->Wait(pause);
    }
    player->Tap(kAnswer);
    EXPECT_EQ(Sent("sound").size(), 2);
    EXPECT_EQ(Logic().counterCheckVariants, 0);
}

}  // namespace lumarix
