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
/// A window that starts minimised or hidden shows nothing, and the game must load all the same.
constexpr qint64 kMostMillisecondsForTheFirstFrame = 1000;

volatile std::sig_atomic_t isAskedToQuit = 0;

}  // namespace

FrameLoop::FrameLoop(Game& game) : game(game), isFirstFrameShown(game.stage.isExposed()) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { isAskedToQuit = 1; });
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout([this] { Tick(); });
    clock.start();
    game.stage.Woken.Subscribe(*this, [this] {
        if (isFirstFrameShown && !this->game.IsPaused()) WaitForNextFrame();
    });
    RunDueSteps();
    if (isFirstFrameShown) {  // the window has been showing the game already
        timer.start(0);
        return;
    }

    QObject::connect(
        &game.stage, &QQuickWindow::frameSwapped, &timer,
        [this] {
            isFirstFrameShown = true;
            StartAgain();
            timer.start(0);
        },
        Qt::SingleShotConnection);
    timer.start(kMostMillisecondsForTheFirstFrame);
}

void FrameLoop::Tick() {
    if (isAskedToQuit) return QCoreApplication::quit();
    if (!std::exchange(isFirstFrameShown, true)) StartAgain();
    game.SetPaused(game.stage.windowStates().testFlag(Qt::WindowMinimized));
    if (game.IsPaused()) {
        StartAgain();
        return timer.start(kPausedPollMilliseconds);
    }
    RunDueSteps();
    WaitForNextFrame();
}

void FrameLoop::WaitForNextFrame() {
    const qint64 next = stepsDone + (game.stage.WouldLeaveOutNextFrame() ? 1 : 0);
    timer.start(std::max(0, qCeil(double(next) * kStepMilliseconds - double(clock.elapsed()))));
}

/// The time spent waiting is not played out afterwards in a burst of steps.
void FrameLoop::StartAgain() {
    clock.restart();
    stepsDone = 0;
}

void FrameLoop::RunDueSteps() {
    const qint64 due = qFloor(double(clock.elapsed()) / kStepMilliseconds) + 1;
    if (due <= stepsDone) return;
    const qint64 frames = due - std::exchange(stepsDone, due);
    game.engine.Step(double(std::min(frames, kMostStepsInAFrame)) * kFixedStep);
    game.stage.Present(int(std::min(frames, kMostStepsInAFrame)));
}

}  // namespace lumarix
