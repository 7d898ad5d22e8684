#pragma once

#include <string>

#include "engine/Routine.h"

namespace lumarix {

/// Pays the reward that a link carries, once for each code.
class RewardLinks {
public:
    /// A reward link is dropped while an earlier one still waits for the game to load.
    void Open(const std::string& url);

private:
    RoutineHandle handle;
};

}  // namespace lumarix
