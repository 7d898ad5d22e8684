/*
 * Brings the local player record and the file in the signed-in account into agreement. A
 * synchronisation checks the connection, downloads the file, lets Compare choose an action and
 * then adopts the cloud's record, starts an upload or leaves both alone. A failed download chooses
 * nothing, so neither side is overwritten on a guess. A preference entry remembers the account
 * whose copy is still owed, which makes later synchronisations forced until a readable answer
 * arrives. Deletion waits for a running upload, since both work on the same file.
 */
#include "services/saves/CloudSaves.h"

#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/Preferences.h"
#include "services/cloud/FirebasePlugin.h"
#include "services/cloud/ServiceScreens.h"
#include "services/connectivity/InternetConnectionManager.h"
#include "services/content/StorageLog.h"
#include "services/saves/SyncRule.h"

namespace lumarix {
namespace {

// 8 << 20 is 8 * 1,048,576 = 8,388,608 bytes, the limit handed to the download.
constexpr size_t kLargestSave = 8 << 20;
/// Names the account whose copy a sign-in has not been able to fetch yet.
constexpr const char* kOwedCopyEntry = "AccountCopyOwed";

bool IsOnline() { return InternetConnectionManager::Instance->IsOnline; }

std::string SignedInUserId() {
    const CloudUser* user = FirebasePlugin::Instance->GetFirebaseAuth().CurrentUser();
    return user ? user->UserId : "";
}

// The entry counts only for the account it names. If another player signs in, their
// synchronisation is not forced by it.
bool IsTheAccountsCopyOwed() {
    const std::optional<std::string> owed = Preferences::Instance->Get(kOwedCopyEntry);
    return owed && !owed->empty() && *owed == SignedInUserId();
}

// The loading screen is closed before the completion runs, so a screen the completion opens is not
// closed by it.
void Finish(const Action& onCompleteAction) {
    ServiceScreens::CloseLoading();
    Invoke(onCompleteAction);
}

/// Nothing when the download failed. A missing file is a copy without a record.
RoutineOf<std::optional<CloudCopy>> DownloadUserSavesFromStorage() {
    const std::optional<StorageReference> reference = CloudSaves::GetCloudStorageUsersSavesRef();
    // Being signed out or offline gives the same answer as a failed transfer, and Synchronise then
    // changes nothing.
    if (!reference || !IsOnline()) co_return std::nullopt;
    Log::Info("Start DownloadUserSavesFromStorage: {0}", reference->path);
    const CloudResult result = co_await reference->storage->GetBytesAsync(reference->path, kLargestSave);
    DisplayStorageTaskCompleteInfo("DownloadUserSavesFromStorage finished", *reference, result);

    // The player may have signed out meanwhile, and then the answer is about somebody else.
    const std::optional<StorageReference> now = CloudSaves::GetCloudStorageUsersSavesRef();
    if (!now || now->path != reference->path) co_return std::nullopt;
    // This is a present but empty copy, unlike nullopt. Compare answers it with an upload, which
    // is how an account without a file gets its first one.
    if (result.isNotFound) co_return std::make_optional<CloudCopy>();
    if (!result) co_return std::nullopt;
    co_return CloudCopy::Read(result.value, Clock::Now());
}

SyncAction Compare(const CloudCopy& copy, bool isForced) {
    // This has to come before the check for a record. A copy that is too new carries no record
    // either, and would otherwise be replaced by an upload.
    if (copy.isTooNew) {
        Log::Warning("Cloud saves version mismatch. They are from a later version of the game, and are left alone.");
        return SyncAction::Nothing;
    }
    // A missing file and an unreadable one both end in an upload, even when the synchronisation is
    // forced. Only the unreadable one has an error text to log.
    if (!copy.record) {
        if (!copy.error.empty()) Log::Error("Wrong user saves data in firebase storage {0}", copy.error);
        Log::Error("No cloud saves found. Uploading local saves to cloud.");
        return SyncAction::Upload;
    }
    Log::Info("UserSaves successfully downloaded and deserialized. Timestamp: {0}", copy.record->Timestamp);
    const SyncAction action = DecideSync(SavesController::playerSavesData, *copy.record, isForced);
    switch (action) {
        case SyncAction::Adopt:
            Log::Info("Cloud saves is better. Updating local saves.");
            break;
        case SyncAction::Upload:
            Log::Info("Local save is newer.");
            Log::Info("Uploading to cloud.");
            break;
        case SyncAction::Nothing:
            Log::Info("Saves have the same timestamp. No action required.");
            break;
    }
    return action;
}

// The text is taken by value, so the routine owns what it sends while it waits. False covers no
// user, no connection and a failed transfer.
RoutineOf<bool> UploadUserSavesToStorage(std::string jsonBytes) {
    const std::optional<StorageReference> reference = CloudSaves::GetCloudStorageUsersSavesRef();
    if (!reference) Log::Error("Problem with UploadUsersSaves: No user is signed in");
    if (!reference || !IsOnline()) co_return false;
    Log::Info("Start UploadUserSavesToStorage file: {0}", reference->path);
    const CloudResult result = co_await reference->storage->PutBytesAsync(reference->path, jsonBytes);
    DisplayStorageTaskCompleteInfo("UploadUserSavesToStorage finished", *reference, result);
    co_return static_cast<bool>(result);
}

Routine Upload() {
    // The record is turned into text once, before the transfer. Changes made to it during the
    // upload are not part of this file.
    const bool isUploaded = co_await UploadUserSavesToStorage(SavesController::playerSavesData.ToJson());
    if (isUploaded)
        Log::Info("UserSaves successfully uploaded");
    else
        Log::Error("UserSaves not uploaded");
}

}  // namespace

void CloudSaves::GetAndUploadUsersSavesIfNeeded(Action onCompleteAction, bool isForceUpdateFromCloud) {
    Log::Info("GetAndUploadUsersSavesIfNeeded");
    // Noted before the connection check, so a forced request that fails offline is still honoured
    // by a later synchronisation.
    if (isForceUpdateFromCloud) OweTheAccountsCopy();
    // An ordinary request becomes a forced one while the copy is owed. Both the parameter and the
    // completion are then captured by value for the callbacks.
    isForceUpdateFromCloud |= IsTheAccountsCopyOwed();
    InternetConnectionManager::Instance->CheckInternetConnection(
        true, [onCompleteAction] { Finish(onCompleteAction); },
        [=, this] { syncHandle.Start(Synchronise(onCompleteAction, isForceUpdateFromCloud)); });
}

void CloudSaves::UploadUserSaves() { uploadHandle.Start(Upload()); }

void CloudSaves::OweTheAccountsCopy() {
    if (const std::string user = SignedInUserId(); !user.empty()) Preferences::Instance->Set(kOwedCopyEntry, user);
}

RoutineRun CloudSaves::DeleteUserSaves() { return deleteHandle.Start(DeleteUserSavesFromStorage()); }

std::optional<StorageReference> CloudSaves::GetCloudStorageUsersSavesRef() {
    const CloudUser* user = FirebasePlugin::Instance->GetFirebaseAuth().CurrentUser();
    if (!user) return std::nullopt;
    // The user id fills both places: a user "u1" gets "Saves/u1/u1.json".
    return FirebasePlugin::Instance->GetFirebaseStorageUsers().Child(fmt::format("Saves/{0}/{0}.json", user->UserId));
}

Routine CloudSaves::Synchronise(Action onCompleteAction, bool isForced) {
    const std::optional<CloudCopy> copy = co_await DownloadUserSavesFromStorage();
    // Without a copy the action is Nothing and the owed entry stays, so the next synchronisation
    // tries again. Any copy that is not too new settles the debt, even one without a record.
    const SyncAction action = copy ? Compare(*copy, isForced) : SyncAction::Nothing;
    // A copy from a later version of the game still has to be taken, by a version that can read it.
    if (copy && !copy->isTooNew && Preferences::Instance->Get(kOwedCopyEntry))
        Preferences::Instance->Delete(kOwedCopyEntry);
    if (action == SyncAction::Adopt) {
        // The record is replaced and saved before the restart. This path leaves without Finish,
        // because the completion is handed to RestartApp instead.
        SavesController::playerSavesData = Adopted(*copy->record, SavesController::playerSavesData);
        SavesController::SavePlayerData(true);
        co_return GameManager::Instance->RestartApp(onCompleteAction);
    }
    // The upload is started but not awaited, so the completion can run before it has ended.
    if (action == SyncAction::Upload) UploadUserSaves();
    Finish(onCompleteAction);
}

Routine CloudSaves::DeleteUserSavesFromStorage() {
    co_await Until([this] { return !uploadHandle.IsRunning(); });  // it would bring the file back
    // Looked up after the wait, so the path belongs to whoever is signed in by then.
    const std::optional<StorageReference> reference = GetCloudStorageUsersSavesRef();
    if (!reference || !IsOnline()) co_return;
    Log::Info("Start DeleteUserSavesFromStorage file: {0}", reference->path);
    const CloudResult result = co_await reference->storage->DeleteAsync(reference->path);
    DisplayStorageTaskCompleteInfo("DeleteUserSavesFromStorage finished", *reference, result);
}

}  // namespace lumarix
