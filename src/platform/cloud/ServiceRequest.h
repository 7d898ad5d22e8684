#pragma once

#include <string>

#include "engine/Json.h"
#include "platform/HttpTypes.h"
#include "platform/Settings.h"

namespace lumarix {

/// A call to one of the cloud's plain services: events, attribution, push messages or advertisements.
inline HttpRequest ServiceRequest(const std::string& path, const Json& body, const std::string& accountKey = {}) {
    constexpr double kTimeoutSeconds = 15;
    const std::string text = body.dump(-1, ' ', false, Json::error_handler_t::replace);
    HttpRequest request = HttpRequest::Post(Settings::Text("cloud.serviceUrl") + path, kJsonType, text);
    request.timeoutSeconds = kTimeoutSeconds;
    if (!accountKey.empty()) request.headers["X-Account-Key"] = accountKey;
    return request;
}

}  // namespace lumarix
