#include "localcloud/server/CloudServer.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "localcloud/LocalCloud.h"

namespace lumarix::localcloud {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kRequestsPerConnection = 100;
constexpr std::size_t kReadBufferBytes = 16 << 10;
/// How often a quiet connection looks whether the server is stopping.
constexpr milliseconds kStopCheck(200);
/// After a refusal, how long the rest of what the client sends is let in and thrown away, so that closing does not
/// reset the connection before the client has read the answer.
constexpr milliseconds kLinger(500);

// The worker that serves a connection also runs the handlers of its requests, so this tells the connection whether
// the cloud itself answered the last request. Whatever it did not answer was refused before its end was read.
thread_local bool isAnsweredByCloud = false;

int MillisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 0, std::numeric_limits<int>::max()));
}

bool WaitFor(int socket, short events, Clock::time_point deadline) {
    while (true) {
        pollfd polled{.fd = socket, .events = events, .revents = 0};
        const int ready = poll(&polled, 1, MillisecondsUntil(deadline));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

void Describe(int (*ask)(int, sockaddr*, socklen_t*), int socket, std::string& ip, int& port) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (ask(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET) return;
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
    ip = text.data();
    port = ntohs(address.sin_port);
}

/// A connection whose reads end at the request's deadline and whose writes end at the answer's.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(int socket, const CloudServer::Limits& limits) : socket_(socket), limits(limits) {}

    /// Waits for the first byte of the next request, which starts its time. False when none comes.
    template <typename IsStopping>
    bool AwaitRequest(IsStopping isStopping) {
        for (const auto quietUntil = Clock::now() + limits.idle; begin == end;) {
            if (isStopping() || Clock::now() >= quietUntil) return false;
            if (WaitFor(socket_, POLLIN, std::min(quietUntil, Clock::now() + kStopCheck)) && !Fill()) return false;
        }
        readBy = Clock::now() + limits.request;
        writeBy.reset();
        return true;
    }

    bool is_readable() const override { return begin < end || WaitFor(socket_, POLLIN, readBy); }
    bool is_writable() const override { return WaitFor(socket_, POLLOUT, WriteBy()); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (begin == end && !(WaitFor(socket_, POLLIN, readBy) && Fill())) return -1;
        const std::size_t count = std::min(size, end - begin);
        std::memcpy(bytes, buffer.data() + begin, count);
        begin += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        if (!WaitFor(socket_, POLLOUT, WriteBy())) return -1;
        return send(socket_, bytes, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(getpeername, socket_, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(getsockname, socket_, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    /// False at the end of the stream or on an error.
    bool Fill() {
        ssize_t got = 0;
        while ((got = recv(socket_, buffer.data(), buffer.size(), 0)) < 0 && errno == EINTR) {
        }
        begin = 0;
        end = std::max<ssize_t>(got, 0);
        return got > 0;
    }

    // The answer's time starts with its first byte, so a slow handler does not eat into it.
    Clock::time_point WriteBy() const {
        if (!writeBy) writeBy = Clock::now() + limits.answer;
        return *writeBy;
    }

    const int socket_;
    const CloudServer::Limits& limits;
    std::array<char, kReadBufferBytes> buffer{};
    std::size_t begin = 0;
    std::size_t end = 0;
    Clock::time_point readBy;
    mutable std::optional<Clock::time_point> writeBy;
};

void Linger(int socket) {
    shutdown(socket, SHUT_WR);
    std::array<char, kReadBufferBytes> ignored{};
    for (const auto until = Clock::now() + kLinger; WaitFor(socket, POLLIN, until);) {
        const ssize_t got = recv(socket, ignored.data(), ignored.size(), MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) return;
    }
}

void Answer(LocalCloud& cloud, const std::string& origin, const httplib::Request& asked, std::string body,
            httplib::Response& answer) {
    HttpRequest request{.method = asked.method, .url = origin + asked.target, .body = std::move(body)};
    const auto isClientHeader = [](const std::string& name) {
        return strcasecmp(name.c_str(), LocalCloud::kClientHeader) == 0;
    };
    for (const auto& [name, value] : asked.headers) {
        if (!isClientHeader(name)) request.headers.emplace(name, value);
    }
    request.headers[LocalCloud::kClientHeader] = asked.remote_addr;
    const HttpResponse response = cloud.Handle(request);
    isAnsweredByCloud = true;
    answer.status = response.status;
    if (!response.body.empty()) answer.set_content(response.body, response.contentType);
}

void Refuse(int status, httplib::Response& answer) {
    answer.status = status;
    answer.set_header("Connection", "close");
}

std::optional<std::size_t> AnnouncedLength(const httplib::Request& asked) {
    const std::string length = asked.get_header_value("Content-Length");
    std::size_t bytes = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bytes);
    if (error == std::errc::result_out_of_range) return std::numeric_limits<std::size_t>::max();
    return error == std::errc() ? std::optional(bytes) : std::nullopt;
}

bool AnnouncesTooMuch(const httplib::Request& asked) {
    return AnnouncedLength(asked).value_or(0) > LocalCloud::kMaxRequestBytes;
}

/// Only a POST has a body to read; any other would be taken for the next request.
bool BringsABody(const httplib::Request& asked) {
    return asked.has_header("Transfer-Encoding") || AnnouncedLength(asked).value_or(0) > 0;
}

}  // namespace

class CloudServer::Listener final : public httplib::Server {
public:
    explicit Listener(Limits limits) : limits(limits) {
        new_task_queue = [workers = limits.workers] { return new httplib::ThreadPool(workers); };
        // By default the library shares a port that is taken, which would split the devices between two clouds.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    // The library's own limit does not see a chunked body, and refuses forms of more than a few kilobytes. A body
    // that is announced as too large is refused before it is read, so a client that never sends it holds up nobody.
    void Route(LocalCloud& cloud, const std::string& origin) {
        using Handled = httplib::Server::HandlerResponse;
        set_payload_max_length(LocalCloud::kMaxRequestBytes);
        set_pre_routing_handler([&cloud, origin](const httplib::Request& asked, httplib::Response& answer) {
            if (AnnouncesTooMuch(asked)) {
                Refuse(kHttpTooLarge, answer);
            } else if (asked.method == "POST") {
                return Handled::Unhandled;
            } else if (BringsABody(asked)) {
                Refuse(kHttpBadRequest, answer);
            } else {
                Answer(cloud, origin, asked, {}, answer);
            }
            return Handled::Handled;
        });
        Post(".*", [&cloud, origin](const httplib::Request& asked, httplib::Response& answer,
                                    const httplib::ContentReader& reader) {
            if (asked.is_multipart_form_data()) return Refuse(kHttpBadRequest, answer);
            std::string body;
            const bool isWhole = reader([&body](const char* bytes, std::size_t count) {
                body.append(bytes, count);
                return body.size() <= LocalCloud::kMaxRequestBytes;
            });
            if (isWhole) return Answer(cloud, origin, asked, std::move(body), answer);
            const bool isTooLarge = body.size() > LocalCloud::kMaxRequestBytes;
            Refuse(isTooLarge ? kHttpTooLarge : std::max(answer.status, kHttpBadRequest), answer);
        });
    }

    // The library's backlog of five drops the connections of a burst, and each of those waits a second to try again.
    void WidenBacklog() {
        if (::listen(svr_sock_, SOMAXCONN) != 0) throw std::runtime_error("cannot listen");
    }

private:
    // Takes the place of the library's own loop over the requests of a connection, to give them deadlines.
    bool process_and_close_socket(socket_t socket) override {
        // Without it, each answer waits for the acknowledgement of its headers before its body goes.
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        DeadlineStream stream(socket, limits);
        for (std::size_t left = kRequestsPerConnection; left > 0; --left) {
            if (!stream.AwaitRequest([this] { return !is_running(); })) break;
            isAnsweredByCloud = false;
            bool isClosed = false;
            const bool isWritten = process_request(stream, left == 1, isClosed, nullptr);
            if (!isAnsweredByCloud) Linger(socket);
            if (!isWritten || isClosed || !isAnsweredByCloud) break;
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return true;
    }

    const Limits limits;
};

CloudServer::CloudServer(LocalCloud& cloud, int port, Limits limits) : listener(std::make_unique<Listener>(limits)) {
    listener->set_tcp_nodelay(true);
    if (port == 0 ? (port = listener->bind_to_any_port(kLoopback)) < 0 : !listener->bind_to_port(kLoopback, port))
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    listener->WidenBacklog();
    origin = "http://" + std::string(kLoopback) + ':' + std::to_string(port);
    listener->Route(cloud, origin);
}

CloudServer::~CloudServer() = default;

void CloudServer::Run() { listener->listen_after_bind(); }

void CloudServer::Stop() { listener->stop(); }

}  // namespace lumarix::localcloud
