#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace lumarix::localcloud {

class LocalCloud;

/// Serves the local cloud on this machine's loopback address, with libmicrohttpd: a few threads wait on every open
/// connection at once, so that an idle or slow one holds a few kilobytes and no thread.
///
/// A request has to arrive whole within `request` of its first line, and its answer has to be taken within `answer`;
/// an open connection that stays quiet for `idle` is closed. What a client sends is bounded at every step, and
/// whatever is refused before its end was read closes its connection.
class CloudServer {
public:
    struct Limits {
        std::chrono::milliseconds request{std::chrono::seconds(5)};
        std::chrono::milliseconds answer{std::chrono::seconds(10)};
        std::chrono::milliseconds idle{std::chrono::seconds(5)};
        /// The request line and headers; past them, 431.
        std::size_t headerBytes = 16 << 10;
        std::size_t headers = 64;
        unsigned connections = 4096;
        unsigned connectionsPerClient = 64;
        unsigned requestsPerConnection = 100;
        /// What the bodies that are being received may take together; past it, 503.
        std::size_t bodyBytesInFlight = 64 << 20;
        unsigned threads = 4;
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
    class Daemon;

    std::string origin;
    std::unique_ptr<Daemon> daemon;
};

}  // namespace lumarix::localcloud
