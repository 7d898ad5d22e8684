#pragma once

#include <vector>

#include "engine/Action.h"
#include "engine/Routine.h"

namespace lumarix {

/// Takes the game from its first frame, or from a restart, to a screen the player can use.
class StartUpSequence {
public:
    void Start();
    /// Replaces a start-up that is still running.
    void Restart(Action onCompleteAction);

private:
    Routine StartUpLoadingRoutine(bool isRestart);

    RoutineHandle handle{Segment::Fixed, Overlap::Replace};
    /// A restart that overtakes the start waits for the views that are being built.
    RoutineHandle viewsHandle{Segment::Fixed};
    std::vector<Action> completions;  ///< More than one when a restart overtook another.
};

}  // namespace lumarix
