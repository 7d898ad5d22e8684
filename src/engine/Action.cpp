/*
 * Runs a callback, catching what derives from std::exception and letting other throws pass.
 */
#include "engine/Action.h"

#include "engine/Log.h"

namespace lumarix {

void InvokeSafely(const Action& action) {
    try {
        Invoke(action);
    } catch (const std::exception& error) {
        Log::Uncaught(error);
    }
}

}  // namespace lumarix
