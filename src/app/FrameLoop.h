#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace lumarix {

class Game;

/// Runs the game in step with the wall clock, sixty frames a second, and none while its window is minimised.
class FrameLoop {
public:
    explicit FrameLoop(Game& game);

private:
    void Tick();
    void RunDueSteps();

    Game& game;
    QTimer timer;
    QElapsedTimer clock;
    qint64 stepsDone = 0;
};

}  // namespace lumarix
