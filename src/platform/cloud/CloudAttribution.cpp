#include "platform/cloud/CloudAttribution.h"

#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/cloud/EventUplink.h"
#include "platform/cloud/ServiceRequest.h"

namespace lumarix {
namespace {

constexpr const char* kKind = "attribution";

Routine Ask(HttpRequest request, std::function<void(const Attribution::Info&)> onAnswer) {
    const HttpResponse response = co_await Http::Instance->Send(request);
    const Json answer = Json::parse(response.body, nullptr, false);
    if (!response.IsSuccess() || !answer.is_object()) co_return;
    Attribution::Info info;
    for (const auto& entry : answer.items())
        if (entry.value().is_string()) info[entry.key()] = entry.value();
    onAnswer(info);
}

}  // namespace

void CloudAttribution::Connect(const std::string& apiKey, const std::string& customerUserId, const std::string& store) {
    key = apiKey;
    uplink.Send({kKind, "connect", {{"customer_user_id", customerUserId}, {"store", store}}}, key);
}

void CloudAttribution::GetAttributionInfo(std::function<void(const Info&)> onAnswer) {
    const Json body = {{"advertisingId", Device::Instance->facts.advertisingId}};
    Run(Ask(ServiceRequest("/v1/attribution", body, key), std::move(onAnswer)));
}

void CloudAttribution::SendEvent(const std::string& name, const std::string& value) {
    uplink.Send({kKind, name, {{"value", value}}}, key);
}

void CloudAttribution::SendAdImpression(const std::string& json) { SendEvent("ad_impression", json); }

}  // namespace lumarix
