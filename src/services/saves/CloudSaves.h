#pragma once

#include <optional>
#include <string>

#include "engine/Routine.h"
#include "platform/CloudStorage.h"

namespace lumarix {

/// Keeps the player record in step with its copy in the player's account.
class CloudSaves {
public:
    /// Adopts the cloud's copy, uploads the device's, or does neither. Adopting restarts the game, and the completion
    /// then runs once it has loaded. It never runs when a check or another synchronisation was in the way.
    void GetAndUploadUsersSavesIfNeeded(Action onCompleteAction, bool isForceUpdateFromCloud);
    void UploadUserSaves();
    /// After a sign-in the account's copy must be taken, even when this device's record looks newer. Until a
    /// synchronisation has seen that copy, every synchronisation for the account takes it, also after a restart.
    static void OweTheAccountsCopy();
    /// Await it. A failure is only logged.
    RoutineRun DeleteUserSaves();

    /// Nothing when nobody is signed in.
    static std::optional<StorageReference> GetCloudStorageUsersSavesRef();

private:
    Routine Synchronise(Action onCompleteAction, bool isForced);
    Routine DeleteUserSavesFromStorage();

    RoutineHandle syncHandle;
    RoutineHandle uploadHandle;
    RoutineHandle deleteHandle;
};

}  // namespace lumarix
