/*
 * Turns a problem report into one line of text and posts it from a coroutine. The caller returns
 * at once; the result shows up only in the log.
 */
#include "play/reports/OrvellUserReportPlugin.h"

#include "core/flow/GameConfig.h"
#include "engine/Log.h"
#include "platform/Device.h"
#include "platform/Reports.h"
#include "services/cloud/FirebaseRemoteConfigPlugin.h"
#include "shell/localization/LocalizationController.h"

namespace lumarix {
namespace {

// The summary is taken by value because the coroutine outlives the call that started it, and a
// reference to the caller's string would dangle.
Routine SendRoutine(std::string summary) {
    const std::string endpoint = FirebaseRemoteConfigPlugin::Instance->GetUserReportEndpoint();
    // The address comes from remote config. When it is empty the report is dropped with a log line
    // and no request is made.
    if (endpoint.empty()) {
        Log::Info("UserReport endpoint is not configured — report not sent.");
        co_return;
    }
    const Future<HttpResponse> answer = Reports::Instance->Submit(endpoint, summary);
    const HttpResponse response = co_await answer;
    if (response.IsSuccess())
        Log::Info("UserReport sent successfully!");
    else
        Log::Report("UserReport failed to send ({0}): {1}", response.status, response.ErrorText());
}

}  // namespace

void OrvellUserReportPlugin::SubmitUserReport(const ProblemReport& report) {
    const DeviceFacts& device = Device::Instance->facts;
    const std::string summary =
        ReportSummary(report, {.countryCode = LocalizationController::Instance->CurrentCountryCode,
                               .platform = device.operatingSystem,
                               .version = device.appVersion,
                               .extraInfo = GameConfig::Instance->GetEncryptedExtraInfo()});
    Log::Info("{0}", summary);
    // The handle queues overlapping routines, so a second report waits for the first instead of
    // replacing it.
    sendHandle.Start(SendRoutine(summary));
}

}  // namespace lumarix
