#pragma once

#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/Outbox.h"

namespace lumarix {

inline constexpr Instant kDefaultStart =
    std::chrono::sys_days(std::chrono::year(2026) / 12 / 26) + std::chrono::hours(12);

struct VisibleText {
    std::string view;
    std::string text;
    bool fits = true;
    /// The font size as drawn, in canvas units.
    double size = 0;
    /// The least it may be drawn at there: a word in a cell may need less than other text.
    double smallest = 0;
};

/// Somebody who plays a whole game on virtual time, with a finger on the real layouts and never through a handler.
/// Whatever a player could not do throws.
class Player {
    struct Witness : Owner {
        Witness();
        std::vector<OutboxEntry> outbox;
        std::vector<std::string> errors;
    };
    /// First, so that it sees the game being built.
    Witness witness;
    std::optional<Game> running;

public:
    /// The start and the seed have defaults. No frame runs before the first wait.
    explicit Player(GameOptions options);

    /// Quits the game and launches it again, at the same date.
    void Relaunch();

    void Wait(double seconds);
    /// Runs frames until the condition holds, and tells whether it did in time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = kPatience);
    void Jump(Duration by) { game.engine.clock.Jump(by); }

    /// The class names of the open views and stand-in screens, from the back.
    std::vector<std::string> OpenViews();
    bool Sees(std::string_view view);
    /// The controls that a finger would reach now.
    std::vector<std::string> Controls();
    bool CanTap(std::string_view control);
    std::vector<VisibleText> Texts();
    /// Some visible text contains this.
    bool Reads(std::string_view part);

    void Tap(std::string_view control);
    /// Waits for the control, scrolling to it if need be, and taps it.
    void TapWhenReady(std::string_view control);
    /// Turns the mouse wheel until the control is in view, if it lies in a scroll view.
    void ScrollTo(std::string_view control);
    /// Taps one of the links in the visible texts, counted from 0.
    void TapLink(int index);
    void TapAt(Vec2 world);
    /// The pointer, in world space.
    void Press(Vec2 world);
    void Move(Vec2 world);
    void Release();
    /// Presses, moves in even steps, and releases.
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Type(std::string_view text);

    /// Lines up a new right or wrong pair by taps on the cells, and taps the answer button.
    void Pair(bool isRight);

    void SetNetwork(bool isOn);
    void SetRemote(const std::string& key, const std::string& value);

    /// What left the game since the last call.
    std::vector<OutboxEntry> TakeOutbox() { return std::exchange(witness.outbox, {}); }
    /// Every error that was logged.
    const std::vector<std::string>& Errors() const { return witness.errors; }
    void Shot(const std::string& file);
    /// The window's new size in pixels, as when a player turns the phone or drags the window's edge.
    void Resize(QSize size);

    static constexpr double kPatience = 30;
    Game& game = *running;
    /// Runs one frame. A benchmark puts a stopwatch and a renderer around it.
    Action runFrame = [this] { game.engine.Step(); };

private:
    std::optional<Vec2> PlaceToTap(std::string_view control);
    void SendMouse(QEvent::Type type);

    Vec2 pointer;
};

}  // namespace lumarix
