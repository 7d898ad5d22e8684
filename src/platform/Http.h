#pragma once

#include "engine/Future.h"
#include "engine/Singleton.h"
#include "platform/HttpTypes.h"

namespace lumarix {

/// The network. The answer comes on a later frame, and a failure is an answer too: awaiting it never throws.
class Http : public Singleton<Http> {
public:
    virtual ~Http() = default;

    virtual Future<HttpResponse> Send(HttpRequest request) = 0;
};

}  // namespace lumarix
