/*
 * Shows the update invitation and logs how the player answers it. Each event goes through Report,
 * which adds the running and the last build number, and both buttons leave by way of CloseView.
 */
#include "events/notices/AppUpdatesView.h"

#include "core/flow/GameConfig.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "services/cloud/FirebaseRemoteConfigPlugin.h"

namespace lumarix {
namespace {

constexpr double kCardY = -100;

void Report(void (FirebaseAnalyticsPlugin::*event)(int, int) const) {
    const int lastBuild = FirebaseRemoteConfigPlugin::Instance->GetAppLastBuildNumber();
    (FirebaseAnalyticsPlugin::Instance->*event)(GameConfig::AppBuildNumberPROD, lastBuild);
}

}  // namespace

AppUpdatesView::AppUpdatesView() : InvitationPopup("AppUpdatesView", Layer::System) {
    HANDLE(OnCloseButtonClicked);
    HANDLE(OnDoButtonClicked);
}

void AppUpdatesView::ShowView() {
    Invite(kCardY);
    Report(&FirebaseAnalyticsPlugin::LogEventUpdatePopupShown);
}

void AppUpdatesView::CloseView(Action onComplete) {
    // The popup is closed only when Withdraw has finished, and onComplete goes along with that
    // call.
    Withdraw().Then([this, onComplete] { Close({}, onComplete); });
}

void AppUpdatesView::OnCloseButtonClicked() {
    CloseView();
    Report(&FirebaseAnalyticsPlugin::LogEventUpdatePopupSkipClicked);
}

void AppUpdatesView::OnDoButtonClicked() {
    // The log entry and the store page are left to the completion action instead of running at the
    // tap.
    CloseView([] {
        Report(&FirebaseAnalyticsPlugin::LogEventUpdatePopupUpdateClicked);
        Device::Instance->OpenUrl("market://details?id=" + Settings::Text("store.packageId"));
    });
}

}  // namespace lumarix
