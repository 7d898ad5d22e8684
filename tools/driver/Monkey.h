#pragma once

#include <deque>
#include <random>
#include <string>

#include "engine/Geometry.h"

namespace lumarix {

class Player;

/// Plays at random, on a device that keeps letting it down, and throws at the first broken invariant: an uncaught
/// exception, a negative amount, an unreadable stored record, or a screen from which no tap leads on.
class Monkey {
public:
    explicit Monkey(Player& player);

    void Play(int steps);

private:
    void Step();
    void TapAnything();
    void TapAnywhere();
    void DragAnywhere();
    void Answer();
    void Type();
    void Idle();
    void SwitchNetwork();
    void JumpClock();
    void PauseAndResume();
    void OpenLink();
    void Relaunch();

    void CheckInvariants();
    void CheckStoredRecord() const;
    void FindTheWayBack();
    bool IsOnSolidGround();
    [[noreturn]] void Fail(const std::string& invariant) const;

    void Note(std::string deed);
    int Below(size_t count) { return static_cast<int>(chance() % count); }
    Vec2 Anywhere() { return {double(Below(size_t(kCanvasSize.x))), double(Below(size_t(kCanvasSize.y)))}; }

    Player& player;
    /// Its own, so that the monkey's draws do not depend on how many the game makes.
    std::mt19937 chance;
    size_t errorsSeen = 0;
    int step = 0;
    std::deque<std::string> lastDeeds;
};

}  // namespace lumarix
