/*
 * Checks the coroutines that the engine runs: how they start, wait, end and die with their Owner.
 * The routines below write to a shared trace, and the tests compare its order. A routine runs up
 * to its first wait as soon as it is started, and goes on when the engine's clock is moved by Wait
 * or Step. Time is simulated, so no test really sleeps.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace lumarix {
namespace {

using testing::ElementsAre;

struct Routines : testing::Test {
    // The name is taken by value because it must live in the coroutine's frame; a reference to the
    // caller's temporary would dangle after the wait. Calling Job runs none of its body: that
    // begins with the start, so a dropped job leaves no trace.
    Routine Job(std::string name, double seconds) {
        trace.push_back(name + " begins");
        co_await Seconds(seconds);
        trace.push_back(name + " ends");
    }

    // The action may kill the very routine that calls it. The code after it still runs up to the
    // next wait, and the last line is reached only by a routine that is still alive.
    Routine Doing(Action action) {
        co_await NextFrame();
        action();
        trace.emplace_back("goes on");
        co_await Until([] { return true; });
        trace.emplace_back("survives its wait");
    }

    Routine Awaiting(RoutineRun run) {
        co_await run;
        trace.emplace_back("released");
    }

    static RoutineOf<int> Answer(bool fails) {
        co_await Seconds(0.1);
        if (fails) throw std::runtime_error("no answer");
        co_return 42;
    }

    // An exception thrown in Answer comes out of this co_await and, as nothing catches it here,
    // ends this routine too.
    Routine Asking(bool fails) {
        const int answer = co_await Answer(fails);
        trace.push_back(std::to_string(answer));
    }

    // Members are destroyed in reverse order, so owner ends its routines while the engine still
    // exists.
    Engine engine{Instant{}, 1};
    Owner owner;
    std::vector<std::string> trace;
};

TEST_F(Routines, ASecondStartIsDroppedReplacingOrQueued) {
    const std::pair<Overlap, std::vector<std::string>> cases[] = {
        {Overlap::Drop, {"a begins", "a ends"}},
        {Overlap::Replace, {"a begins", "b begins", "b ends"}},
        {Overlap::Queue, {"a begins", "a ends", "b begins", "b ends"}},
    };
    for (const auto& [overlap, expected] : cases) {
        trace.clear();
        RoutineHandle handle(Segment::Update, overlap);
        handle.Start(Job("a", 1));
        handle.Start(Job("b", 0.1));
        // Two seconds are enough for both jobs one after the other, which take 1.1.
        engine.Wait(2);
        EXPECT_EQ(trace, expected);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(Routines, OneThatKillsItselfOrItsOwnerEndsAtItsNextWait) {
    RoutineHandle handle;
    handle.Start(Doing([&] { handle.Kill(); }));
    auto mortal = std::make_unique<Owner>();
    mortal->Run(Doing([&] { mortal.reset(); }));
    engine.Wait(1);
    EXPECT_THAT(trace, ElementsAre("goes on", "goes on"));
}

TEST_F(Routines, EverythingDiesWithItsOwner) {
    const Action touch = [&] { trace.emplace_back("touched"); };
    auto mortal = std::make_unique<Owner>();
    Event<> event;
    event.Subscribe(*mortal, touch);
    const auto callback = mortal->Guarded(touch);
    mortal->After(0.1, touch);
    mortal->Every(0.1, touch);
    mortal->Animate(0.1, [&](double) { touch(); });
    // The waiting routine belongs to the other owner, so it outlives mortal and shows that a
    // killed run releases whoever awaits it.
    owner.Run(Awaiting(mortal->Run(Job("a", 0.1))));

    mortal.reset();
    event();
    callback();
    engine.Wait(1);
    EXPECT_THAT(trace, ElementsAre("a begins", "released"));
}

TEST_F(Routines, AnExceptionIsReportedAndReleasesWhoeverWaits) {
    Log::Reported.Subscribe(owner, [&](const std::string& message) { trace.push_back(message); });
    owner.Run(Asking(false));
    owner.Run(Awaiting(owner.Run(Asking(true))));
    engine.Wait(1);
    EXPECT_THAT(trace, ElementsAre("42", "Uncaught exception: no answer", "released"));
}

TEST_F(Routines, OnlyRealTimeGoesOnWhileTheTimeScaleIsZero) {
    engine.clock.timeScale = 0;
    owner.Run(Job("update", 0.5), Segment::Update);
    owner.Run(Job("fixed", 0.5), Segment::Fixed);
    owner.Run(Job("real", 0.5), Segment::Realtime);
    owner.After(0.6, [&] { trace.emplace_back("delayed call"); });
    owner.Animate(0.1, [](double) {}).Then([&] { trace.emplace_back("tween"); });
    // Drops the three "begins" lines, which were written at the start.
    trace.clear();
    engine.Wait(1);
    EXPECT_THAT(trace, ElementsAre("real ends", "delayed call"));

    // The scaled waits have used up none of their time so far, so they need their full 0.5 seconds
    // from here. In the frame where both end, the fixed segment comes before the update.
    engine.clock.timeScale = 1;
    engine.Wait(0.5);
    EXPECT_THAT(trace, ElementsAre("real ends", "delayed call", "tween", "fixed ends", "update ends"));
}

TEST_F(Routines, TheLateSegmentGathersTheRestOfTheFrameThatStartedIt) {
    RoutineHandle late(Segment::Late);
    // The action runs within the step, after NextFrame, and "late begins" is written before Start
    // returns. The zero wait then ends in the same frame, once the other segments are done.
    owner.Run(Doing([&] { late.Start(Job("late", 0)); }), Segment::Fixed);
    owner.Run(Job("update", 0), Segment::Update);
    trace.clear();
    engine.Step();
    EXPECT_THAT(trace, ElementsAre("late begins", "goes on", "survives its wait", "update ends", "late ends"));
}

TEST_F(Routines, TheSlowSegmentRunsTwentyTimesASecond) {
    int turns = 0;
    // An interval of 0 means one call per turn of the segment, so two seconds give 2 * 20 = 40.
    owner.Every(
        0, [&] { ++turns; }, Segment::Slow);
    engine.Wait(2);
    EXPECT_EQ(turns, 40);
}

}  // namespace
}  // namespace lumarix
