#pragma once

#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace lumarix {

/// Decides whether the game is online, and signs in and fetches the configuration before it says yes.
class InternetConnectionManager : public Singleton<InternetConnectionManager> {
public:
    /// Starts a check on the game's one check handle. While another runs this one is dropped, callbacks and all,
    /// and awaiting the result waits for the other.
    RoutineRun CheckInternetConnection(bool isAutoShowNoInternetPopup, Action onError = {}, Action onSuccess = {});

    /// For as long as a level is being downloaded: a failed check gives the level up.
    void StartChecking();
    void StopChecking();

    bool IsOnline = false;

private:
    Routine CheckInternetConnectionCoroutine(bool isAutoShowNoInternetPopup, Action onError, Action onSuccess);
    Routine KeepChecking();

    RoutineHandle checkHandle{Segment::Fixed};  ///< In step with the start-up sequence, which waits for it.
    RoutineHandle periodicHandle;
    RoutineHandle chainHandle;
};

}  // namespace lumarix
