#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace lumarix::localcloud {

class LocalCloud;

/// Serves the local cloud on this machine's loopback address, one worker to each open connection.
///
/// cpp-httplib limits each read, not the request, so a client that trickles a byte at a time would hold a worker
/// for as long as it liked. Here a request has to arrive whole within `request`, and its answer has to be taken
/// within `answer`; an open connection that stays quiet for `idle` is closed.
class CloudServer {
public:
    struct Limits {
        std::chrono::milliseconds request{std::chrono::seconds(5)};
        std::chrono::milliseconds answer{std::chrono::seconds(10)};
        std::chrono::milliseconds idle{std::chrono::seconds(5)};
        int workers = 256;
    };

    /// Port 0 takes any free port. Throws when the port cannot be had.
    CloudServer(LocalCloud& cloud, int port, Limits limits);
    CloudServer(LocalCloud& cloud, int port) : CloudServer(cloud, port, Limits()) {}
    ~CloudServer();

    const std::string& Origin() const { return origin; }
    /// Answers until `Stop`, from any thread.
    void Run();
    void Stop();

private:
    class Listener;

    std::string origin;
    std::unique_ptr<Listener> listener;
};

}  // namespace lumarix::localcloud
