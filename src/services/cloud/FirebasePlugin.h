#pragma once

#include <span>
#include <string_view>

#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "platform/CloudBackend.h"

namespace lumarix {

enum class FirebaseEnvironment { DEV, PREPROD, PROD };

inline std::span<const std::string_view> MemberNames(FirebaseEnvironment) {
    static constexpr std::string_view kNames[] = {"DEV", "PREPROD", "PROD"};
    return kNames;
}

/// Hands out the cloud services of the environment that is chosen at this moment, so callers keep none of them.
class FirebasePlugin : public Singleton<FirebasePlugin> {
public:
    static constexpr FirebaseEnvironment MainEnvironment = FirebaseEnvironment::PROD;

    FirebasePlugin();

    /// Ends on a later frame, with `IsInitialized`.
    void Init();
    void Reset() { IsInitialized = false; }
    /// Follows a switch of the environment, behind the loading screen.
    void RunUpdateFirebase();

    const CloudApp& GetFirebaseApp() const;
    CloudStorage& GetFirebaseStorage() const;
    CloudStorage& GetFirebaseStorageUsers() const;
    CloudAuth& GetFirebaseAuth() const;
    /// The same, without a line in the log, for what asks for every event.
    CloudAuth& CurrentAuth() const;
    std::string GetFirebaseAuthWebClientId() const;
    CloudConfig& GetFirebaseRemoteConfig() const;

    bool IsInitialized = false;

private:
    const CloudApp& CurrentApp() const;
    Routine InitCoroutine();
    Routine UpdateFirebaseCoroutine();

    const CloudApp firebaseAppDefault;
    const CloudApp firebaseAppPreprod;
    RoutineHandle initHandle{Segment::Update, Overlap::Replace};
    RoutineHandle updateHandle;
};

}  // namespace lumarix
