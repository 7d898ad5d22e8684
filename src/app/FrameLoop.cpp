#include "app/FrameLoop.h"

#include <QCoreApplication>
#include <csignal>

#include "app/Game.h"

namespace lumarix {
namespace {

constexpr double kStepMilliseconds = kFixedStep * 1000;
/// After a longer stall the game slows down rather than leaps.
constexpr qint64 kMostStepsInAFrame = 15;
constexpr int kPausedPollMilliseconds = 250;

volatile std::sig_atomic_t isAskedToQuit = 0;

}  // namespace

FrameLoop::FrameLoop(Game& game) : game(game) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { isAskedToQuit = 1; });
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout([this] { Tick(); });
    clock.start();
    RunDueSteps();
    timer.start(0);
}

void FrameLoop::Tick() {
    if (isAskedToQuit) return QCoreApplication::quit();
    game.SetPaused(game.stage.windowStates().testFlag(Qt::WindowMinimized));
    if (game.IsPaused()) {
        clock.restart();
        stepsDone = 0;
        return timer.start(kPausedPollMilliseconds);
    }
    RunDueSteps();
    timer.start(std::max(0, qCeil(double(stepsDone) * kStepMilliseconds - double(clock.elapsed()))));
}

void FrameLoop::RunDueSteps() {
    const qint64 due = qFloor(double(clock.elapsed()) / kStepMilliseconds) + 1;
    if (due <= stepsDone) return;
    game.engine.Step(double(std::min(due - std::exchange(stepsDone, due), kMostStepsInAFrame)) * kFixedStep);
    game.stage.Present();
}

}  // namespace lumarix
