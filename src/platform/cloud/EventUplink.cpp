#include "platform/cloud/EventUplink.h"

#include "engine/Log.h"
#include "platform/Http.h"
#include "platform/cloud/ServiceRequest.h"

namespace lumarix {
namespace {

constexpr size_t kMostWaiting = 500;
constexpr double kRetrySeconds = 30;

Json ToJson(const OutboxEntry& event) {
    Json params = Json::object();
    for (const auto& [name, value] : event.params)
        params[name] = std::visit([](const auto& each) { return Json(each); }, value);
    return {{"kind", event.kind}, {"name", event.name}, {"params", params}};
}

bool IsWorthRetrying(const HttpResponse& response) {
    return response.status == 0 || response.status == kHttpTooManyRequests || response.status >= kHttpServerError;
}

}  // namespace

EventUplink::EventUplink() {
    Log::Reported.Subscribe(*this, [this](const std::string& message) {
        const bool isFatal = reportUncaughtExceptionsAsFatal && message.starts_with(Log::kUncaughtPrefix);
        Send({"crash", message, {{"user_id", userId}, {"fatal", isFatal}}});
    });
}

void EventUplink::Send(const OutboxEntry& event, const std::string& accountKey) {
    Outbox::Sent(event);
    if (waiting.size() == kMostWaiting) waiting.pop_front();
    waiting.push_back(ServiceRequest("/v1/events", ToJson(event), accountKey));
    uploading.Start(Upload());
}

Routine EventUplink::Upload() {
    co_await NextFrame();  // whoever sends may be in the middle of a failure, or of being built
    while (!waiting.empty()) {
        HttpRequest request = std::move(waiting.front());
        waiting.pop_front();
        while (true) {
            CloudResult token{.error = "no account"};
            if (identity) token = co_await identity();
            request.headers.erase("Authorization");
            if (token) request.headers["Authorization"] = "Firebase " + token.value;
            const HttpResponse response = co_await Http::Instance->Send(request);
            if (!IsWorthRetrying(response)) break;
            co_await Seconds(kRetrySeconds);
        }
    }
}

}  // namespace lumarix
