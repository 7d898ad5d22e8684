/*
 * Builds one cloud app for production and one for preproduction, and picks between them at each
 * request by a flag in GameManager. Init sets up crash reporting and the remote config defaults
 * and ends by raising IsInitialized. After the flag is switched, RunUpdateFirebase lowers
 * IsInitialized, runs Init again, then checks the sign-in and fetches the remote config behind the
 * loading screen.
 */
#include "services/cloud/FirebasePlugin.h"

#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "engine/Log.h"
#include "platform/CrashReporting.h"
#include "platform/Settings.h"
#include "services/accounts/FirebaseAuthenticationPlugin.h"
#include "services/cloud/FirebaseRemoteConfigPlugin.h"
#include "services/cloud/ServiceScreens.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

// The environment is part of each key: "prod" with "projectId" reads cloud.prod.projectId. Each
// environment therefore has its own set of these settings.
CloudApp CreateApp(std::string_view environment) {
    const auto setting = [&](const char* name) {
        return Settings::Text(fmt::format("cloud.{0}.{1}", environment, name));
    };
    return CloudBackend::Instance->CreateApp({.ProjectId = setting("projectId"),
                                              .AppId = setting("appId"),
                                              .ApiKey = setting("apiKey"),
                                              .ContentBucket = setting("contentBucket"),
                                              .SavesBucket = setting("savesBucket"),
                                              .WebClientId = setting("webClientId")});
}

CloudStorage& Announced(CloudStorage& storage) {
    Log::Info("{0}", storage.address);
    return storage;
}

}  // namespace

// Both apps are made up front, so a switch only changes which one is handed out.
FirebasePlugin::FirebasePlugin() : firebaseAppDefault(CreateApp("prod")), firebaseAppPreprod(CreateApp("preprod")) {}

// initHandle replaces a run that is still going, so a second Init starts over and does not run
// beside the first.
void FirebasePlugin::Init() { initHandle.Start(InitCoroutine()); }

void FirebasePlugin::RunUpdateFirebase() { updateHandle.Start(UpdateFirebaseCoroutine()); }

const CloudApp& FirebasePlugin::GetFirebaseApp() const {
    const CloudApp& app = CurrentApp();
    Log::Info("{0}", app.Options.ProjectId);
    return app;
}

const CloudApp& FirebasePlugin::CurrentApp() const {
    return GameManager::Instance->usePreprod ? firebaseAppPreprod : firebaseAppDefault;
}

CloudStorage& FirebasePlugin::GetFirebaseStorage() const { return Announced(*GetFirebaseApp().storage); }

CloudStorage& FirebasePlugin::GetFirebaseStorageUsers() const { return Announced(*GetFirebaseApp().storageUsers); }

CloudAuth& FirebasePlugin::GetFirebaseAuth() const { return *GetFirebaseApp().auth; }

CloudAuth& FirebasePlugin::CurrentAuth() const { return *CurrentApp().auth; }

std::string FirebasePlugin::GetFirebaseAuthWebClientId() const {
    const std::string& clientId = GetFirebaseApp().Options.WebClientId;
    Log::Info("{0}", clientId);
    return clientId;
}

CloudConfig& FirebasePlugin::GetFirebaseRemoteConfig() const { return *GetFirebaseApp().remoteConfig; }

Routine FirebasePlugin::InitCoroutine() {
    co_await NextFrame();
    // A lack is reported but does not end the routine: IsInitialized still rises, and whoever
    // waits for it goes on.
    if (const std::string lack = CloudBackend::Instance->CheckDependencies(); !lack.empty())
        Log::Report("Could not resolve all Firebase dependencies: {0}", lack);
    CrashReporting::Instance->userId = SavesController::playerSavesData.UserId;
    CrashReporting::Instance->reportUncaughtExceptionsAsFatal = true;
    FirebaseRemoteConfigPlugin::Instance->SetDefaults();
    // Comes last because UpdateFirebaseCoroutine waits for it and then uses the remote config.
    IsInitialized = true;
}

Routine FirebasePlugin::UpdateFirebaseCoroutine() {
    ServiceScreens::ShowLoading();
    // The flag must fall before Init. Left true from the first start, it would end the wait below
    // before the new run is done.
    Reset();
    Init();
    co_await Until([this] { return IsInitialized; });

    FirebaseAuthenticationPlugin& authentication = *FirebaseAuthenticationPlugin::Instance;
    authentication.isCurrentUserReloaded = false;
    co_await authentication.handleCheckCor.Start(authentication.CheckFirebaseAuthenticationCor());
    FirebaseRemoteConfigPlugin& remote = *FirebaseRemoteConfigPlugin::Instance;
    co_await remote.handleFetchDataCoroutine.Start(remote.FetchDataCoroutine());

    // The views are refreshed before the loading screen is told to close.
    Views().OnLocalizationChanged();
    ServiceScreens::CloseLoading();
}

}  // namespace lumarix
