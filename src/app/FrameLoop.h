#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace lumarix {

class Game;

/// Runs the game in step with the wall clock, sixty frames a second, and none while its window is minimised.
/// After the first step, which puts up the loading screen, it waits for the window to show that frame: the steps
/// that follow build the other views, and would keep the player looking at an empty window.
class FrameLoop {
public:
    explicit FrameLoop(Game& game);

private:
    void Tick();
    void RunDueSteps();
    void StartAgain();

    Game& game;
    QTimer timer;
    QElapsedTimer clock;
    qint64 stepsDone = 0;
    bool isFirstFrameShown;
};

}  // namespace lumarix
