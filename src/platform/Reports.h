#pragma once

#include "engine/Future.h"
#include "engine/Singleton.h"
#include "platform/HttpTypes.h"

namespace lumarix {

/// Where the players' problem reports are handed in. A failure is an answer too.
class Reports : public Singleton<Reports> {
public:
    virtual ~Reports() = default;

    virtual Future<HttpResponse> Submit(const std::string& endpoint, const std::string& summary) = 0;
};

}  // namespace lumarix
