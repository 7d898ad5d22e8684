#pragma once

#include <atomic>
#include <filesystem>
#include <functional>

#include "engine/Owner.h"
#include "localcloud/LocalCloud.h"
#include "platform/Http.h"
#include "platform/desktop/QtHttp.h"

namespace lumarix {

/// Hands requests for the embedded cloud's address to it inside the process, and all others to the real network.
class Network final : public Http, Owner {
public:
    /// What goes wrong with one request.
    struct Fault {
        double delay = 0;
        bool isUnreachable = false;
        int status = 0;  ///< Answered in the server's place, with `body`.
        std::string body{};
        bool isCutShort = false;  ///< The embedded cloud does its part, but its answer breaks off.
    };

    /// An empty `contentFolder` stands for the one that was built with the game.
    Network(const std::filesystem::path& cloudFolder, const std::filesystem::path& contentFolder, bool isAttended);
    ~Network() override;

    Future<HttpResponse> Send(HttpRequest request) override;

    localcloud::LocalCloud cloud;
    bool isOn = true;
    /// Asked about every request, when set.
    std::function<Fault(const HttpRequest&)> interfere;

private:
    RoutineOf<HttpResponse> Exchange(HttpRequest request, Fault fault);
    Future<HttpResponse> AskEmbedded(const HttpRequest& request, bool isCutShort);

    const std::string embeddedOrigin;
    /// The cloud runs on the worker, which must not read the game's clock.
    std::atomic<int64_t> cloudTime;
    QtHttp real;
};

}  // namespace lumarix
