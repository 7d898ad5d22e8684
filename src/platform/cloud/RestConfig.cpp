/*
 * Fetches configuration values from the service and hands them out by key. A fetch only parks its
 * values; Activate makes them current and writes them to a file, which the constructor reads at
 * the next start. Lookups therefore do not change between a fetch and its activation.
 */
#include "platform/cloud/RestConfig.h"

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Worker.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/Url.h"
#include "platform/cloud/Rest.h"

namespace lumarix {
namespace {

/// The service does not say for how long it throttles.
constexpr std::chrono::minutes kThrottleEstimate(1);

// Entries that are not strings are skipped. A null value has no items and gives an empty map.
CloudConfig::Values ToValues(const Json& entries) {
    CloudConfig::Values values;
    for (const auto& [key, value] : entries.items())
        if (value.is_string()) values[key] = value;
    return values;
}

}  // namespace

// A missing or unreadable file leaves the active values empty, and GetValue then falls back to the
// defaults.
RestConfig::RestConfig(AppOptions options, std::filesystem::path activeFile)
    : options(std::move(options)),
      activeFile(activeFile),
      active(ToValues(Rest::Object(ReadFile(activeFile).value_or("")))) {}

Future<bool> RestConfig::ActivateAsync() { return Launch(Activate()); }

std::string RestConfig::GetValue(const std::string& key) const {
    // The order matters: an active value wins even when it is an empty text, and a default counts
    // only if the key is not active.
    for (const Values* values : {&active, &defaults})
        if (values->contains(key)) return values->at(key);
    return {};
}

HttpRequest RestConfig::FetchRequest() const {
    const Json body = {{"app_id", options.AppId}, {"app_instance_id", Device::Instance->facts.uniqueId}};
    return HttpRequest::Post(
        fmt::format("{0}/v1/projects/{1}/namespaces/firebase:fetch?key={2}", Settings::Text("cloud.configUrl"),
                    options.ProjectId, UrlEncode(options.ApiKey)),
        kJsonType, body.dump());
}

RoutineOf<CloudConfig::FetchInfo> RestConfig::Fetch() { co_return Accept(co_await Rest::Send(FetchRequest())); }

CloudConfig::FetchInfo RestConfig::Accept(const HttpResponse& response) {
    // Here the time is when a new try may be worthwhile, one minute from now; after a success it
    // is the time of the fetch.
    if (response.status == kHttpTooManyRequests) return {FetchStatus::Throttled, Clock::Now() + kThrottleEstimate};
    Json answer = Rest::Object(response.body);
    const std::string state = Rest::Text(answer, "state");
    if (!response.IsSuccess() || state.empty()) return {FetchStatus::Error};
    // NO_CHANGE leaves an earlier fetch that still waits for activation in place.
    if (state != "NO_CHANGE") fetched = ToValues(answer["entries"]);
    return {FetchStatus::Success, Clock::Now()};
}

RoutineOf<bool> RestConfig::Activate() {
    // Taking the values empties the slot before the routine can suspend, so a second activation
    // meanwhile finds nothing and returns false.
    const std::optional<Values> values = std::exchange(fetched, {});
    if (!values || *values == active) co_return false;
    active = *values;
    const Future<bool> isStored =
        Worker::Run([file = activeFile, text = Json(active).dump()] { return WriteFile(file, text); });
    // A failed write does not undo the activation: the new values hold for this run, but the next
    // start reads what the file then contains.
    if (!co_await isStored) Log::Error("The remote configuration could not be stored in {0}", activeFile.string());
    co_return true;
}

}  // namespace lumarix
