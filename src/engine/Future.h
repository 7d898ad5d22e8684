#pragma once

#include <stdexcept>

#include "engine/Routine.h"

namespace lumarix {

/// The answer to a request that is under way. It goes on whether or not anybody waits; awaiting it gives the value,
/// or throws when the request broke down.
template <class T>
class Future {
public:
    bool IsCompleted() const { return state->value || state->error; }

    /// Only once completed.
    const T& Result() const {
        if (state->error) std::rethrow_exception(state->error);
        return state->value.value();
    }

    RoutineOf<T> operator co_await() const { return Await(*this); }

private:
    template <class>
    friend class Promise;

    struct State {
        std::optional<T> value;
        std::exception_ptr error;
    };

    static RoutineOf<T> Await(Future future) {
        co_await Until([&future] { return future.IsCompleted(); });
        co_return future.Result();
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// The answering end of a `Future`, for the main thread. The first answer counts.
template <class T>
class Promise {
public:
    Future<T> GetFuture() const { return future; }

    void Resolve(T value) const {
        if (!future.IsCompleted()) future.state->value = std::move(value);
    }

    void Fail(std::exception_ptr error) const {
        if (!future.IsCompleted()) future.state->error = std::move(error);
    }

private:
    Future<T> future;
};

/// Waits for a request to end, well or badly, without taking its result.
template <class T>
Until WaitForTaskCompletion(const Future<T>& task) {
    return Until([task] { return task.IsCompleted(); });
}

}  // namespace lumarix
