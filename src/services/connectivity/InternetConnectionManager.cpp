/*
 * Probes two addresses to decide whether the game is online and, when one answers, runs a chain
 * that checks the sign-in, fetches the remote configuration and asks for attribution. IsOnline
 * turns true only after that chain has ended; the callbacks and the popup follow. Periodic
 * checking repeats this through the same check handle until StopChecking().
 */
#include "services/connectivity/InternetConnectionManager.h"

#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "play/screen/GameView.h"
#include "services/accounts/FirebaseAuthenticationPlugin.h"
#include "services/cloud/FirebaseRemoteConfigPlugin.h"
#include "services/cloud/ServiceScreens.h"
#include "services/marketing/TenjinPlugin.h"
#include "shell/popups/MessageView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

constexpr double kProbeTimeoutSeconds = 5;
// Shorter than the longest probing, 5 + 5 = 10 seconds, so a periodic start can meet a check that
// still runs and is then dropped.
constexpr double kCheckPeriodSeconds = 8;
constexpr int kAttributionUnknown = -1;

// The url is taken by value so that the coroutine owns it across the wait.
RoutineOf<bool> Answers(std::string url) {
    const Future<HttpResponse> probe = Http::Instance->Send({.url = url, .timeoutSeconds = kProbeTimeoutSeconds});
    const HttpResponse response = co_await probe;
    co_return response.IsSuccess();
}

RoutineOf<bool> Probe() {
    const std::string linkGoogle = Settings::Text("cloud.firstProbeUrl") + "/generate_204";
    const std::string linkApple = Settings::Text("cloud.secondProbeUrl") + "/hotspot-detect.html";
    Log::Info("CheckInternetConnection: checking Google...");
    // The second address is asked only when the first fails, so one unreachable host does not make
    // the game offline.
    if (co_await Answers(linkGoogle)) co_return true;
    Log::Info("CheckInternetConnection: Google failed, checking Apple...");
    co_return co_await Answers(linkApple);
}

Routine OnSuccessCoroutine() {
    FirebaseAuthenticationPlugin& authentication = *FirebaseAuthenticationPlugin::Instance;
    co_await authentication.handleCheckCor.Start(authentication.CheckFirebaseAuthenticationCor());

    FirebaseRemoteConfigPlugin& remote = *FirebaseRemoteConfigPlugin::Instance;
    // Skipped once fetched; after a failed fetch or activation, the next successful probe tries
    // again.
    if (!remote.IsFetched) co_await remote.handleFetchDataCoroutine.Start(remote.FetchDataCoroutine());

    const PlayerSavesData& saves = SavesController::playerSavesData;
    // Both values must be known. As long as either is missing, a later pass through this chain can
    // ask again.
    const bool isAttributed = saves.IsOrganic != kAttributionUnknown && !saves.TenjinCompaignName.empty();
    if (!isAttributed && TenjinPlugin::Instance->instanceTenjin) TenjinPlugin::Instance->RequestAttribution();
}

void CheckNoInternetPopup(bool isOnline) {
    if (!isOnline) return ServiceScreens::ShowMessage(MessageType::NoInternet);
    MessageView& message = *Views().messageView;
    // Closes only the message about the connection, so one of another type stays open.
    if (message.currentMessageType == MessageType::NoInternet) message.CloseView();
}

void OnInternetCheckError() {
    // A failed check matters here only while a level is starting.
    if (!GameManager::Instance->handleStartLevelCoroutine.IsRunning()) return;
    GameManager::Instance->StopLoadingLevel();
    Views().gameView->CloseViewIfActive(true);
}

}  // namespace

RoutineRun InternetConnectionManager::CheckInternetConnection(bool isAutoShowNoInternetPopup, Action onError,
                                                              Action onSuccess) {
    return checkHandle.Start(
        CheckInternetConnectionCoroutine(isAutoShowNoInternetPopup, std::move(onError), std::move(onSuccess)));
}

void InternetConnectionManager::StartChecking() {
    Log::Info("StartAutoChecking InternetConnection");
    IsOnline = false;
    periodicHandle.Start(KeepChecking(), Overlap::Replace);
}

void InternetConnectionManager::StopChecking() {
    Log::Info("StopAutoChecking InternetConnection");
    // All three are ended, since killing the periodic loop alone would leave a running check to
    // finish and call back.
    const int periodic = periodicHandle.Kill();
    const int checks = checkHandle.Kill();
    const int chains = chainHandle.Kill();
    Log::Info("Stopped routines: periodic {0}, check {1}, sign-in chain {2}", periodic, checks, chains);
}

Routine InternetConnectionManager::CheckInternetConnectionCoroutine(bool isAutoShowNoInternetPopup, Action onError,
                                                                    Action onSuccess) {
    const bool isReachable = co_await Probe();
    if (isReachable) co_await chainHandle.Start(OnSuccessCoroutine());
    // Set before the callbacks so that they see the new state.
    IsOnline = isReachable;
    Invoke(IsOnline ? onSuccess : onError);
    if (isAutoShowNoInternetPopup) CheckNoInternetPopup(isReachable);
    Log::Info("EndChecking Internet. IsOnline: {0}", TrueOrFalse(isReachable));
}

Routine InternetConnectionManager::KeepChecking() {
    while (true) {
        // Not awaited, so the period runs from start to start and not from the end of a check.
        CheckInternetConnection(true, OnInternetCheckError);
        co_await Seconds(kCheckPeriodSeconds);
    }
}

}  // namespace lumarix
