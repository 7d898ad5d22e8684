#pragma once

#include <string>

#include "engine/JsonFwd.h"
#include "engine/Routine.h"
#include "platform/HttpTypes.h"

/// What the clients of the backend's REST interfaces share.
namespace lumarix::Rest {

/// The game sets no time-out of its own, so this is what keeps a silent server from holding a screen for ever.
inline constexpr double kTimeoutSeconds = 30;

RoutineOf<HttpResponse> Send(HttpRequest request);

/// The object in a text; an empty one when there is none.
Json Object(const std::string& text);
/// A member's text; empty when it is missing or something else.
std::string Text(const Json& object, const char* name);
/// The service's own code for a refusal, else what went wrong on the way.
std::string ErrorOf(const HttpResponse& response);

}  // namespace lumarix::Rest
