#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "engine/Owner.h"

namespace lumarix {

class Game;

/// Runs the game in step with the wall clock, sixty frames a second, and none while its window is minimised.
/// After the first step, which puts up the loading screen, it waits for the window to show that frame: the steps
/// that follow build the other views, and would keep the player looking at an empty window. Through a frame that
/// would show nothing it sleeps, and plays that frame's step with the next, unless a finger wakes it.
class FrameLoop : public Owner {
public:
    explicit FrameLoop(Game& game);

private:
    void Tick();
    void RunDueSteps();
    void StartAgain();
    void WaitForNextFrame();

    Game& game;
    QTimer timer;
    QElapsedTimer clock;
    qint64 stepsDone = 0;
    bool isFirstFrameShown;
};

}  // namespace lumarix
