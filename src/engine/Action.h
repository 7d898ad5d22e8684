#pragma once

#include <functional>
#include <memory>

namespace lumarix {

using Action = std::function<void()>;

/// Expires with the `Owner` it came from.
using Lifetime = std::weak_ptr<const void>;

/// Runs an optional callback. It runs a copy, so the callback may replace or clear its own field.
inline void Invoke(const Action& action) {
    if (const Action copy = action) copy();
}

/// Runs game code on the engine's behalf: an exception is logged and reported, and the frame goes on.
void InvokeSafely(const Action& action);

}  // namespace lumarix
