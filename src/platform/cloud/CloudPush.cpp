#include "platform/cloud/CloudPush.h"

#include <QGuiApplication>

#include "engine/Log.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Outbox.h"
#include "platform/cloud/ServiceRequest.h"

namespace lumarix {
namespace {

constexpr double kPollSeconds = 30;

RoutineOf<HttpResponse> Succeed(HttpRequest request) {
    const HttpResponse response = co_await Http::Instance->Send(request);
    if (!response.IsSuccess()) throw std::runtime_error(response.ErrorText());
    co_return response;
}

/// The parser's own error would quote the text, and with it the token.
Json BodyOf(const HttpResponse& response) { return Json::parse(response.body, nullptr, false); }

std::vector<PushMessage> MessagesIn(const HttpResponse& response) try {
    std::vector<PushMessage> messages;
    const Json body = BodyOf(response);
    for (const Json& each : body.at("messages"))
        messages.push_back({each.value("id", ""), each.value("title", ""), each.value("body", ""),
                            each.value("data", PushMessage::Data())});
    return messages;
} catch (const Json::exception& error) {
    Log::Warning("Unreadable push messages: {0}", error.what());
    return {};
}

}  // namespace

CloudPush::CloudPush() {
    Every(kPollSeconds, [this] {
        if (!token.empty()) Run(Collect());
    });
}

Future<std::string> CloudPush::SetSubscribed(const std::string& topic, bool isSubscribed) {
    return Launch(ChangeTopic(topic, isSubscribed));
}

bool CloudPush::IsAppFocused() const { return QGuiApplication::applicationState() == Qt::ApplicationActive; }

RoutineOf<std::string> CloudPush::Register() {
    const DeviceFacts& device = Device::Instance->facts;
    const HttpRequest request =
        ServiceRequest("/v1/push/token", {{"installId", device.uniqueId}, {"installKey", device.installKey}});
    const HttpResponse response = co_await Succeed(request);
    token = BodyOf(response).at("token");
    co_return token;
}

RoutineOf<std::string> CloudPush::ChangeTopic(std::string topic, bool isSubscribed) {
    if (token.empty()) co_await Register();
    const Json body = {{"token", token}, {"topic", topic}, {"subscribed", isSubscribed}};
    const HttpRequest request = ServiceRequest("/v1/push/topics", body);
    const HttpResponse response = co_await Succeed(request);
    Outbox::Note("topic", topic, {{"subscribed", isSubscribed}});
    co_return std::to_string(response.status);
}

Routine CloudPush::Collect() {
    const HttpRequest request = ServiceRequest("/v1/push/messages", Json::object({{"token", token}}));
    const HttpResponse response = co_await Http::Instance->Send(request);
    if (!response.IsSuccess()) co_return;
    for (const PushMessage& message : MessagesIn(response)) MessageReceived(message);
}

}  // namespace lumarix
