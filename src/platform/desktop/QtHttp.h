#pragma once

#include <memory>

#include "engine/Future.h"
#include "platform/HttpTypes.h"

class QNetworkAccessManager;

namespace lumarix {

/// Requests over the real network. A time-out counts the seconds in which nothing arrives.
class QtHttp {
public:
    /// Virtual time would outrun any server, so unattended a request holds up its frame until it has ended.
    explicit QtHttp(bool isAttended);
    ~QtHttp();

    Future<HttpResponse> Send(const HttpRequest& request);

private:
    const bool isAttended;
    std::unique_ptr<QNetworkAccessManager> manager;  ///< Made when first needed: it costs a thread.
};

}  // namespace lumarix
