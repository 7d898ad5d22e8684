/*
 * Sends requests under one shared time-out and reads answers leniently: malformed or wrongly
 * shaped JSON becomes an empty object or text, so callers test for emptiness.
 */
#include "platform/cloud/Rest.h"

#include "engine/Json.h"
#include "platform/Http.h"

namespace lumarix::Rest {

RoutineOf<HttpResponse> Send(HttpRequest request) {
    request.timeoutSeconds = kTimeoutSeconds;
    const Future<HttpResponse> answer = Http::Instance->Send(std::move(request));
    co_return co_await answer;
}

Json Object(const std::string& text) {
    Json json = Json::parse(text, nullptr, false);
    return json.is_object() ? std::move(json) : Json::object();
}

std::string Text(const Json& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : "";
}

std::string ErrorOf(const HttpResponse& response) {
    const std::string message = Text(Object(response.body)["error"], "message");
    if (!response.error.empty() || message.empty()) return response.ErrorText();
    // Callers compare this with exact codes, so "SOME_CODE : details" is cut to "SOME_CODE";
    // without a separator the whole message stays.
    return message.substr(0, message.find(" : "));
}

}  // namespace lumarix::Rest
