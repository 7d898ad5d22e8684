#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Action.h"

namespace lumarix {

/// When a waiting routine is looked at: every frame, every fixed step, twenty times a second, every frame without
/// regard to the time scale, or at the end of every frame, once the others have had their turn.
enum class Segment { Update, Fixed, Slow, Realtime, Late };

/// What starting a routine does while its handle still runs another.
enum class Overlap { Drop, Replace, Queue };

class Fiber;

namespace detail {

/// Makes `callee` the innermost routine of the one that is executing.
void Call(std::coroutine_handle<> callee);

template <class T>
struct ReturnSlot {
    std::optional<T> value;
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
};

template <>
struct ReturnSlot<void> {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

/// A resumable routine. It does nothing until it is started (`Owner::Run`, `RoutineHandle::Start`) or awaited.
/// Awaiting one is like calling a function: it dies with its caller, and gives it its result or its exception.
template <class T = void>
class [[nodiscard]] RoutineOf {
public:
    struct promise_type : detail::ReturnSlot<T> {
        std::exception_ptr error;

        RoutineOf get_return_object() { return RoutineOf(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void unhandled_exception() { error = std::current_exception(); }
    };

    RoutineOf(RoutineOf&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~RoutineOf() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const { detail::Call(frame); }
    T await_resume() const {
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
        return frame.promise().Take();
    }

private:
    friend class Fiber;
    explicit RoutineOf(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

using Routine = RoutineOf<>;

/// Waits until a condition holds; not at all when it holds already.
class Until {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const {}

private:
    std::function<bool()> condition;
};

/// Waits for a stretch of its segment's time, and at least until the segment's next turn.
class Seconds {
public:
    explicit Seconds(double seconds) : seconds(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const {}

private:
    double seconds;
};

inline Seconds NextFrame() { return Seconds(0); }

/// Waits until a condition holds or the time is up, and tells whether it held.
RoutineOf<bool> Within(double seconds, std::function<bool()> condition);

/// One run of a started routine. Awaiting it waits for its end, however that comes.
class RoutineRun {
public:
    RoutineRun() = default;
    RoutineRun(std::weak_ptr<Fiber> fiber, bool wasDropped) : wasDropped(wasDropped), fiber(std::move(fiber)) {}

    bool IsRunning() const;
    void Kill() const;
    Until operator co_await() const;

    /// The start was dropped; this is then the run that was in its way.
    bool wasDropped = false;

private:
    std::weak_ptr<Fiber> fiber;
};

/// A slot for routines that must not overlap. Whatever it holds is killed with it.
class RoutineHandle {
public:
    explicit RoutineHandle(Segment segment = Segment::Update, Overlap overlap = Overlap::Drop)
        : segment(segment), overlap(overlap) {}
    RoutineHandle(const RoutineHandle&) = delete;
    RoutineHandle& operator=(const RoutineHandle&) = delete;
    ~RoutineHandle() { Kill(); }

    /// Runs the routine at once, up to its first wait, unless it is dropped or queued.
    RoutineRun Start(Routine routine) { return Start(std::move(routine), overlap); }
    RoutineRun Start(Routine routine, Overlap onOverlap);

    bool IsRunning() const;
    /// Kills the running routine and those queued behind it, and tells how many there were.
    int Kill();

private:
    const Segment segment;
    const Overlap overlap;
    std::vector<RoutineRun> runs;
};

}  // namespace lumarix
